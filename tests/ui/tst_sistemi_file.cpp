// SPDX-License-Identifier: MIT
// Systems as files and as dropped or pasted text: open and save round trips,
// what is refused (with its message, nothing changed), the command line.
#include "aiuti.h"

#include "ui/avviso_in_linea.h"
#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/form_calc.h"
#include "ui/form_intro.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

namespace {

// The sizes, the stored size and every cell: what must not move on a refusal.
QString Vista(FormCalc& calc, const Modulo::Stato& stato) {
    // Joins the M and N boxes, the two stored values and the table text into one line, so one
    // comparison before and after an action catches a change in any of them. For the table set by
    // Tabella the line starts "M=2 N=3 [2x3] / ".
    return QStringLiteral("M=%1 N=%2 [%3x%4] / %5")
        .arg(calc.TxtM->text(), calc.TxtN->text())
        .arg(stato.M)
        .arg(stato.N)
        .arg(TestoTabella(calc, 0));
}

// The path is returned even when the file could not be opened, so a later open reports the missing
// file. The QFile closes at the end of the scope, so the bytes are on disk before the caller uses
// the path.
QString Scrivi(const QTemporaryDir& cartella, const QString& nome, const QByteArray& contenuto) {
    const QString percorso = cartella.filePath(nome);
    QFile file(percorso);
    if (file.open(QIODevice::WriteOnly)) file.write(contenuto);
    return percorso;
}

// A file that cannot be opened reads as an empty array, so a save that never happened compares
// unequal with the expected bytes.
QByteArray Leggi(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The notice in Calcolo's band; never a window of its own over the table.
QString Avviso(FormCalc& calc) {
    // Any visible message box, or any top-level window named "Avviso", turns into a fixed
    // sentence. The QCOMPARE against the expected notice then fails with a readable reason instead
    // of passing on the band's text.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (qobject_cast<QMessageBox*>(w) || w->objectName() == "Avviso"))
            return QStringLiteral("una finestra sopra la tabella");
    // A hidden band gives an empty string, which the rows with no expected notice compare against.
    return calc.Avviso->isVisible() ? calc.Avviso->Testo() : QString();
}

// The dialog that a key opened: the file chosen as a user would.
void Scegli(FormCalc& calc, const char* nome, const QString& percorso) {
    // The dialog is found by object name among the form's children. QVERIFY here returns only from
    // this helper.
    auto* dialogo = calc.findChild<QFileDialog*>(QString::fromLatin1(nome));
    QVERIFY(dialogo);
    QVERIFY(dialogo->isVisible());
    // The shortcut must leave the dialog open without blocking, because this runs only after
    // keyClick has returned.
    dialogo->selectFile(percorso);
    // accept() is public in QDialog. The virtual call still runs the file dialog's own accept,
    // which takes the selected file.
    static_cast<QDialog*>(dialogo)->accept();
}

// Building a Corsa opens the calculation form at once. Ora gives the Vista line for that form and
// the run's stato.
struct Corsa : Esecuzione {
    FormCalc* calc = nullptr;
    Corsa() { calc = &ApriCalc(*this); }
    QString Ora() { return Vista(*calc, stato); }
};

// Two equations, x + z = 4 and y − z = 1, in three unknowns. The last cell of each row is the
// known term. Rank 2 below 3 unknowns makes the system indeterminate, which salvaERiapri checks
// after reopening.
void Tabella(FormCalc& calc) {
    Dimensioni(calc, QStringLiteral("2"), QStringLiteral("3"));
    Riempi(calc, {{"1", "0", "1", "4"}, {"0", "1", "-1", "1"}});
}

} // namespace

class ProvaSistemiFile : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void apri_data();
    void apri();
    void salvaERiapri();
    void rifiutati_data();
    void rifiutati();
    void nonAperti_data();
    void nonAperti();
    void nonSalvati_data();
    void nonSalvati();
    void rigaDiComando();
    void senzaArgomento();
    void rilascio_data();
    void rilascio();
    void incollaLimitato_data();
    void incollaLimitato();
    void cellaPiena();
    void unaRigaPerAvvisi();
    void tastiDopoApri();

