// SPDX-License-Identifier: MIT
// Tables moved through the clipboard, to and from spreadsheets and text.
#include "ui/base/appunti.h"

#include "ui/base/griglia.h"
#include "ui/base/superficie.h"
#include "ui/base/testo_sistema.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace Appunti {

namespace {

// The grid's cells are addressed through its current cell; this puts it back.
class CellaCorrente {
  public:
    // Records the grid's current row and column and puts them back in the destructor, so Incolla
    // and Dati can move the current cell to reach other cells and still leave the user where they
    // were, even on an early return.
    explicit CellaCorrente(Griglia& g) : griglia_(g), riga_(g.Row()), colonna_(g.Col()) {}
    ~CellaCorrente() {
        griglia_.SetRow(riga_);
        griglia_.SetCol(colonna_);
    }
    CellaCorrente(const CellaCorrente&) = delete;
    CellaCorrente& operator=(const CellaCorrente&) = delete;

  private:
    Griglia& griglia_;
    int riga_;
    int colonna_;
};

// Parented to the grid, so it lives exactly as long as the grid. Returning true for paste and copy
// keeps those keys from the grid's own key handling.
class TastiAppunti final : public QObject {
  public:
    TastiAppunti(Griglia& griglia, std::function<void(const QString&)> incolla)
        : QObject(&griglia), griglia_(griglia), incolla_(std::move(incolla)) {
        griglia.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        // Events for other objects and every event other than a key press pass through untouched.
        if (oggetto != &griglia_ || evento->type() != QEvent::KeyPress) return false;
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        QClipboard* appunti = QGuiApplication::clipboard();
        // Paste is tested before Copy. Both return true even when the clipboard holds nothing or
        // the grid has no table, so the grid never sees either key.
        if (tasto->matches(QKeySequence::Paste)) {
            if (incolla_)
                incolla_(appunti->text());
            else
                Incolla(griglia_, appunti->text());
            return true;
        }
        if (tasto->matches(QKeySequence::Copy)) {
            // Without a table the clipboard keeps what it had.
            if (const auto righe = Dati(griglia_); !righe.isEmpty())
                appunti->setText(Unisci(righe));
            return true;
        }
        return false;
    }

  private:
    Griglia& griglia_;
    std::function<void(const QString&)> incolla_;
};

// Copy and paste pressed on another control go to the grid, whose own
// filter above handles them: a window-wide shortcut would also take the keys
// from the size fields, and hide them from those fields' menus.
class TastiInoltrati final : public QObject {
  public:
    // Parented to the control, so it goes when the control is deleted.
    TastiInoltrati(QWidget& controllo, Griglia& griglia) : QObject(&controllo), griglia_(griglia) {
        controllo.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return false;
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (!tasto->matches(QKeySequence::Paste) && !tasto->matches(QKeySequence::Copy))
            return false;
        // Delivers the same event object at once to the grid, where a filter set by TastiGriglia
        // takes it. Returning true stops the control from also acting on the key.
        QCoreApplication::sendEvent(&griglia_, evento);
        return true;
    }

  private:
    Griglia& griglia_;
};

} // namespace

// The choice of separator is made once for the whole text, not line by line: "1;2\n3 4\n" contains
// a semicolon, so it gives the rows ["1","2"] and ["3 4"].
QList<QStringList> Dividi(const QString& testo) {
    static const QRegularExpression fineRiga(QStringLiteral("\r\n|\r|\n"));
    static const QRegularExpression separatore(QStringLiteral("[\t;]"));
    static const QRegularExpression spazi(QStringLiteral("\\s+"));

    QStringList linee = testo.split(fineRiga);
    // Only one trailing empty piece goes: "a\n\n" splits into "a", "", "" and yields two rows, the
    // second with no cells.
    if (!linee.isEmpty() && linee.constLast().isEmpty()) linee.removeLast();
    const bool separato = testo.contains(separatore);

    QList<QStringList> righe;
    for (const QString& linea : std::as_const(linee)) {
        if (linea.isEmpty())
            righe.append(QStringList());
        else if (separato)
            righe.append(linea.split(separatore));
        else
            righe.append(linea.split(spazi, Qt::SkipEmptyParts));
    }
    return righe;
}

QString Cella(const QString& testo) {
    static const QRegularExpression virgola(QStringLiteral("^[+-]?[0-9]*,[0-9]+$"));
    // The pattern is tested on the trimmed text, but the replacement works on the text as given,
    // so " 2,5" becomes " 2.5". ",5" matches and gives ".5"; "2," and "1,234,5" do not match and
    // stay as they are.
    if (!virgola.match(testo.trimmed()).hasMatch()) return testo;
    QString cella = testo;
    cella.replace(QLatin1Char(','), QLatin1Char('.'));
    return cella;
}

QList<QStringList> Tabella(const QString& testo) {
    QList<QStringList> righe = Dividi(testo);
    for (QStringList& riga : righe)
        for (QString& cella : riga)
            cella = Cella(cella);
    return righe;
}

