// SPDX-License-Identifier: MIT
// Number texts: what is read from a cell, what is shown, how it rounds.
#include "core/modulo.h"
#include "core/numero.h"
#include "locale_in_uso.h"

#include <cmath>
#include <limits>

// Tests the reading of cell text into numbers (TestoInNumero), the display of numbers
// (NumeroInTesto), rounding to four decimals in place (Modulo::Arrotonda), and the range that
// rounding accepts (Modulo::Arrotondabile).
class ProvaNumero : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UsaLocaleDellAmbiente(); }

    // The rows fix the reading rules. Spaces, tabs and newlines are skipped anywhere, even after a
    // sign or inside an exponent. Reading stops at the first other character and keeps what was
    // read so far. A text with no digit gives 0.
    void testoInNumero_data() {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<double>("atteso");
        const double inf = std::numeric_limits<double>::infinity();
        // clang-format off
        QTest::newRow("vuoto")                               << QByteArray("")                                 << 0.0;
        QTest::newRow("spazi attorno")                       << QByteArray(" 12 ")                             << 12.0;
        QTest::newRow("spazi in mezzo")                      << QByteArray("1 2")                              << 12.0;
        QTest::newRow("tabulazione e a capo")                << QByteArray("\t4\n2")                           << 42.0;
        QTest::newRow("spazi nell'esponente")                << QByteArray("1 e 3")                            << 1000.0;
        QTest::newRow("spazio dopo il segno")                << QByteArray("- 5")                              << -5.0;
        QTest::newRow("lettere in coda")                     << QByteArray("-3.5x")                            << -3.5;
        QTest::newRow("lettere")                             << QByteArray("abc")                              << 0.0;
        QTest::newRow("esponente")                           << QByteArray("1e3")                              << 1000.0;
        QTest::newRow("esponente maiuscolo, negativo")       << QByteArray("25E-2")                            << 0.25;
        // The comma ends the number whatever locale initTestCase set, so "2,5" reads as 2.
        QTest::newRow("la virgola non e' un punto decimale") << QByteArray("2,5")                              << 2.0;
        QTest::newRow("barra")                               << QByteArray("1/2")                              << 1.0;
        // Unlike tab and newline, a carriage return is not skipped, so the 7 after it is never
        // read.
        QTest::newRow("il ritorno a capo ferma")             << QByteArray("5\r7")                             << 5.0;
        QTest::newRow("punto da solo")                       << QByteArray(".")                                << 0.0;
        QTest::newRow("segno da solo")                       << QByteArray("-")                                << 0.0;
        // A second sign is not a number start, so the whole text reads as 0 rather than -5.
        QTest::newRow("segno doppio")                        << QByteArray("--5")                              << 0.0;
        QTest::newRow("punto in testa")                      << QByteArray(".5")                               << 0.5;
        QTest::newRow("punto in coda")                       << QByteArray("5.")                               << 5.0;
        QTest::newRow("segno piu'")                          << QByteArray("+7")                               << 7.0;
        // An 'e' with no digits after it, with or without a sign, is ignored and the mantissa
        // stands alone.
        QTest::newRow("esponente senza cifre")               << QByteArray("1e")                               << 1.0;
        QTest::newRow("segno dell'esponente senza cifre")    << QByteArray("1e+")                              << 1.0;
        QTest::newRow("il secondo punto ferma")              << QByteArray("1.2.3")                            << 1.2;
        // Leading zeros add no value, however many there are.
        QTest::newRow("zeri in testa")                       << QByteArray("000000000000000000000000123")      << 123.0;
        // The 15- and 16-digit rows must equal the compiler's own reading of the same literal, bit
        // for bit.
        QTest::newRow("15 cifre")                            << QByteArray("-98765.4321098765")                << -98765.4321098765;
        QTest::newRow("16 cifre")                            << QByteArray("98765.43210987654")                << 98765.43210987654;
        QTest::newRow("16 cifre intere")                     << QByteArray("1234567890123456")                 << 1234567890123456.0;
        QTest::newRow("segno e punto in testa")              << QByteArray("-.5")                              << -0.5;
        // Digits far past double precision must still round to the nearest double, here the same
        // value as 1.0 / 3.0.
        QTest::newRow("frazione lunga")                      << QByteArray("0.333333333333333333333333333333") << 1.0 / 3.0;
        // Overflow saturates to an infinity of the right sign. A huge exponent does not wrap
        // around, and a value below the smallest double reads as 0.
        QTest::newRow("oltre il limite")                     << QByteArray("1e400")                            << inf;
        QTest::newRow("oltre il limite, negativo")           << QByteArray("-1e400")                           << -inf;
        QTest::newRow("esponente enorme")                    << QByteArray("1e999999999999999999999")          << inf;
        QTest::newRow("sotto il minimo")                     << QByteArray("1e-400")                           << 0.0;
        // A zero mantissa stays 0 even with an exponent far beyond the double range.
        QTest::newRow("zero con esponente enorme")           << QByteArray("0e999999")                         << 0.0;
        // The largest finite double reads exactly, while 1.8e308 is already past it and gives
        // infinity.
        QTest::newRow("il double piu' grande")               << QByteArray("1.7976931348623157e308")           << std::numeric_limits<double>::max();
        QTest::newRow("appena sopra il piu' grande")         << QByteArray("1.8e308")                          << inf;
        // clang-format on
    }
    void testoInNumero() {
        QFETCH(QByteArray, testo);
        QFETCH(double, atteso);
        QCOMPARE(TestoInNumero(testo.toStdString()), atteso);
    }

    void zeroNegativoLetto() {
        // A digit makes a negative zero, and its sign bit must survive the reading.
        QVERIFY(std::signbit(TestoInNumero("-0")));
        QVERIFY(std::signbit(TestoInNumero("-0.0")));
        // Without a digit there is no number, so no sign either.
        for (const char* t : {"-", "-.", "- ", "-x"})
            QVERIFY2(!std::signbit(TestoInNumero(t)), t);
    }

    // The rows fix the display rules. A non-negative value gets a leading space where a negative
    // gets '-', and a zero before the point is dropped. At most 15 significant digits are shown,
    // and an exponent form with a sign and at least two digits is used from 1E+15 up and below
    // .0001.
    void numeroInTesto_data() {
        QTest::addColumn<double>("numero");
        QTest::addColumn<QString>("atteso");
        // clang-format off
        QTest::newRow("zero")                            << 0.0                                << " 0";
        // Negative zero is shown like zero, with a space and no minus sign.
        QTest::newRow("zero negativo")                   << -0.0                               << " 0";
        QTest::newRow("intero piccolo")                  << 2.0                                << " 2";
        QTest::newRow("intero negativo")                 << -3.0                               << "-3";
        QTest::newRow("dieci")                           << 10.0                               << " 10";
        QTest::newRow("mezzo")                           << -0.5                               << "-.5";
        QTest::newRow("un terzo")                        << 1.0 / 3.0                          << " .333333333333333";
        QTest::newRow("due terzi, arrotondati")          << 2.0 / 3.0                          << " .666666666666667";
        // 0.0001 * 12345 and 0.1 + 0.2 are not exact in base 2, but cutting to 15 significant
        // digits hides the error.
        QTest::newRow("rumore della base 2")             << 0.0001 * 12345                     << " 1.2345";
        QTest::newRow("rumore in una somma")             << 0.1 + 0.2                          << " .3";
        QTest::newRow("il piu' piccolo senza esponente") << 0.0001                             << " .0001";
        QTest::newRow("misto")                           << -123456.789                        << "-123456.789";
        QTest::newRow("il piu' grande senza esponente")  << 999999999999999.0                  << " 999999999999999";
        // 999999999999999.9 rounds at the fifteenth digit to 1000000000000000, which crosses into
        // exponent form.
        QTest::newRow("arrotondato a 1E15")              << 999999999999999.9                  << " 1E+15";
        QTest::newRow("1E15")                            << 1e15                               << " 1E+15";
        QTest::newRow("grande con cifre")                << -1.5e20                            << "-1.5E+20";
        QTest::newRow("sotto la notazione semplice")     << 0.00001                            << " 1E-05";
        QTest::newRow("minuscolo")                       << 1.25e-300                          << " 1.25E-300";
        QTest::newRow("il double piu' grande")           << std::numeric_limits<double>::max() << " 1.79769313486232E+308";
        // clang-format on
    }
    void numeroInTesto() {
        QFETCH(double, numero);
        QFETCH(QString, atteso);
        QCOMPARE(Q(NumeroInTesto(numero)), atteso);
    }

    // Only checks that infinities and NaN never show as "inf" or "nan" text; the text they do get
    // is not fixed here.
    void numeroInTestoNonFinito() {
        for (double x :
             {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
              std::numeric_limits<double>::quiet_NaN()}) {
            const QString t = Q(NumeroInTesto(x)).toLower();
            QVERIFY2(!t.contains("inf") && !t.contains("nan"), qPrintable(t));
        }
    }

    // Arrotonda rounds to the nearest multiple of 0.0001 with halves going away from zero, writes
    // the result back into its argument and returns its text. Each expected value is written as
    // 0.0001 times a whole number, so it is compared bit for bit.
    void arrotonda_data() {
        QTest::addColumn<double>("numero");
        QTest::addColumn<double>("valore");
        QTest::addColumn<QString>("testo");
        // The last two: far from zero the quotient by the step misses its whole
        // number by a unit, and a second rounding used to move the last digit.
        // clang-format off
        QTest::newRow("due terzi")                             << 2.0 / 3.0           << 0.0001 * 6667                << " .6667";
        QTest::newRow("negativo")                              << -1.23456            << 0.0001 * -12346              << "-1.2346";
        QTest::newRow("sotto il mezzo passo")                  << 0.00004             << 0.0                          << " 0";
        QTest::newRow("mezzo passo lontano da zero")           << 0.00005             << 0.0001                       << " .0001";
        QTest::newRow("mezzo passo negativo")                  << -0.00005            << -0.0001                      << "-.0001";
        QTest::newRow("appena sotto il mezzo passo")           << 0.0000499           << 0.0                          << " 0";
        QTest::newRow("intero")                                << 7.0                 << 7.0                          << " 7";
        // 2.00005 is expected to give 2, not 2.0001.
        QTest::newRow("la divisione prima della somma")        << 2.00005             << 2.0                          << " 2";
        QTest::newRow("piccolo negativo diventa zero")         << -0.00003            << 0.0                          << " 0";
        QTest::newRow("grande")                                << 123456789.123456    << 0.0001 * 1234567891235.0     << " 123456789.1235";
        // The stored value keeps its fourth decimal (…0807.9274), but the text is cut to 15
        // significant digits and so shows only .927.
        QTest::newRow("grande, arrotondato di nuovo")          << 643845800807.92737  << 0.0001 * 6438458008079274.0  << " 643845800807.927";
        QTest::newRow("grande negativo, arrotondato di nuovo") << -680376502894.82837 << 0.0001 * -6803765028948284.0 << "-680376502894.828";
        // clang-format on
    }
    void arrotonda() {
        QFETCH(double, numero);
        QFETCH(double, valore);
        QFETCH(QString, testo);
        double x = numero;
        // The returned text is checked first, then the value written back into x.
        QCOMPARE(Q(Modulo::Arrotonda(x)), testo);
        QCOMPARE(x, valore);
        // Rounding what is already rounded changes nothing.
        const double once = x;
        QCOMPARE(Q(Modulo::Arrotonda(x)), testo);
        QCOMPARE(x, once);
    }

    // Arrotondabile accepts a value only while dividing it by 0.0001 stays finite. Since the
    // largest double times 0.0001 is about 1.8e304, 1e304 passes and 1e305 does not.
    void arrotondabile() {
        QVERIFY(Modulo::Arrotondabile(1e304));
        QVERIFY(!Modulo::Arrotondabile(1e305));
        QVERIFY(!Modulo::Arrotondabile(std::numeric_limits<double>::infinity()));
        QVERIFY(!Modulo::Arrotondabile(std::numeric_limits<double>::quiet_NaN()));
        // Exactly the values whose division by the step stays finite.
        volatile double passo = 0.0001; // divided at run time, as Arrotonda does
        // The search starts at the largest double times the step and moves up one representable
        // value at a time while the quotient stays finite. This gives the largest accepted
        // magnitude.
        double confine = std::numeric_limits<double>::max() * passo;
        while (std::isfinite(std::nextafter(confine, INFINITY) / passo))
            confine = std::nextafter(confine, INFINITY);
        // The boundary must be accepted with either sign, and the next double beyond it rejected
        // with either sign, so the test pins the exact edge rather than a nearby one.
        for (const double x : {confine, -confine})
            QVERIFY(Modulo::Arrotondabile(x) && std::isfinite(x / passo));
        for (const double x :
             {std::nextafter(confine, INFINITY), -std::nextafter(confine, INFINITY)})
            QVERIFY(!Modulo::Arrotondabile(x) && !std::isfinite(x / passo));
    }
};

QTEST_APPLESS_MAIN(ProvaNumero)
#include "tst_numero.moc"