  private:
    // Lives for the whole test run; initTestCase points XDG_DATA_HOME into it, and rigaDiComando
    // checks that the state folder falls inside it.
    QTemporaryDir dati_;
};

void ProvaSistemiFile::initTestCase() {
    TaciPiattaforma();
    // The program's own start keeps its state in the user's folder: here, ours.
    qputenv("XDG_DATA_HOME", dati_.filePath(QStringLiteral("dati")).toLocal8Bit());
}

void ProvaSistemiFile::apri_data() {
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("celle");
    QTest::addColumn<QString>("avviso");
    const QString italiano = QStringLiteral(
        "Il file sistema.csv è separato da \";\", come lo esporta un foglio di calcolo italiano: "
        "ogni virgola decimale è letta come un punto, come quando si incolla (\"%1\" diventa %2).");
    // clang-format off
    QTest::newRow("tsv di Copia")        << QByteArray("2\t0\t1\t4\n0\t1\t-1\t1\n")  << "2" << "3" << "2|0|1|4 / 0|1|-1|1" << "";
    // Semicolons with CRLF ends: two rows of two cells give 2 equations and 1 coefficient. Both
    // decimal commas become points, and the notice quotes the first one, "2,5".
    QTest::newRow("csv con ;")           << QByteArray("2,5;1\r\n-0,75;3\r\n")      << "2" << "1" << "2.5|1 / -0.75|3"    << italiano.arg("2,5", "2.5");
    // Only "0,5" is a single decimal number. "1,2,3" and "x" stay as text, so the notice quotes
    // "0,5". Three cells give n = 2.
    QTest::newRow("csv con ; e testi")   << QByteArray("x;1,2,3;0,5\n")             << "1" << "2" << "x|1,2,3|0.5"         << italiano.arg("0,5", "0.5");
    // With commas as separators no conversion applies. The widest row (3 cells) sets n = 2, and
    // the shorter row gets an empty last cell ("3|4|").
    QTest::newRow("csv con ,")           << QByteArray("2.5,1,7\n3,4\n")            << "2" << "2" << "2.5|1|7 / 3|4|"      << "";
    // The UTF-8 byte-order mark is dropped. A quoted field keeps its comma, and a doubled quote
    // becomes one.
    QTest::newRow("virgolette e BOM")    << QByteArray("\xEF\xBB\xBF\"2,5\",\"a\"\"b\"\n") << "1" << "1" << "2,5|a\"b" << "";
    // With tab separators a comma stays inside the cell as text, so no notice is shown.
    QTest::newRow("tsv con virgola")     << QByteArray("2,5\t1\n")                  << "1" << "1" << "2,5|1"               << "";
    // The byte E8 is not valid UTF-8, so the line is read as Latin-1 and gives "è".
    QTest::newRow("Latin-1")             << QByteArray("x\xE8;1\n")                 << "1" << "1" << "xè|1"                << "";
    // Blank lines at the end are not equations: one row, m = 1.
    QTest::newRow("righe vuote in coda") << QByteArray("1\t2\n\n\n")                << "1" << "1" << "1|2"                 << "";
    // Nine rows of ten cells, the largest system accepted: 9 equations, 9 coefficients and the
    // known term.
    QTest::newRow("9 x 10")              << QByteArray("1\t2\t3\t4\t5\t6\t7\t8\t9\t10\n").repeated(9) << "9" << "9"
                                         << QStringList(9, "1|2|3|4|5|6|7|8|9|10").join(" / ") << "";
    // clang-format on
}

