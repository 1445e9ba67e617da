// SPDX-License-Identifier: MIT
// Reading cells with a parameter: single texts, whole tables, values.
#include "locale_in_uso.h"

#include "parametro/lettura_parametro.h"

#include <string>

using namespace Parametro;

namespace {

// "1 -1/2" is 1 - k/2: coefficients from degree 0 up, "" for zero.
Polinomio P(const QString& coefficienti) {
    // Each space-separated word is parsed by mpq_class in base 10, so "1/2" is accepted.
    // canonicalize is needed because "6/4" stays unreduced otherwise and would print differently
    // from the reader's 3/2. An empty text gives no coefficients, the zero polynomial.
    Polinomio p;
    for (const QString& c : coefficienti.split(' ', Qt::SkipEmptyParts))
        p.Coefficienti.emplace_back(c.toStdString());
    for (mpq_class& c : p.Coefficienti)
        c.canonicalize();
    return p;
}

// Comparing these strings also checks that the reader leaves no trailing zero coefficients. For
// example, "k-k" must give "".
QString Testo(const Polinomio& p) {
    QStringList c;
    for (const mpq_class& x : p.Coefficienti)
        c << QString::fromStdString(x.get_str());
    return c.join(' ');
}

// Marks rows expected to read, in the column that otherwise holds a Difetto as int.
constexpr int Letto = -1;

} // namespace

// Lets Modulo::Celle serve as a QTest data column.
Q_DECLARE_METATYPE(Modulo::Celle)

