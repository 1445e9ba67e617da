// SPDX-License-Identifier: MIT
// What Calcolo does beside its design, second part: systems opened and saved
// as files or dropped, and a paste bounded by what a table can hold.
#include "ui/form_calc.h"

#include "ui/avviso_in_linea.h"
#include "ui/base/appunti.h"
#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/base/testo_sistema.h"
#include "ui/base/toolkit.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QSaveFile>

namespace {

// Only the file's name, without its folder, goes into the messages.
QString Nome(const QString& percorso) {
    return QFileInfo(percorso).fileName();
}

// Why a file did not open, in the user's words rather than the system's English.
QString MotivoLettura(const QString& percorso, const QFile& file) {
    // The checks run from the plainest cause to the vaguest: a missing path is named before a
    // folder, a folder before a lack of permission, and any other failure gets the general reason.
    const QFileInfo info(percorso);
    if (!info.exists()) return QStringLiteral("non esiste");
    if (info.isDir()) return QStringLiteral("è una cartella");
    if (!info.isReadable() || file.error() == QFileDevice::PermissionsError)
        return QStringLiteral("non si può leggere");
    return QStringLiteral("non si può aprire");
}

QString MotivoScrittura(const QString& percorso, const QSaveFile& file) {
    const QFileInfo info(percorso);
    // A folder at the target path is reported first. Then a missing parent folder, from
    // info.dir(). Then a full disk, when the save file reports ResourceError.
    if (info.isDir()) return QStringLiteral("è una cartella");
    if (!info.dir().exists()) return QStringLiteral("la cartella non esiste");
    if (file.error() == QFileDevice::ResourceError)
        return QStringLiteral("non c'è spazio sul disco");
    return QStringLiteral("non si può scrivere");
}

} // namespace

// M is the number of rows, and N is the cells in the first row less one, for the column of known
// terms: rows of 4 cells give N=3. The sizes are set before Dati_Click so that the table it builds
// has them. righe must not be empty, since first() is read from it.
void FormCalc::Carica(const QList<QStringList>& righe) {
    TxtM->setText(QString::number(righe.size()));
    TxtN->setText(QString::number(righe.first().size() - 1));
    Dati_Click();
    Matrice->ScriviCelle(1, 1, righe);
}

bool FormCalc::ApriLettura(const TestoSistema::Lettura& lettura, const QString& titolo,
                           const QString& fonte) {
    // A refused reading changes nothing, neither the sizes nor the table, and no step is pushed.
    if (lettura.Rifiutata()) {
        Avvisa(titolo, QStringLiteral("%1 non è stato aperto. %2").arg(fonte, lettura.rifiuto));
        return false;
    }
    // Passo runs the lambda at once, so capturing by reference holds. The new sizes and cells
    // become one undo step.
    Passo(-1, [&] { Carica(lettura.righe); });
    // A warning comes after the load, which still counts as opened and returns true.
    if (!lettura.avviso.isEmpty())
        Avvisa(titolo, QStringLiteral("%1 %2").arg(fonte, lettura.avviso));
    return true;
}

bool FormCalc::ApriFile(const QString& percorso) {
    const QString titolo = QStringLiteral("Apri sistema");
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        Avvisa(titolo, QStringLiteral("Il file %1 non si apre: %2.")
                           .arg(Nome(percorso), MotivoLettura(percorso, file)));
        return false;
    }
    // Never more than a table's worth: a huge file is refused by its start.
    const QByteArray byte = file.read(TestoSistema::MassimoByte + 1);
    const auto lettura = TestoSistema::LeggiByte(byte, byte.size() > TestoSistema::MassimoByte);
    return ApriLettura(lettura, titolo, QStringLiteral("Il file %1").arg(Nome(percorso)));
}

bool FormCalc::ApriTesto(const QString& testo, const QString& titolo) {
    const auto lettura = TestoSistema::Leggi(testo);
    return ApriLettura(lettura, titolo, QStringLiteral("Il testo"));
}

