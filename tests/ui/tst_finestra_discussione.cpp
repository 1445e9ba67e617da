// SPDX-License-Identifier: MIT
// A system with a parameter as a user meets it: the Discussione button in
// Calcolo's band, the discussion, a value of the parameter, Usa in Calcolo.
#include "aiuti.h"

#include "spiega/notazione.h"
#include "ui/avviso_in_linea.h"
#include "ui/base/griglia.h"
#include "ui/form_calc.h"
#include "ui/strumenti/cursore_parametro.h"
#include "ui/strumenti/form_discussione.h"
#include "ui/strumenti/form_grafico.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

// x + y + kz = 2; x + y + 3z = k - 1; 2x + ky - z = 1.
const std::vector<QStringList> TreCasi{
    {"1", "1", "k", "2"}, {"1", "1", "3", "k-1"}, {"2", "k", "-1", "1"}};

// Clicks the Discussione button and looks for the discussion window among calc's children. A
// missing window ends the whole run through qFatal, not just this test, because every caller goes
// on to use the returned reference.
FormDiscussione& Apri(FormCalc& calc) {
    Clicca(calc.Discussione);
    auto* f = calc.findChild<FormDiscussione*>();
    if (!f) qFatal("no Discussione window");
    return *f;
}

// Builds the palette from one grey. The constructor's roles are, in order: white window text, grey
// button, a lighter grey for light, black for dark, a darker grey for mid, white text, red bright
// text, black base and a grey window. Highlight is set afterwards because the constructor has no
// argument for it.
QPalette Scura() {
    const QColor grigio(53, 53, 53);
    QPalette p(Qt::white, grigio, grigio.lighter(), Qt::black, grigio.darker(), Qt::white, Qt::red,
               Qt::black, grigio);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return p;
}

} // namespace

using Sistema = std::vector<QStringList>;
// Registers the vector of rows as a meta-type, so classe_data can declare a column of type Sistema
// and classe can QFETCH it.
Q_DECLARE_METATYPE(Sistema)

class ProvaDiscussione : public QObject {
    Q_OBJECT
  private slots:
    // These texts are checked in Calcolo's notation; the class's has tests of its own.
    void initTestCase() {
        TaciPiattaforma();
        // The notation is set once before any window is built, and cleanup sets it again after
        // each test, so only classe, which sets the other style itself, sees anything else.
        Notazione::Imposta(Notazione::Stile::Calcolo);
    }
    void pulsanteEdiscussione();
    void valoreEUsaInCalcolo();
    void valoreNonDecimale();
    void senzaLettera();
    void cellaIlleggibile();
    void moduloMancante();
    void grafico();
    void immagini();
    // The class's tests set its notation; every test after them reads Calcolo's.
    void cleanup() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    // Qt runs classe once for each row that classe_data adds, with that row's values fetched by
    // column name.
    void classe_data();
    void classe();
};

