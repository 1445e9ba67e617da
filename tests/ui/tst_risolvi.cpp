// SPDX-License-Identifier: MIT
// The solve and its results on FormCalc, the general solution on FormVideo,
// and the whole road of one use.
#include "aiuti.h"

#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/base/superficie.h"
#include "ui/base/toolkit.h"
#include "ui/form_calc.h"
#include "ui/form_intro.h"
#include "ui/form_video.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using RigheDati = std::vector<QStringList>;
// Needed so RigheDati can be a QTest data column and be read back by QFETCH.
Q_DECLARE_METATYPE(RigheDati)

namespace {

// What the results show: rank, verdict, solution column (empty when hidden),
// forward button.
struct Risultati {
    // Empty strings and a false avanti stand for widgets that are hidden, not for empty text.
    QString rango, esito;
    QStringList soluzione;
    bool avanti = false;
    // The defaulted comparison checks the four fields one by one; QCOMPARE uses it.
    bool operator==(const Risultati&) const = default;
};

// A widget that is hidden reads as empty even if it still holds text from an earlier solve, so
// stale results do not count as shown.
Risultati Leggi(const FormCalc& calc) {
    return {calc.TxtRango->isVisible() ? calc.TxtRango->text() : QString(),
            calc.TxtDet->isVisible() ? calc.TxtDet->text() : QString(),
            calc.Soluz->isVisible() ? Colonna(*calc.Soluz, 0) : QStringList(),
            calc.Avanti->isVisible()};
}

// The four fields are joined with " / ", and the solution's cells with "|", so that a failed
// comparison prints both values on one line.
char* Testo(const Risultati& r) {
    return QTest::toString(
        QStringList{r.rango, r.esito, r.soluzione.join('|'), r.avanti ? "avanti" : "-"}.join(
            " / "));
}

} // namespace

namespace QTest {
// This specialization is what QCOMPARE calls to print a Risultati when the two values differ.
template <> char* toString(const Risultati& r) {
    return Testo(r);
}
} // namespace QTest

// Registers Risultati as a data column type for esiti_data.
Q_DECLARE_METATYPE(Risultati)

class ProvaRisolvi : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { TaciPiattaforma(); }
    void ilPercorsoDiUnUso();
    void esiti_data();
    void esiti();
    void risolviSenzaDati();
    void risolviDopoUnAzzeramento();
    void risolviDopoUnaDimensioneVuota();
    void errori_data();
    void errori();
    void soluzioneGeneraleDiUnaRiga();
    void nessunPivotNessunaRiga();
};