// Ctrl+O, the file chosen: sizes and table set as Dati does, one undoable
// step; an Italian spreadsheet's decimal commas read as a paste reads them.
void ProvaSistemiFile::apri() {
    QFETCH(QByteArray, contenuto);
    QFETCH(QString, m);
    QFETCH(QString, n);
    QFETCH(QString, celle);
    QFETCH(QString, avviso);
    QTemporaryDir cartella;
    const QString percorso = Scrivi(cartella, QStringLiteral("sistema.csv"), contenuto);

    Corsa c;
    FormCalc& calc = *c.calc;
    // The table opened from the file must replace this one, and one undo must bring it back.
    Tabella(calc);
    const QString prima = c.Ora();
    // A data cell holds the focus before the shortcut, so Ctrl+O is pressed where a user editing
    // the table would press it.
    CliccaCella(*calc.Matrice, 1, 1);
    QTest::keyClick(calc.Matrice, Qt::Key_O, Qt::ControlModifier);
    Scegli(calc, "DialogoApri", percorso);

    QCOMPARE(Avviso(calc), avviso);
    QCOMPARE(calc.TxtM->text(), m);
    QCOMPARE(calc.TxtN->text(), n);
    // The stored value must follow the opened file, not only the text in the box.
    QCOMPARE(c.stato.M, m.toDouble());
    QCOMPARE(TestoTabella(calc), celle);
    // The header one past the n coefficient columns is the known-term column, for example column 4
    // when n is 3.
    QCOMPARE(Cella(*calc.Matrice, 0, n.toInt() + 1), QStringLiteral("     b"));
    QVERIFY(calc.Matrice->isVisible());
    // The notice read, the user closes it and undoes.
    if (calc.Avviso->isVisible()) {
        // Both parts of the notice carry accessible names; the line's name is the whole message.
        QCOMPARE(calc.Avviso->Chiudi->accessibleName(), QStringLiteral("Chiudi avviso"));
        QCOMPARE(calc.Avviso->Riga->accessibleName(), avviso);
        Clicca(calc.Avviso->Chiudi);
        QVERIFY(!calc.Avviso->isVisible());
    }
    // One Ctrl+Z restores sizes and cells together, so the open pushed exactly one undo step.
    QTest::keyClick(calc.Matrice, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(c.Ora(), prima);
}

// Salva writes what Copia would; opening it gives the same table back.
void ProvaSistemiFile::salvaERiapri() {
    QTemporaryDir cartella;
    Corsa c;
    FormCalc& calc = *c.calc;
    Tabella(calc);
    QTest::keyClick(calc.Matrice, Qt::Key_S, Qt::ControlModifier);
    // The name is chosen without an extension; the file actually written is strada.tsv.
    Scegli(calc, "DialogoSalva", cartella.filePath(QStringLiteral("strada")));
    const QString percorso = cartella.filePath(QStringLiteral("strada.tsv"));
    // The expected bytes are tab-separated lines ending in LF, with no extra blank line.
    QCOMPARE(Leggi(percorso), QByteArray("1\t0\t1\t4\n0\t1\t-1\t1\n"));

    const QString tabella = c.Ora();
    // The focus moves to the M box first, so the reopen runs with the table not focused.
    Clicca(calc.TxtM);
    // ApriFile returns true once the file has been read and applied.
    QVERIFY(calc.ApriFile(percorso));
    QCOMPARE(c.Ora(), tabella);
    Clicca(calc.Risolvi);
    QCOMPARE(calc.TxtDet->text(), QStringLiteral("Sistema indeterminato"));
}

void ProvaSistemiFile::rifiutati_data() {
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<QString>("messaggio");
    // The second cell is exactly 1000 characters long, so the line (1002 characters) goes past the
    // limit, which is checked on the line.
    const QByteArray lunga = QByteArray("1\t") + QByteArray(1000, '2') + "\n";
    // clang-format off
    QTest::newRow("10 equazioni")  << QByteArray("1\t2\n").repeated(10)       << "Il file grande.tsv non è stato aperto. Riga 10: più di 9 equazioni (al massimo 9 righe).";
    QTest::newRow("11 colonne")    << QByteArray("1;2\n1;2;3;4;5;6;7;8;9;10;11\n") << "Il file grande.tsv non è stato aperto. Riga 2: più di 10 colonne (al massimo 9 incognite e il termine noto).";
    QTest::newRow("riga lunga")    << QByteArray("1\t2\n") + lunga             << "Il file grande.tsv non è stato aperto. Riga 2: più di 1000 caratteri.";
    QTest::newRow("binario")       << QByteArray("1\t2\n\x7f" "ELF\x02\x01\x00\x00", 12) << "Il file grande.tsv non è stato aperto. Riga 2: non è testo (un file binario?).";
    QTest::newRow("controlli")     << QByteArray("1\t2\x01\n")                 << "Il file grande.tsv non è stato aperto. Riga 1: non è testo (contiene caratteri di controllo).";
    // Only blank lines remain after dropping empty ones, so there is no equation at all.
    QTest::newRow("vuoto")         << QByteArray("\n\n")                       << "Il file grande.tsv non è stato aperto. Il testo è vuoto: non c'è nessuna equazione.";
    QTest::newRow("una colonna")   << QByteArray("1\n2\n")                     << "Il file grande.tsv non è stato aperto. Riga 1: una sola colonna: servono almeno un coefficiente e il termine noto.";
    QTest::newRow("10 MB")         << QByteArray(10'000'000, '1')              << "Il file grande.tsv non è stato aperto. Riga 1: più di 1000 caratteri.";
    // clang-format on
}

void ProvaSistemiFile::rifiutati() {
    QFETCH(QByteArray, contenuto);
    QFETCH(QString, messaggio);
    QTemporaryDir cartella;
    const QString percorso = Scrivi(cartella, QStringLiteral("grande.tsv"), contenuto);
    Corsa c;
    FormCalc& calc = *c.calc;
    Tabella(calc);
    const QString prima = c.Ora();
    // The undo stack size before the open; an unchanged count shows a refused file pushes no step.
    const int passi = calc.Storia->count();

    QVERIFY(!calc.ApriFile(percorso));
    QCOMPARE(Avviso(calc), messaggio);
    QCOMPARE(c.Ora(), prima);
    QCOMPARE(calc.Storia->count(), passi);
    // Never the designed message box.
    QVERIFY(calc.TxtMsg->text().isEmpty());
}

void ProvaSistemiFile::nonAperti_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("messaggio");
    // clang-format off
    QTest::newRow("mancante")   << "manca.tsv"   << "Il file manca.tsv non si apre: non esiste.";
    QTest::newRow("cartella")   << "cartella"    << "Il file cartella non si apre: è una cartella.";
    QTest::newRow("senza permesso") << "chiuso.tsv" << "Il file chiuso.tsv non si apre: non si può leggere.";
    // clang-format on
}