// A letter typed shows the button and the band's line; the case list follows.
void ProvaDiscussione::pulsanteEdiscussione() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "3", "3");
    // With the sizes set but no letter in any cell yet, the button stays hidden.
    QVERIFY(calc.Discussione->isHidden());
    Riempi(calc, TreCasi);
    QVERIFY(calc.Discussione->isVisible());
    // The band's line names the letter it found and says that Risolvi reads the cells as numbers,
    // not as the parameter.
    QCOMPARE(calc.AvvisoLetture->text(), "Il sistema contiene il parametro k: Risolvi legge le "
                                         "celle come numeri; vedi Discussione.");
    QVERIFY(calc.AvvisoLetture->isVisible());
    // Risolvi still reads the cells as numbers, and the line stays.
    Clicca(calc.Risolvi);
    // Verifica appearing shows that the solve ran. The button and the line survive it, so solving
    // does not clear the parameter's state.
    QVERIFY(calc.Verifica->isVisible());
    QVERIFY(calc.Discussione->isVisible());
    QVERIFY(calc.AvvisoLetture->text().startsWith("Il sistema contiene il parametro k"));

    FormDiscussione& f = Apri(calc);
    QVERIFY(f.isVisible());
    const QString testo = f.TestoSemplice();
    // Each expected line of the discussion. For k = 2 the rows are (1,1,2|2), (1,1,3|1) and
    // (2,2,-1|1); subtracting gives (0,0,1|-1) and (0,0,-5|-3), which combine to (0,0,0|-8), so
    // the ranks are 2 and 3. For k = 3 rows 1 and 2 are equal, so both ranks are 2. det A = k² −
    // 5k + 6 = (k−2)(k−3).
    for (const char* riga :
         {"riga 1: X(1) + X(2) + k·X(3) = 2",
          "Per k = 2: rango(A) = 2, rango(A|b) = 3, sistema "
          "incompatibile.",
          "Per k = 3: rango(A) = 2, rango(A|b) = 2, sistema indeterminato con ∞¹ soluzioni",
          "Per k ≠ 2 e k ≠ 3: rango(A) = 3, rango(A|b) = 3, sistema determinato: "})
        QVERIFY2(testo.contains(QString::fromUtf8(riga)), qPrintable(testo));
    // In the general case, row 2 minus row 1 leaves (3 − k)·z = k − 3, so z = −1 for every k ≠ 3.
    QVERIFY2(testo.contains("X(3) = -1."), qPrintable(testo));
    // The rich view shows the same discussion that the plain text holds.
    QVERIFY(f.Testo->toPlainText().contains("Per k = 2"));
    Clicca(f.CopiaTesto);
    // Copia testo must put exactly TestoSemplice on the clipboard, with nothing added or trimmed.
    QCOMPARE(QGuiApplication::clipboard()->text(), testo);
    Clicca(f.CopiaLatex);
    // The LaTeX copy opens with a comment line naming the package its environments need.
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("% richiede \\usepackage{amsmath}"));

    // Typing in a cell that removes the last letter hides the button.
    Dimensioni(calc, "1", "1");
    // With the last letter gone, both the button and the band's line hide again.
    QVERIFY(calc.Discussione->isHidden());
    QVERIFY(calc.AvvisoLetture->isHidden());
}

void ProvaDiscussione::valoreEUsaInCalcolo() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "2", "2");
    Riempi(calc, {{"1", "k", "1"}, {"k", "1", "1"}});
    // The cells' text is kept as written, letters included, so the Ctrl+Z below can be compared
    // against it.
    const QString scritta = TestoTabella(calc);
    FormDiscussione& f = Apri(calc);
    Digita(f.ValoreK, "-1");
    // At k = −1 the rows become (1,−1|1) and (−1,1|1): A has rank 1, but the known terms disagree,
    // so the system is incompatible.
    QVERIFY2(f.Esito->toPlainText().contains(
                 "Per k = -1: rango(A) = 1, rango(A|b) = 2, sistema incompatibile."),
             qPrintable(f.Esito->toPlainText()));
    // A decimal comma is accepted in the value. At k = 1.5, det = 1 − 2.25 = −1.25, so x = (1 −
    // 1.5)/(−1.25) = 0.4 = 2/5.
    Sostituisci(f.ValoreK, "1,5");
    QVERIFY2(f.Esito->toPlainText().contains("sistema determinato"),
             qPrintable(f.Esito->toPlainText()));
    QVERIFY(f.Esito->toPlainText().contains("X(1) = 2/5 = .4"));
    QVERIFY(f.Usa->isEnabled());
    Clicca(f.Usa);
    // Usa writes the value into each k cell. In TestoTabella, rows are joined by " / " and cells
    // by "|", so "1.5" replaces both letters.
    QCOMPARE(TestoTabella(calc), "1|1.5|1 / 1.5|1|1");
    // Once the cells hold no letter, the button hides, just as typing would make it.
    QVERIFY(calc.Discussione->isHidden());
    // One step: one Ctrl+Z brings the letters back.
    calc.activateWindow();
    QTest::keyClick(calc.Matrice, Qt::Key_Z, Qt::ControlModifier);
    // A single undo restores the whole table with its letters, so Usa must record one undo step,
    // not one step per cell.
    QCOMPARE(TestoTabella(calc), scritta);
    QVERIFY(calc.Discussione->isVisible());
}

