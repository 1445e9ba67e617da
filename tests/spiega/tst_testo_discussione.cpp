// SPDX-License-Identifier: MIT
// The words of a discussion with a parameter: polynomials, the cases, a value
// of the parameter and the cells that cannot be read.
#include "spiega/discussione/al_valore.h"
#include "spiega/discussione/scrivi_k.h"
#include "spiega/discussione/testo_discussione.h"
#include "spiega/notazione.h"
#include "spiega/pezzi_testo.h"

#include "parametro/discussione.h"
#include "parametro/lettura_parametro.h"

#include <QObject>
#include <QTest>

using namespace Parametro;

namespace {

// Coefficients are listed from the constant term up, and trailing zeros are dropped so the last
// entry is the leading one. P({}) and P({0}) both give the zero polynomial.
Polinomio P(std::vector<mpq_class> c) {
    while (!c.empty() && c.back() == 0)
        c.pop_back();
    return {c};
}

// A ratio of two polynomials in the parameter. The denominator defaults to 1.
FrazioneK F(std::vector<mpq_class> num, std::vector<mpq_class> den = {1}) {
    return {P(std::move(num)), P(std::move(den))};
}

// Expects the cells to read as a parametric system. std::get throws std::bad_variant_access if the
// result holds another alternative.
SistemaParametrico Leggi(const Modulo::Celle& celle) {
    return std::get<SistemaParametrico>(*LeggiSistemaParametrico(celle));
}

// The special value k = v: the polynomial k − v, its exact root v, and that same root as the only
// decimal approximation.
ValoreSpeciale In(int v) {
    return {P({-v, 1}), mpq_class(v), {double(v)}};
}

// One solution: constants of the parameter.
SoluzioneK Una(std::vector<FrazioneK> x) {
    // The third member holds, for each unknown, the coefficients of the free unknowns. This helper
    // always makes three empty lists, so it fits systems of three unknowns with no free ones.
    return {{}, std::move(x), std::vector<std::vector<FrazioneK>>(3)};
}

// x + y + kz = 2; x + y + 3z = k - 1; 2x + ky - z = 1: det(A) = (k - 2)(k - 3).
Discussione TreCasi() {
    // Expanding along the first row gives (−1 − 3k) − (−1 − 6) + k(k − 2) = k² − 5k + 6, which
    // factors as (k − 2)(k − 3).
    Discussione d;
    d.Sistema = Leggi({{"1", "1", "k", "2"}, {"1", "1", "3", "k-1"}, {"2", "k", "-1", "1"}});
    d.Determinante = Fattorizzazione{1, {{P({-2, 1}), 1}, {P({-3, 1}), 1}}};
    SoluzioneK generica = Una({F({0, 2, 1}, {-2, 1}), F({-4, -2}, {-2, 1}), F({-1})});
    // At k = 3, X(3) is free: X(1) = 5 − 10·X(3) and X(2) = −3 + 7·X(3). Row 1 checks as 5 − 10z −
    // 3 + 7z + 3z = 2.
    SoluzioneK tre{{3}, {F({5}), F({-3}), F({0})}, {{F({-10})}, {F({7})}, {F({1})}}};
    // Each case lists the special value (none means every other k), the rank of A, the rank of
    // A|b, the verdict and the solution, if any.
    d.Casi = {{std::nullopt, 3, 3, Modulo::Verdetto::Unica, generica},
              {In(2), 2, 3, Modulo::Verdetto::Nessuna, std::nullopt},
              {In(3), 2, 2, Modulo::Verdetto::Infinite, tre}};
    return d;
}

// x + ky = 1; kx + y = 1: det(A) = -(k - 1)(k + 1).
Discussione DueCasi() {
    // det = 1 − k². For every other k, X(1) = X(2) = 1/(k + 1). At k = 1 both rows read x + y = 1,
    // so X(2) is free. At k = −1 the rows become x − y = 1 and −x + y = 1, which contradict each
    // other.
    Discussione d;
    d.Sistema = Leggi({{"1", "k", "1"}, {"k", "1", "1"}});
    d.Determinante = Fattorizzazione{-1, {{P({-1, 1}), 1}, {P({1, 1}), 1}}};
    SoluzioneK uno{{2}, {F({1}), F({0})}, {{F({-1})}, {F({1})}}};
    d.Casi = {{std::nullopt, 2, 2, Modulo::Verdetto::Unica,
               SoluzioneK{{}, {F({1}, {1, 1}), F({1}, {1, 1})}, {{}, {}}}},
              {In(-1), 1, 2, Modulo::Verdetto::Nessuna, std::nullopt},
              {In(1), 1, 1, Modulo::Verdetto::Infinite, uno}};
    return d;
}

// x + y + z = 0; x + y + z = 1; x + y + z = k: no solution for any k.
Discussione MaiSoluzioni() {
    // Rows 1 and 2 already contradict each other, and the determinant is identically 0, with
    // constant 0 and no factors. So a single case covers every k, with ranks 1 and 2.
    Discussione d;
    d.Sistema = Leggi({{"1", "1", "1", "0"}, {"1", "1", "1", "1"}, {"1", "1", "1", "k"}});
    d.Determinante = Fattorizzazione{0, {}};
    d.Casi = {{std::nullopt, 1, 2, Modulo::Verdetto::Nessuna, std::nullopt}};
    return d;
}

} // namespace