// A file that does not open is named with the reason in Italian, in the
// band below the table: the focus stays on the table, nothing changes.
void ProvaSistemiFile::nonAperti() {
    QFETCH(QString, nome);
    QFETCH(QString, messaggio);
    QTemporaryDir cartella;
    // Gives the "cartella" row a folder to try to open.
    QDir(cartella.path()).mkdir(QStringLiteral("cartella"));
    const QString chiuso = Scrivi(cartella, QStringLiteral("chiuso.tsv"), "1\t2\n");
    // Leaves only the owner's write permission, so the owner cannot read the file.
    QFile::setPermissions(chiuso, QFileDevice::WriteOwner);
    // A user who can still read it (root, for instance) cannot check this row.
    if (nome == QStringLiteral("chiuso.tsv") && QFileInfo(chiuso).isReadable())
        QSKIP("this user reads every file");
    Corsa c;
    FormCalc& calc = *c.calc;
    Tabella(calc);
    CliccaCella(*calc.Matrice, 1, 1);
    const QString prima = c.Ora();
    // Counting top-level windows shows that the failure opens no new one.
    const auto finestre = QApplication::topLevelWidgets().size();

    QVERIFY(!calc.ApriFile(cartella.filePath(nome)));
    QCOMPARE(Avviso(calc), messaggio);
    QCOMPARE(QApplication::topLevelWidgets().size(), finestre);
    QVERIFY(!calc.findChild<QMessageBox*>());
    // The focus must stay on the table after the failure.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(calc.Matrice));
    // The notice band and the table never cover each other.
    QVERIFY(!calc.Avviso->geometry().intersects(calc.Matrice->geometry()));
    QCOMPARE(c.Ora(), prima);

    Clicca(calc.Avviso->Chiudi);
    QCOMPARE(Avviso(calc), QString());
    // A notice left open ends when a new solve starts.
    QVERIFY(!calc.ApriFile(cartella.filePath(nome)));
    QVERIFY(calc.Avviso->isVisible());
    Clicca(calc.Risolvi);
    QCOMPARE(Avviso(calc), QString());
}