void ProvaDiscussione::valoreNonDecimale() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "2", "2");
    Riempi(calc, {{"1", "k", "1"}, {"k", "1", "1"}});
    FormDiscussione& f = Apri(calc);
    Digita(f.ValoreK, "1/3");
    // 1/3 has no finite decimal to write into a cell, so Usa stays disabled while the outcome is
    // still shown.
    QVERIFY(!f.Usa->isEnabled());
    QVERIFY2(f.Esito->toPlainText().contains("il valore 1/3, che in decimali non finisce"),
             qPrintable(f.Esito->toPlainText()));
    // At k = 1/3, det = 1 − 1/9 = 8/9 and x = (1 − 1/3)/(8/9) = 3/4, so the outcome is computed
    // exactly even though Usa is off.
    QVERIFY(f.Esito->toPlainText().contains("X(1) = 3/4 = .75"));
    Sostituisci(f.ValoreK, "k");
    // The letter itself is refused as a value, and the outcome asks for a number.
    QVERIFY(!f.Usa->isEnabled());
    QVERIFY(f.Esito->toPlainText().contains("va scritto come numero"));
}

// No letter: no button, no line, the band as it always was.
void ProvaDiscussione::senzaLettera() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "2", "2");
    Riempi(calc, {{"1", "2", "3"}, {"4", "5", "6"}});
    // Plain numbers give neither the button nor the line, before or after Risolvi.
    QVERIFY(calc.Discussione->isHidden());
    QVERIFY(calc.AvvisoLetture->isHidden());
    Clicca(calc.Risolvi);
    QVERIFY(calc.Discussione->isHidden());
    QVERIFY(calc.AvvisoLetture->isHidden());
    Dimensioni(calc, "2", "2");
    Riempi(calc, {{"2,5", "1", "3"}, {"1", "1", "2"}});
    Clicca(calc.Risolvi);
    QVERIFY(calc.Discussione->isHidden());
    // With a comma in a cell, the partly-read line appears after Risolvi, while the button stays
    // hidden because no letter is present.
    QCOMPARE(calc.AvvisoLetture->text(),
             "Celle lette solo in parte: il sistema risolto non è quello scritto; vedi Verifica.");
}

void ProvaDiscussione::cellaIlleggibile() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "2", "2");
    Riempi(calc, {{"1", "k", "1"}, {"h", "1", "1"}});
    // Two different letters make the system unreadable as one parameter, so the button hides while
    // the line explains which cell failed.
    QVERIFY(calc.Discussione->isHidden());
    QVERIFY(calc.AvvisoLetture->isVisible());
    QCOMPARE(calc.AvvisoLetture->text(),
             "La cella in riga 2, colonna 1 non si legge: due lettere diverse, \"k\" e \"h\", "
             "ma il parametro è uno solo.");
    // The whole line fits the band, in a face still readable.
    QVERIFY(calc.AvvisoLetture->font().pointSizeF() >= 7);
    CliccaCella(*calc.Matrice, 1, 1);
    Digita(calc.Matrice, "/k");
    // Typing /k into a cell puts the letter in a denominator, and the line switches to say so,
    // again at a readable size.
    QVERIFY(calc.AvvisoLetture->text().contains("k al denominatore"));
    QVERIFY(calc.AvvisoLetture->font().pointSizeF() >= 7);
    // The picture is saved only for inspection; the test checks just that the save succeeds.
    QVERIFY(calc.grab().save(QStringLiteral("/tmp/discussione_calc_cella.png")));
}

// Without the module that holds the discussion's algebra, as in a broken
// installation, the button says why in the band and opens nothing, at each
// click. A copy of this test run away from the build has no module to find.
void ProvaDiscussione::moduloMancante() {
    // In the normal run the test copies its own executable into a fresh temporary directory. It
    // then reruns only this slot there with PROVA_SENZA_MODULO set. Away from the build the copy
    // cannot find the module, so the checks below run in that child.
    if (!qEnvironmentVariableIsSet("PROVA_SENZA_MODULO")) {
        QTemporaryDir cartella;
        QVERIFY(QDir(cartella.path()).mkpath(QStringLiteral("senza/modulo")));
        const QString copia = cartella.filePath(QStringLiteral("senza/modulo/prova"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copia));
        QProcess copiaInCorso;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("PROVA_SENZA_MODULO"), QStringLiteral("1"));
        copiaInCorso.setProcessEnvironment(ambiente);
        copiaInCorso.setProcessChannelMode(QProcess::MergedChannels);
        copiaInCorso.start(copia, {QStringLiteral("moduloMancante")});
        // The child gets up to 120000 ms, two minutes, to finish.
        QVERIFY(copiaInCorso.waitForFinished(120000));
        // Exit code 0 means every check in the child passed. On failure, its merged stdout and
        // stderr become the message.
        QVERIFY2(copiaInCorso.exitStatus() == QProcess::NormalExit && copiaInCorso.exitCode() == 0,
                 copiaInCorso.readAll().constData());
        // The parent makes no checks of its own beyond the child's result.
        return;
    }
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "3", "3");
    Riempi(calc, TreCasi);
    // Two rounds confirm that the failure repeats on each click, not only the first.
    for (int volta = 0; volta < 2; ++volta) {
        Clicca(calc.Discussione);
        QVERIFY(!calc.findChild<FormDiscussione*>());
        QCOMPARE(calc.Avviso->Testo(), "La discussione non si può fare: non si apre "
                                       "libsistemi-discussione.so. Reinstallare il programma.");
        // No override cursor may be left active after the failed attempt.
        QVERIFY(!QGuiApplication::overrideCursor());
    }
}