// Lets a whole Discussione travel through a QTest data column.
Q_DECLARE_METATYPE(Discussione)

class ProvaTestoDiscussione : public QObject {
    Q_OBJECT
  private slots:
    // These texts are checked in Calcolo's notation; the class's has tests of its own.
    void initTestCase() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    void polinomi();
    void potenze();
    void valoriSpeciali();
    void sistema();
    void casi();
    void racconto();
    void alValore();
    void inCella();
    void errori();
    // The class's tests set its notation; every test after them reads Calcolo's.
    void cleanup() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    void classe_data();
    void classe();
    void classeIncognite_data();
    void classeIncognite();
    void classeApprossimazioni();
    void classeAlValore();
};

void ProvaTestoDiscussione::polinomi() {
    using ScriviK::Fattorizzato, ScriviK::Frazione, ScriviK::Polinomio;
    // The plain text writes exponents as superscripts, while LaTeX writes them as ^{}.
    QCOMPARE(Polinomio(P({-1, 0, 1}), 'k').Testo, "k² - 1");
    QCOMPARE(Polinomio(P({-1, 0, 1}), 'k').Latex, "k^{2} - 1");
    // A coefficient that is not an integer is put in parentheses before the letter.
    QCOMPARE(Polinomio(P({0, mpq_class(1, 2)}), 'k').Testo, "(1/2)k");
    QCOMPARE(Polinomio(P({mpq_class(-3, 4)}), 'k').Testo, "-3/4");
    QCOMPARE(Polinomio(P({}), 'k').Testo, "0");
    // A constant of −1 becomes a bare minus. Factors are parenthesised, a multiplicity above 1
    // becomes an exponent, and the factor k alone stays bare, as in 2k².
    QCOMPARE(Fattorizzato({-1, {{P({-2, 1}), 1}, {P({-3, 1}), 1}}}, 'k').Testo, "-(k - 2)(k - 3)");
    QCOMPARE(Fattorizzato({2, {{P({0, 1}), 2}, {P({1, 1}), 1}}}, 'k').Testo, "2k²(k + 1)");
    // The letter is an argument, so h works like k.
    QCOMPARE(Fattorizzato({mpq_class(1, 2), {{P({-1, 2}), 3}}}, 'h').Testo, "(1/2)(2h - 1)³");
    // A single factor with constant 1 is written without parentheses.
    QCOMPARE(Fattorizzato({1, {{P({-2, 1}), 1}}}, 'k').Testo, "k - 2");
    QCOMPARE(Frazione(F({0, 2, 1}, {-2, 1}), 'k').Testo, "(k² + 2k)/(k - 2)");
    QCOMPARE(Frazione(F({0, 2, 1}, {-2, 1}), 'k').Latex, "\\frac{k^{2} + 2k}{k - 2}");
    QCOMPARE(Frazione(F({-1}, {-2, 1}), 'k').Testo, "-1/(k - 2)");
    QCOMPARE(Frazione(F({1}, {0, 1}), 'k').Testo, "1/k");
    // Whole coefficients, as a student writes the ratio: not -(7/20)k/(k + 2/5).
    QCOMPARE(Frazione(F({0, mpq_class(-7, 20)}, {mpq_class(2, 5), 1}), 'k').Testo, "-7k/(20k + 8)");
    // Multiplying numerator and denominator by 20 turns ((9/20)k − 1/10)/(k + 2/5) into (9k −
    // 2)/(20k + 8).
    QCOMPARE(Frazione(F({mpq_class(-1, 10), mpq_class(9, 20)}, {mpq_class(2, 5), 1}), 'k').Latex,
             "\\frac{9k - 2}{20k + 8}");
    // A coefficient of more than one term in parentheses, the row's own letter.
    QCOMPARE(ScriviK::Equazione({P({-2, 1}), P({0, 3}), P({0, 1})}, 'a').Testo,
             "(a - 2)·X(1) + 3a·X(2) = a");
    // A coefficient of −1 is written as a bare minus, a fraction goes in parentheses, and a zero
    // right side is written as 0.
    QCOMPARE(ScriviK::Equazione({P({0, -1}), P({mpq_class(1, 2)}), P({})}, 'k').Testo,
             "-k·X(1) + (1/2)·X(2) = 0");
}

