// SPDX-License-Identifier: MIT
// The solve: its texts and state for hand-worked and extreme systems.
#include "locale_in_uso.h"
#include "sistema.h"
#include "stesso_stato.h"

#include "core/modulo.h"
#include "core/numero.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// The largest accepted size, 9 equations in 9 unknowns, with solution x_i = i.
const char* const Identita9x9 = "1,0,0,0,0,0,0,0,0,1;0,1,0,0,0,0,0,0,0,2;0,0,1,0,0,0,0,0,0,3;"
                                "0,0,0,1,0,0,0,0,0,4;0,0,0,0,1,0,0,0,0,5;0,0,0,0,0,1,0,0,0,6;"
                                "0,0,0,0,0,0,1,0,0,7;0,0,0,0,0,0,0,1,0,8;0,0,0,0,0,0,0,0,1,9";

// A dense 9 x 9 of tenths, the kind of system whose last bits matter.
QString Denso9x9() {
    // Cell (i, j) is ((31i + 17j*j) mod 199 - 99) / 10, which lies between -9.9 and 9.9; for i = j
    // = 1 it is (48 - 99) / 10 = -5.1. Each row has 10 cells, 9 coefficients and b, and
    // QString::number writes the point whatever the locale.
    QStringList righe;
    for (int i = 1; i <= 9; ++i) {
        QStringList riga;
        for (int j = 1; j <= 10; ++j)
            riga << QString::number(((i * 31 + j * j * 17) % 199 - 99) / 10.0);
        righe << riga.join(',');
    }
    return righe.join(';');
}

// The one text every too-large number produces.
const QString TroppoGrandi = "Errore: numeri troppo grandi";

// Compares every part of two outcomes, the verdict and the optional determinant included, so a
// solve by another route must match the first in all of them.
void ConfrontaEsiti(const Modulo::Esito& a, const Modulo::Esito& b) {
    QCOMPARE(a.Errore, b.Errore);
    QCOMPARE(a.TestoRango, b.TestoRango);
    QCOMPARE(a.TestoEsito, b.TestoEsito);
    QCOMPARE(a.TestiSoluzione, b.TestiSoluzione);
    QCOMPARE(a.Conclusione, b.Conclusione);
    QCOMPARE(a.Det, b.Det);
}

// Shortest exact form, whatever the locale; a zero of either sign is "0".
QString Breve(double x) {
    // FloatingPointShortest gives the fewest digits that read back to the same double, so 1e200
    // appears as "1e+200" and -0.5 as "-0.5".
    return x == 0 ? QString("0") : QString::number(x, 'g', QLocale::FloatingPointShortest);
}

QString TipoInTesto(Modulo::TipoPasso t) {
    switch (t) {
    case Modulo::TipoPasso::Pivot:
        return "Pivot";
    case Modulo::TipoPasso::NessunPivot:
        return "NessunPivot";
    case Modulo::TipoPasso::Incompatibile:
        return "Incompatibile";
    }
    // Reached only for a value outside the three kinds.
    return "?";
}

// "Pivot 1 2 2|NessunPivot 2": kind, row, and for a pivot its column and value.
QString DescriviPassi(const std::vector<Modulo::Passo>& passi) {
    QStringList l;
    for (const auto& p : passi) {
        QString t = TipoInTesto(p.Tipo) + " " + QString::number(p.Riga);
        // Only a pivot step carries a column and a value; NessunPivot and Incompatibile give the
        // row alone.
        if (p.Tipo == Modulo::TipoPasso::Pivot)
            t += " " + QString::number(p.Colonna) + " " + Breve(p.Pivot);
        l << t;
    }
    return l.join('|');
}

// The equations' rows of every recorded matrix: cells by ",", rows by ";", steps by "|".
QString DescriviMatrici(const std::vector<Modulo::Passo>& passi, int m, int n) {
    // Each step's A is read from row 1 and column 1, up to row m and column n + 1; with no step
    // the result is empty.
    QStringList l;
    for (const auto& p : passi) {
        QStringList righe;
        for (int i = 1; i <= m; ++i) {
            QStringList riga;
            for (int j = 1; j <= n + 1; ++j)
                riga << Breve(p.A[i][j]);
            righe << riga.join(',');
        }
        l << righe.join(';');
    }
    return l.join('|');
}

} // namespace

