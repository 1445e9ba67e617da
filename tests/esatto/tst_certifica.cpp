// SPDX-License-Identifier: MIT
// The exact check of a solve: agreement, the differences it finds, the residuals.
#include "celle.h"
#include "locale_in_uso.h"

#include "esatto/esatto.h"

#include <string>
#include <tuple>

using Esatto::Certificato;
using Esatto::Tipo;

namespace {

// Keeps the state the solve filled beside the result it showed, so Certifica gets both exactly as
// they stood after one call.
struct Risolto {
    Modulo::Stato stato;
    Modulo::Esito esito;
};

// Starts from a fresh state with only M and N set and lets CalcolaEsito fill the rest. Later
// checks read A, Pivot and Rango from r.stato, so the solve's work lands in that state.
Risolto Risolvi(double M, double N, const Celle& celle) {
    Risolto r;
    r.stato.M = M;
    r.stato.N = N;
    r.esito = Modulo::CalcolaEsito(r.stato, celle);
    return r;
}

// Exact values are compared as reduced text from TestoFrazione, such as "-4" or "9/2", never as
// doubles.
QString Frazione(const mpq_class& x) {
    return Q(Esatto::TestoFrazione(x));
}

// Gives "-" for an empty list so "no solution" has its own text. For example, {-4, 9/2} becomes
// "-4|9/2".
QString Unisci(const std::vector<mpq_class>& valori) {
    QStringList l;
    for (const auto& x : valori)
        l << Frazione(x);
    return l.isEmpty() ? "-" : l.join('|');
}

// "X(1) = 4 + -1 X(3)|X(2) = ..." for the general solution.
QString Generale(const Certificato& c) {
    // Each line starts with a pivot unknown and its constant. Every free unknown follows as " + c
    // X(j)", with the sign kept inside c, so a coefficient of -1 prints as "+ -1 X(3)".
    QStringList l;
    for (const auto& linea : c.Generale) {
        QString s = QString("X(%1) = %2").arg(linea.Incognita).arg(Frazione(linea.Costante));
        for (const auto& [libera, coefficiente] : linea.Termini)
            s += QString(" + %1 X(%2)").arg(Frazione(coefficiente)).arg(libera);
        l << s;
    }
    // "-" marks a certificate with no general solution, which is the case for a system of only
    // zeros.
    return l.isEmpty() ? "-" : l.join('|');
}

} // namespace

