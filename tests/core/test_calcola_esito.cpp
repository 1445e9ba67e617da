/*
 * Data-driven Qt tests of Modulo::CalcolaEsito. Each row stores a size M x N with Taglia, passes
 * cell texts through Sistema, and checks the rank, verdict and solution texts the solve returns.
 * Because Sistema logs every cell the solve asks for, the tests also fix which cells are read and
 * in what order. Further slots check the pivot choice, the reduced matrix left in the state, the
 * rounding of each clearing step, the error texts for refused sizes and oversized numbers, and
 * that the shared problem state starts empty.
 */
#include "locale_in_uso.h"
#include "sistema.h"

#include "core/modulo.h"

#include <cmath>

class TestCalcolaEsito : public QObject {
    Q_OBJECT
  private slots:
    // Runs before any slot, so every expected text is compared under the locale the program itself
    // would use; with an Italian LC_ALL it also checks that the C library writes a decimal comma.
    void initTestCase() { UsaLocaleDellAmbiente(); }

    // Cells are written "row;row" with "," between cells, N coefficients then b. Rank and
    // determinant texts keep a blank where a minus would stand, so "Det(A)=  3" has two blanks and
    // "Det(A)= -1" one.
    void esiti_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("N");
        QTest::addColumn<QString>("celle");
        QTest::addColumn<QString>("rango");
        QTest::addColumn<QString>("esito");
        QTest::addColumn<QString>("soluzione"); // texts joined by "|", "-" when absent
        QTest::addColumn<bool>("indeterminato");