class ProvaCalcolaEsito : public QObject {
    Q_OBJECT
  private slots:
    // Runs before any slot, so the texts are compared under the locale the program would run with.
    void initTestCase() { UsaLocaleDellAmbiente(); }

    // The hand-worked systems: for example "3,2" is 3x = 2, shown as .6667, and " 2
    // ,1x,3\r;abc,-1e0,2" is read as 2x + y = 3 and -y = 2, so y = -2, x = 2.5 and the determinant
    // is -2.
    void esiti_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("N");
        QTest::addColumn<QString>("celle");
        QTest::addColumn<QString>("rango");
        QTest::addColumn<QString>("esito");
        QTest::addColumn<QString>("soluzione"); // texts joined by "|", "-" when absent
        QTest::addColumn<bool>("indeterminato");
        // clang-format off
        QTest::newRow("righe dei pivot scambiate: il determinante cambia segno") << 2.0  << 2.0 << "0,1,1;1,0,2"           << "Rango(A)=  2" << "Det(A)= -1"            << "   X|  2|  1"                             << false;
        QTest::newRow("determinante e soluzioni arrotondati")                    << 2.0  << 2.0 << "1,2,0;3,4,1"           << "Rango(A)=  2" << "Det(A)= -2"            << "   X|  1| -.5"                            << false;
        QTest::newRow("due terzi")                                               << 1.0  << 1.0 << "3,2"                   << "Rango(A)=  1" << "Det(A)=  3"            << "   X|  .6667"                             << false;
        QTest::newRow("niente inserito")                                         << 0.0  << 0.0 << ""                      << "Rango(A)=  0" << "Det(A)=  1"            << "   X"                                     << false;
        QTest::newRow("campo M vuoto con N registrato")                          << 0.0  << 3.0 << ""                      << "Rango(A)=  0" << "Sistema indeterminato" << "-"                                        << true;
        QTest::newRow("M negativo: nessuna lettura")                             << -2.0 << 3.0 << ""                      << "Rango(A)=  0" << "Sistema indeterminato" << "-"                                        << true;
        QTest::newRow("0 x = 0")                                                 << 1.0  << 1.0 << "0,0"                   << "Rango(A)=  0" << "Sistema indeterminato" << "-"                                        << true;
        QTest::newRow("0 x = 5")                                                 << 1.0  << 1.0 << "0,5"                   << "Rango(A)=  0" << "Sistema incompatibile" << "-"                                        << false;
        QTest::newRow("pivot uguale alla soglia: rifiutato")                     << 1.0  << 1.0 << "0.00001,0.00001"       << "Rango(A)=  0" << "Sistema indeterminato" << "-"                                        << true;
        QTest::newRow("b appena sopra la soglia: incompatibile")                 << 1.0  << 1.0 << "0.00001,0.0000100001"  << "Rango(A)=  0" << "Sistema incompatibile" << "-"                                        << false;
        QTest::newRow("pivot appena sopra la soglia")                            << 1.0  << 1.0 << "0.0000100001,1"        << "Rango(A)=  1" << "Det(A)=  0"            << "   X|  99999"                             << false;
        QTest::newRow("piu' equazioni che incognite")                            << 3.0  << 2.0 << "1,0,1;0,1,2;1,1,3"     << "Rango(A)=  2" << "Sistema determinato"   << "   X|  1|  2"                             << false;
        QTest::newRow("seconda riga di tre incompatibile")                       << 3.0  << 2.0 << "1,1,2;2,2,5;7,3,1"     << "Rango(A)=  1" << "Sistema incompatibile" << "-"                                        << false;
        QTest::newRow("due equazioni in tre incognite")                          << 2.0  << 3.0 << "1,0,1,4;0,1,-1,1"      << "Rango(A)=  2" << "Sistema indeterminato" << "-"                                        << true;
        QTest::newRow("celle come digitate")                                     << 2.0  << 2.0 << " 2 ,1x,3\r;abc,-1e0,2" << "Rango(A)=  2" << "Det(A)= -2"            << "   X|  2.5| -2"                           << false;
        QTest::newRow("identita' 9 x 9 piena")                                   << 9.0  << 9.0 << Identita9x9             << "Rango(A)=  9" << "Det(A)=  1"            << "   X|  1|  2|  3|  4|  5|  6|  7|  8|  9" << false;
        // clang-format on
    }
    void esiti() {
        QFETCH(double, M);
        QFETCH(double, N);
        QFETCH(QString, celle);
        // Taglia leaves only M and N set, as data entry does.
        Modulo::Stato s = Taglia(M, N);
        Sistema sistema(celle);
        const Modulo::Esito e = sistema.Risolvi(s);
        QVERIFY(!e.Errore);
        QTEST(Q(e.TestoRango), "rango");
        QTEST(Q(e.TestoEsito), "esito");
        QTEST(e.TestiSoluzione ? Unisci(*e.TestiSoluzione, "|") : QString("-"), "soluzione");
        // Indeterminate exactly for the rows whose verdict is "Sistema indeterminato".
        QTEST(e.Indeterminato(), "indeterminato");
        // The verdict and the determinant are what the texts render.
        QFETCH(QString, esito);
        // The expected verdict comes from the expected text alone: "Sistema indeterminato" means
        // Infinite, "Sistema incompatibile" Nessuna, and any other text, a determinant or "Sistema
        // determinato", Unica.
        const auto atteso = esito == "Sistema indeterminato"   ? Modulo::Verdetto::Infinite
                            : esito == "Sistema incompatibile" ? Modulo::Verdetto::Nessuna
                                                               : Modulo::Verdetto::Unica;
        QCOMPARE(e.Conclusione, atteso);
        // A determinant value exists just for rows whose text shows one; "Det(A)= " followed by
        // NumeroInTesto of it rebuilds that text, the second blank coming from the blank
        // NumeroInTesto puts before a non-negative number.
        QCOMPARE(e.Det.has_value(), esito.startsWith("Det(A)="));
        if (e.Det) QCOMPARE("Det(A)= " + Q(NumeroInTesto(*e.Det)), esito);

        // Every named cell is read once, row by row; no other.
        std::vector<std::pair<int, int>> attese;
        // Rows 1..M and columns 1..N+1, row by row; a zero or negative M expects no read.
        for (int i = 1; i <= M; ++i)
            for (int j = 1; j <= N + 1; ++j)
                attese.emplace_back(i, j);
        QVERIFY(sistema.letture == attese);

        // Solving again from the same texts gives the same output.
        Modulo::Stato s2 = Taglia(M, N);
        // A fresh Sistema, so its read log starts empty; only the verdict text is compared.
        const Modulo::Esito e2 = Sistema(celle).Risolvi(s2);
        QCOMPARE(Q(e2.TestoEsito), Q(e.TestoEsito));

        // The table of views gives the same solve; a cell outside the size
        // would read as an infinity and end it in an error.
        Modulo::Stato s3 = Taglia(M, N);
        // Every place of the view table outside 1..M by 1..N+1 holds "1e999"; the outcome must
        // equal the one from the reading function in every part, and the state must match bit for
        // bit.
        const Modulo::Esito e3 = sistema.RisolviDaViste(s3, "1e999");
        ConfrontaEsiti(e3, e);
        QVERIFY(StessoStato(s3, s));
    }

    void pivotEMatriceRidotta() {
        // A tie in magnitude keeps the leftmost column.
        Modulo::Stato s = Taglia(1, 2);
        // Both coefficients of -2x + 2y = 4 have magnitude 2; column 1 takes the pivot, the row is
        // divided by -2 so A[1][1] is 1, and Pivot[2] = 0 marks column 2 as having no pivot row.
        Sistema("-2,2,4").Risolvi(s);
        QCOMPARE(s.Pivot[1], std::int16_t(1));
        QCOMPARE(s.Pivot[2], std::int16_t(0));
        QCOMPARE(s.A[1][1], 1.0);

        // The inconsistent row stops the loop: the rows after it are cleared by
        // the earlier pivots but never take a pivot of their own.
        Modulo::Stato t = Taglia(3, 2);
        // After the pivot in (1,1), row 2 is 0,0,1 and stops the loop; row 3 was already cleared
        // as 7,3,1 minus 7 times 1,1,2, which gives 0,-4,-13.
        Sistema("1,1,2;2,2,5;7,3,1").Risolvi(t);
        QVERIFY(!t.Compatibile);
        QCOMPARE(t.Rango, 1);
        QCOMPARE(t.Pivot[1], std::int16_t(1));
        QCOMPARE(t.Pivot[2], std::int16_t(0));
        QCOMPARE(t.A[3][1], 0.0);
        QCOMPARE(t.A[3][2], -4.0);
        QCOMPARE(t.A[3][3], -13.0);
    }

    void riduzioneProdottoPoiSottrazione() {
        // Each clearing step rounds the product before subtracting it; a fused
        // multiply-add would leave other last bits, and with them other texts.
        Modulo::Stato s = Taglia(2, 2);
        // Row 1 divided by 3 is 1, 1/3, 1/3; row 2 minus 7 times it holds 1 - 7/3 and 0 - 7/3;
        // dividing by the second pivot gives a23, and row 1's last cell becomes 1/3 - a23 * 1/3.
        // The volatile product forces a rounded, stored double before each subtraction.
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

    // Values beyond what Arrotonda takes are refused only where they are
    // shown or rounded, or where the arithmetic left the double range.
    void numeriGrandi_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("N");
        QTest::addColumn<QString>("celle");
        QTest::addColumn<QString>("rango"); // "-" for an error
        QTest::addColumn<QString>("esito"); // the verdict, or the error's text
        // clang-format off
        QTest::newRow("1E+305 in una riga di due incognite: risolto")                             << 1.0 << 2.0 << "1e305,1,1"                                     << "Rango(A)=  1" << "Sistema indeterminato";
        QTest::newRow("coefficiente enorme mai mostrato: risolto")                                << 1.0 << 2.0 << "1,1e306,1"                                     << "Rango(A)=  1" << "Sistema indeterminato";
        // Three pivots of 1e200 give a product past the double range, but a 3 x 2 system shows no
        // determinant, and the solution (1, 1) is small.
        QTest::newRow("3 x 2 determinato: prodotto dei pivot oltre il limite, soluzione piccola") << 3.0 << 2.0 << "1e200,0,1e200;0,1e200,1e200;1e200,1e200,2e200" << "Rango(A)=  2" << "Sistema determinato";
        // Row 1 reads 0x = 5 and stops the solve before row 2 is reduced, so its finite 1e306
        // raises nothing.
        QTest::newRow("riga mai ridotta dopo una contraddizione: risolto")                        << 2.0 << 1.0 << "0,5;1e306,1"                                   << "Rango(A)=  0" << "Sistema incompatibile";
        // A square system shows its determinant, here 1e200 * 1e200, which overflows.
        QTest::newRow("determinante di un sistema quadrato che trabocca")                         << 2.0 << 2.0 << "1e200,0,0;0,1e200,0"                           << "-"            << TroppoGrandi;
        QTest::newRow("determinante oltre l'arrotondamento")                                      << 1.0 << 1.0 << "1e305,1"                                       << "-"            << TroppoGrandi;
        QTest::newRow("soluzione oltre l'arrotondamento")                                         << 1.0 << 1.0 << "1,1e305"                                       << "-"            << TroppoGrandi;
        QTest::newRow("quoziente oltre l'arrotondamento")                                         << 1.0 << 1.0 << "0.001,1e303"                                   << "-"            << TroppoGrandi;
        // x + y = 1e306 is indeterminate, and its general solution shows the constant 1e306, which
        // is too large.
        QTest::newRow("costante di una linea della soluzione generale")                           << 1.0 << 2.0 << "1,1,1e306"                                     << "-"            << TroppoGrandi;
        // An infinite read is an error even in a row the solve never reduces.
        QTest::newRow("lettura infinita")                                                         << 1.0 << 2.0 << "1e999,1,1"                                     << "-"            << TroppoGrandi;
        QTest::newRow("lettura infinita in una riga mai ridotta")                                 << 2.0 << 1.0 << "0,5;-1e999,1"                                  << "-"            << TroppoGrandi;
        // Clearing row 2 with 1.5e308 times row 1 gives -1.5e308 - 1.5e308 in column 2, past the
        // double range.
        QTest::newRow("prodotto che trabocca nella riduzione")                                    << 2.0 << 2.0 << "1,1,0;1.5e308,-1.5e308,0"                      << "-"            << TroppoGrandi;
        // Clearing row 2 with 1e308 times row 1 gives -1e308 - 1e308 in column 3, the free
        // unknown's column, past the double range.
        QTest::newRow("coefficiente di un'incognita libera che trabocca")                         << 2.0 << 3.0 << "1,0,1,0;1e308,1,-1e308,0"                      << "-"            << TroppoGrandi;
        // clang-format on
    }
    void numeriGrandi() {
        QFETCH(double, M);
        QFETCH(double, N);
        QFETCH(QString, celle);
        Modulo::Stato s = Taglia(M, N);
        const Modulo::Esito e = Sistema(celle).Risolvi(s);
        // On error: no text, no determinant, verdict NumeriTroppoGrandi, and no line of the
        // general solution.
        if (e.Errore) {
            QTEST(QString("-"), "rango");
            QTEST(Q(*e.Errore), "esito");
            QVERIFY(e.TestoRango.empty() && e.TestoEsito.empty() && !e.TestiSoluzione);
            QVERIFY(!e.Indeterminato() && !e.Det);
            QCOMPARE(e.Conclusione, Modulo::Verdetto::NumeriTroppoGrandi);
            QVERIFY(Modulo::LineeSoluzione(s).empty());
            return;
        }
        QTEST(Q(e.TestoRango), "rango");
        QTEST(Q(e.TestoEsito), "esito");
        // Whatever is shown is a number, and the lines hold one per pivot.
        if (e.TestiSoluzione)
            for (const auto& t : *e.TestiSoluzione)
                QVERIFY2(!Q(t).contains("Overflow"), t.c_str());
        // An indeterminate system has one line of the general solution for each pivot, that is
        // Rango lines.
        if (e.Indeterminato()) QCOMPARE(int(Modulo::LineeSoluzione(s).size()), s.Rango);
    }

    void determinatoConPivotEnormi() {
        Modulo::Stato s = Taglia(3, 2);
        // Rows 1 and 2 give x = 1 and y = 1, and row 3 agrees with them.
        const Modulo::Esito e = Sistema("1e200,0,1e200;0,1e200,1e200;1e200,1e200,2e200").Risolvi(s);
        QVERIFY(!e.Errore);
        QCOMPARE(Unisci(*e.TestiSoluzione, "|"), QString("   X|  1|  1"));
        // The state's Det holds the product of three pivots of 1e200, which is infinite.
        QVERIFY(std::isinf(s.Det)); // never shown: the system is not square
    }

    // Only sizes refused as such: M above 9 or not whole, N zero, above 9 or negative.
    void errori_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("N");
        // clang-format off
        QTest::newRow("M sopra 9")     << 12.0 << 3.0;
        QTest::newRow("M frazionario") << 2.5  << 2.0;
        QTest::newRow("N zero")        << 2.0  << 0.0;
        QTest::newRow("N sopra 9")     << 2.0  << 10.0;
        QTest::newRow("N negativo")    << 1.0  << -1.0;
        // clang-format on
    }
    void errori() {
        QFETCH(double, M);
        QFETCH(double, N);
        Modulo::Stato s = Taglia(M, N);
        // Sentinels that a refused size must leave untouched.
        s.A[1][1] = 42;
        s.Pivot[1] = 7;
        Sistema sistema("");
        // A record is passed so the test can show that nothing is written to it.
        std::vector<Modulo::Passo> passi;
        const Modulo::Esito e = sistema.Risolvi(s, &passi);
        // value_or makes a missing error fail the comparison instead of dereferencing an empty
        // optional.
        QCOMPARE(Q(e.Errore.value_or("")), QString("M ed N >1 e < 9"));
        QVERIFY(e.TestoRango.empty() && e.TestoEsito.empty() && !e.TestiSoluzione);
        QCOMPARE(e.Conclusione, Modulo::Verdetto::DimensioneRifiutata);
        // A refused size reads nothing, records nothing, and touches neither
        // the matrix nor the pivots.
        QVERIFY(sistema.letture.empty());
        QVERIFY(passi.empty());
        QCOMPARE(s.A[1][1], 42.0);
        QCOMPARE(s.Pivot[1], std::int16_t(7));
        QVERIFY(Modulo::LineeSoluzione(s).empty());
    }

    // The step record against systems worked out by hand.
    void passi_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("N");
        QTest::addColumn<QString>("celle");
        QTest::addColumn<QString>("passi");
        QTest::addColumn<QString>("matrici");
        // clang-format off
        QTest::newRow("una riga saltata nel mezzo")                << 3.0  << 2.0 << "1,2,3;2,4,6;0,1,1"   << "Pivot 1 2 2|NessunPivot 2|Pivot 3 1 -0.5" << "0.5,1,1.5;0,0,0;-0.5,0,-0.5|0.5,1,1.5;0,0,0;-0.5,0,-0.5|0,1,1;0,0,0;1,0,1";
        QTest::newRow("pareggio: vince la colonna a sinistra")     << 1.0  << 2.0 << "-2,2,4"              << "Pivot 1 1 -2"                             << "1,-1,-2";
        // The Incompatibile step records the same matrix as the pivot before it, since row 3 was
        // already cleared at step 1.
        QTest::newRow("ci si ferma alla contraddizione")           << 3.0  << 2.0 << "1,1,2;2,2,5;7,3,1"   << "Pivot 1 1 1|Incompatibile 2"              << "1,1,2;0,0,1;0,-4,-13|1,1,2;0,0,1;0,-4,-13";
        QTest::newRow("una riga senza pivot")                      << 1.0  << 1.0 << "0,0"                 << "NessunPivot 1"                            << "0,0";
        // Both 1e200 pivots are taken and recorded before the determinant overflows, and the
        // record keeps them although the outcome is an error.
        QTest::newRow("errore dopo la riduzione: i passi restano") << 2.0  << 2.0 << "1e200,0,0;0,1e200,0" << "Pivot 1 1 1e+200|Pivot 2 2 1e+200"        << "1,0,0;0,1e+200,0|1,0,0;0,1,0";
        QTest::newRow("niente da leggere")                         << 0.0  << 0.0 << ""                    << ""                                         << "";
        QTest::newRow("dimensione rifiutata")                      << 12.0 << 3.0 << ""                    << ""                                         << "";
        // clang-format on
    }
    void passi() {
        QFETCH(double, M);
        QFETCH(double, N);
        QFETCH(QString, celle);
        Modulo::Stato s = Taglia(M, N);
        // An earlier entry sits in the vector and must survive: the solve appends after it.
        std::vector<Modulo::Passo> passi(1);
        passi[0].Riga = 99; // an earlier entry: the solve appends after it
        Sistema(celle).Risolvi(s, &passi);
        QCOMPARE(passi.front().Riga, 99);
        passi.erase(passi.begin());
        QTEST(DescriviPassi(passi), "passi");
        // For a refused M no step is recorded, so m is set to 0 and nothing is described.
        const int m = M > 0 && M <= 9 ? int(M) : 0;
        QTEST(DescriviMatrici(passi, m, int(N)), "matrici");
    }

    // A solve with a record gives the same texts and state as one without,
    // and its last matrix is the state the elimination left: the solution
    // values only differ by the rounding the solve applies to them in place.
    void registroFedele_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("N");
        QTest::addColumn<QString>("celle");
        // clang-format off
        QTest::newRow("quadrato")                 << 2.0 << 2.0 << "3,1,1;7,1,0";
        QTest::newRow("determinato 3 x 2")        << 3.0 << 2.0 << "1,0,1;0,1,2;1,1,3";
        QTest::newRow("indeterminato")            << 2.0 << 3.0 << "1,0,2,4;0,1,-1,1";
        QTest::newRow("incompatibile")            << 3.0 << 2.0 << "1,1,2;2,2,5;7,3,1";
        QTest::newRow("riga saltata")             << 3.0 << 2.0 << "1,2,3;2,4,6;0,1,1";
        QTest::newRow("errore dopo la riduzione") << 2.0 << 2.0 << "1e200,0,0;0,1e200,0";
        // The dense system is built at run time, so its tenths go through the same reading as
        // typed cells.
        QTest::newRow("denso 9 x 9")              << 9.0 << 9.0 << Denso9x9();
        // clang-format on
    }
    void registroFedele() {
        QFETCH(double, M);
        QFETCH(double, N);
        QFETCH(QString, celle);
        const int m = int(M);
        const int n = int(N);
        Modulo::Stato senza = Taglia(M, N);
        Modulo::Stato con = Taglia(M, N);
        std::vector<Modulo::Passo> passi;
        // The same cells solved with and without a record must give equal outcomes and
        // bit-identical states.
        const Modulo::Esito e = Sistema(celle).Risolvi(senza);
        ConfrontaEsiti(Sistema(celle).Risolvi(con, &passi), e);
        QVERIFY(StessoStato(senza, con));

        Modulo::Stato viste = Taglia(M, N);
        std::vector<Modulo::Passo> passiViste;
        // Views with "" in every place outside the size must give the same outcome, state and
        // sequence of steps as the reading function.
        ConfrontaEsiti(Sistema(celle).RisolviDaViste(viste, "", &passiViste), e);
        QVERIFY(StessoStato(viste, con));
        QCOMPARE(DescriviPassi(passiViste), DescriviPassi(passi));

        // Every system here is read, so some step is always recorded, an error one included.
        QVERIFY(!passi.empty());
        int pivot = 0;
        for (const auto& p : passi)
            pivot += p.Tipo == Modulo::TipoPasso::Pivot;
        if (e.Errore) return; // the state then says no rank; the steps stay
        // One pivot step per unit of rank; the last step is Incompatibile exactly when the system
        // is inconsistent; a consistent system records a step for each of its m rows, and an
        // inconsistent one stops at or before the last.
        QCOMPARE(pivot, con.Rango);
        QCOMPARE(passi.back().Tipo == Modulo::TipoPasso::Incompatibile, !con.Compatibile);
        QVERIFY(con.Compatibile ? int(passi.size()) == m : int(passi.size()) <= m);

        const auto& ultima = passi.back().A;
        // Only a determined system, consistent with rank N, has its solution column rounded in the
        // state.
        const bool determinato = con.Compatibile && con.Rango == n;
        for (int i = 1; i <= m; ++i)
            for (int j = 1; j <= n + 1; ++j) {
                double atteso = ultima[i][j];
                // A row is a pivot row when some column 1..n names it in Pivot.
                const bool pivotRiga = std::find(con.Pivot.begin() + 1, con.Pivot.begin() + n + 1,
                                                 i) != con.Pivot.begin() + n + 1;
                // The final state must equal the last recorded matrix bit for bit, except that in
                // a determined system the solve has rounded the pivot rows' b in place; the
                // expected value gets the same Arrotonda before the comparison.
                if (determinato && j == n + 1 && pivotRiga) Modulo::Arrotonda(atteso);
                QVERIFY2(StessoDouble(atteso, con.A[i][j]),
                         qPrintable(QString("(%1, %2)").arg(i).arg(j)));
            }
    }

    void statoCondivisoVuotoAllInizio() {
        // Modulo::Problema hands out a single shared state: at start it has no size, rank or
        // determinant, and a second call returns the same object.
        const Modulo::Stato& s = Modulo::Problema();
        QCOMPARE(s.M, 0.0);
        QCOMPARE(s.Rango, 0);
        QCOMPARE(s.Det, 0.0);
        QVERIFY(!s.Compatibile && !s.Quadrato);
        QCOMPARE(&Modulo::Problema(), &s);
    }
};

// No application object is built: these tests use no widgets.
QTEST_APPLESS_MAIN(ProvaCalcolaEsito)
#include "tst_calcola_esito.moc"
