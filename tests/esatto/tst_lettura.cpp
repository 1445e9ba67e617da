// SPDX-License-Identifier: MIT
// The exact reading of a cell's text, against TestoInNumero.
#include "locale_in_uso.h"

#include "core/numero.h"
#include "esatto/esatto.h"

#include <cmath>
#include <string>

using Esatto::ParteIgnorata;
using Esatto::TestoFrazione;
using Esatto::Valore;

namespace {

// The exact rational of a finite double: its bits, scaled by a power of two.
mpq_class Razionale(double x) {
    // mpq_set_d gives the exact binary value of the double. Callers pass only finite doubles.
    mpq_class q;
    mpq_set_d(q.get_mpq_t(), x);
    return q;
}

// Copies by length rather than stopping at a null byte.
std::string Testo(const QByteArray& b) {
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

} // namespace

class ProvaLettura : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UsaLocaleDellAmbiente(); }

    // ParteIgnorata returns the tail of a text that the reading leaves unread.
    void parteIgnorata_data() {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<QByteArray>("ignorato");
        // clang-format off
        QTest::newRow("virgola")                      << QByteArray("2,5")       << QByteArray(",5");
        QTest::newRow("lettere dopo")                 << QByteArray("3abc")      << QByteArray("abc");
        QTest::newRow("solo lettere")                 << QByteArray("abc")       << QByteArray("abc");
        // Surrounding blanks are skipped and never reported as ignored.
        QTest::newRow("spazi attorno")                << QByteArray(" 4 ")       << QByteArray("");
        QTest::newRow("vuoto")                        << QByteArray("")          << QByteArray("");
        QTest::newRow("solo spazi")                   << QByteArray(" \t\n ")    << QByteArray("");
        // Blanks inside the number are read too, so "1 2" leaves nothing over (compare "1 2.5" →
        // 25/2 below).
        QTest::newRow("spazi interni letti")          << QByteArray("1 2")       << QByteArray("");
        QTest::newRow("spazi attorno all'esponente")  << QByteArray("1 e - 3 ")  << QByteArray("");
        // A sign or point with no digits is not a number, so the whole text counts as ignored.
        QTest::newRow("meno da solo")                 << QByteArray("-")         << QByteArray("-");
        QTest::newRow("più da solo")                  << QByteArray("+")         << QByteArray("+");
        QTest::newRow("punto da solo")                << QByteArray(".")         << QByteArray(".");
        QTest::newRow("segno e lettere")              << QByteArray("-abc")      << QByteArray("-abc");
        // A carriage return in front stops the reading at once. At the end it is dropped, and in
        // the middle it begins the ignored tail.
        QTest::newRow("ritorno carrello all'inizio")  << QByteArray("\r5")       << QByteArray("\r5");
        QTest::newRow("ritorno carrello alla fine")   << QByteArray("5\r")       << QByteArray("");
        QTest::newRow("ritorno carrello in mezzo")    << QByteArray("5\r7")      << QByteArray("\r7");
        QTest::newRow("fine riga")                    << QByteArray("5\r\n")     << QByteArray("");
        QTest::newRow("punto finale letto")           << QByteArray("5.")        << QByteArray("");
        // The second point begins the ignored part.
        QTest::newRow("secondo punto")                << QByteArray("1.2.3")     << QByteArray(".3");
        // An exponent with no digits is left unread, and the value keeps only the mantissa ("3e+"
        // → 3).
        QTest::newRow("lettera dell'esponente sola")  << QByteArray("1e")        << QByteArray("e");
        QTest::newRow("segno dell'esponente solo")    << QByteArray("1 e+ ")     << QByteArray("e+ ");
        QTest::newRow("spazio poi lettere")           << QByteArray("3 x")       << QByteArray("x");
        // The slash is not read here. Fractions belong to Inteso alone.
        QTest::newRow("barra")                        << QByteArray("1/2")       << QByteArray("/2");
        QTest::newRow("doppio segno")                 << QByteArray("--5")       << QByteArray("--5");
        // A value too small is still read whole and counts as 0.
        QTest::newRow("troppo piccolo, letto intero") << QByteArray("1e-999")    << QByteArray("");
        // clang-format on
    }
    void parteIgnorata() {
        QFETCH(QByteArray, testo);
        QFETCH(QByteArray, ignorato);
        const std::string t = Testo(testo);
        const std::string_view parte = ParteIgnorata(t);
        QCOMPARE(std::string(parte), Testo(ignorato));
        // Always a piece of the end of the text, so a caller may point at it.
        QVERIFY(std::string_view(t).ends_with(parte));
    }

    void valore_data() {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<QByteArray>("frazione");
        // clang-format off
        QTest::newRow("intero")                          << QByteArray("7")                    << QByteArray("7");
        QTest::newRow("decimale")                        << QByteArray("-2.50")                << QByteArray("-5/2");
        // The decimal text is taken exactly, 1/10, not the double nearest it.
        QTest::newRow("un decimo esatto, non il double") << QByteArray("0.1")                  << QByteArray("1/10");
        // The reading stops at the comma, so the value is 2.
        QTest::newRow("virgola: letto ciò che precede")  << QByteArray("2,5")                  << QByteArray("2");
        QTest::newRow("spazi interni")                   << QByteArray("1 2.5")                << QByteArray("25/2");
        QTest::newRow("spazio dopo il segno")            << QByteArray("- 0.000001")           << QByteArray("-1/1000000");
        QTest::newRow("esponente")                       << QByteArray("25E-2")                << QByteArray("1/4");
        QTest::newRow("esponente positivo")              << QByteArray("1.5e3")                << QByteArray("1500");
        QTest::newRow("esponente senza cifre")           << QByteArray("3e+")                  << QByteArray("3");
        QTest::newRow("lettere")                         << QByteArray("abc")                  << QByteArray("0");
        QTest::newRow("zero negativo")                   << QByteArray("-0.000")               << QByteArray("0");
        // A zero mantissa or an underflowing value gives exactly 0, even with exponents past any
        // integer range.
        QTest::newRow("zero, esponente enorme")          << QByteArray("0e999999999")          << QByteArray("0");
        QTest::newRow("troppo piccolo")                  << QByteArray("1e-999999999")         << QByteArray("0");
        // This is below the smallest subnormal, so it gives 0, while 5e-324 keeps its exact value
        // of 5/10³²⁴ = 1/(2·10³²³).
        QTest::newRow("sotto i subnormali")              << QByteArray("1e-330")               << QByteArray("0");
        QTest::newRow("esponente saturato")              << QByteArray("1e-99999999999999999") << QByteArray("0");
        // Twenty digits are kept exactly, beyond what a double can hold.
        QTest::newRow("venti cifre")                     << QByteArray("12345678901234567890") << QByteArray("12345678901234567890");
        // "12" sits twenty-two places after the point, so the value is 12/10²² = 3/(25·10²⁰).
        QTest::newRow("molti zeri iniziali")             << QByteArray("0000000000000000000000.0000000000000000000012")
                                                         << QByteArray("3/25" + QByteArray(20, '0'));
        // 10⁻⁴⁰⁰ times 10³⁹⁹ is 1/10, even though 399 zeros come before the digit.
        QTest::newRow("zeri iniziali, esponente che li compensa")
            << QByteArray("0." + QByteArray(399, '0') + "1e+399") << QByteArray("1/10");
        QTest::newRow("subnormale")                      << QByteArray("5e-324")
                                                         << QByteArray("1/2" + QByteArray(323, '0'));
        // clang-format on
    }
    void valore() {
        QFETCH(QByteArray, testo);
        QFETCH(QByteArray, frazione);
        const mpq_class x = Valore(Testo(testo));
        QCOMPARE(Q(TestoFrazione(x)), Q(Testo(frazione)));
    }

    // The double reading is the nearest double to the exact value: no other
    // double lies closer, whatever the length of the digits.
    void valoreVicinoAlDoppio_data() {
        QTest::addColumn<QByteArray>("testo");
        // clang-format off
        QTest::newRow("un terzo")                     << QByteArray("0.333333333333333333333333333333");
        QTest::newRow("quasi equidistante")           << QByteArray("9007199254740993.0000000000000000001");
        QTest::newRow("double più grande")            << QByteArray("1.7976931348623157e308");
        QTest::newRow("normale più piccolo")          << QByteArray("2.2250738585072014e-308");
        QTest::newRow("venti cifre, esponente alto")  << QByteArray("-1.2345678901234567891e+300");
        QTest::newRow("venti cifre, esponente basso") << QByteArray("9.8765432109876543219e-300");
        QTest::newRow("diecimila cifre")              << QByteArray("1." + QByteArray(10000, '3'));
        // clang-format on
    }
    void valoreVicinoAlDoppio() {
        QFETCH(QByteArray, testo);
        const std::string t = Testo(testo);
        // TestoInNumero is the double reading. Its exact distance to Valore must not exceed that
        // of either neighbouring double.
        const double d = TestoInNumero(t);
        const mpq_class x = Valore(t);
        // The check needs a finite, nonzero double, so that both neighbours exist on the number
        // line.
        QVERIFY(std::isfinite(d) && d != 0);
        const mpq_class distanza = abs(x - Razionale(d));
        // The neighbour past the largest double is infinite and is skipped.
        for (const double vicino : {std::nextafter(d, -INFINITY), std::nextafter(d, INFINITY)})
            if (std::isfinite(vicino)) QVERIFY(abs(x - Razionale(vicino)) >= distanza);
    }

    void testoFrazione_data() {
        QTest::addColumn<QByteArray>("numeratore");
        QTest::addColumn<QByteArray>("denominatore");
        QTest::addColumn<QByteArray>("testo");
        // clang-format off
        QTest::newRow("intero negativo") << QByteArray("-8")  << QByteArray("2")  << QByteArray("-4");
        QTest::newRow("nove mezzi")      << QByteArray("9")   << QByteArray("2")  << QByteArray("9/2");
        // A zero numerator prints as "0", whatever the denominator's sign.
        QTest::newRow("zero")            << QByteArray("0")   << QByteArray("-7") << QByteArray("0");
        QTest::newRow("segno sotto")     << QByteArray("1")   << QByteArray("-3") << QByteArray("-1/3");
        QTest::newRow("non ridotta")     << QByteArray("-6")  << QByteArray("4")  << QByteArray("-3/2");
        QTest::newRow("grande")          << QByteArray("12345678901234567890123") << QByteArray("10")
                                         << QByteArray("12345678901234567890123/10");
        // clang-format on
    }
    void testoFrazione() {
        QFETCH(QByteArray, numeratore);
        QFETCH(QByteArray, denominatore);
        QFETCH(QByteArray, testo);
        // Built unreduced on purpose: the text must reduce it all the same.
        mpq_class x;
        // set_str on the parts skips canonicalisation, so x stays unreduced and may have a
        // negative denominator.
        x.get_num().set_str(Testo(numeratore), 10);
        x.get_den().set_str(Testo(denominatore), 10);
        QCOMPARE(TestoFrazione(x), Testo(testo));
    }
};

// Runs the test class without a GUI.
QTEST_GUILESS_MAIN(ProvaLettura)
#include "tst_lettura.moc"