// Every digit of an exponent, in each writing: k¹⁰, never k⁰.
void ProvaTestoDiscussione::potenze() {
    // Every digit of a negative exponent becomes a superscript, the minus included.
    QCOMPARE(PezziTesto::Apice(-10), "⁻¹⁰");
    // Index 18 holds the leading coefficient, so this is k¹⁸ − 1.
    std::vector<mpq_class> k18(19);
    k18[0] = -1;
    k18[18] = 1;
    QCOMPARE(ScriviK::Polinomio(P(k18), 'k').Testo, "k¹⁸ - 1");
    QCOMPARE(ScriviK::Fattorizzato({1, {{P({-1, 1}), 12}}}, 'k').Testo, "(k - 1)¹²");
    QCOMPARE(ScriviK::Fattorizzato({1, {{P({-1, 1}), 12}}}, 'k').Latex,
             "\\left(k - 1\\right)^{12}");
    // diag(k⁵, k⁵) has determinant k¹⁰, so a two-digit exponent must appear in the plain, rich and
    // LaTeX writings alike.
    const auto r =
        TestoDiscussione::Racconta(Discuti(Leggi({{"k^5", "0", "1"}, {"0", "k^5", "1"}})));
    for (const std::string& t : {Passaggi::TestoSemplice(r), Passaggi::TestoRicco(r)})
        QVERIFY2(t.find("det(A) = k¹⁰") != std::string::npos, t.c_str());
    QVERIFY(Passaggi::TestoLatex(r).find("\\det(A) = k^{10}") != std::string::npos);
}

void ProvaTestoDiscussione::valoriSpeciali() {
    // k² − k − 1 has no rational root, so it is written in closed form with ±√5.
    const ValoreSpeciale aureo{P({-1, -1, 1}), std::nullopt, {-0.618, 1.618}};
    QCOMPARE(ScriviK::Speciale(aureo, 'k').Testo, "k = (1 ± √5)/2");
    QCOMPARE(ScriviK::Diverso(aureo, 'k').Testo, "k ≠ (1 ± √5)/2");
    // k² − 8 simplifies to ± 2√2, and 9k² − 2 to ± √2/3.
    QCOMPARE(ScriviK::Speciale({P({-8, 0, 1}), std::nullopt, {-2.83, 2.83}}, 'k').Testo,
             "k = ± 2√2");
    QCOMPARE(ScriviK::Speciale({P({-2, 0, 9}), std::nullopt, {-0.47, 0.47}}, 'k').Testo,
             "k = ± √2/3");
    // A cubic with three real roots is written through its decimals, each to three places.
    const ValoreSpeciale cubica{P({1, -3, 0, 1}), std::nullopt, {-1.87939, 0.34730, 1.53209}};
    QCOMPARE(ScriviK::Speciale(cubica, 'k').Testo,
             "le radici reali di k³ - 3k + 1 = 0 (k ≈ -1.879, k ≈ 0.347, k ≈ 1.532)");
    // A linear polynomial with a known exact root is written as that fraction.
    QCOMPARE(ScriviK::Speciale({P({1, 3}), mpq_class(-1, 3), {-0.3}}, 'k').Testo, "k = -1/3");
}

