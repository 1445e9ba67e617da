// SPDX-License-Identifier: MIT
// What a partly-read text means, and the system solved with those meanings,
// beside the one the program read and solved.
#include "celle.h"
#include "locale_in_uso.h"

#include "esatto/approssima.h"
#include "esatto/esatto.h"

#include <string>

namespace {

// Joins exact values as reduced fractions, with "-" for none.
QString Unisci(const std::vector<mpq_class>& valori) {
    QStringList l;
    for (const auto& x : valori)
        l << Q(Esatto::TestoFrazione(x));
    return l.isEmpty() ? "-" : l.join('|');
}

} // namespace

class ProvaComeInteso : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UsaLocaleDellAmbiente(); }

    // Inteso gives the value a text was meant to have, or nothing when no single meaning is clear.
    void inteso_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("valore"); // "-" when nothing clear
        // clang-format off
        QTest::newRow("virgola")             << "2,5"    << "5/2";
        QTest::newRow("virgola, negativo")   << "-0,75"  << "-3/4";
        QTest::newRow("virgola, più")        << "+1,5"   << "3/2";
        QTest::newRow("solo virgola")        << ",5"     << "1/2";
        QTest::newRow("virgola, spazi")      << " 2,5 "  << "5/2";
        QTest::newRow("virgola, a capo finale") << "2,5\r" << "5/2";
        // The reading stops at a carriage return in front: "\r2.5" is read as 0
        // too, so no comma can be said to be the only fault.
        QTest::newRow("a capo in testa")     << "\r,45" << "-";
        // A trailing comma adds nothing, so the value is 3.
        QTest::newRow("virgola finale")      << "3,"     << "3";
        QTest::newRow("frazione")            << "1/3"    << "1/3";
        QTest::newRow("frazione negativa")   << "-2/5"   << "-2/5";
        // The numerator may use a comma or a point, so (3/2)/2 = 3/4.
        QTest::newRow("frazione con virgola") << "1,5/2" << "3/4";
        QTest::newRow("frazione con punto")  << "1.5/2"  << "3/4";
        QTest::newRow("frazione, spazi")     << "1 / 3"  << "1/3";
        QTest::newRow("frazione intera")     << "6/3"    << "2";
        // Any denominator that reads as zero gives no value.
        QTest::newRow("denominatore zero")   << "1/0"    << "-";
        QTest::newRow("denominatore 0,0")    << "1/0,0"  << "-";
        // A sign under the bar is refused, though TestoFrazione itself writes "-1/3".
        QTest::newRow("segno sotto")         << "1/-3"   << "-";
        QTest::newRow("lettera")             << "2x"     << "-";
        QTest::newRow("due punti")           << "3..4"   << "-";
        QTest::newRow("due virgole")         << "2,5,3"  << "-";
        // A comma after the exponent is refused, while one before it is read (2.5·10³ = 2500).
        QTest::newRow("esponente")           << "1e3,5"  << "-";
        // Read as the cells with a parameter read a number.
        QTest::newRow("virgola ed esponente") << "2,5e3" << "2500";
        // The exponent here carries a typographic minus sign rather than an ASCII hyphen, and
        // still reads as 2.5·10⁻¹ = 1/4.
        QTest::newRow("esponente negativo")  << "2,5E−1" << "1/4";
        QTest::newRow("esponente enorme")    << "1,5e401" << "-";
        QTest::newRow("due frazioni")        << "1/2/3"  << "-";
        QTest::newRow("solo virgola senza cifre") << "," << "-";
        QTest::newRow("parole")              << "abc"    << "-";
        QTest::newRow("vuoto")               << ""       << "-";
        // clang-format on
    }
    void inteso() {
        QFETCH(QString, testo);
        QFETCH(QString, valore);
        const auto x = Esatto::Inteso(testo.toStdString());
        QCOMPARE(x ? Q(Esatto::TestoFrazione(*x)) : QString("-"), valore);
    }

    // The solve reads "2,5" as 2 and "1/3" as 1; the system as meant is set
    // beside it and changes nothing of what was read.
    void sistema_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("N");
        QTest::addColumn<QString>("celle");
        QTest::addColumn<QString>("letture"); // "riga,colonna=valore|..."
        QTest::addColumn<QString>("oscure");  // "riga,colonna|..."
        QTest::addColumn<QString>("soluzione");
        QTest::addColumn<int>("rangoA");
        QTest::addColumn<int>("rangoAb");
        // clang-format off
        QTest::newRow("virgola e frazione")
            << 2.0 << 2.0 << "2,5 1 | 3 ; 1 1/3 | 2" << "1,1=5/2|2,2=1/3" << "-" << "6|-12" << 2 << 2;
        // As meant, row 2 reads 2x + 2y = 2.5 against x + y = 1, which gives ranks 1 and 2.
        QTest::newRow("inteso incompatibile")
            << 2.0 << 2.0 << "1 1 | 1 ; 2 2 | 2,5" << "2,3=5/2" << "-" << "-" << 1 << 2;
        // With 1/2, row 2 is exactly twice row 1, so both ranks are 1.
        QTest::newRow("inteso indeterminato")
            << 2.0 << 2.0 << "1 0,5 | 1 ; 2 1 | 2" << "1,2=1/2" << "-" << "-" << 1 << 1;
        // "2x" has no clear meaning, so the meant system is not solved. Its ranks stay 0, though
        // the clear cell is still listed.
        QTest::newRow("una cella oscura")
            << 2.0 << 2.0 << "2,5 1 | 3 ; 1 2x | 2" << "1,1=5/2" << "2,2" << "-" << 0 << 0;
        QTest::newRow("denominatore zero")
            << 1.0 << 1.0 << "1/0 | 2" << "-" << "1,1" << "-" << 0 << 0;
        // clang-format on
    }
    void sistema() {
        QFETCH(double, M);
        QFETCH(double, N);
        QFETCH(QString, celle);
        QFETCH(QString, letture);
        QFETCH(QString, oscure);
        QFETCH(QString, soluzione);
        QFETCH(int, rangoA);
        QFETCH(int, rangoAb);
        const Celle c(celle);
        Modulo::Stato s;
        s.M = M;
        s.N = N;
        const Modulo::Esito e = Modulo::CalcolaEsito(s, c);
        // A copy of the state is taken before certifying, so the checks at the end can prove
        // Certifica left the read matrix and rank as they were.
        const Modulo::Stato prima = s;
        const auto cert = Esatto::Certifica(s, e, c);
        QVERIFY(cert.Inteso);
        const Esatto::SistemaInteso& i = *cert.Inteso;
        QStringList l, o;
        for (const auto& x : i.Letture)
            l << QString("%1,%2=%3")
                     .arg(x.Riga)
                     .arg(x.Colonna)
                     .arg(Q(Esatto::TestoFrazione(x.Valore)));
        for (const auto& x : i.Oscure)
            o << QString("%1,%2").arg(x.Riga).arg(x.Colonna);
        QCOMPARE(l.isEmpty() ? "-" : l.join('|'), letture);
        QCOMPARE(o.isEmpty() ? "-" : o.join('|'), oscure);
        // In these rows, the meant system is solved exactly when no cell is unclear.
        QCOMPARE(i.Risolto, o.isEmpty());
        QCOMPARE(Unisci(i.Soluzione), soluzione);
        QCOMPARE(i.RangoA, rangoA);
        QCOMPARE(i.RangoAb, rangoAb);
        // What the program read and showed stays its own.
        QCOMPARE(s.A, prima.A);
        QCOMPARE(s.Rango, prima.Rango);
    }

    // Every cell here is read whole, so there is no meant system to build.
    void senzaParzialiNienteInteso() {
        const Celle c("2 1 | 3 ; 1 1 | 2");
        Modulo::Stato s;
        s.M = s.N = 2;
        const auto e = Modulo::CalcolaEsito(s, c);
        QVERIFY(!Esatto::Certifica(s, e, c).Inteso);
    }

    // Exact values as decimals: whole when six decimals hold them, else
    // rounded; a long fraction to ten significant digits.
    void approssima_data() {
        QTest::addColumn<QString>("frazione");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("esatta");
        // esatta says whether the text equals the value exactly. lunga marks values written with
        // more significant digits than usual.
        QTest::addColumn<bool>("lunga");
        // clang-format off
        QTest::newRow("intero")          << "-4"          << "-4"           << true  << false;
        QTest::newRow("mezzo")           << "9/2"         << "4.5"          << true  << false;
        QTest::newRow("sotto uno")       << "1/8"         << ".125"         << true  << false;
        QTest::newRow("residuo")         << "-1/5000"     << "-.0002"       << true  << false;
        QTest::newRow("otto settimi")    << "8/7"         << "1.142857"     << false << false;
        QTest::newRow("un terzo")        << "-1/3"        << "-.333333"     << false << false;
        QTest::newRow("arrotonda su")    << "2/3"         << ".666667"      << false << false;
        // Tiny values switch to E notation with seven significant digits, for example 1/3000000 →
        // 3.333333E-07.
        QTest::newRow("minuscolo")       << "1/3000000"   << "3.333333E-07" << false << false;
        QTest::newRow("minuscolo esatto") << "-1/500000000000" << "-2E-12" << true << false;
        QTest::newRow("minuscolo arrotondato") << "1/7000000" << "1.428571E-07" << false << false;
        // A long fraction is given to ten significant digits, as −51268.60776.
        QTest::newRow("lunga")           << "-66683850802029533/1300676061168" << "-51268.60776" << false << true;
        QTest::newRow("lunga minuscola") << "1/30000000000000" << "3.333333333E-14" << false << true;
        QTest::newRow("lunga grande")    << "100000000000000000001/3" << "3.333333333E+19" << false << true;
        QTest::newRow("intero lungo")    << "1300676061168" << "1300676061168" << true << true;
        // clang-format on
    }
    void approssima() {
        QFETCH(QString, frazione);
        QFETCH(QString, testo);
        QFETCH(bool, esatta);
        QFETCH(bool, lunga);
        // The fraction text such as "9/2" goes straight into the mpq_class string constructor.
        const auto s = Esatto::Approssima(mpq_class(frazione.toStdString()));
        QCOMPARE(Q(s.Testo), testo);
        QCOMPARE(s.Esatta, esatta);
        QCOMPARE(s.Lunga, lunga);
    }
};

// Runs the test class without a GUI.
QTEST_GUILESS_MAIN(ProvaComeInteso)
#include "tst_come_inteso.moc"