void ProvaSistemiFile::nonSalvati_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("messaggio");
    // clang-format off
    QTest::newRow("cartella mancante") << "manca/sistema.tsv" << "Il file sistema.tsv non è stato salvato: la cartella non esiste.";
    QTest::newRow("una cartella")      << "cartella"          << "Il file cartella non è stato salvato: è una cartella.";
    // clang-format on
}

// A save that fails says why in Italian, in the band below the table.
void ProvaSistemiFile::nonSalvati() {
    QFETCH(QString, nome);
    QFETCH(QString, messaggio);
    QTemporaryDir cartella;
    QDir(cartella.path()).mkdir(QStringLiteral("cartella"));
    Corsa c;
    FormCalc& calc = *c.calc;
    Tabella(calc);
    // SalvaFile returns false when nothing was written. Only the file name, not its folder,
    // appears in the message.
    QVERIFY(!calc.SalvaFile(cartella.filePath(nome)));
    QCOMPARE(Avviso(calc), messaggio);
}

// The file named on the command line opens on Calcolo, FormIntro behind it.
void ProvaSistemiFile::rigaDiComando() {
    QTemporaryDir cartella;
    const QString percorso =
        Scrivi(cartella, QStringLiteral("strada.tsv"), "1\t0\t1\t4\n0\t1\t-1\t1\n");
    Modulo::Stato stato;
    Programma programma(stato);
    // The list mirrors argv: the program name first, then the file to open.
    programma.AvviaDalComando({QStringLiteral("sistemi-lineari"), percorso});
    QVERIFY(programma.CalcCreata());
    FormCalc& calc = programma.Calc();
    QVERIFY(calc.isVisible());
    QVERIFY(programma.Intro().isVisible());
    QCOMPARE(TestoTabella(calc), QStringLiteral("1|0|1|4 / 0|1|-1|1"));
    Clicca(calc.Risolvi);
    // The two independent equations of the file give rank 2.
    QCOMPARE(calc.TxtRango->text(), QStringLiteral("Rango(A)=  2"));
    // The state folder is the one the environment names, never the user's own.
    QVERIFY(programma.CartellaStato().startsWith(dati_.path()));
}

void ProvaSistemiFile::senzaArgomento() {
    Modulo::Stato stato;
    Programma programma(stato);
    // With only the program name, only FormIntro shows and the calculation form is never built.
    programma.AvviaDalComando({QStringLiteral("sistemi-lineari")});
    QVERIFY(programma.Intro().isVisible());
    QVERIFY(!programma.CalcCreata());
}

void ProvaSistemiFile::rilascio_data() {
    QTest::addColumn<bool>("file");
    QTest::newRow("un file") << true;
    QTest::newRow("un testo") << false;
}