// The road: size 2 x 3, two rows typed, solved, the general solution, and back.
void ProvaRisolvi::ilPercorsoDiUnUso() {
    Esecuzione e;
    FormIntro& intro = e.programma.Intro();
    QVERIFY(intro.isVisible());
    Clicca(intro.Avanti);
    FormCalc& calc = e.programma.Calc();
    QVERIFY(calc.isVisible());

    // Each size field is clicked before typing into it, as a user would do.
    Clicca(calc.TxtM);
    Digita(calc.TxtM, "2");
    Clicca(calc.TxtN);
    Digita(calc.TxtN, "3");
    Clicca(calc.Dati);
    // Column 0 lists the heading "A" and the row numbers, right-aligned.
    QCOMPARE(Colonna(*calc.Matrice, 0), (QStringList{"      A", "      1", "      2"}));
    QStringList testata;
    for (int j = 0; j < 5; ++j)
        testata << Cella(*calc.Matrice, 0, j);
    // The heading row names the N coefficient columns by number and ends with b.
    QCOMPARE(testata, (QStringList{"      A", "      1", "      2", "      3", "     b"}));

    Riempi(calc, {{"1", "0", "1", "4"}, {"0", "1", "-1", "1"}});
    Clicca(calc.Risolvi);
    // x1 + x3 = 4 and x2 − x3 = 1 have rank 2 below N = 3: no solution column, and the forward
    // button appears.
    QCOMPARE(Leggi(calc), (Risultati{"Rango(A)=  2", "Sistema indeterminato", {}, true}));
    // After the solve, the grid's current cell is row 2, column 4, the b of the last row.
    QCOMPARE(calc.Matrice->Row(), 2);
    QCOMPARE(calc.Matrice->Col(), 4);

    Clicca(calc.Avanti);
    FormVideo& video = e.programma.Video();
    QVERIFY(video.isVisible());
    Clicca(video.Visualizza);
    // With X(3) free, x1 = 4 − X(3) and x2 = 1 + X(3), one line per pivot row.
    const QStringList linee{"   X( 1)= 4 -  1 *X( 3)", "   X( 2)= 1 +  1 *X( 3)"};
    QCOMPARE(Righe(video), linee);
    // A second Visualizza shows the same two lines, not a second copy of them.
    Clicca(video.Visualizza);
    QCOMPARE(Righe(video), linee);

    Clicca(video.Indietro);
    QVERIFY(calc.isVisible());
    QVERIFY(!calc.Avanti->isVisible());
    Clicca(calc.Indietro);
    QVERIFY(!calc.isVisible());
    QVERIFY(intro.isVisible());
    QSignalSpy fini(&Toolkit::Avvisi(), &Toolkit::Segnalatore::Fine);
    Clicca(intro.Fine);
    QCOMPARE(fini.count(), 1);
    // After Fine, FormVideo is hidden as well as FormIntro.
    QVERIFY(!intro.isVisible() && !video.isVisible());
}

void ProvaRisolvi::esiti_data() {
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("n");
    QTest::addColumn<RigheDati>("righe");
    QTest::addColumn<Risultati>("atteso");
    // clang-format off
    QTest::newRow("quadrato, rango pieno, righe dei pivot scambiate") << "2" << "2" << RigheDati{{"0", "1", "1"}, {"1", "0", "2"}}                   << Risultati{"Rango(A)=  2", "Det(A)= -1", {"   X", "  2", "  1"}, false};
    // 3x = 2 and 1.5y = −1 give ±.6667 to four places, without the leading zero; det = 3 · 1.5 =
    // 4.5.
    QTest::newRow("quadrato, valori arrotondati")                     << "2" << "2" << RigheDati{{"3", "0", "2"}, {"0", "1.5", "-1"}}                << Risultati{"Rango(A)=  2", "Det(A)=  4.5", {"   X", "  .6667", " -.6667"}, false};
    // With three equations in two unknowns there is no determinant: the third row (1 + 2 = 3)
    // agrees, and the verdict is "determinato".
    QTest::newRow("piu equazioni che incognite")                      << "3" << "2" << RigheDati{{"1", "0", "1"}, {"0", "1", "2"}, {"1", "1", "3"}}  << Risultati{"Rango(A)=  2", "Sistema determinato", {"   X", "  1", "  2"}, false};
    // The second row is twice the first, so the rank is 1 and the general solution is offered.
    QTest::newRow("compatibile, rango sotto N")                       << "2" << "2" << RigheDati{{"1", "1", "2"}, {"2", "2", "4"}}                   << Risultati{"Rango(A)=  1", "Sistema indeterminato", {}, true};
    // The first two rows have the same left side but different b.
    QTest::newRow("incompatibile")                                    << "3" << "2" << RigheDati{{"1", "1", "1"}, {"1", "1", "2"}, {"1", "-1", "0"}} << Risultati{"Rango(A)=  1", "Sistema incompatibile", {}, false};
    // 0·x = 5 has no pivot at all: rank 0, and the system is incompatible.
    QTest::newRow("incompatibile senza pivot")                        << "1" << "1" << RigheDati{{"0", "5"}}                                         << Risultati{"Rango(A)=  0", "Sistema incompatibile", {}, false};
    // clang-format on
}