// Each private slot runs as one test. A slot ending in _data supplies the rows for the slot of the
// same name.
class ProvaCertifica : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before any test slot, so every row is read under the same locale.
    void initTestCase() { UsaLocaleDellAmbiente(); }

    // What the double solve shows, set beside the exact answer of what was read.
    void certifica_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("N");
        QTest::addColumn<QString>("celle");
        QTest::addColumn<QString>("mostrato"); // TestoEsito, to pin the case down
        // These are the exact ranks of A and of A with the known column. At the end of certifica,
        // rangoA < rangoAb means no exact solution.
        QTest::addColumn<int>("rangoA");
        QTest::addColumn<int>("rangoAb");
        QTest::addColumn<QString>("soluzione");    // exact, "|"-joined, "-" when none
        // This is the exact determinant as a reduced fraction. It is "-" when the certificate has
        // none, as for a non-square system.
        QTest::addColumn<QString>("determinante"); // "-" when none
        // This column says whether the exact answer agrees with what the double solve showed.
        QTest::addColumn<bool>("concorda");

        // clang-format off
        QTest::newRow("numeri minuscoli nascondono una sola soluzione")
            << 2.0 << 2.0 << "0.000001 0.000002 | 0.000005 ; 0.000003 0.000004 | 0.000006"
            << "Sistema indeterminato" << 2 << 2 << "-4|9/2" << "-1/500000000000" << false;
        // Exactly, x + 2y = 3 and x + y = 2 give x = y = 1. The determinant is 0.000001·1 −
        // 0.000002·1 = −1/1000000. The solve shows the system as indeterminate, so concorda is
        // false.
        QTest::newRow("una riga minuscola trascurata")
            << 2.0 << 2.0 << "0.000001 0.000002 | 0.000003 ; 1 1 | 2"
            << "Sistema indeterminato" << 2 << 2 << "1|1" << "-1/1000000" << false;
        // The third row is exactly the sum of the first two, known column included (63867531101.5
        // + 18097885488.1 = 81965416589.6). The exact ranks are therefore 2 and 2 with determinant
        // 0, while a nonzero determinant is shown.
        QTest::newRow("somma di righe vicine a 1E+11 presa per regolare")
            << 3.0 << 3.0 << "63867531101.5 99284236487.8 97131313942.1 | 35734546060.9 ;"
                             "18097885488.1 -24082729964.6 98086623934.3 | -19145088719.2 ;"
                             "81965416589.6 75201506523.2 195217937876.4 | 16589457341.7"
            << "Det(A)=  1.38217652569855E+17" << 2 << 2 << "-" << "0" << false;
        // The certificate works on what was read. "2,5" read as 2, so 2x = 5 gives 5/2 and the
        // determinant is 2.
        QTest::newRow("virgola: certificato ciò che è stato letto")
            << 1.0 << 1.0 << "2,5 | 5" << "Det(A)=  2" << 1 << 1 << "5/2" << "2" << true;
        // The shown value is 2/3 rounded to four decimals. That is within the allowed margin, so
        // the row still agrees.
        QTest::newRow("due terzi, arrotondati ma entro il margine")
            << 1.0 << 1.0 << "3 | 2" << "Det(A)=  3" << 1 << 1 << "2/3" << "3" << true;
        // The row swap shows as a determinant of −1. The exact solution is x = 2, y = 1.
        QTest::newRow("righe dei pivot scambiate")
            << 2.0 << 2.0 << "0 1 | 1 ; 1 0 | 2" << "Det(A)= -1" << 2 << 2 << "2|1" << "-1" << true;
        // With three equations and two unknowns there is no determinant, so "-" is expected.
        QTest::newRow("più equazioni che incognite")
            << 3.0 << 2.0 << "1 0 | 1 ; 0 1 | 2 ; 1 1 | 3"
            << "Sistema determinato" << 2 << 2 << "1|2" << "-" << true;
        // The exact fractions come from the decimal texts as written, not from the true Hilbert
        // entries.
        QTest::newRow("Hilbert 3 a sei decimali")
            << 3.0 << 3.0 << "1 0.5 0.333333 | 1 ; 0.5 0.333333 0.25 | 1 ; 0.333333 0.25 0.2 | 1"
            << "Det(A)=  .0005" << 3 << 3
            << "462987037000000/154308024654321|-3703712963000000/154308024654321|"
               "4629537037000000/154308024654321"
            << "462924073962963/1000000000000000000" << true;
        // "*" in the solution or determinant column skips that comparison in certifica.
        QTest::newRow("Hilbert 5 a sei decimali, mostrata incompatibile")
            << 5.0 << 5.0 << "1 0.5 0.333333 0.25 0.2 | 1 ; 0.5 0.333333 0.25 0.2 0.166667 | 0 ;"
                             "0.333333 0.25 0.2 0.166667 0.142857 | 0 ;"
                             "0.25 0.2 0.166667 0.142857 0.125 | 0 ;"
                             "0.2 0.166667 0.142857 0.125 0.111111 | 0"
            << "Sistema incompatibile" << 5 << 5 << "*" << "*" << false;
        // Exponents in either letter case are read. The second row is exactly twice the first, so
        // both ranks are 1.
        QTest::newRow("singolare in scala, compatibile")
            << 2.0 << 2.0 << "0.001 0.002 | 0.003 ; 2e-3 4E-3 | 6e-3"
            << "Sistema indeterminato" << 1 << 1 << "-" << "0" << true;
        QTest::newRow("singolare in scala, grande")
            << 2.0 << 2.0 << "1e9 3e9 | 5e9 ; 2e9 6e9 | 1e10"
            << "Sistema indeterminato" << 1 << 1 << "-" << "0" << true;
        // The exact ranks are 1 and 2, so there is no solution. The solve took the two rows as the
        // same and showed infinitely many.
        QTest::newRow("contraddizione minuscola presa per compatibile")
            << 2.0 << 2.0 << "1 1 | 1 ; 1 1 | 1.000001"
            << "Sistema indeterminato" << 1 << 2 << "-" << "0" << false;
        QTest::newRow("contraddizione vista da entrambi")
            << 2.0 << 2.0 << "1 1 | 1 ; 1 1 | 2"
            << "Sistema incompatibile" << 1 << 2 << "-" << "0" << true;
        // "Rango(A)= 0": the pivots found before the contradiction, not the rank of A.
        QTest::newRow("contraddizione nella prima riga")
            << 2.0 << 3.0 << "0 0 0 | 1 ; 1 2 3 | 4"
            << "Sistema incompatibile" << 1 << 2 << "-" << "-" << false;
        // The first two rows contradict each other (1 vs 4), and the third row is independent of
        // them. That gives exact ranks 2 and 3, while RangoMostrato keeps the pivots counted
        // before the stop.
        QTest::newRow("rango mostrato fermato alla contraddizione")
            << 3.0 << 3.0 << "1 1 1 | 1 ; 1 1 1 | 4 ; 1 -1 0 | 0"
            << "Sistema incompatibile" << 2 << 3 << "-" << "0" << false;
        // The exact determinant is 0.001·0.001 − 0.002·0.003 = −5/1000000 = −1/200000. The shown
        // text rounds this to 0.
        QTest::newRow("determinante arrotondato a zero, una sola soluzione")
            << 2.0 << 2.0 << "0.001 0.002 | 0.003 ; 0.003 0.001 | 0.004"
            << "Det(A)=  0" << 2 << 2 << "1|1" << "-1/200000" << false;
        // The exact determinant is 1e-300·(−1) − 2e-300·1 = −3e-300, written as −3 over 1 followed
        // by 300 zeros.
        QTest::newRow("una riga molto sotto la soglia")
            << 2.0 << 2.0 << "1e-300 2e-300 | 3e-300 ; 1 -1 | 0"
            << "Sistema indeterminato" << 2 << 2 << "1|1" << "-3/1" + QString(300, '0') << false;
        // The exact determinant is 1e300 − 1e-300 = (10^600 − 1)/10^300. That is 600 nines over 1
        // followed by 300 zeros.
        QTest::newRow("1E+300 e 1E-300 in una riga")
            << 2.0 << 2.0 << "1e300 1e-300 | 1 ; 1 1 | 2"
            << "Det(A)=  1E+300" << 2 << 2 << "*"
            << QString(600, '9') + "/1" + QString(300, '0') << true;
        // With M = 0, Verificato is false (see the M > 0 check below), and there are no ranks,
        // solution or determinant.
        QTest::newRow("niente scritto: niente certificato")
            << 0.0 << 0.0 << "" << "Det(A)=  1" << 0 << 0 << "-" << "-" << true;
        QTest::newRow("dimensione vuota con N memorizzato")
            << 0.0 << 3.0 << "" << "Sistema indeterminato" << 0 << 0 << "-" << "-" << true;
        // clang-format on
    }
    void certifica() {
        QFETCH(double, M);
        QFETCH(double, N);
        QFETCH(QString, celle);
        QFETCH(QString, mostrato);
        QFETCH(int, rangoA);
        QFETCH(int, rangoAb);
        QFETCH(QString, soluzione);
        QFETCH(QString, determinante);
        QFETCH(bool, concorda);

        const Celle c(celle);
        Risolto r = Risolvi(M, N, c);
        // The shown text is checked first, so each row pins down which case the double solve took.
        QCOMPARE(Q(r.esito.TestoEsito), mostrato);
        const Certificato cert = Esatto::Certifica(r.stato, r.esito, c);
        // In every row here, the certificate is verified exactly when M is positive.
        QCOMPARE(cert.Verificato, M > 0);
        QCOMPARE(cert.RangoA, rangoA);
        QCOMPARE(cert.RangoAb, rangoAb);
        // "*" skips the comparison for values too long to spell in a row.
        if (soluzione != "*") QCOMPARE(Unisci(cert.Soluzione), soluzione);
        if (determinante != "*")
            QCOMPARE(cert.Det ? Frazione(*cert.Det) : QString("-"), determinante);
        QCOMPARE(cert.Concorda, concorda);
        // The certificate reports the shown rank unchanged from the state, even when it stopped at
        // a contradiction.
        QCOMPARE(cert.RangoMostrato, r.stato.Rango);
        // The expected kind follows from the ranks. For example, ranks 1 < 2 give Nessuna, rangoA
        // == N gives Unica, and anything else gives Infinite.
        if (cert.Verificato)
            QCOMPARE(cert.Esatto, rangoA < rangoAb ? Tipo::Nessuna
                                  : rangoA == N    ? Tipo::Unica
                                                   : Tipo::Infinite);
    }

    // Leftmost pivots: the free unknowns are the last ones, whatever the
    // double solve took as free.
    void generale_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("N");
        QTest::addColumn<QString>("celle");
        // The free unknowns, 1-based and joined with "|".
        QTest::addColumn<QString>("libere");
        QTest::addColumn<QString>("linee");
        // clang-format off
        QTest::newRow("una incognita libera")
            << 2.0 << 3.0 << "1 0 1 | 4 ; 0 1 -1 | 1" << "3"
            << "X(1) = 4 + -1 X(3)|X(2) = 1 + 1 X(3)";
        // x1 + 2x3 = 4 and x2 − x3 = 1 take their pivots in columns 1 and 2. So X(3) is free and
        // X(1) = 4 − 2X(3), whatever the double solve freed.
        QTest::newRow("il calcolo in doppia precisione libera X(1)")
            << 2.0 << 3.0 << "1 0 2 | 4 ; 0 1 -1 | 1" << "3"
            << "X(1) = 4 + -2 X(3)|X(2) = 1 + 1 X(3)";
        // The second row has its pivot in column 3, so X(3) = 2/3. Then X(1) = (1 − 4X(2) − 2/3)/2
        // = 1/6 − 2X(2), which leaves X(2) free in the middle.
        QTest::newRow("incognita libera in mezzo, frazioni")
            << 2.0 << 3.0 << "2 4 1 | 1 ; 0 0 3 | 2" << "2"
            << "X(1) = 1/6 + -2 X(2)|X(3) = 2/3";
        // The zero row is skipped, and the third row is half of the second. That leaves rank 1,
        // with X(2) free.
        QTest::newRow("una riga nulla tra le altre")
            << 3.0 << 2.0 << "0 0 | 0 ; 1 2 | 3 ; 0.5 1 | 1.5" << "2"
            << "X(1) = 3 + -2 X(2)";
        // No pivot at all, so both unknowns are free and there are no lines.
        QTest::newRow("solo zeri")
            << 2.0 << 2.0 << "0 0 | 0 ; 0 0 | 0" << "1|2" << "-";
        // clang-format on
    }
    void generale() {
        QFETCH(double, M);
        QFETCH(double, N);
        QFETCH(QString, celle);
        QFETCH(QString, libere);
        QFETCH(QString, linee);
        const Celle c(celle);
        Risolto r = Risolvi(M, N, c);
        const Certificato cert = Esatto::Certifica(r.stato, r.esito, c);
        // Every row here has infinitely many exact solutions. The solution and residuals must then
        // stay empty (see the checks below).
        QCOMPARE(cert.Esatto, Tipo::Infinite);
        QStringList l;
        for (const int j : cert.Libere)
            l << QString::number(j);
        QCOMPARE(l.join('|'), libere);
        QCOMPARE(Generale(cert), linee);
        QVERIFY(cert.Soluzione.empty());
        QVERIFY(cert.Residui.empty());
    }

    void parziali() {
        // Celle splits only on blanks, so "\r5" stays one cell with its carriage return. With N =
        // 1, column 2 is the known term.
        const Celle c("2,5 | 5 ; \r5 | 3abc");
        Risolto r = Risolvi(2, 1, c);
        const Certificato cert = Esatto::Certifica(r.stato, r.esito, c);
        std::vector<std::tuple<int, int, std::string, std::string, std::string>> visti;
        for (const auto& p : cert.Parziali)
            visti.emplace_back(p.Riga, p.Colonna, p.Testo, p.Letto, p.Ignorato);
        // Each entry holds row, column (1-based), the cell text, the part read as shown with its
        // leading blank, and the ignored tail.
        const decltype(visti) attesi{
            {1, 1, "2,5", " 2", ",5"}, {2, 1, "\r5", " 0", "\r5"}, {2, 2, "3abc", " 3", "abc"}};
        QCOMPARE(visti, attesi);
        // Row 2 reads 0 = 3: exactly as incompatible as shown.
        QCOMPARE(Q(r.esito.TestoEsito), QString("Sistema incompatibile"));
        // The exact system read (2x = 5, 0x = 3) is as incompatible as the shown one, so it is
        // both verified and in agreement.
        QVERIFY(cert.Verificato && cert.Concorda);
    }

    // The residuals are those of the shown values as written ("1.1429"),
    // neither of the exact ones nor of the doubles behind the texts.
    void residui() {
        // Exactly, the first two rows give x2 = 1/7 and x1 = 13/21, but the third row needs x1 =
        // 0.62.
        const Celle c("3 1 | 2 ; 0 7 | 1 ; 1e-3 0 | 0.00062");
        Risolto r = Risolvi(3, 2, c);
        // The third equation contradicts the first two by a small amount only
        // to the exact count; shown as determined.
        const Certificato cert = Esatto::Certifica(r.stato, r.esito, c);
        QVERIFY(r.esito.TestiSoluzione.has_value());
        // The shown texts are read back exactly with Valore, indexed by unknown from 1.
        const mpq_class x1 = Esatto::Valore(r.esito.TestiSoluzione->at(1));
        const mpq_class x2 = Esatto::Valore(r.esito.TestiSoluzione->at(2));
        QCOMPARE(x2, mpq_class(1429, 10000)); // " .1429", not 1/7 nor its double
        // Each residual is the known term minus the row times the shown values, in equation order.
        const std::vector<mpq_class> attesi{2 - 3 * x1 - x2, 1 - 7 * x2,
                                            mpq_class(62, 100000) - mpq_class(1, 1000) * x1};
        QCOMPARE(cert.Residui, attesi);
        QCOMPARE(cert.RangoAb, 3);
        // RangoAb 3 exceeds any possible rank of a matrix with two columns, so there is no exact
        // solution.
        QCOMPARE(cert.Esatto, Tipo::Nessuna);
        QVERIFY(!cert.Concorda);
    }

    // 2x + 3y = 1, 4x - y = 5 shows 1.1429 and -.4286: the residuals of
    // those texts are 0 and -1/5000, not those of the binary doubles.
    void residuiDeiTestiMostrati() {
        const Celle c("2 3 | 1 ; 4 -1 | 5");
        Risolto r = Risolvi(2, 2, c);
        QCOMPARE(r.esito.TestiSoluzione->at(1), std::string("  1.1429"));
        QCOMPARE(r.esito.TestiSoluzione->at(2), std::string(" -.4286"));
        const Certificato cert = Esatto::Certifica(r.stato, r.esito, c);
        // 2·1.1429 + 3·(−0.4286) = 1, giving residual 0. 4·1.1429 + 0.4286 = 5.0002, giving
        // residual 5 − 5.0002 = −1/5000.
        QCOMPARE(Unisci(cert.Residui), QString("0|-1/5000"));
    }

    // A shown value or determinant is off only beyond the four decimals, or
    // beyond a billionth of a large value.
    void valoriDiversi() {
        // The exact solution is x1 = 1e12 and x2 = 2/3.
        const Celle c("2 0 | 2e12 ; 0 3 | 2");
        Risolto r = Risolvi(2, 2, c);
        QCOMPARE(r.esito.TestiSoluzione->at(2), std::string("  .6667"));
        auto cert = Esatto::Certifica(r.stato, r.esito, c);
        QVERIFY(cert.Concorda);

        // Pivot maps each unknown to its row. Column 3 of that row is the shown value Certifica
        // compares, so editing it stands for a different shown value.
        const int riga1 = r.stato.Pivot[1], riga2 = r.stato.Pivot[2];
        r.stato.A[riga1][3] = 1e12 + 999; // 1E-9 * 1E12 = 1000 allowed
        // This is 0.00010001 off, just past the four-decimal margin, so only unknown 2 is flagged.
        r.stato.A[riga2][3] = 2.0 / 3 + 0.00010001;
        cert = Esatto::Certifica(r.stato, r.esito, c);
        QCOMPARE(cert.ValoriDiversi, std::vector<int>{2});
        QVERIFY(!cert.Concorda);

        // 1001 is over the 1E-9 · 1E12 = 1000 allowed for a large value, so unknown 1 is now
        // flagged.
        r.stato.A[riga1][3] = 1e12 + 1001;
        r.stato.A[riga2][3] = 2.0 / 3;
        cert = Esatto::Certifica(r.stato, r.esito, c);
        QCOMPARE(cert.ValoriDiversi, std::vector<int>{1});

        r.stato.A[riga1][3] = 1e12;
        // The exact determinant is 6. Being off by 0.0002 is past four decimals, so DetDiverso
        // alone breaks the agreement.
        r.esito.Det = 6.0002; // as if shown so
        cert = Esatto::Certifica(r.stato, r.esito, c);
        QVERIFY(cert.ValoriDiversi.empty());
        QVERIFY(cert.DetDiverso);
        QVERIFY(!cert.Concorda);
    }

    // A solve that showed an error, or a size it refuses, leaves nothing to certify.
    void nienteDaCertificare_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("N");
        QTest::addColumn<QString>("celle");
        // clang-format off
        QTest::newRow("lettura infinita")             << 1.0  << 1.0 << "1e400 | 1";
        QTest::newRow("troppo grande da arrotondare") << 1.0  << 1.0 << "1 | 1e305";
        // These three rows are sizes the solve refuses before reading any cell.
        QTest::newRow("dimensione oltre nove")        << 10.0 << 2.0 << "";
        QTest::newRow("dimensione frazionaria")       << 2.5  << 2.0 << "";
        QTest::newRow("dimensione negativa")          << -1.0 << 2.0 << "";
        // clang-format on
    }
    void nienteDaCertificare() {
        QFETCH(double, M);
        QFETCH(double, N);
        QFETCH(QString, celle);
        const Celle c(celle);
        Risolto r = Risolvi(M, N, c);
        const Certificato cert = Esatto::Certifica(r.stato, r.esito, c);
        QVERIFY(!cert.Verificato);
        // A certificate with nothing verified has zero ranks, no solution, no determinant and no
        // residuals. It still counts as in agreement, since nothing differs.
        QCOMPARE(std::make_tuple(cert.RangoA, cert.RangoAb), std::make_tuple(0, 0));
        QVERIFY(cert.Soluzione.empty() && !cert.Det && cert.Residui.empty());
        QVERIFY(cert.Concorda);
    }
};

QTEST_GUILESS_MAIN(ProvaCertifica)
#include "tst_certifica.moc"
