// SPDX-License-Identifier: MIT
// What Calcolo does beside its design: undo and redo of the table, the last
// system kept for the next run, systems opened and saved as files or dropped,
// and a paste bounded by what a table can hold.
#include "ui/form_calc.h"

#include "ui/base/appunti.h"
#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/base/testo_sistema.h"
#include "ui/base/toolkit.h"
#include "ui/memoria.h"
#include "ui/programma.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSaveFile>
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

QString Nome(const QString& percorso) {
    return QFileInfo(percorso).fileName();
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
    i.celle.resize(static_cast<std::size_t>(Matrice->Rows()));
    for (int r = 0; r < Matrice->Rows(); ++r)
        for (int c = 0; c < Matrice->Cols(); ++c)
            i.celle[static_cast<std::size_t>(r)].push_back(Matrice->TestoCella(r, c));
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
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < Matrice->Cols(); ++c)
            Matrice->ScriviCella(r, c,
                                 i.celle[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    Matrice->setVisible(i.visibile);
    ultimo_ = Fotografa();
    Conserva();
}

void FormCalc::Conserva() {
    if (!memoria_) return;
    // A reset leaves the last system in the file: the next run can bring it back.
    if (Istantanea ora = Fotografa(); ora.Sistema()) memoria_->Ricorda(ora);
}

void FormCalc::Carica(const QList<QStringList>& righe) {
    TxtM->setText(QString::number(righe.size()));
    TxtN->setText(QString::number(righe.first().size() - 1));
    Dati_Click();
    for (qsizetype i = 0; i < righe.size(); ++i)
        for (qsizetype j = 0; j < righe[i].size(); ++j)
            Matrice->ScriviCella(static_cast<int>(i + 1), static_cast<int>(j + 1), righe[i][j]);
}

bool FormCalc::ApriLettura(const QString& rifiuto, const QList<QStringList>& righe,
                           const QString& titolo, const QString& fonte) {
    if (!rifiuto.isEmpty()) {
        Avvisa(titolo, QStringLiteral("%1 non è stato aperto. %2").arg(fonte, rifiuto));
        return false;
    }
    Passo(-1, [&] { Carica(righe); });
    return true;
}

bool FormCalc::ApriFile(const QString& percorso) {
    const QString titolo = QStringLiteral("Apri sistema");
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        Avvisa(
            titolo,
            QStringLiteral("Il file %1 non si apre: %2.").arg(Nome(percorso), file.errorString()));
        return false;
    }
    // Never more than a table's worth: a huge file is refused by its start.
    const QByteArray byte = file.read(TestoSistema::MassimoByte + 1);
    const auto lettura = TestoSistema::LeggiByte(byte, byte.size() > TestoSistema::MassimoByte);
    return ApriLettura(lettura.rifiuto, lettura.righe, titolo,
                       QStringLiteral("Il file %1").arg(Nome(percorso)));
}

bool FormCalc::ApriTesto(const QString& testo, const QString& titolo) {
    const auto lettura = TestoSistema::Leggi(testo);
    return ApriLettura(lettura.rifiuto, lettura.righe, titolo, QStringLiteral("Il testo"));
}

bool FormCalc::SalvaFile(const QString& percorso) {
    const QString titolo = QStringLiteral("Salva sistema");
    const auto righe = Appunti::Dati(*Matrice);
    if (Matrice->isHidden() || righe.isEmpty()) {
        Avvisa(titolo, QStringLiteral("Non c'è ancora una tabella da salvare: prima "
                                      "\"Inserisci i dati  Ab\"."));
        return false;
    }
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly) || file.write(TestoSistema::Scrivi(righe)) < 0 ||
        !file.commit()) {
        Avvisa(titolo, QStringLiteral("Il file %1 non è stato salvato: %2.")
                           .arg(Nome(percorso), file.errorString()));
        return false;
    }
    return true;
}

void FormCalc::Incolla(const QString& testo) {
    if (const QString rifiuto = Appunti::Rifiuto(testo); !rifiuto.isEmpty()) {
        Avvisa(QStringLiteral("Incolla"),
               QStringLiteral("Il testo non è stato incollato. %1").arg(rifiuto));
        return;
    }
    Passo(-1, [&] { Appunti::Incolla(*Matrice, testo); });
}

void FormCalc::ChiediFile(bool salva) {
    if (salva && Matrice->isHidden()) {
        Toolkit::Beep();
        return;
    }
    auto* dialogo = new QFileDialog(this, salva ? SalvaSistema->text().chopped(1)
                                                : ApriSistema->text().chopped(1));
    dialogo->setObjectName(salva ? QStringLiteral("DialogoSalva") : QStringLiteral("DialogoApri"));
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo->setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (salva) {
        dialogo->setNameFilter(QStringLiteral("Sistema, separato da tabulazioni (*.tsv)"));
        dialogo->setDefaultSuffix(QStringLiteral("tsv"));
    } else {
        dialogo->setNameFilters(
            {QStringLiteral("Sistemi (*.tsv *.csv *.txt)"), QStringLiteral("Tutti i file (*)")});
    }
    connect(dialogo, &QFileDialog::fileSelected, this, [this, salva](const QString& percorso) {
        if (salva)
            SalvaFile(percorso);
        else
            ApriFile(percorso);
    });
    dialogo->open();
}

void FormCalc::MenuMatrice(const QPoint& punto) {
    SalvaSistema->setEnabled(!Matrice->isHidden());
    auto* menu = new QMenu(Matrice);
    menu->setObjectName(QStringLiteral("MenuMatrice"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({Annulla, Ripeti});
    menu->addSeparator();
    menu->addActions({ApriSistema, SalvaSistema});
    menu->popup(Matrice->viewport()->mapToGlobal(punto));
}

// Ours, not the designed message box: that one speaks only of the size.
void FormCalc::Avvisa(const QString& titolo, const QString& testo) {
    if (auto* vecchio = findChild<QMessageBox*>(QStringLiteral("Avviso"))) vecchio->close();
    auto* avviso = new QMessageBox(QMessageBox::Warning, titolo, testo, QMessageBox::Ok, this);
    avviso->setObjectName(QStringLiteral("Avviso"));
    avviso->setAttribute(Qt::WA_DeleteOnClose);
    avviso->open();
}

void FormCalc::dragEnterEvent(QDragEnterEvent* evento) {
    const QMimeData* dati = evento->mimeData();
    if (dati->hasText() || (dati->hasUrls() && dati->urls().constFirst().isLocalFile()))
        evento->acceptProposedAction();
}

void FormCalc::dragMoveEvent(QDragMoveEvent* evento) {
    evento->acceptProposedAction();
}

// A file, or a text, opens as a system: it sets the sizes and fills the table.
void FormCalc::dropEvent(QDropEvent* evento) {
    const QMimeData* dati = evento->mimeData();
    evento->acceptProposedAction();
    if (dati->hasUrls() && dati->urls().constFirst().isLocalFile())
        ApriFile(dati->urls().constFirst().toLocalFile());
    else if (dati->hasText())
        ApriTesto(dati->text(), QStringLiteral("Rilascia"));
}
