// SPDX-License-Identifier: MIT
// What Calcolo does beside its design, first part: undo and redo of the
// table, its context menu, and the last system kept for the next run.
#include "ui/form_calc.h"

#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/base/testo_sistema.h"
#include "ui/base/toolkit.h"
#include "ui/memoria.h"
#include "ui/programma.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QUndoStack>

namespace {

// A size field keeps its own undo for what was typed into it since the
// table's last step; otherwise the keys go on to the table's undo, so that a
// click into M= followed by Ctrl+Z brings the table back.
class CedeAnnulla final : public QObject {
  public:
    CedeAnnulla(QAction& annulla, QAction& ripeti, QUndoStack& storia, QObject* parent)
        : QObject(parent), annulla_(annulla), ripeti_(ripeti) {
        connect(&storia, &QUndoStack::indexChanged, this, [this] { scritte_.clear(); });
    }

    void Segui(QLineEdit& casella) {
        casella.installEventFilter(this);
        connect(&casella, &QLineEdit::textEdited, this,
                [this, c = &casella] { scritte_.insert(c); });
    }

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        auto* casella = qobject_cast<QLineEdit*>(oggetto);
        if (!casella || evento->type() != QEvent::ShortcutOverride) return false;
        const QKeySequence tasto(static_cast<QKeyEvent*>(evento)->keyCombination());
        const bool sua = scritte_.contains(casella);
        const bool cede =
            (annulla_.shortcuts().contains(tasto) && !(sua && casella->isUndoAvailable())) ||
            (ripeti_.shortcuts().contains(tasto) && !(sua && casella->isRedoAvailable()));
        if (!cede) return false;
        evento->ignore();
        return true;
    }

  private:
    QAction& annulla_;
    QAction& ripeti_;
    QSet<const QLineEdit*> scritte_;
};

void Tasti(QAction& azione, const QList<QKeySequence>& tasti) {
    azione.setShortcuts(tasti);
    azione.setShortcutContext(Qt::WindowShortcut);
    azione.setShortcutVisibleInContextMenu(true);
}

} // namespace

void FormCalc::PreparaStoria() {
    Storia->setUndoLimit(200);
    Tasti(*Annulla, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    Tasti(*Ripeti,
          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    Tasti(*ApriSistema, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    Tasti(*SalvaSistema, {QKeySequence(Qt::CTRL | Qt::Key_S)});
    Annulla->setObjectName(QStringLiteral("Annulla"));
    Ripeti->setObjectName(QStringLiteral("Ripeti"));
    ApriSistema->setObjectName(QStringLiteral("ApriSistema"));
    SalvaSistema->setObjectName(QStringLiteral("SalvaSistema"));
    addActions({Annulla, Ripeti, ApriSistema, SalvaSistema});
    connect(ApriSistema, &QAction::triggered, this, [this] { ChiediFile(false); });
    connect(SalvaSistema, &QAction::triggered, this, [this] { ChiediFile(true); });

    auto* cede = new CedeAnnulla(*Annulla, *Ripeti, *Storia, this);
    cede->Segui(*TxtM);
    cede->Segui(*TxtN);
    Matrice->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Matrice, &QWidget::customContextMenuRequested, this, &FormCalc::MenuMatrice);
    setAcceptDrops(true);

    ultimo_ = Fotografa();
    const QString cartella = programma_.CartellaStato();
    if (cartella.isEmpty()) return;
    memoria_ = new Memoria(cartella, this);
    // The empty start is one more step, as if a reset had cleared the last system.
    if (auto salvato = memoria_->Leggi())
        Storia->push(new PassoTabella(std::move(*salvato), ultimo_, -1,
                                      [this](const Istantanea& i) { Ripristina(i); }));
}

Istantanea FormCalc::Fotografa() const {
    const Modulo::Stato& s = programma_.Problema();
    Istantanea i{TxtM->text(), TxtN->text(), s.M, s.N, !Matrice->isHidden(), {}};
    const int righe = Matrice->Rows();
    const int colonne = Matrice->Cols();
    i.celle.assign(static_cast<std::size_t>(righe), {});
    for (int r = 0; r < righe; ++r) {
        auto& riga = i.celle[static_cast<std::size_t>(r)];
        riga.reserve(static_cast<std::size_t>(colonne));
        for (int c = 0; c < colonne; ++c)
            riga.push_back(Matrice->TestoCella(r, c));
    }
    return i;
}

void FormCalc::Passo(int cella, const std::function<void()>& azione) {
    Istantanea prima = Fotografa();
    prima.m = ultimo_.m;
    prima.n = ultimo_.n;
    azione();
    ultimo_ = Fotografa();
    if (prima.StessaTabella(ultimo_)) return;
    Storia->push(new PassoTabella(std::move(prima), ultimo_, cella,
                                  [this](const Istantanea& i) { Ripristina(i); }));
    Conserva();
}

void FormCalc::Tasto(char16_t& KeyAscii) {
    const bool cancella = KeyAscii == 8;
    // A cell holds at most so many characters; the key is spent with a beep.
    if (!cancella && Matrice->Text().size() >= TestoSistema::MassimoCaratteri) {
        KeyAscii = 0;
        Toolkit::Beep();
        return;
    }
    Passo(cancella ? -1 : Matrice->Row() * 100 + Matrice->Col(),
          [this, &KeyAscii] { matrice_keypress(KeyAscii); });
}

// The results belonged to the table as it was; they come back with Risolvi.
void FormCalc::Ripristina(const Istantanea& i) {
    TxtDet->hide();
    Soluz->hide();
    TxtRango->hide();
    Avanti->hide();
    programma_.NascondiVideo();
    NascondiStrumenti();
    NascondiSpiegazioni();
    TxtM->setText(i.m);
    TxtN->setText(i.n);
    Modulo::Stato& s = programma_.Problema();
    s.M = i.statoM;
    s.N = i.statoN;
    const int righe = static_cast<int>(i.celle.size());
    Matrice->SetRows(righe);
    Matrice->SetCols(righe > 0 ? static_cast<int>(i.celle.front().size()) : 0);
    // The whole table in one change: the columns are fitted once.
    QList<QStringList> tabella;
    tabella.reserve(righe);
    for (const auto& riga : i.celle)
        tabella.append(QStringList(riga.begin(), riga.end()));
    Matrice->ScriviCelle(0, 0, tabella);
    Matrice->setVisible(i.visibile);
    ultimo_ = Fotografa();
    Conserva();
}

// Called right after ultimo_ is taken: the table is not read a third time.
void FormCalc::Conserva() {
    if (!memoria_) return;
    // A reset leaves the last system in the file: the next run can bring it back.
    if (ultimo_.Sistema()) memoria_->Ricorda(ultimo_);
}

void FormCalc::MenuMatrice(const QPoint& punto) {
    auto* menu = new QMenu(Matrice);
    menu->setObjectName(QStringLiteral("MenuMatrice"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({Annulla, Ripeti});
    menu->addSeparator();
    menu->addActions({ApriSistema, SalvaSistema});
    menu->addSeparator();
    menu->addAction(NotazioneCalcolo);
    menu->popup(Matrice->viewport()->mapToGlobal(punto));
}

// Ours, not the designed message box: that one speaks only of the size.