// Every row ends with '\n', the last included, which Dividi drops again when reading. An empty
// list gives an empty string.
QString Unisci(const QList<QStringList>& righe) {
    QString testo;
    for (const QStringList& riga : righe)
        testo += riga.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return testo;
}

void Incolla(Griglia& griglia, const QString& testo) {
    // Row and column 0 are the headers, so a current cell there (or at -1) starts the paste at 1:
    // a current cell of (0,3) pastes from (1,3).
    const int primaRiga = std::max(griglia.Row(), 1);
    const int primaColonna = std::max(griglia.Col(), 1);
    const auto righe = Tabella(testo);
    CellaCorrente corrente(griglia);
    griglia.ScriviCelle(primaRiga, primaColonna, righe);
    // The cells go in at once; a grid in sight still ends on the last one
    // written, as when it followed each cell, before it comes back.
    if (!griglia.isVisible()) return;
    // Searches from the last row that can fit upwards for one that put a cell inside the table.
    // Example: Rows 5, Cols 4, start (1,1), six rows pasted: i starts at min(6,4)-1=3; if that row
    // has 5 cells, colonne=min(5,3)=3 and the current cell becomes (4,3). Rows with no cells are
    // skipped.
    for (qsizetype i = std::min<qsizetype>(righe.size(), griglia.Rows() - primaRiga) - 1; i >= 0;
         --i) {
        const qsizetype colonne =
            std::min<qsizetype>(righe[i].size(), griglia.Cols() - primaColonna);
        if (colonne <= 0) continue;
        griglia.SetRow(primaRiga + static_cast<int>(i));
        griglia.SetCol(primaColonna + static_cast<int>(colonne) - 1);
        griglia.Sincronizza();
        // Only the last written cell is visited; after return, corrente's destructor puts the
        // original cell back.
        return;
    }
}

QList<QStringList> Dati(Griglia& griglia) {
    QList<QStringList> righe;
    // Fewer than two columns leaves only the header column, taken as no table.
    if (griglia.Cols() < 2) return righe;
    CellaCorrente corrente(griglia);
    // Row and column 0 are headers and are skipped. Each cell is read by making it current, hence
    // corrente. A grid with one row gives an empty list.
    for (int i = 1; i < griglia.Rows(); ++i) {
        griglia.SetRow(i);
        QStringList riga;
        for (int j = 1; j < griglia.Cols(); ++j) {
            griglia.SetCol(j);
            riga.append(griglia.Text());
        }
        righe.append(riga);
    }
    return righe;
}

QString Rifiuto(const QString& testo) {
    // A refusal from TestoSistema::Limiti wins and is returned as it is; cells are counted only
    // for text it lets through.
    if (QString rifiuto = TestoSistema::Limiti(testo); !rifiuto.isEmpty()) return rifiuto;
    const auto righe = Dividi(testo);
    for (qsizetype i = 0; i < righe.size(); ++i)
        if (righe[i].size() > TestoSistema::MassimoColonne)
            return QStringLiteral("Riga %1: più di %2 celle.")
                .arg(i + 1)
                .arg(TestoSistema::MassimoColonne);
    return {};
}

void TastiGriglia(Griglia& griglia, std::function<void(const QString&)> incolla) {
    // The filter object is owned by its parent, so the pointer need not be kept.
    new TastiAppunti(griglia, std::move(incolla));
}

void TastiVersoGriglia(QWidget& controllo, Griglia& griglia) {
    new TastiInoltrati(controllo, griglia);
}

void MenuSuperficie(Superficie& superficie) {
    superficie.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&superficie, &QWidget::customContextMenuRequested, &superficie,
                     [&superficie](const QPoint& dove) {
                         // A new menu is built at each request and deleted once it closes, so both
                         // enabled states reflect the moment of the right click.
                         auto* menu = new QMenu(&superficie);
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         QAction* copia = menu->addAction(QStringLiteral("Copia"), &superficie,
                                                          &Superficie::copy);
                         copia->setEnabled(superficie.textCursor().hasSelection());
                         // The lines as printed, without the empty line that follows the last.
                         QString linee = superficie.toPlainText();
                         // Every trailing line feed goes and exactly one comes back on copy:
                         // "a\nb\n\n" copies as "a\nb\n". The text is taken when the menu opens;
                         // later changes are not copied.
                         while (linee.endsWith(QLatin1Char('\n')))
                             linee.chop(1);
                         QAction* tutte = menu->addAction(
                             QStringLiteral("Copia la soluzione"), &superficie, [linee] {
                                 QGuiApplication::clipboard()->setText(linee + QLatin1Char('\n'));
                             });
                         tutte->setEnabled(!linee.isEmpty());
                         // The position comes in the coordinates of the scrolled viewport.
                         menu->popup(superficie.viewport()->mapToGlobal(dove));
                     });
}

} // namespace Appunti