void ProvaTestoDiscussione::sistema() {
    // Each row is written as "riga i:", with a coefficient of 1 omitted and −1 written as a minus.
    QCOMPARE(TestoDiscussione::Sistema(TreCasi().Sistema),
             (std::vector<std::string>{"riga 1: X(1) + X(2) + k·X(3) = 2",
                                       "riga 2: X(1) + X(2) + 3·X(3) = k - 1",
                                       "riga 3: 2·X(1) + k·X(2) - X(3) = 1"}));
}

void ProvaTestoDiscussione::casi() {
    // The generic case comes first, then the special values in the order the cases list them.
    const std::vector<std::pair<Discussione, std::vector<std::string>>> tabella{
        {TreCasi(),
         {"Per k ≠ 2 e k ≠ 3: rango(A) = 3, rango(A|b) = 3, sistema determinato: "
          "X(1) = (k² + 2k)/(k - 2), X(2) = -(2k + 4)/(k - 2), X(3) = -1.",
          "Per k = 2: rango(A) = 2, rango(A|b) = 3, sistema incompatibile.",
          "Per k = 3: rango(A) = 2, rango(A|b) = 2, sistema indeterminato con ∞¹ soluzioni: "
          "X(1) = 5 - 10·X(3), X(2) = -3 + 7·X(3), per ogni valore di X(3)."}},
        {DueCasi(),
         {"Per k ≠ -1 e k ≠ 1: rango(A) = 2, rango(A|b) = 2, sistema determinato: "
          "X(1) = 1/(k + 1), X(2) = 1/(k + 1).",
          "Per k = -1: rango(A) = 1, rango(A|b) = 2, sistema incompatibile.",
          "Per k = 1: rango(A) = 1, rango(A|b) = 1, sistema indeterminato con ∞¹ soluzioni: "
          "X(1) = 1 - X(2), per ogni valore di X(2)."}},
        {MaiSoluzioni(), {"Per ogni k: rango(A) = 1, rango(A|b) = 2, sistema incompatibile."}},
    };
    // The fixtures are what the engine finds: the same lines from its own discussion.
    for (const auto& [d, righe] : tabella) {
        QCOMPARE(TestoDiscussione::Casi(d), righe);
        // The engine's own discussion of the same system must give the same lines, which keeps the
        // hand-made fixtures honest.
        QCOMPARE(TestoDiscussione::Casi(Discuti(d.Sistema)), righe);
    }
    // At k = 0 nothing changes but the unknown taken as free.
    QCOMPARE(TestoDiscussione::Casi(Discuti(Leggi({{"k", "1", "1"}}))),
             (std::vector<std::string>{
                 "Per k ≠ 0: rango(A) = 1, rango(A|b) = 1, sistema indeterminato con ∞¹ "
                 "soluzioni: X(1) = 1/k - X(2)/k, per ogni valore di X(2).",
                 "Per k = 0: rango(A) = 1, rango(A|b) = 1 come per gli altri valori, sistema "
                 "indeterminato con ∞¹ soluzioni; la soluzione però va scritta con un'altra "
                 "incognita libera: X(2) = 1, per ogni valore di X(1)."}));
}