// Each outcome as the user sees it; a second press shows the same, and the
// cells keep what was typed.
void ProvaRisolvi::esiti() {
    QFETCH(QString, m);
    QFETCH(QString, n);
    QFETCH(RigheDati, righe);
    QFETCH(Risultati, atteso);
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, m, n);
    Riempi(calc, righe);
    // Solving twice must give the same results and leave the message box hidden both times.
    for (int volta = 0; volta < 2; ++volta) {
        Clicca(calc.Risolvi);
        QCOMPARE(Leggi(calc), atteso);
        QVERIFY(!calc.TxtMsg->isVisible());
    }
    // Each cell still holds the exact text typed; for example "1.5" is not rewritten as ".5".
    for (std::size_t i = 0; i < righe.size(); ++i)
        for (int j = 0; j < righe[i].size(); ++j)
            QCOMPARE(Cella(*calc.Matrice, int(i) + 1, j + 1), righe[i][j]);
}

// With no sizes given, the empty matrix has rank 0 and determinant 1, and the solution column
// shows only its heading.
void ProvaRisolvi::risolviSenzaDati() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Clicca(calc.Risolvi);
    QCOMPARE(Leggi(calc), (Risultati{"Rango(A)=  0", "Det(A)=  1", {"   X"}, false}));
    QVERIFY(!calc.Matrice->isVisible());
    QCOMPARE(calc.Matrice->Rows(), 0);
}

// The stored 2 x 3 names cells the shrunken grid no longer has: they read as
// empty, and the grid stays as the reset left it.
void ProvaRisolvi::risolviDopoUnAzzeramento() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "2", "3");
    Riempi(calc, {{"1", "0", "1", "4"}, {"0", "1", "-1", "1"}});
    // Clicking TxtN resets the table, leaving the grid with 2 rows and 1 column (the labels).
    Clicca(calc.TxtN);
    Clicca(calc.Risolvi);
    QCOMPARE(Leggi(calc), (Risultati{"Rango(A)=  0", "Sistema indeterminato", {}, true}));
    QCOMPARE(calc.Matrice->Rows(), 2);
    QCOMPARE(calc.Matrice->Cols(), 1);
    QCOMPARE(Colonna(*calc.Matrice, 0), (QStringList{"      A", "      1"}));
    QVERIFY(!calc.Matrice->isVisible());
    Clicca(calc.Avanti);
    Clicca(e.programma.Video().Visualizza);
    // With every coefficient read as empty there is no pivot row, so FormVideo shows no lines.
    QCOMPARE(Righe(e.programma.Video()), QStringList());
}

void ProvaRisolvi::risolviDopoUnaDimensioneVuota() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "", "3");
    Clicca(calc.Risolvi);
    QCOMPARE(Leggi(calc), (Risultati{"Rango(A)=  0", "Sistema indeterminato", {}, true}));
    // The message for the empty size stays on screen while the results are shown.
    QCOMPARE(calc.TxtMsg->text(), "M ed N >1 e < 9");
}

void ProvaRisolvi::errori_data() {
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("cella");
    // clang-format off
    QTest::newRow("numero troppo grande")                  << "2"   << "1e400";
    QTest::newRow("numero che l'arrotondamento non regge") << "2"   << "1e305";
    // These two rows change M after a 2 × 2 table, to a value the core then refuses.
    QTest::newRow("M = 12 dopo una tabella 2 x 2")         << "12"  << "1";
    QTest::newRow("M = 2.5 dopo una tabella 2 x 2")        << "2.5" << "1";
    // clang-format on
}