// Grafico from Discussione draws the exact system at the chosen value.
void ProvaDiscussione::grafico() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "2", "2");
    Riempi(calc, {{"1", "k", "1"}, {"k", "1", "1"}});
    FormDiscussione& f = Apri(calc);
    // k = −1 is one of the special values of x + k·y = 1, k·x + y = 1, where the two lines are
    // parallel.
    Digita(f.ValoreK, "-1");
    Clicca(f.Grafico);
    auto* g = f.findChild<FormGrafico*>();
    QVERIFY(g && g->isVisible());
    QVERIFY(g->CursoreK->isVisible());
    const QString didascalia = g->Didascalia->toPlainText();
    QVERIFY2(didascalia.startsWith("Per k = -1 (un valore speciale): ") &&
                 didascalia.contains("parallel"),
             qPrintable(didascalia));
    // Four slider steps take k from −1 to 0, so the test expects each step of CursoreK to be a
    // quarter unit here.
    g->CursoreK->setValue(g->CursoreK->value() + 4);
    QVERIFY2(g->Didascalia->toPlainText().startsWith("Per k = 0: "),
             qPrintable(g->Didascalia->toPlainText()));
}

void ProvaDiscussione::immagini() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "3", "3");
    Riempi(calc, TreCasi);
    FormDiscussione& f = Apri(calc);
    // k = 3 is the indeterminate case, so the saved pictures show the ∞¹ family.
    Digita(f.ValoreK, "3");
    // The current palette is kept so it can be restored after the dark pass.
    const QPalette chiara = QApplication::palette();
    // For each palette, pictures of Calcolo, of the discussion at two sizes and of its graph are
    // saved to /tmp. Only the saves are checked.
    for (const auto& [nome, tavolozza] : {std::pair{"chiara", chiara}, {"scura", Scura()}}) {
        QApplication::setPalette(tavolozza);
        QVERIFY(calc.grab().save(QStringLiteral("/tmp/discussione_calc_%1.png").arg(nome)));
        f.resize(640, 480);
        QVERIFY(f.grab().save(QStringLiteral("/tmp/discussione_%1.png").arg(nome)));
        f.resize(900, 700);
        QVERIFY(f.grab().save(QStringLiteral("/tmp/discussione_%1_grande.png").arg(nome)));
        Clicca(f.Grafico);
        auto* g = f.findChild<FormGrafico*>();
        QVERIFY(g->grab().save(QStringLiteral("/tmp/discussione_grafico_%1.png").arg(nome)));
    }
    QApplication::setPalette(chiara);
    // A narrow size is pictured as well, to show how the text wraps.
    f.resize(420, 360);
    QVERIFY(f.grab().save(QStringLiteral("/tmp/discussione_stretta.png")));
    // After Risolvi: Verifica's amber face, Discussione beside it, the line unchanged.
    Clicca(calc.Risolvi);
    QVERIFY(calc.grab().save(QStringLiteral("/tmp/discussione_calc_risolto.png")));
    // Two unknowns at a special value: parallel lines.
    Dimensioni(calc, "2", "2");
    Riempi(calc, {{"1", "k", "1"}, {"k", "1", "1"}});
    FormDiscussione& due = Apri(calc);
    Sostituisci(due.ValoreK, "-1");
    Clicca(due.Grafico);
    QVERIFY(due.findChild<FormGrafico*>()->grab().save(
        QStringLiteral("/tmp/discussione_grafico_piano.png")));
}