void ProvaTestoDiscussione::racconto() {
    const std::string testo = Passaggi::TestoSemplice(TestoDiscussione::Racconta(DueCasi()));
    QVERIFY(testo.find("det(A) = -(k - 1)(k + 1)") != std::string::npos);
    // The zeros are listed in the order of the factors, (k − 1) before (k + 1).
    QVERIFY(testo.find("det(A) = 0 per k = 1 e per k = -1.") != std::string::npos);
    const std::string mai = Passaggi::TestoSemplice(TestoDiscussione::Racconta(MaiSoluzioni()));
    // An identically zero determinant is described for every k, not by listing values.
    QVERIFY(mai.find("det(A) = 0 per ogni k") != std::string::npos);
    const std::string latex = Passaggi::TestoLatex(TestoDiscussione::Racconta(TreCasi()));
    QVERIFY(latex.find("\\item Per $k \\neq 2$ e $k \\neq 3$: $\\operatorname{rango}(A) = 3$") !=
            std::string::npos);
    QVERIFY(latex.find("\\frac{k^{2} + 2k}{k - 2}") != std::string::npos);
    const std::string ricco = Passaggi::TestoRicco(TestoDiscussione::Racconta(TreCasi()));
    QVERIFY(
        ricco.find("<li>Per k = 2: rango(A) = 2, rango(A|b) = 3, sistema incompatibile.</li>") !=
        std::string::npos);
}

void ProvaTestoDiscussione::alValore() {
    // At k = 1/3 the rows are x + y/3 = 1 and x/3 + y = 1, so x = y = 1/(1/3 + 1) = 3/4. In
    // Calcolo's style the decimal has no leading 0.
    const Discussione d = DueCasi();
    const auto terzo =
        TestoDiscussione::Risolvi(Valuta(d.Sistema, mpq_class(1, 3)), 'k', mpq_class(1, 3));
    QCOMPARE(terzo.Righe, (std::vector<std::string>{
                              "Per k = 1/3 ≈ .333333: rango(A) = 2, rango(A|b) = 2, sistema "
                              "determinato.",
                              "Soluzione esatta:", "X(1) = 3/4 = .75", "X(2) = 3/4 = .75"}));
    const auto meno = TestoDiscussione::Risolvi(Valuta(d.Sistema, -1), 'k', -1);
    QCOMPARE(meno.Righe.front(),
             "Per k = -1: rango(A) = 1, rango(A|b) = 2, sistema incompatibile.");
    // Besides its lines, the result carries the ranks found at that value.
    QCOMPARE(meno.Risultato.RangoAb, 2);
}

void ProvaTestoDiscussione::inCella() {
    using TestoDiscussione::InCella;
    // A value whose decimals end comes back as the text a cell would hold, with a leading 0 where
    // it is needed. A repeating value such as 1/3 gives no text.
    QCOMPARE(InCella(mpq_class(5, 2)), std::optional<std::string>("2.5"));
    QCOMPARE(InCella(mpq_class(-1, 8)), std::optional<std::string>("-0.125"));
    QCOMPARE(InCella(mpq_class(3)), std::optional<std::string>("3"));
    QCOMPARE(InCella(mpq_class(1, 3)), std::nullopt);
    using TestoDiscussione::PercheNonInCella;
    // Each entry gives a row, a value and the unknown's column. The last argument is the longest
    // text a cell may hold. The reply is the first reason found, or none if every value fits.
    QCOMPARE(*PercheNonInCella({{1, mpq_class(1, 3), 2}}, 1000),
             "La riga 1 ha in X(2) il valore 1/3, che in decimali non finisce: la tabella di "
             "Calcolo lo leggerebbe arrotondato.");
    QVERIFY(!PercheNonInCella({{1, mpq_class(1, 4), 2}}, 1000));
    // 2^-20 has twenty decimals: too long for a cell of ten characters.
    const mpq_class piccolo(mpz_class(1), mpz_class(1) << 20);
    // Written as 0 and a point followed by twenty digits, the value takes 22 characters, which is
    // exactly the limit.
    QVERIFY(!PercheNonInCella({{1, piccolo}}, 22));
    // An entry without a column is reported as the right side, b.
    QCOMPARE(*PercheNonInCella({{1, piccolo}}, 10),
             "La riga 1 ha in b un valore che in decimali ha più di 10 caratteri: una cella della "
             "tabella non lo contiene.");
}