// What the core refuses to solve: its text in the message box, with the beep;
// no results, every cell kept.
void ProvaRisolvi::errori() {
    QFETCH(QString, m);
    QFETCH(QString, cella);
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "2", "2");
    const RigheDati righe{{cella, "0", "1"}, {"0", "1", "1"}};
    Riempi(calc, righe);
    if (m != "2") {
        Tab(true); // from the grid, no click: the table stays
        QCOMPARE(Focus(), "TxtM");
        Sostituisci(calc.TxtM, m);
        Clicca(calc.Dati);
    }
    // CalcolaEsito works on a copy, so the test's own forecast leaves e.stato as the click will
    // find it; the lambda reads cell (i, j) from the grid.
    Modulo::Stato copia = e.stato;
    const Modulo::Esito previsto = Modulo::CalcolaEsito(
        copia, [&](int i, int j) { return Cella(*calc.Matrice, i, j).toStdString(); });
    // Each data row must be one the core refuses; otherwise the checks below would test nothing.
    QVERIFY(previsto.Errore);
    // The spy is attached just before the click, so only the solve's beep is counted.
    QSignalSpy beep(&Toolkit::Avvisi(), &Toolkit::Segnalatore::Beep);

    Clicca(calc.Risolvi);

    QCOMPARE(beep.count(), 1);
    QVERIFY(calc.TxtMsg->isVisible());
    QCOMPARE(calc.TxtMsg->text(), QString::fromStdString(*previsto.Errore));
    // A default Risultati means that rank, verdict, solution column and forward button are all
    // hidden.
    QCOMPARE(Leggi(calc), Risultati{});
    for (std::size_t i = 0; i < righe.size(); ++i)
        for (int j = 0; j < righe[i].size(); ++j)
            QCOMPARE(Cella(*calc.Matrice, int(i) + 1, j + 1), righe[i][j]);
}

// One equation in nine unknowns, the pivot in column 1: one line of eight
// terms, wider than the window, which scrolls to show it all.
void ProvaRisolvi::soluzioneGeneraleDiUnaRiga() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    // 9·x1 + 1·x2 + … + 8·x9 = 9 gives x1 = 1 − (1/9)X(2) − … − (8/9)X(9), so the coefficients run
    // from .1111 to .8889.
    FormVideo& video =
        VersoSoluzione(e, calc, "1", "9", {{"9", "1", "2", "3", "4", "5", "6", "7", "8", "9"}});
    Clicca(video.Visualizza);
    QCOMPARE(Righe(video),
             QStringList{"   X( 1)= 1 -  .1111 *X( 2) -  .2222 *X( 3) -  .3333 *X( 4) -  .4444 "
                         "*X( 5) -  .5556 *X( 6) -  .6667 *X( 7) -  .7778 *X( 8) -  .8889 *X( 9)"});
    // A maximum above zero means the line is wider than the view.
    QVERIFY(video.Testo->horizontalScrollBar()->maximum() > 0);

    // Dati and Risolvi hide the window; it keeps its lines.
    Clicca(video.Indietro);
    Clicca(calc.Risolvi);
    QVERIFY(!video.isVisible());
    // Reopened without Visualizza, the window still holds the line from before.
    Clicca(calc.Avanti);
    QCOMPARE(Righe(video).size(), 1);
    // This brings FormCalc back directly, without FormVideo's Indietro, before Dati is clicked.
    e.programma.MostraCalc();
    Clicca(calc.Dati);
    QVERIFY(!video.isVisible());
    QCOMPARE(Righe(video).size(), 1);
}

void ProvaRisolvi::nessunPivotNessunaRiga() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    // x1 = 3, and the zero coefficient of X(2) leaves no term on the line.
    FormVideo& video = VersoSoluzione(e, calc, "1", "2", {{"1", "0", "3"}});
    Clicca(video.Visualizza);
    QCOMPARE(Righe(video), QStringList{"   X( 1)= 3"});

    // Clearing a1 and b leaves 0·x1 + 0·x2 = 0: no pivot, so the next Visualizza shows no lines.
    CliccaCella(*calc.Matrice, 1, 1);
    QTest::keyClick(calc.Matrice, Qt::Key_Backspace);
    CliccaCella(*calc.Matrice, 1, 3);
    QTest::keyClick(calc.Matrice, Qt::Key_Backspace);
    Clicca(calc.Risolvi);
    Clicca(calc.Avanti);
    Clicca(video.Visualizza);
    QCOMPARE(Righe(video), QStringList());
}

QTEST_MAIN(ProvaRisolvi)
#include "tst_risolvi.moc"