bool FormCalc::SalvaFile(const QString& percorso) {
    const QString titolo = QStringLiteral("Salva sistema");
    const auto righe = Appunti::Dati(*Matrice);
    // A hidden table or one with no data rows is refused before any file is touched.
    if (Matrice->isHidden() || righe.isEmpty()) {
        Avvisa(titolo, QStringLiteral("Non c'è ancora una tabella da salvare: prima "
                                      "\"Inserisci i dati  Ab\"."));
        return false;
    }
    QSaveFile file(percorso);
    // The conditions short-circuit in order: open, then write returning -1, then commit. QSaveFile
    // replaces the target only on a successful commit, so a failed save leaves an existing file as
    // it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(TestoSistema::Scrivi(righe)) < 0 ||
        !file.commit()) {
        Avvisa(titolo, QStringLiteral("Il file %1 non è stato salvato: %2.")
                           .arg(Nome(percorso), MotivoScrittura(percorso, file)));
        return false;
    }
    return true;
}

void FormCalc::Incolla(const QString& testo) {
    // An empty refusal means the text fits. Otherwise the table is left unchanged.
    if (const QString rifiuto = Appunti::Rifiuto(testo); !rifiuto.isEmpty()) {
        Avvisa(QStringLiteral("Incolla"),
               QStringLiteral("Il testo non è stato incollato. %1").arg(rifiuto));
        return;
    }
    // The whole paste is one undo step, wherever it lands.
    Passo(-1, [&] { Appunti::Incolla(*Matrice, testo); });
}

void FormCalc::ChiediFile(bool salva) {
    // Saving with no table shown beeps and opens no dialog.
    if (salva && Matrice->isHidden()) {
        Toolkit::Beep();
        return;
    }
    // The dialog's title is the action's text with its last character dropped.
    auto* dialogo = new QFileDialog(this, salva ? SalvaSistema->text().chopped(1)
                                                : ApriSistema->text().chopped(1));
    dialogo->setObjectName(salva ? QStringLiteral("DialogoSalva") : QStringLiteral("DialogoApri"));
    // open() does not block and the dialog deletes itself when closed. The chosen path arrives
    // later through fileSelected, which is why salva is captured by value.
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo->setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (salva) {
        dialogo->setNameFilter(QStringLiteral("Sistema, separato da tabulazioni (*.tsv)"));
        // A name typed without a suffix gets ".tsv" added.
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

void FormCalc::Avvisa(const QString& titolo, const QString& testo) {
    // In the band's message line, over the line of partly read cells while it
    // shows: never a window over the table, never the focus taken from it.
    AvvisoLetture->hide();
    Avviso->Mostra(titolo, testo);
}

void FormCalc::dragEnterEvent(QDragEnterEvent* evento) {
    const QMimeData* dati = evento->mimeData();
    // Only text or a first URL that is a local file is accepted. Any other drag is left unaccepted
    // and cannot drop here.
    if (dati->hasText() || (dati->hasUrls() && dati->urls().constFirst().isLocalFile()))
        evento->acceptProposedAction();
}

void FormCalc::dragMoveEvent(QDragMoveEvent* evento) {
    // Once the enter event has accepted a drag, every move over the window keeps it accepted.
    evento->acceptProposedAction();
}

// A file, or a text, opens as a system: it sets the sizes and fills the table.
void FormCalc::dropEvent(QDropEvent* evento) {
    const QMimeData* dati = evento->mimeData();
    // A local file wins over text when both are carried. Only the first URL is opened.
    evento->acceptProposedAction();
    if (dati->hasUrls() && dati->urls().constFirst().isLocalFile())
        ApriFile(dati->urls().constFirst().toLocalFile());
    else if (dati->hasText())
        ApriTesto(dati->text(), QStringLiteral("Rilascia"));
}