void ProvaTestoDiscussione::errori() {
    using TestoDiscussione::Errore;
    // Rows and columns count from 1. With 2 unknowns, column 3 is labelled b. The letter in the
    // defect is the second one found, beside the parameter k.
    QCOMPARE(Errore({2, 3, {Difetto::DueLettere, 'h'}}, 2, 'k'),
             "La cella in riga 2, colonna 3 (b) non si legge: due lettere diverse, \"k\" e "
             "\"h\", ma il parametro è uno solo.");
    QCOMPARE(Errore({1, 1, {Difetto::LetteraAlDenominatore, 0}}, 2, 'k'),
             "La cella in riga 1, colonna 1 non si legge: k al denominatore; ogni cella "
             "dev'essere un polinomio in k.");
    QCOMPARE(Errore({1, 2, {Difetto::PotenzaVuota, 0}}, 2, 'k'),
             "La cella in riga 1, colonna 2 non si legge: manca l'esponente dopo ^.");
}

// The class's notation: the Legame line first, then x, y, z in the system, the
// solutions and the free unknowns; "sistema impossibile".
void ProvaTestoDiscussione::classe_data() {
    QTest::addColumn<Discussione>("discussione");
    QTest::addColumn<QString>("semplice");
    QTest::addColumn<QStringList>("latex");
    // The class's style puts the tie line first, renames X(1), X(2) as x and y, and says "sistema
    // impossibile" where Calcolo's style says "incompatibile".
    QTest::newRow("2 × 2")
        << DueCasi()
        << "Le incognite: x = X(1), y = X(2) (le colonne di Calcolo).\n\n"
           "Il sistema, con il parametro k:\n"
           "    riga 1: x + k·y = 1\n"
           "    riga 2: k·x + y = 1\n\n"
           "A è quadrata: il suo determinante, scomposto in fattori, dice dove rango(A) scende "
           "sotto 2.\n"
           "    det(A) = -(k - 1)(k + 1)\n"
           "    det(A) = 0 per k = 1 e per k = -1.\n\n"
           "I casi, per il teorema di Rouché–Capelli:\n"
           "    Per k ≠ -1 e k ≠ 1: rango(A) = 2, rango(A|b) = 2, sistema determinato: "
           "x = 1/(k + 1), y = 1/(k + 1).\n"
           "    Per k = -1: rango(A) = 1, rango(A|b) = 2, sistema impossibile.\n"
           "    Per k = 1: rango(A) = 1, rango(A|b) = 1, sistema indeterminato con ∞¹ soluzioni: "
           "x = 1 - y, per ogni valore di y.\n\n"
        << QStringList{"\\quad riga 1: $x + k \\cdot y = 1$",
                       "sistema determinato: $x = \\frac{1}{k + 1}$, $y = \\frac{1}{k + 1}$.",
                       "$\\operatorname{rango}(A \\mid b) = 2$, sistema impossibile.",
                       "soluzioni: $x = 1 - y$, per ogni valore di $y$."};
    QTest::newRow("3 × 3")
        << TreCasi()
        << "Le incognite: x = X(1), y = X(2), z = X(3) (le colonne di Calcolo).\n\n"
           "Il sistema, con il parametro k:\n"
           "    riga 1: x + y + k·z = 2\n"
           "    riga 2: x + y + 3·z = k - 1\n"
           "    riga 3: 2·x + k·y - z = 1\n\n"
           "A è quadrata: il suo determinante, scomposto in fattori, dice dove rango(A) scende "
           "sotto 3.\n"
           "    det(A) = (k - 2)(k - 3)\n"
           "    det(A) = 0 per k = 2 e per k = 3.\n\n"
           "I casi, per il teorema di Rouché–Capelli:\n"
           "    Per k ≠ 2 e k ≠ 3: rango(A) = 3, rango(A|b) = 3, sistema determinato: "
           "x = (k² + 2k)/(k - 2), y = -(2k + 4)/(k - 2), z = -1.\n"
           "    Per k = 2: rango(A) = 2, rango(A|b) = 3, sistema impossibile.\n"
           "    Per k = 3: rango(A) = 2, rango(A|b) = 2, sistema indeterminato con ∞¹ soluzioni: "
           "x = 5 - 10·z, y = -3 + 7·z, per ogni valore di z.\n\n"
        << QStringList{"\\quad riga 3: $2 \\cdot x + k \\cdot y - z = 1$",
                       "$x = \\frac{k^{2} + 2k}{k - 2}$, $y = -\\frac{2k + 4}{k - 2}$, $z = -1$.",
                       "$x = 5 - 10 \\cdot z$, $y = -3 + 7 \\cdot z$, per ogni valore di $z$."};
}

