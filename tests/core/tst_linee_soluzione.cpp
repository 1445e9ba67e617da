// SPDX-License-Identifier: MIT
// The general solution's lines for systems of every shape.
#include "locale_in_uso.h"
#include "sistema.h"

#include "core/modulo.h"

// Checks the text lines that Modulo::LineeSoluzione builds from a solved state, one line per
// solved unknown, for systems of several sizes, including ones with no lines at all.
class ProvaLineeSoluzione : public QObject {
    Q_OBJECT

    // Lines as shown: pieces joined with nothing between them, lines by "\n".
    static QString Mostra(const std::vector<std::vector<std::string>>& linee) {
        // Each line is a list of pieces; joining them with an empty separator gives the text
        // exactly as shown, so the rows below compare whole lines including their spacing.
        QStringList l;
        for (const auto& linea : linee)
            l << Unisci(linea, "");
        return l.join('\n');
    }

  private slots:
    void initTestCase() { UsaLocaleDellAmbiente(); }

    // M and N go to Taglia, and celle holds the rows separated by ';' with cells by ','. Each row
    // has N coefficients followed by the right-hand side, so "1,0,1,4" with N = 3 is X1 + X3 = 4.
    void linee_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("N");
        QTest::addColumn<QString>("celle");
        QTest::addColumn<QString>("linee");
        const char* const unaRiga =
            "   X( 1)= .1111 -  .1111 *X( 2) -  .2222 *X( 3) -  .3333 *X( 4) -  .4444 *X( 5)"
            " -  .5556 *X( 6) -  .6667 *X( 7) -  .7778 *X( 8) -  .8889 *X( 9)";
        // clang-format off
        QTest::newRow("il primo uso")                                 << 2.0 << 3.0 << "1,0,1,4;0,1,-1,1"       << "   X( 1)= 4 -  1 *X( 3)\n   X( 2)= 1 +  1 *X( 3)";
        // From X1 + 2 X3 = 4 and X2 - X3 = 1, the expected lines solve for X(2) and X(3) with X(1)
        // left free: X3 = 2 - .5 X1 and X2 = 1 + X3 = 3 - .5 X1, listed in column order.
        QTest::newRow("le linee seguono le colonne")                  << 2.0 << 3.0 << "1,0,2,4;0,1,-1,1"       << "   X( 2)= 3 -  .5 *X( 1)\n   X( 3)= 2 -  .5 *X( 1)";
        QTest::newRow("coefficiente piccolo arrotondato per eccesso") << 2.0 << 3.0 << "1,0,0.00012,4;0,1,-1,1" << "   X( 1)= 4 -  .0001 *X( 3)\n   X( 2)= 1 +  1 *X( 3)";
        // 0.00012 keeps its term, shown as .0001, while a coefficient of exactly 0.0001 drops it.
        QTest::newRow("coefficiente uguale alla soglia: omesso")      << 2.0 << 3.0 << "1,0,0.0001,4;0,1,-1,1"  << "   X( 1)= 4\n   X( 2)= 1 +  1 *X( 3)";
        // From -2 X1 + 2 X2 = 4 the constant is 4 / -2 = -2 and the term becomes + 1 *X( 2). The
        // minus sign of -2 takes the place of the space that a positive constant gets.
        QTest::newRow("pareggio di segni opposti")                    << 1.0 << 2.0 << "-2,2,4"                 << "   X( 1)=-2 +  1 *X( 2)";
        // With 9 X1 + X2 + ... + 8 X9 = 1, every value is divided by 9, so 1/9 shows as .1111 and
        // 8/9 as .8889, all on a single line.
        QTest::newRow("una equazione, nove incognite")                << 1.0 << 9.0 << "9,1,2,3,4,5,6,7,8,1"    << unaRiga;
        QTest::newRow("b grande, uguale quando mostrato di nuovo")    << 1.0 << 2.0 << "1,1,643845800807.92737" << "   X( 1)= 643845800807.927 -  1 *X( 2)";
        // With as many independent equations as unknowns, each line holds only its constant.
        QTest::newRow("determinato: nessun termine")                  << 2.0 << 2.0 << "0,1,1;1,0,2"            << "   X( 1)= 2\n   X( 2)= 1";
        // A lone equation 0 X1 = 0 has no pivot, so no line is produced.
        QTest::newRow("nessun pivot")                                 << 1.0 << 1.0 << "0,0"                    << "";
        QTest::newRow("niente inserito")                              << 0.0 << 0.0 << ""                       << "";
        // clang-format on
    }
    void linee() {
        QFETCH(double, M);
        QFETCH(double, N);
        QFETCH(QString, celle);
        Modulo::Stato s = Taglia(M, N);
        Sistema(celle).Risolvi(s);
        QTEST(Mostra(Modulo::LineeSoluzione(s)), "linee");
        // The second call reads a state that the first call has already rounded in place, and it
        // must give the same text.
        QTEST(Mostra(Modulo::LineeSoluzione(s)), "linee"); // again: the same lines
    }

    // 3 X1 + X2 + 0 X3 = 2 gives X1 = 2/3 - 1/3 X2. Its three pieces are the label, the constant
    // and one term, and the zero coefficient of X3 produces no piece.
    void pezziERiscrittura() {
        Modulo::Stato s = Taglia(1, 3);
        Sistema("3,1,0,2").Risolvi(s);
        const auto linee = Modulo::LineeSoluzione(s);
        QCOMPARE(linee.size(), std::size_t(1));
        QCOMPARE(Unisci(linee[0], "|"), QString("   X( 1)=| .6667| -  .3333 *X( 2)"));
        // The right-hand side is rounded in place, the coefficient is not.
        QCOMPARE(s.A[1][4], 0.0001 * 6667);
        // The coefficient is shown as .3333, but its stored value is left unrounded.
        QCOMPARE(s.A[1][2], 1.0 / 3.0);
    }

    void statoCheNessunaRisoluzioneLascia() {
        // A hand-made state with a rank but no usable size gives no lines.
        Modulo::Stato s;
        s.Rango = 2;
        s.N = 12;
        QVERIFY(Modulo::LineeSoluzione(s).empty());
        s.N = 2;
        s.Pivot[1] = 30000;
        // A pivot entry as large as 30000 also leaves the list empty.
        QVERIFY(Modulo::LineeSoluzione(s).empty());
    }
};

QTEST_APPLESS_MAIN(ProvaLineeSoluzione)
#include "tst_linee_soluzione.moc"