        // 0x + y = 1 and x + 0y = 2 give x = 2, y = 1; the determinant of [[0,1],[1,0]] is -1.
        QTest::newRow("swapped pivot rows flip the determinant") << 2.0 << 2.0 << "0,1,1;1,0,2"
                                                                 << "Rango(A)=  2"
                                                                 << "Det(A)= -1"
                                                                 << "   X|  2|  1" << false;
        // The determinant is 1*4 - 2*3 = -2 and x = (1, -0.5), since 1 + 2(-0.5) = 0 and 3 +
        // 4(-0.5) = 1; the half is written "-.5", with no leading zero.
        QTest::newRow("determinant and solutions rounded") << 2.0 << 2.0 << "1,2,0;3,4,1"
                                                           << "Rango(A)=  2"
                                                           << "Det(A)= -2"
                                                           << "   X|  1| -.5" << false;
        // 3x = 2 gives 0.666..., shown rounded to four decimals as .6667.
        QTest::newRow("two thirds") << 1.0 << 1.0 << "3,2"
                                    << "Rango(A)=  1"
                                    << "Det(A)=  3"
                                    << "   X|  .6667" << false;
        // No size at all: nothing is read, yet the expected texts are rank 0, determinant 1, and
        // only the "   X" heading as the solution.
        QTest::newRow("nothing entered") << 0.0 << 0.0 << ""
                                         << "Rango(A)=  0"
                                         << "Det(A)=  1"
                                         << "   X" << false;
        // With M zero no row is read; rank 0 is below N = 3, so the verdict is indeterminate and
        // no solution texts are given.
        QTest::newRow("empty size field with N stored") << 0.0 << 3.0 << ""
                                                        << "Rango(A)=  0"
                                                        << "Sistema indeterminato"
                                                        << "-" << true;
        // A negative M is not refused as a size here: the reads check below expects no cell at all
        // to be read.
        QTest::newRow("negative M reads nothing") << -2.0 << 3.0 << ""
                                                  << "Rango(A)=  0"
                                                  << "Sistema indeterminato"
                                                  << "-" << true;
        QTest::newRow("0 x = 0") << 1.0 << 1.0 << "0,0"
                                 << "Rango(A)=  0"
                                 << "Sistema indeterminato"
                                 << "-" << true;
        QTest::newRow("0 x = 5") << 1.0 << 1.0 << "0,5"
                                 << "Rango(A)=  0"
                                 << "Sistema incompatibile"
                                 << "-" << false;
        // A pivot of exactly 0.00001 is not taken, so the row counts as empty and b decides: b
        // equal to the threshold gives indeterminate, b just above it gives inconsistent.
        QTest::newRow("pivot exactly at the threshold is refused")
            << 1.0 << 1.0 << "0.00001,0.00001"
            << "Rango(A)=  0"
            << "Sistema indeterminato"
            << "-" << true;
        QTest::newRow("b just above the threshold is inconsistent")
            << 1.0 << 1.0 << "0.00001,0.0000100001"
            << "Rango(A)=  0"
            << "Sistema incompatibile"
            << "-" << false;
        // Just above the threshold the pivot is taken: x = 1/0.0000100001, about 99999.00001,
        // shown as 99999, while the determinant 0.0000100001 rounds to 0.
        QTest::newRow("pivot just above the threshold") << 1.0 << 1.0 << "0.0000100001,1"
                                                        << "Rango(A)=  1"
                                                        << "Det(A)=  0"
                                                        << "   X|  99999" << false;
        // The third row is the sum of the first two, so the rank is 2 = N; the system is not
        // square, so "Sistema determinato" stands where a determinant would.
        QTest::newRow("more equations than unknowns") << 3.0 << 2.0 << "1,0,1;0,1,2;1,1,3"
                                                      << "Rango(A)=  2"
                                                      << "Sistema determinato"
                                                      << "   X|  1|  2" << false;
        // In A row 2 is twice row 1, but its b is 5 rather than 4, so the solve stops there with
        // rank 1.
        QTest::newRow("inconsistent second row of three") << 3.0 << 2.0 << "1,1,2;2,2,5;7,3,1"
                                                          << "Rango(A)=  1"
                                                          << "Sistema incompatibile"
                                                          << "-" << false;
        QTest::newRow("two equations in three unknowns") << 2.0 << 3.0 << "1,0,1,4;0,1,-1,1"
                                                         << "Rango(A)=  2"
                                                         << "Sistema indeterminato"
                                                         << "-" << true;
        // The cells read as 2, 1, 3 and 0, -1, 2, so 2x + y = 3 and -y = 2 give y = -2, x = 2.5,
        // and a determinant of 2*(-1) - 1*0 = -2.
        QTest::newRow("cell texts as typed") << 2.0 << 2.0 << " 2 ,1x,3\r;abc,-1e0,2"
                                             << "Rango(A)=  2"
                                             << "Det(A)= -2"
                                             << "   X|  2.5| -2" << false;
        // The largest accepted size: all 9 x 10 cells are read.
        QTest::newRow("full 9 x 9 identity")
            << 9.0 << 9.0
            << "1,0,0,0,0,0,0,0,0,1;0,1,0,0,0,0,0,0,0,2;0,0,1,0,0,0,0,0,0,3;"
               "0,0,0,1,0,0,0,0,0,4;0,0,0,0,1,0,0,0,0,5;0,0,0,0,0,1,0,0,0,6;"
               "0,0,0,0,0,0,1,0,0,7;0,0,0,0,0,0,0,1,0,8;0,0,0,0,0,0,0,0,1,9"
            << "Rango(A)=  9"
            << "Det(A)=  1"
            << "   X|  1|  2|  3|  4|  5|  6|  7|  8|  9" << false;
    }
    void esiti() {
        QFETCH(double, M);
        QFETCH(double, N);
        QFETCH(QString, celle);
        // Taglia sets only M and N, as data entry leaves the state.
        Modulo::Stato s = Taglia(M, N);
        Sistema sistema(celle);
        const Modulo::Esito e = sistema.Risolvi(s);
        QVERIFY(!e.Errore);
        QTEST(Q(e.TestoRango), "rango");
        QTEST(Q(e.TestoEsito), "esito");
        // The solution texts are joined with "|" for comparison; "-" stands for their absence.
        QTEST(e.TestiSoluzione ? Unisci(*e.TestiSoluzione, "|") : QString("-"), "soluzione");
        QTEST(e.Indeterminato, "indeterminato");

        // Every named cell is read once, row by row; no other.
        std::vector<std::pair<int, int>> attese;
        // Rows 1..M, columns 1..N+1, row by row: for M = N = 2 that is (1,1), (1,2), (1,3), (2,1),
        // (2,2), (2,3). A zero or negative M expects no read.
        for (int i = 1; i <= M; ++i)
            for (int j = 1; j <= N + 1; ++j)
                attese.emplace_back(i, j);
        QVERIFY(sistema.letture == attese);

        // Solving again from the same texts gives the same output.
        Modulo::Stato s2 = Taglia(M, N);
        // A fresh Sistema, so its read log starts empty; only the verdict text is compared.
        const Modulo::Esito e2 = Sistema(celle).Risolvi(s2);
        QCOMPARE(Q(e2.TestoEsito), Q(e.TestoEsito));
    }

    void pivotAndReducedMatrix() {
        // A tie in magnitude keeps the leftmost column.
        Modulo::Stato s = Taglia(1, 2);
        // -2x + 2y = 4: both coefficients have magnitude 2, column 1 takes the pivot and the row
        // is divided by -2, leaving A[1][1] = 1; Pivot is indexed by column, and 0 marks a column
        // without a pivot row.
        Sistema("-2,2,4").Risolvi(s);
        QCOMPARE(s.Pivot[1], std::int16_t(1));
        QCOMPARE(s.Pivot[2], std::int16_t(0));
        QCOMPARE(s.A[1][1], 1.0);

        // The inconsistent row stops the loop: the rows after it are cleared by
        // the earlier pivots but never take a pivot of their own.
        Modulo::Stato t = Taglia(3, 2);
        // After the pivot in (1,1), row 2 becomes 0,0,1 and stops the loop; row 3 has already been
        // cleared by row 1, as 7,3,1 minus 7 times 1,1,2, which is 0,-4,-13.
        Sistema("1,1,2;2,2,5;7,3,1").Risolvi(t);
        QVERIFY(!t.Compatibile);
        QCOMPARE(t.Rango, 1);
        QCOMPARE(t.Pivot[1], std::int16_t(1));
        QCOMPARE(t.Pivot[2], std::int16_t(0));
        QCOMPARE(t.A[3][1], 0.0);
        QCOMPARE(t.A[3][2], -4.0);
        QCOMPARE(t.A[3][3], -13.0);
    }

    // Row 1 divided by 3 is 1, 1/3, 1/3; row 2 minus 7 times it gives 1 - 7/3 and 0 - 7/3. The
    // second pivot divides by the first, and row 1 is cleared back with a23 times 1/3. The
    // volatile product is stored as a rounded double, so the compiler cannot fuse it with the
    // subtraction.
    void clearingIsProductThenSubtraction() {
        // Each clearing step rounds the product before subtracting it; a fused
        // multiply-add would leave other last bits, and with them other texts.
        Modulo::Stato s = Taglia(2, 2);
        Sistema("3,1,1;7,1,0").Risolvi(s);
        const double terzo = 1.0 / 3.0;
        volatile double prodotto = terzo * 7;
        const double p = 1 - prodotto;
        const double a23 = (0 - prodotto) / p;
        prodotto = a23 * terzo;
        const double a13 = terzo - prodotto;
        QCOMPARE(s.A[2][3], a23);
        QCOMPARE(s.A[1][3], a13);
        QVERIFY(std::fma(-terzo, 7.0, 1.0) != p); // the case does tell the two apart
    }

    // A size outside the accepted range or not whole is refused before any read; a number too
    // large is found only after the cells are read.
    void errori_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("N");
        QTest::addColumn<QString>("celle");
        QTest::addColumn<QString>("errore");
        QTest::addColumn<bool>("legge"); // whether cells are read at all
        const QString taglia = "M ed N >1 e < 9";
        const QString grandi = "Errore: numeri troppo grandi";
        QTest::newRow("M above 9") << 12.0 << 3.0 << "" << taglia << false;
        QTest::newRow("fractional M") << 2.5 << 2.0 << "" << taglia << false;
        QTest::newRow("N zero") << 2.0 << 0.0 << "" << taglia << false;
        QTest::newRow("N above 9") << 2.0 << 10.0 << "" << taglia << false;
        QTest::newRow("N negative") << 1.0 << -1.0 << "" << taglia << false;
        // 1e400 is already infinite when read.
        QTest::newRow("overflowing cell") << 1.0 << 1.0 << "1e400,1" << grandi << true;
        // b = 1e305 gives x = 1e305, too large for the rounding of the shown solution.
        QTest::newRow("cell beyond rounding range") << 1.0 << 1.0 << "1,1e305" << grandi << true;
        // Here the 1 x 1 determinant is 1e305, too large to round.
        QTest::newRow("determinant beyond rounding range")
            << 1.0 << 1.0 << "1e305,1" << grandi << true;
        // 1e303 / 0.001 = 1e306, again too large to round.
        QTest::newRow("quotient overflows") << 1.0 << 1.0 << "0.001,1e303" << grandi << true;
        // The pivots are 1e200 each, and their product overflows the determinant.
        QTest::newRow("determinant overflows")
            << 2.0 << 2.0 << "1e200,0,0;0,1e200,0" << grandi << true;
    }
    void errori() {
        QFETCH(double, M);
        QFETCH(double, N);
        QFETCH(QString, celle);
        QFETCH(bool, legge);
        Modulo::Stato s = Taglia(M, N);
        // Sentinel values: a refused size must leave them untouched, while a number error may
        // overwrite them.
        s.A[1][1] = 42;
        s.Pivot[1] = 7;
        Sistema sistema(celle);
        const Modulo::Esito e = sistema.Risolvi(s);
        QVERIFY(e.Errore);
        QTEST(Q(*e.Errore), "errore");
        QVERIFY(e.TestoRango.empty());
        QVERIFY(e.TestoEsito.empty());
        QVERIFY(!e.TestiSoluzione);
        QVERIFY(!e.Indeterminato);
        // Every refused size reads nothing, and every number error comes after at least one read.
        QCOMPARE(!sistema.letture.empty(), legge);
        if (!legge) { // a refused size touches neither the matrix nor the pivots
            QCOMPARE(s.A[1][1], 42.0);
            QCOMPARE(s.Pivot[1], std::int16_t(7));
        }
        // After any error LineeSoluzione yields no line.
        QVERIFY(Modulo::LineeSoluzione(s).empty());
    }

    void sharedStateStartsEmpty() {
        // Modulo::Problema hands out a single shared state by reference: at start it holds no
        // size, rank or determinant, and a second call returns the same object.
        const Modulo::Stato& s = Modulo::Problema();
        QCOMPARE(s.M, 0.0);
        QCOMPARE(s.Rango, 0);
        QCOMPARE(s.Det, 0.0);
        QVERIFY(!s.Compatibile && !s.Quadrato);
        QCOMPARE(&Modulo::Problema(), &s);
    }
};

// No application object is built: these tests use no widgets.
QTEST_APPLESS_MAIN(TestCalcolaEsito)
#include "test_calcola_esito.moc"