// The class's style is set after the fetch, and cleanup restores Calcolo's style once the test
// ends.
void ProvaTestoDiscussione::classe() {
    QFETCH(Discussione, discussione);
    QFETCH(QString, semplice);
    QFETCH(QStringList, latex);
    Notazione::Imposta(Notazione::Stile::Classe);
    const auto r = TestoDiscussione::Racconta(discussione);
    QCOMPARE(QString::fromStdString(Passaggi::TestoSemplice(r)), semplice);
    const QString testoLatex = QString::fromStdString(Passaggi::TestoLatex(r));
    for (const QString& pezzo : latex)
        QVERIFY2(testoLatex.contains(pezzo), qPrintable(testoLatex));
    // The rich text says the same: the Legame line first, each case an item.
    const QString ricco = QString::fromStdString(Passaggi::TestoRicco(r));
    // The rich text must open with the tie line, the plain text's first line, wrapped in a
    // paragraph.
    QVERIFY2(ricco.startsWith("<p>" + semplice.section(u'\n', 0, 0) + "</p>"), qPrintable(ricco));
    // Each case line, indented four spaces in the plain text, must appear trimmed as a list item
    // in the rich text.
    for (const QString& riga : semplice.split(u'\n'))
        if (riga.startsWith("    Per "))
            QVERIFY2(ricco.contains("<li>" + riga.trimmed() + "</li>"), qPrintable(ricco));
}

// Four unknowns end with t, five or more are x₁ … (x_{1} in LaTeX).
void ProvaTestoDiscussione::classeIncognite_data() {
    QTest::addColumn<QStringList>("riga");
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("latex");
    // A single row x + y + z + k·t = 1 has rank 1 for every k, so three unknowns stay free.
    QTest::newRow("4") << QStringList{"1", "1", "1", "k", "1"}
                       << "Per ogni k: rango(A) = 1, rango(A|b) = 1, sistema indeterminato con ∞³ "
                          "soluzioni: x = 1 - y - z - k·t, per ogni valore di y, z e t."
                       << "$x = 1 - y - z - k \\cdot t$, per ogni valore di $y$, $z$ e $t$.";
    QTest::newRow("5") << QStringList{"1", "1", "1", "1", "k", "1"}
                       << "Per ogni k: rango(A) = 1, rango(A|b) = 1, sistema indeterminato con ∞⁴ "
                          "soluzioni: x₁ = 1 - x₂ - x₃ - x₄ - k·x₅, per ogni valore di x₂, x₃, "
                          "x₄ e x₅."
                       << "$x_{1} = 1 - x_{2} - x_{3} - x_{4} - k \\cdot x_{5}$, per ogni valore "
                          "di $x_{2}$, $x_{3}$, $x_{4}$ e $x_{5}$.";
}

void ProvaTestoDiscussione::classeIncognite() {
    QFETCH(QStringList, riga);
    QFETCH(QString, caso);
    QFETCH(QString, latex);
    Notazione::Imposta(Notazione::Stile::Classe);
    std::vector<std::string> celle;
    for (const auto& c : riga)
        celle.push_back(c.toStdString());
    // The one row of cells is wrapped as a system with a single equation.
    const Discussione d = Discuti(Leggi({celle}));
    QCOMPARE(TestoDiscussione::Casi(d), std::vector<std::string>{caso.toStdString()});
    const auto r = TestoDiscussione::Racconta(d);
    // The last cell is b, so the number of unknowns is one less than the number of cells.
    QVERIFY(Passaggi::TestoSemplice(r).starts_with(Notazione::Legame(riga.size() - 1) + "\n"));
    const QString testoLatex = QString::fromStdString(Passaggi::TestoLatex(r));
    QVERIFY2(testoLatex.contains(latex), qPrintable(testoLatex));
}