// A drop onto the table opens what it carries, as one step.
void ProvaSistemiFile::rilascio() {
    QFETCH(bool, file);
    QTemporaryDir cartella;
    // One row of two cells separated by ";", so the drop gives one equation, "3|6".
    const QByteArray testo("3;6\n");
    QMimeData dati;
    // The same text is carried either as a local file URL or as plain text.
    if (file)
        dati.setUrls({QUrl::fromLocalFile(Scrivi(cartella, QStringLiteral("uno.csv"), testo))});
    else
        dati.setText(QString::fromUtf8(testo));

    Corsa c;
    FormCalc& calc = *c.calc;
    Tabella(calc);
    const QPoint dove = calc.Matrice->geometry().center();
    // Both events go to the form itself, placed at the centre of the table's geometry.
    QDragEnterEvent entra(dove, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&calc, &entra);
    // The enter event must be accepted, or a real drag would never deliver the drop.
    QVERIFY(entra.isAccepted());
    QDropEvent lascia(QPointF(dove), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&calc, &lascia);
    QVERIFY(lascia.isAccepted());
    QCOMPARE(calc.TxtM->text(), QStringLiteral("1"));
    QCOMPARE(TestoTabella(calc), QStringLiteral("3|6"));
    // The drop is an undo step of its own, with no text on it.
    QCOMPARE(calc.Storia->undoText(), QString());
    QVERIFY(calc.Storia->canUndo());
}

void ProvaSistemiFile::incollaLimitato_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("messaggio");
    QString binario;
    // Cycles every code from 0 to 255, so NUL and the other control codes are present.
    for (int k = 0; k < 4096; ++k)
        binario += QChar(static_cast<char16_t>(k % 256));
    // clang-format off
    QTest::newRow("2 MB in una cella") << QString(2'000'000, u'7')                 << "Il testo non è stato incollato. Riga 1: più di 1000 caratteri.";
    // The same row limit as for files: the tenth row is refused, not the 10,000th.
    QTest::newRow("10.000 righe")      << QStringLiteral("1\t2\n").repeated(10'000) << "Il testo non è stato incollato. Riga 10: più di 9 equazioni (al massimo 9 righe).";
    QTest::newRow("byte binari")       << binario                                  << "Il testo non è stato incollato. Riga 1: non è testo (contiene caratteri di controllo).";
    // Eleven numbers separated by blanks on one line; the paste message counts cells, not columns.
    QTest::newRow("11 celle")          << QStringLiteral("1 2 3 4 5 6 7 8 9 10 11") << "Il testo non è stato incollato. Riga 1: più di 10 celle.";
    // clang-format on
}

// Refused as a whole with a message: nothing in the table is lost, no step.
void ProvaSistemiFile::incollaLimitato() {
    QFETCH(QString, testo);
    QFETCH(QString, messaggio);
    Corsa c;
    FormCalc& calc = *c.calc;
    Tabella(calc);
    // A data cell is focused so Ctrl+V reaches the table.
    CliccaCella(*calc.Matrice, 1, 1);
    const QString prima = c.Ora();
    const int passi = calc.Storia->count();
    QApplication::clipboard()->setText(testo);
    QTest::keyClick(calc.Matrice, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Avviso(calc), messaggio);
    // The refusal leaves the focus on the table.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(calc.Matrice));
    QCOMPARE(c.Ora(), prima);
    QCOMPARE(calc.Storia->count(), passi);
}

// A cell takes 1,000 characters, then no more.
void ProvaSistemiFile::cellaPiena() {
    Corsa c;
    FormCalc& calc = *c.calc;
    Dimensioni(calc, QStringLiteral("1"), QStringLiteral("1"));
    CliccaCella(*calc.Matrice, 1, 1);
    // 999 characters, one short of the limit.
    QApplication::clipboard()->setText(QString(999, u'1'));
    QTest::keyClick(calc.Matrice, Qt::Key_V, Qt::ControlModifier);
    // Of "23" only "2" fits, bringing the cell to 1000; the "3" is dropped.
    Digita(calc.Matrice, QStringLiteral("23"));
    QCOMPARE(Cella(*calc.Matrice, 1, 1), QString(999, u'1') + u'2');
    // The expected empty cell shows that one Backspace here clears the whole cell rather than its
    // last character.
    QTest::keyClick(calc.Matrice, Qt::Key_Backspace);
    QCOMPARE(Cella(*calc.Matrice, 1, 1), QString());
}