// The columns are the cells, the lines the plain text must contain (the first must also open it),
// the value to type, and the lines its outcome must contain.
void ProvaDiscussione::classe_data() {
    QTest::addColumn<Sistema>("celle");
    QTest::addColumn<QStringList>("testo");
    QTest::addColumn<QString>("valore");
    QTest::addColumn<QStringList>("esito");
    // In the general case at k = 1, both rows read x + y = 1, hence x = 1 − y.
    QTest::newRow("2 × 2") << Sistema{{"1", "k", "1"}, {"k", "1", "1"}}
                           << QStringList{"Le incognite: x = X(1), y = X(2) (le colonne di "
                                          "Calcolo).\n\nIl sistema, con il parametro k:\n",
                                          "riga 2: k·x + y = 1",
                                          "Per k = -1: rango(A) = 1, rango(A|b) = 2, sistema "
                                          "impossibile.",
                                          "x = 1 - y, per ogni valore di y."}
                           << "1,5"
                           << QStringList{"Per k = 3/2 = 1,5: rango(A) = 2, rango(A|b) = 2, "
                                          "sistema determinato.",
                                          "x = 2/5 = 0,4"};
    // At k = 3, x + y + 3z = 2 and 2x + 3y − z = 1 give y = −3 + 7z and x = 5 − 10z.
    QTest::newRow("3 × 3") << TreCasi
                           << QStringList{"Le incognite: x = X(1), y = X(2), z = X(3) (le "
                                          "colonne di Calcolo).\n\nIl sistema, con il "
                                          "parametro k:\n",
                                          "riga 1: x + y + k·z = 2",
                                          "Per k = 2: rango(A) = 2, rango(A|b) = 3, sistema "
                                          "impossibile.",
                                          "x = 5 - 10·z, y = -3 + 7·z, per ogni valore di z."}
                           << "1/3"
                           << QStringList{"Per k = 1/3 ≈ 0,333333: rango(A) = 3", "z = -1",
                                          "La riga 1 ha come coefficiente di z il valore 1/3"};
}

// In the class's notation: x, y, z in the text, its copies and the value's
// outcome, decimals with a comma.
void ProvaDiscussione::classe() {
    QFETCH(Sistema, celle);
    QFETCH(QStringList, testo);
    QFETCH(QString, valore);
    QFETCH(QStringList, esito);
    Notazione::Imposta(Notazione::Stile::Classe);
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    // The last entry of a row is the known term. TreCasi rows have four entries, so n is "3".
    const QString n = QString::number(celle.front().size() - 1);
    Dimensioni(calc, QString::number(celle.size()), n);
    Riempi(calc, celle);
    FormDiscussione& f = Apri(calc);
    const QString semplice = f.TestoSemplice();
    QVERIFY2(semplice.startsWith(testo.front()), qPrintable(semplice));
    for (const QString& riga : testo)
        QVERIFY2(semplice.contains(riga), qPrintable(semplice));
    // Calcolo's marks, X(1) = and "incompatibile", must not appear in the class's notation.
    QVERIFY(!semplice.contains("X(1) =") && !semplice.contains("incompatibile"));
    // section takes the text up to the first newline, so the rich view must open with the same "Le
    // incognite" line.
    QVERIFY(f.Testo->toPlainText().startsWith(testo.front().section(u'\n', 0, 0)));
    Clicca(f.CopiaTesto);
    QCOMPARE(QGuiApplication::clipboard()->text(), semplice);
    Clicca(f.CopiaLatex);
    const QString latex = QGuiApplication::clipboard()->text();
    // The free unknown named in the LaTeX is y for two unknowns and z for three, matching x = 1 −
    // y and x = 5 − 10·z.
    QVERIFY2(latex.contains(QStringLiteral("per ogni valore di $%1$.").arg(n == "2" ? "y" : "z")),
             qPrintable(latex));
    Digita(f.ValoreK, valore);
    for (const QString& riga : esito)
        QVERIFY2(f.Esito->toPlainText().contains(riga), qPrintable(f.Esito->toPlainText()));
    f.resize(760, 560);
    QVERIFY(f.grab().save(QStringLiteral("/tmp/discussione_classe_%1.png").arg(n)));
}

// QTEST_MAIN creates the application and runs the private slots in the order they are declared.
QTEST_MAIN(ProvaDiscussione)
#include "tst_finestra_discussione.moc"