// A root known only by its decimals, with a comma; a semicolon between roots.
void ProvaTestoDiscussione::classeApprossimazioni() {
    Notazione::Imposta(Notazione::Stile::Classe);
    // det = k³ − 2, whose only real root is not rational. At that root the second row is 2/k²
    // times the first on the left, but 1 ≠ 2/k² on the right, so the system has no solution.
    const auto r = TestoDiscussione::Racconta(Discuti(Leggi({{"k^2", "1", "1"}, {"2", "k", "1"}})));
    const std::string testo = Passaggi::TestoSemplice(r);
    for (const char* riga :
         {"    det(A) = 0 per la radice reale di k³ - 2 = 0 (k ≈ 1,260).\n",
          "    Per la radice reale di k³ - 2 = 0 (k ≈ 1,260): rango(A) = 1, rango(A|b) = 2, "
          "sistema impossibile.\n"})
        QVERIFY2(testo.find(riga) != std::string::npos, testo.c_str());
    const std::string latex = Passaggi::TestoLatex(r);
    QVERIFY2(latex.find("\\ (k \\approx 1{,}260)$") != std::string::npos, latex.c_str());
    // In the class's style, semicolons separate the roots, since commas now mark decimals.
    const ValoreSpeciale cubica{P({1, -3, 0, 1}), std::nullopt, {-1.87939, 0.34730, 1.53209}};
    QCOMPARE(ScriviK::Speciale(cubica, 'k').Testo,
             "le radici reali di k³ - 3k + 1 = 0 (k ≈ -1,879; k ≈ 0,347; k ≈ 1,532)");
    QVERIFY(
        ScriviK::Speciale(cubica, 'k')
            .Latex.ends_with("(k \\approx -1{,}879;\\ k \\approx 0{,}347;\\ k \\approx 1{,}532)"));
}

// At a value: decimals with a comma, x and y, and where a value cannot go.
void ProvaTestoDiscussione::classeAlValore() {
    Notazione::Imposta(Notazione::Stile::Classe);
    const Discussione d = DueCasi();
    QCOMPARE(
        TestoDiscussione::Risolvi(Valuta(d.Sistema, mpq_class(1, 3)), 'k', mpq_class(1, 3)).Righe,
        (std::vector<std::string>{
            "Per k = 1/3 ≈ 0,333333: rango(A) = 2, rango(A|b) = 2, sistema determinato.",
            "Soluzione esatta:", "x = 3/4 = 0,75", "y = 3/4 = 0,75"}));
    QCOMPARE(TestoDiscussione::Risolvi(Valuta(d.Sistema, -1), 'k', -1).Righe.front(),
             "Per k = -1: rango(A) = 1, rango(A|b) = 2, sistema impossibile.");
    // The class's style names the place as the coefficient of y, or as the right side ("termine
    // noto"), where Calcolo's style writes X(2) and b.
    QCOMPARE(*TestoDiscussione::PercheNonInCella({{1, mpq_class(1, 3), 2}}, 1000),
             "La riga 1 ha come coefficiente di y il valore 1/3, che in decimali non finisce: la "
             "tabella di Calcolo lo leggerebbe arrotondato.");
    const mpq_class piccolo(mpz_class(1), mpz_class(1) << 20);
    QCOMPARE(*TestoDiscussione::PercheNonInCella({{1, piccolo}}, 10),
             "La riga 1 ha come termine noto un valore che in decimali ha più di 10 caratteri: "
             "una cella della tabella non lo contiene.");
}

QTEST_APPLESS_MAIN(ProvaTestoDiscussione)
#include "tst_testo_discussione.moc"
