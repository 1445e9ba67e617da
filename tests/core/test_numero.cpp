/*
 * Tests of the number texts the solve depends on: TestoInNumero reads a cell's text, NumeroInTesto
 * writes a double, and Modulo::Arrotonda with Modulo::Arrotondabile rounds to four decimals. The
 * reading rows fix how blanks, signs, exponents, stray characters and out-of-range values are
 * treated. The writing rows fix the blank before a non-negative number, the dropped leading zero,
 * the 15 significant digits and the switch to E notation. The environment's locale is in force
 * first, so every result is checked under the locale the program would run with.
 */
#include "core/modulo.h"
#include "core/numero.h"
#include "locale_in_uso.h"

#include <cmath>
#include <limits>

class TestNumero : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UsaLocaleDellAmbiente(); }

    // Blanks, tabs and line feeds are skipped wherever they stand, even after the sign or inside
    // the exponent. Reading stops at the first other character that cannot continue the number and
    // keeps what came before it: "-3.5x" is -3.5, "1.2.3" is 1.2, "2,5" is 2. A carriage return
    // stops the read rather than being skipped. Text with no digit gives 0.
    void testoInNumero_data() {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<double>("atteso");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("empty") << QByteArray("") << 0.0;
        QTest::newRow("outer blanks") << QByteArray(" 12 ") << 12.0;
        QTest::newRow("inner blanks") << QByteArray("1 2") << 12.0;
        QTest::newRow("tab and line feed") << QByteArray("\t4\n2") << 42.0;
        QTest::newRow("blanks inside exponent") << QByteArray("1 e 3") << 1000.0;
        QTest::newRow("blank after sign") << QByteArray("- 5") << -5.0;
        QTest::newRow("trailing letters") << QByteArray("-3.5x") << -3.5;
        QTest::newRow("letters") << QByteArray("abc") << 0.0;
        QTest::newRow("exponent") << QByteArray("1e3") << 1000.0;
        QTest::newRow("capital exponent, negative") << QByteArray("25E-2") << 0.25;
        QTest::newRow("comma is no decimal point") << QByteArray("2,5") << 2.0;
        QTest::newRow("slash") << QByteArray("1/2") << 1.0;
        QTest::newRow("carriage return stops") << QByteArray("5\r7") << 5.0;
        QTest::newRow("lone point") << QByteArray(".") << 0.0;
        QTest::newRow("lone sign") << QByteArray("-") << 0.0;
        QTest::newRow("double sign") << QByteArray("--5") << 0.0;
        QTest::newRow("leading point") << QByteArray(".5") << 0.5;
        QTest::newRow("trailing point") << QByteArray("5.") << 5.0;
        QTest::newRow("plus sign") << QByteArray("+7") << 7.0;
        // An "e" with no digits after it, even with a sign, leaves the mantissa as read.
        QTest::newRow("exponent without digits") << QByteArray("1e") << 1.0;
        QTest::newRow("exponent sign without digits") << QByteArray("1e+") << 1.0;
        QTest::newRow("second point stops") << QByteArray("1.2.3") << 1.2;
        // 24 leading zeros still read as 123.
        QTest::newRow("leading zeros") << QByteArray("000000000000000000000000123") << 123.0;
        // Fifteen and sixteen significant digits read to the same double as the literal, and a
        // 30-digit fraction reads as the double nearest 1/3.
        QTest::newRow("15 digits") << QByteArray("-98765.4321098765") << -98765.4321098765;
        QTest::newRow("16 digits") << QByteArray("98765.43210987654") << 98765.43210987654;
        QTest::newRow("long fraction")
            << QByteArray("0.333333333333333333333333333333") << 1.0 / 3.0;
        // Out-of-range reads saturate: too large gives a signed infinity, even for an exponent
        // wider than any integer type, too small gives 0, and a zero mantissa stays 0 however
        // large the exponent.
        QTest::newRow("overflow") << QByteArray("1e400") << inf;
        QTest::newRow("negative overflow") << QByteArray("-1e400") << -inf;
        QTest::newRow("huge exponent") << QByteArray("1e999999999999999999999") << inf;
        QTest::newRow("underflow") << QByteArray("1e-400") << 0.0;
        QTest::newRow("zero with huge exponent") << QByteArray("0e999999") << 0.0;
        // The largest double reads back as itself; 1.8e308 lies past it and reads as infinity.
        QTest::newRow("largest double")
            << QByteArray("1.7976931348623157e308") << std::numeric_limits<double>::max();
        QTest::newRow("just above the largest") << QByteArray("1.8e308") << inf;
    }
    void testoInNumero() {
        QFETCH(QByteArray, testo);
        QFETCH(double, atteso);
        QCOMPARE(TestoInNumero(testo.toStdString()), atteso);
    }

    // "-0" keeps its sign bit.
    void zeroNegativoLetto() {
        QVERIFY(std::signbit(TestoInNumero("-0")));
        QVERIFY(std::signbit(TestoInNumero("-0.0")));
        // Without a digit there is no number, so no sign either.
        for (const char* t : {"-", "-.", "- ", "-x"})
            QVERIFY2(!std::signbit(TestoInNumero(t)), t);
    }

    // A blank stands where a minus would, so " 2" and "-3" have one width; a zero of either sign
    // is " 0"; a zero integer part is dropped, as in "-.5"; 15 significant digits are kept, so 1/3
    // gives fifteen threes and 2/3 ends in 7. At that precision the base-2 error of 0.0001*12345
    // or 0.1+0.2 disappears.
    void numeroInTesto_data() {
        QTest::addColumn<double>("numero");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("negative zero") << -0.0 << " 0";
        QTest::newRow("small integer") << 2.0 << " 2";
        QTest::newRow("negative integer") << -3.0 << "-3";
        QTest::newRow("ten") << 10.0 << " 10";
        QTest::newRow("half") << -0.5 << "-.5";
        QTest::newRow("a third") << 1.0 / 3.0 << " .333333333333333";
        QTest::newRow("two thirds, rounded") << 2.0 / 3.0 << " .666666666666667";
        QTest::newRow("base-2 noise") << 0.0001 * 12345 << " 1.2345";
        QTest::newRow("noise in a sum") << 0.1 + 0.2 << " .3";
        QTest::newRow("smallest plain") << 0.0001 << " .0001";
        QTest::newRow("mixed") << -123456.789 << "-123456.789";
        // Plain digits go up to 999999999999999. From 1E+15 up, and below 0.0001, the text uses E
        // notation with a signed exponent of at least two digits, as in "1E-05".
        QTest::newRow("largest plain") << 999999999999999.0 << " 999999999999999";
        // 999999999999999.9 has 16 significant digits; cut to 15 it rounds up to 1E+15.
        QTest::newRow("rounds up to 1E15") << 999999999999999.9 << " 1E+15";
        QTest::newRow("1E15") << 1e15 << " 1E+15";
        QTest::newRow("large with digits") << -1.5e20 << "-1.5E+20";
        QTest::newRow("below plain") << 0.00001 << " 1E-05";
        QTest::newRow("tiny") << 1.25e-300 << " 1.25E-300";
        QTest::newRow("largest double")
            << std::numeric_limits<double>::max() << " 1.79769313486232E+308";
    }
    void numeroInTesto() {
        QFETCH(double, numero);
        QFETCH(QString, atteso);
        QCOMPARE(Q(NumeroInTesto(numero)), atteso);
    }

    // Infinities and NaN never come out as "inf" or "nan", in either case.
    void numeroInTestoNonFinito() {
        for (double x :
             {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
              std::numeric_limits<double>::quiet_NaN()}) {
            const QString t = Q(NumeroInTesto(x)).toLower();
            QVERIFY2(!t.contains("inf") && !t.contains("nan"), qPrintable(t));
        }
    }

    // Arrotonda rounds its argument in place to a multiple of 0.0001, with halves away from zero,
    // and returns the text of the result; valore is the expected double, written as the step times
    // a whole number.
    void arrotonda_data() {
        QTest::addColumn<double>("numero");
        QTest::addColumn<double>("valore");
        QTest::addColumn<QString>("testo");
        QTest::newRow("two thirds") << 2.0 / 3.0 << 0.0001 * 6667 << " .6667";
        QTest::newRow("negative") << -1.23456 << 0.0001 * -12346 << "-1.2346";
        QTest::newRow("below half step") << 0.00004 << 0.0 << " 0";
        QTest::newRow("half step away from zero") << 0.00005 << 0.0001 << " .0001";
        QTest::newRow("negative half step") << -0.00005 << -0.0001 << "-.0001";
        QTest::newRow("just below half step") << 0.0000499 << 0.0 << " 0";
        QTest::newRow("integer") << 7.0 << 7.0 << " 7";
        // 2.00005 is expected to round down to 2, unlike the half step 0.00005 above, which rounds
        // up.
        QTest::newRow("division before addition") << 2.00005 << 2.0 << " 2";
        QTest::newRow("small negative becomes zero") << -0.00003 << 0.0 << " 0";
        // Four decimals are kept: 123456789.123456 becomes 123456789.1235.
        QTest::newRow("large") << 123456789.123456 << 0.0001 * 1234567891235.0 << " 123456789.1235";
        // Far from zero the quotient by the step misses its whole number by a
        // unit, and a second rounding used to move the last digit.
        QTest::newRow("large, rounded again")
            << 643845800807.92737 << 0.0001 * 6438458008079274.0 << " 643845800807.927";
        QTest::newRow("large negative, rounded again")
            << -680376502894.82837 << 0.0001 * -6803765028948284.0 << "-680376502894.828";
    }
    // Arrotonda runs twice on the same variable; the second call must return the same text and
    // leave the value as the first call left it.
    void arrotonda() {
        QFETCH(double, numero);
        QFETCH(double, valore);
        QFETCH(QString, testo);
        double x = numero;
        QCOMPARE(Q(Modulo::Arrotonda(x)), testo);
        QCOMPARE(x, valore);
        // Rounding what is already rounded changes nothing.
        const double once = x;
        QCOMPARE(Q(Modulo::Arrotonda(x)), testo);
        QCOMPARE(x, once);
    }

    // Arrotondabile accepts a value just while its quotient by the step stays finite: 1e304 /
    // 0.0001 = 1e308 fits, while 1e305 would need 1e309.
    void arrotondabile() {
        QVERIFY(Modulo::Arrotondabile(1e304));
        QVERIFY(!Modulo::Arrotondabile(1e305));
        QVERIFY(!Modulo::Arrotondabile(std::numeric_limits<double>::infinity()));
        QVERIFY(!Modulo::Arrotondabile(std::numeric_limits<double>::quiet_NaN()));
        // Exactly the values whose division by the step stays finite.
        volatile double passo = 0.0001; // divided at run time, as Arrotonda does
        // The search starts at the largest double times the step and moves up one double at a time
        // while the next one still divides to a finite number; that last value and its negative
        // must be accepted, and the next double up refused.
        double confine = std::numeric_limits<double>::max() * passo;
        while (std::isfinite(std::nextafter(confine, INFINITY) / passo))
            confine = std::nextafter(confine, INFINITY);
        for (const double x : {confine, -confine})
            QVERIFY(Modulo::Arrotondabile(x) && std::isfinite(x / passo));
        for (const double x :
             {std::nextafter(confine, INFINITY), -std::nextafter(confine, INFINITY)})
            QVERIFY(!Modulo::Arrotondabile(x) && !std::isfinite(x / passo));
    }
};

// No application object is built: only Qt Core is used.
QTEST_APPLESS_MAIN(TestNumero)
#include "test_numero.moc"