class ProvaLetturaParametro : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UsaLocaleDellAmbiente(); }

    // The lettera column holds a null QChar when no letter is expected. For DueLettere it holds
    // the second letter met.
    void cella_data() {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<QString>("atteso"); // coefficients, when read
        QTest::addColumn<int>("difetto");    // Letto, or the Difetto
        QTest::addColumn<QChar>("lettera");  // the letter read, or DueLettere's other one
        const int ill = static_cast<int>(Difetto::Illeggibile);
        // clang-format off
        QTest::newRow("k")                << QByteArray("k")            << "0 1"        << Letto << QChar('k');
        QTest::newRow("2k")               << QByteArray("2k")           << "0 2"        << Letto << QChar('k');
        QTest::newRow("-k+1")             << QByteArray("-k+1")         << "1 -1"       << Letto << QChar('k');
        QTest::newRow("k-1")              << QByteArray("k-1")          << "-1 1"       << Letto << QChar('k');
        QTest::newRow("3(k-1)")           << QByteArray("3(k-1)")       << "-3 3"       << Letto << QChar('k');
        QTest::newRow("k^2-1")            << QByteArray("k^2-1")        << "-1 0 1"     << Letto << QChar('k');
        QTest::newRow("k²")               << QByteArray("k²")           << "0 0 1"      << Letto << QChar('k');
        QTest::newRow("k³")               << QByteArray("k³")           << "0 0 0 1"    << Letto << QChar('k');
        QTest::newRow("k⁹")               << QByteArray("k⁹")           << "0 0 0 0 0 0 0 0 0 1" << Letto << QChar('k');
        QTest::newRow("(k+1)/2")          << QByteArray("(k+1)/2")      << "1/2 1/2"    << Letto << QChar('k');
        QTest::newRow("k/2")              << QByteArray("k/2")          << "0 1/2"      << Letto << QChar('k');
        // Division binds to the number before the implicit product, so 1/2k is k/2 and not 1/(2k).
        QTest::newRow("1/2k")             << QByteArray("1/2k")         << "0 1/2"      << Letto << QChar('k');
        QTest::newRow("1/2(k+1)")         << QByteArray("1/2(k+1)")     << "1/2 1/2"    << Letto << QChar('k');
        // A decimal comma is read like a point, as in "2,5" below.
        QTest::newRow("0,5k")             << QByteArray("0,5k")         << "0 1/2"      << Letto << QChar('k');
        QTest::newRow("1.5")              << QByteArray("1.5")          << "3/2"        << Letto << QChar();
        QTest::newRow("2·k")              << QByteArray("2·k")          << "0 2"        << Letto << QChar('k');
        QTest::newRow("2*k")              << QByteArray("2*k")          << "0 2"        << Letto << QChar('k');
        QTest::newRow("k(k+1)")           << QByteArray("k(k+1)")       << "0 1 1"      << Letto << QChar('k');
        QTest::newRow("(k-1)(k+2)")       << QByteArray("(k-1)(k+2)")   << "-2 1 1"     << Letto << QChar('k');
        QTest::newRow("spazi ovunque")    << QByteArray(" - 2 k ^ 2 +\t3 ") << "3 0 -2" << Letto << QChar('k');
        QTest::newRow("più unario")       << QByteArray("+k")           << "0 1"        << Letto << QChar('k');
        QTest::newRow("meno tipografico") << QByteArray("−k")           << "0 -1"       << Letto << QChar('k');
        QTest::newRow("lettera A")        << QByteArray("A+1")          << "1 1"        << Letto << QChar('A');
        QTest::newRow("2,5")              << QByteArray("2,5")          << "5/2"        << Letto << QChar();
        QTest::newRow("1/3")              << QByteArray("1/3")          << "1/3"        << Letto << QChar();
        QTest::newRow("vuoto")            << QByteArray("")             << ""           << Letto << QChar();
        QTest::newRow("solo spazi")       << QByteArray("  ")           << ""           << Letto << QChar();
        // A number may carry an exponent: 1e3 is 1000, and the letter after it is the parameter.
        QTest::newRow("esponente")        << QByteArray("1e3k")         << "0 1000"     << Letto << QChar('k');
        QTest::newRow("k-k")              << QByteArray("k-k")          << ""           << Letto << QChar('k');
        QTest::newRow("numero grande")    << QByteArray("123456789012345678901234567890k")
                                          << "0 123456789012345678901234567890" << Letto << QChar('k');
        QTest::newRow("6/4k")             << QByteArray("6/4k")         << "0 3/2"      << Letto << QChar('k');
        // Adjacent factors multiply, so kk is k².
        QTest::newRow("kk")               << QByteArray("kk")           << "0 0 1"      << Letto << QChar('k');
        QTest::newRow("(k^3)^3")          << QByteArray("(k^3)^3")      << "0 0 0 0 0 0 0 0 0 1" << Letto << QChar('k');
        // With two letters the reading fails, and the second letter found is reported.
        QTest::newRow("k+h")              << QByteArray("k+h")          << "" << static_cast<int>(Difetto::DueLettere) << QChar('h');
        QTest::newRow("k^")               << QByteArray("k^")           << "" << static_cast<int>(Difetto::PotenzaVuota) << QChar();
        QTest::newRow("k^ + 1")           << QByteArray("k^ + 1")       << "" << static_cast<int>(Difetto::PotenzaVuota) << QChar();
        QTest::newRow("k/0")              << QByteArray("k/0")          << "" << static_cast<int>(Difetto::DivisionePerZero) << QChar();
        // The denominator reduces to zero, which gives DivisionePerZero rather than
        // LetteraAlDenominatore.
        QTest::newRow("1/(k-k)")          << QByteArray("1/(k-k)")      << "" << static_cast<int>(Difetto::DivisionePerZero) << QChar();
        QTest::newRow("1/k")              << QByteArray("1/k")          << "" << static_cast<int>(Difetto::LetteraAlDenominatore) << QChar();
        QTest::newRow("2/(k+1)")          << QByteArray("2/(k+1)")      << "" << static_cast<int>(Difetto::LetteraAlDenominatore) << QChar();
        // A degree of 9 is the most that reads, whether it comes from ^, nested powers or
        // products.
        QTest::newRow("k^10")             << QByteArray("k^10")         << "" << static_cast<int>(Difetto::GradoOltreNove) << QChar();
        QTest::newRow("(k^5)^2")          << QByteArray("(k^5)^2")      << "" << static_cast<int>(Difetto::GradoOltreNove) << QChar();
        QTest::newRow("k^5·k^5")          << QByteArray("k^5·k^5")      << "" << static_cast<int>(Difetto::GradoOltreNove) << QChar();
        // A huge exponent is still reported as a degree above nine.
        QTest::newRow("k^99999999999999") << QByteArray("k^99999999999999") << "" << static_cast<int>(Difetto::GradoOltreNove) << QChar();
        QTest::newRow("k+")               << QByteArray("k+")           << "" << ill << QChar();
        QTest::newRow("2k)")              << QByteArray("2k)")          << "" << ill << QChar();
        QTest::newRow("(k")               << QByteArray("(k")           << "" << ill << QChar();
        QTest::newRow("k.5")              << QByteArray("k.5")          << "" << ill << QChar();
        QTest::newRow("k2")               << QByteArray("k2")           << "" << ill << QChar();
        QTest::newRow("k^-1")             << QByteArray("k^-1")         << "" << ill << QChar();
        QTest::newRow("k^1.5")            << QByteArray("k^1.5")        << "" << ill << QChar();
        QTest::newRow("k^2^2")            << QByteArray("k^2^2")        << "" << ill << QChar();
        QTest::newRow("--k")              << QByteArray("--k")          << "" << ill << QChar();
        QTest::newRow("e")                << QByteArray("e")            << "" << ill << QChar();
        QTest::newRow("1,5,3")            << QByteArray("1,5,3")        << "" << ill << QChar();
        QTest::newRow("à")                << QByteArray("à")            << "" << ill << QChar();
        // Large constant powers and their nestings and products are expected to come back
        // unreadable.
        QTest::newRow("2^1000")           << QByteArray("2^1000")       << "" << ill << QChar();
        QTest::newRow("potenze annidate") << QByteArray("((9e400^64)^64)^64") << "" << ill << QChar();
        QTest::newRow("prodotto enorme")  << QByteArray("(9^64)^64·").repeated(5) + "(9^64)^64" << "" << ill << QChar();
        // Up to 200 nested parentheses read, and 201 do not. A million unclosed ones must also end
        // as unreadable.
        QTest::newRow("200 parentesi")    << QByteArray(200, '(') + "k" + QByteArray(200, ')') << "0 1" << Letto << QChar('k');
        QTest::newRow("201 parentesi")    << QByteArray(201, '(') + "k" + QByteArray(201, ')') << "" << ill << QChar();
        QTest::newRow("parentesi incollate") << QByteArray(1000000, '(') << "" << ill << QChar();
        // clang-format on
    }
    // The string_view carries an explicit size, so the exact bytes are read, including the UTF-8
    // of "k²" and the typographic minus.
    void cella() {
        QFETCH(QByteArray, testo);
        QFETCH(QString, atteso);
        QFETCH(int, difetto);
        QFETCH(QChar, lettera);
        const auto letta =
            LeggiCella(std::string_view(testo.constData(), static_cast<std::size_t>(testo.size())));
        if (difetto == Letto) {
            QVERIFY(std::holds_alternative<CellaLetta>(letta));
            const CellaLetta& c = std::get<CellaLetta>(letta);
            QCOMPARE(Testo(c.Valore), Testo(P(atteso)));
            QCOMPARE(QChar(c.Lettera), lettera);
        } else {
            QVERIFY(std::holds_alternative<ErroreCella>(letta));
            const ErroreCella& e = std::get<ErroreCella>(letta);
            QCOMPARE(static_cast<int>(e.Motivo), difetto);
            QCOMPARE(QChar(e.Altra), lettera);
        }
    }

    void letteraIn() {
        // The e of a number's exponent is not taken as the letter, and '\0' means no letter. With
        // several letters, the first is returned.
        QCOMPARE(LetteraIn("2e3"), '\0');
        QCOMPARE(LetteraIn("1E-2 + 3k"), 'k');
        QCOMPARE(LetteraIn(" 5 "), '\0');
        QCOMPARE(LetteraIn("a+b"), 'a');
    }

    // Only whether an optional comes back is checked, not which alternative it holds. The first
    // table yields one, and the table whose last cell is "é" yields none.
    void sistemaSenzaLettere() {
        QVERIFY(LeggiSistemaParametrico(Modulo::Celle{{"1", "2,5", "3"}, {"1e3", "", "x7"}}));
        QVERIFY(!LeggiSistemaParametrico(Modulo::Celle{{"1", "2,5", "3"}, {"1e3", "", "é"}}));
    }

    // Three columns make two unknowns, with the last column as b.
    void sistema() {
        const auto letto =
            LeggiSistemaParametrico(Modulo::Celle{{"1", "k", "2"}, {"k-1", "1/2", "k²"}});
        QVERIFY(letto && std::holds_alternative<SistemaParametrico>(*letto));
        const auto& s = std::get<SistemaParametrico>(*letto);
        QCOMPARE(s.Lettera, 'k');
        QCOMPARE(s.M, 2);
        QCOMPARE(s.N, 2);
        QCOMPARE(Testo(s.Righe[0][1]), QString("0 1"));
        QCOMPARE(Testo(s.Righe[1][2]), QString("0 0 1"));

        // At k = 3 the second row evaluates to k - 1 = 2, 1/2 and k² = 9.
        const auto valori = Valuta(s, mpq_class(3));
        QCOMPARE(valori.size(), std::size_t(2));
        QCOMPARE(valori[1][0], mpq_class(2));
        QCOMPARE(valori[1][1], mpq_class(1, 2));
        QCOMPARE(valori[1][2], mpq_class(9));
    }

    // Positions count from 1, and the first fault is the one reported.
    void erroriDelSistema_data() {
        QTest::addColumn<Modulo::Celle>("celle");
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("colonna");
        QTest::addColumn<int>("difetto");
        QTest::addColumn<QChar>("altra");
        // clang-format off
        QTest::newRow("due lettere tra celle") << Modulo::Celle{{"h", "1", "k"}, {"1", "k", "2"}}
                                               << 1 << 3 << static_cast<int>(Difetto::DueLettere) << QChar('k');
        // The rows are read in order, so row 1's "k^" wins over row 2's "1/0".
        QTest::newRow("prima per righe")       << Modulo::Celle{{"1", "k^", "2"}, {"1/0", "k", "2"}}
                                               << 1 << 2 << static_cast<int>(Difetto::PotenzaVuota) << QChar();
        // Row 1's b column is read before row 2, so 1/k is reported rather than "k+".
        QTest::newRow("b dopo la riga")        << Modulo::Celle{{"k", "1", "1/k"}, {"k+", "k", "2"}}
                                               << 1 << 3 << static_cast<int>(Difetto::LetteraAlDenominatore) << QChar();
        QTest::newRow("due lettere in cella")  << Modulo::Celle{{"k", "k+a", "1"}, {"1", "k", "2"}}
                                               << 1 << 2 << static_cast<int>(Difetto::DueLettere) << QChar('a');
        QTest::newRow("illeggibile senza lettera") << Modulo::Celle{{"k", "2..", "1"}, {"1", "k", "2"}}
                                               << 1 << 2 << static_cast<int>(Difetto::Illeggibile) << QChar();
        // clang-format on
    }
    // Compares the reported row, column, reason and other letter with the table.
    void erroriDelSistema() {
        QFETCH(Modulo::Celle, celle);
        QFETCH(int, riga);
        QFETCH(int, colonna);
        QFETCH(int, difetto);
        QFETCH(QChar, altra);
        const auto letto = LeggiSistemaParametrico(celle);
        QVERIFY(letto && std::holds_alternative<ErroreSistema>(*letto));
        const auto& e = std::get<ErroreSistema>(*letto);
        QCOMPARE(e.Riga, riga);
        QCOMPARE(e.Colonna, colonna);
        QCOMPARE(static_cast<int>(e.Errore.Motivo), difetto);
        QCOMPARE(QChar(e.Errore.Altra), altra);
    }
};

// Runs the slots without a GUI application. The moc include that follows is needed because a
// Q_OBJECT class sits in this .cpp.
QTEST_GUILESS_MAIN(ProvaLetturaParametro)
#include "tst_lettura_parametro.moc"