// The notice takes the band's message line while it shows; closed, the line
// of partly read cells comes back, and the two never overlap on screen.
void ProvaSistemiFile::unaRigaPerAvvisi() {
    Corsa c;
    FormCalc& calc = *c.calc;
    Dimensioni(calc, QStringLiteral("1"), QStringLiteral("1"));
    // After Risolvi this table shows the partly-read line (AvvisoLetture), which the paste notice
    // then has to replace.
    Riempi(calc, {{"1/3", "1"}});
    Clicca(calc.Risolvi);
    QVERIFY(calc.AvvisoLetture->isVisible());
    CliccaCella(*calc.Matrice, 1, 1);
    QApplication::clipboard()->setText(QStringLiteral("1 2 3 4 5 6 7 8 9 10 11"));
    QTest::keyClick(calc.Matrice, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Avviso(calc),
             QStringLiteral("Il testo non è stato incollato. Riga 1: più di 10 celle."));
    QVERIFY(!calc.AvvisoLetture->isVisible());
    Clicca(calc.Avviso->Chiudi);
    QVERIFY(!calc.Avviso->isVisible());
    QVERIFY(calc.AvvisoLetture->isVisible());
}

// Right after Apri the focus sits on a header: each shortcut, pressed where
// the focus is, acts or does nothing, and never leaves a control character in
// a cell (Ctrl+Y with nothing to redo typed "\x19" into "b").
void ProvaSistemiFile::tastiDopoApri() {
    QTemporaryDir cartella;
    // One equation in one unknown, so the known-term header is column 2.
    const QString percorso = Scrivi(cartella, QStringLiteral("s.tsv"), "2\t4\n");
    Corsa c;
    FormCalc& calc = *c.calc;
    Tabella(calc);
    const QString prima = c.Ora();
    // Row 0 is the header row; column 4 is the known-term header of the 2×3 table, so the focus
    // starts on a header.
    CliccaCella(*calc.Matrice, 0, 4);
    // Every key goes to whatever holds the focus at that moment, as a user's key would. QVERIFY
    // here returns only from the lambda.
    const auto tasto = [](Qt::Key k, Qt::KeyboardModifiers modi = Qt::ControlModifier) {
        QWidget* w = QApplication::focusWidget();
        QVERIFY(w);
        QTest::keyClick(w, k, modi);
    };
    tasto(Qt::Key_O);
    Scegli(calc, "DialogoApri", percorso);
    QCOMPARE(Focus(), "Matrice");
    const QString aperta = c.Ora();
    QCOMPARE(Cella(*calc.Matrice, 0, 2), QStringLiteral("     b"));

    // Ctrl+Y and Ctrl+Shift+Z with nothing to redo must change nothing.
    tasto(Qt::Key_Y);
    tasto(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // S and O open file dialogs, which are rejected at once; C copies. None may touch the table.
    for (Qt::Key k : {Qt::Key_S, Qt::Key_O, Qt::Key_C}) {
        tasto(k);
        for (auto* d : calc.findChildren<QFileDialog*>())
            d->reject();
    }
    QCOMPARE(c.Ora(), aperta);
    // Undo and redo still work afterwards: one step back to the first table, one forward to the
    // opened one.
    tasto(Qt::Key_Z);
    QCOMPARE(c.Ora(), prima);
    tasto(Qt::Key_Y);
    QCOMPARE(c.Ora(), aperta);
}

QTEST_MAIN(ProvaSistemiFile)
#include "tst_sistemi_file.moc"
