// SPDX-License-Identifier: MIT
// The discussion of a system with a parameter: textbook examples, and small
// random systems against ranks recomputed from all their minors.
#include "locale_in_uso.h"

#include "esatto/rango.h"
#include "parametro/algebra.h"
#include "parametro/algebra_cella.h"
#include "parametro/discussione.h"

#include <random>
#include <string>

using namespace Parametro;

namespace {

// Builds the system for a test from its cells and aborts the whole run with qFatal when the reader
// returns nothing or an error instead of a SistemaParametrico, so every table handed to it must be
// readable.
SistemaParametrico Sistema(const Modulo::Celle& celle) {
    const auto letto = LeggiSistemaParametrico(celle);
    if (!letto || !std::holds_alternative<SistemaParametrico>(*letto)) qFatal("unreadable system");
    return std::get<SistemaParametrico>(*letto);
}

// Writes the coefficients from degree 0 up, separated by spaces, each in GMP's exact form. For
// example, k - 2 becomes "-2 1". Comparing these strings compares exact coefficient lists.
QString Testo(const Polinomio& p) {
    QStringList c;
    for (const mpq_class& x : p.Coefficienti)
        c << QString::fromStdString(x.get_str());
    return c.join(' ');
}

// Prints only the numerator when the denominator is the constant 1, otherwise "numerator /
// denominator". For example, (k² + 2k)/(k - 2) prints as "0 2 1 / -2 1".
QString Testo(const FrazioneK& x) {
    return x.Den == Polinomio{{mpq_class(1)}} ? Testo(x.Num) : Testo(x.Num) + " / " + Testo(x.Den);
}

// "g:3,3,U" for the generic case with both ranks 3 and one solution; a value
// is its rational ("-2/5") or its factor's coefficients ("[-1 -1 1]"); I1 is
// infinitely many with one free unknown, N none, * a case for the solutions only.
QString Riassunto(const Discussione& d) {
    // There is one entry per Caso, in the order Discuti gives them, so the expected strings also
    // fix that order, with the generic case first.
    QStringList casi;
    for (const Caso& c : d.Casi) {
        QString v = "g";
        if (c.Valore)
            v = c.Valore->Razionale ? QString::fromStdString(c.Valore->Razionale->get_str())
                                    : "[" + Testo(c.Valore->Fattore) + "]";
        // Any verdict other than Unica or Nessuna reads c.Soluzione, so such a case is expected to
        // carry a solution, whose count of free unknowns is printed.
        QString esito = c.Verdetto == Modulo::Verdetto::Unica ? "U"
                        : c.Verdetto == Modulo::Verdetto::Nessuna
                            ? "N"
                            : "I" + QString::number(c.Soluzione->Libere.size());
        casi << QString("%1:%2,%3,%4%5")
                    .arg(v)
                    .arg(c.RangoA)
                    .arg(c.RangoAb)
                    .arg(esito)
                    .arg(c.SoloSoluzione ? "*" : "");
    }
    return casi.join("; ");
}

// Takes integer coefficients from degree 0 up: P({1}) is the constant 1 and P({0, 1}) is k.
// Normalizza runs on the result, so callers may pass leading zeros.
Polinomio P(std::initializer_list<int> c) {
    Polinomio p;
    for (int x : c)
        p.Coefficienti.emplace_back(x);
    return Normalizza(p);
}

// ---- rational functions, for putting solutions back ------------------------

struct Razionale {
    Polinomio Num;
    // Defaults to 1, so a Razionale built from a single polynomial stands for that polynomial.
    Polinomio Den = P({1});
};
// Uses a/b + c/d = (ad + cb)/bd without reducing. The checks only ask whether a numerator
// vanishes, so growing denominators do no harm.
Razionale Somma(const Razionale& a, const Razionale& b) {
    return {Parametro::Somma(Prodotto(a.Num, b.Den), Prodotto(b.Num, a.Den)),
            Prodotto(a.Den, b.Den)};
}
// Multiplies a polynomial by a fraction: the numerator is multiplied and the denominator kept.
Razionale Per(const Polinomio& a, const FrazioneK& x) {
    return {Prodotto(a, x.Num), x.Den};
}

// ---- the independent ranks: all minors -------------------------------------

Polinomio Determinante(const std::vector<std::vector<Polinomio>>& a) {
    // Expands along the first row by cofactors, recursing on the minor without column j, with
    // signs alternating by j. The empty matrix has determinant 1, which makes a 1 × 1 matrix yield
    // its own entry. The factorial cost is acceptable for the 4 × 4 matrices at most used here.
    const std::size_t n = a.size();
    if (n == 0) return P({1});
    // A default Polinomio is zero, which is the neutral start for the sum.
    Polinomio d;
    for (std::size_t j = 0; j < n; ++j) {
        std::vector<std::vector<Polinomio>> sotto;
        for (std::size_t i = 1; i < n; ++i) {
            auto& r = sotto.emplace_back();
            for (std::size_t c = 0; c < n; ++c)
                if (c != j) r.push_back(a[i][c]);
        }
        const Polinomio t = Prodotto(a[0][j], Determinante(sotto));
        d = Parametro::Somma(d, j % 2 == 0 ? t : Opposto(t));
    }
    return d;
}

// Long division remainder. Each pass subtracts t·b, where t is the monomial that cancels a's
// leading term, until a is zero or of lower degree than b. Example: for k² - 1 by k - 1, t = k
// leaves k - 1, then t = 1 leaves 0. b must not be zero, since its leading coefficient divides.
Polinomio Resto(Polinomio a, const Polinomio& b) {
    while (!a.Zero() && a.Grado() >= b.Grado()) {
        Polinomio t;
        t.Coefficienti.assign(static_cast<std::size_t>(a.Grado() - b.Grado()) + 1, mpq_class(0));
        t.Coefficienti.back() = a.Coefficienti.back() / b.Coefficienti.back();
        a = Parametro::Somma(a, Opposto(Prodotto(t, b)));
    }
    return a;
}

// Euclid's algorithm. The result is not made monic, so callers only test it for being zero or for
// its degree, or divide by it. gcd(0, x) is x, and gcd(0, 0) is 0.
Polinomio Mcd(Polinomio a, Polinomio b) {
    // The arguments are evaluated before the call, so Resto uses the old b. a then takes the old b
    // and b takes the remainder.
    while (!b.Zero())
        a = std::exchange(b, Resto(a, b));
    return a;
}

// Appends every increasing r-element subset of {da, …, n-1} to tutti, in lexicographic order. v is
// scratch and is empty again on return, so one v can serve several calls. r = 0 gives one empty
// subset, and r > n gives none.
void Sottoinsiemi(int n, int r, int da, std::vector<int>& v, std::vector<std::vector<int>>& tutti) {
    if (static_cast<int>(v.size()) == r) {
        tutti.push_back(v);
        return;
    }
    for (int i = da; i < n; ++i) {
        v.push_back(i);
        Sottoinsiemi(n, r, i + 1, v, tutti);
        v.pop_back();
    }
}

// The gcd of all r × r minors of the first colonne columns, zero when all vanish.
Polinomio McdMinori(const SistemaParametrico& s, int colonne, int r) {
    // Rows and columns are chosen independently, so every r × r minor is visited. When r exceeds
    // either count, no subset exists and g stays zero.
    std::vector<std::vector<int>> righe, cols;
    std::vector<int> v;
    Sottoinsiemi(s.M, r, 0, v, righe);
    Sottoinsiemi(colonne, r, 0, v, cols);
    Polinomio g;
    for (const auto& ri : righe)
        for (const auto& co : cols) {
            std::vector<std::vector<Polinomio>> m;
            for (int i : ri) {
                auto& riga = m.emplace_back();
                for (int j : co)
                    riga.push_back(
                        s.Righe[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
            }
            // gcd(g, 0) is g, so vanishing minors leave g unchanged, and g ends up zero only if
            // all of them vanish.
            g = Mcd(g, Determinante(m));
        }
    return g;
}

// Finds the rank over rational functions of k: the largest r with an r × r minor that is not
// identically zero. Use colonne = N for A and N + 1 for the augmented matrix. An all-zero matrix
// gives 0.
int Rango(const SistemaParametrico& s, int colonne) {
    int r = std::min(s.M, colonne);
    while (r > 0 && McdMinori(s, colonne, r).Zero())
        --r;
    return r;
}

// Draws 1 to 3 equations and 1 to 3 unknowns. Each of the N + 1 entries per row, b included, has
// coefficients in -2..2.
SistemaParametrico Casuale(std::mt19937& g) {
    std::uniform_int_distribution<int> dim(1, 3), coeff(-2, 2), zero(0, 2);
    SistemaParametrico s;
    s.M = dim(g);
    s.N = dim(g);
    for (int i = 0; i < s.M; ++i) {
        auto& riga = s.Righe.emplace_back();
        for (int j = 0; j <= s.N; ++j) {
            Polinomio p;
            // The first draw makes the entry zero with probability 1/3. A second, separate draw
            // sets the degree to 0, 1 or 2, and a leading coefficient of 0 is removed by
            // Normalizza.
            const int grado = zero(g) == 0 ? -1 : zero(g);
            for (int e = 0; e <= grado; ++e)
                p.Coefficienti.emplace_back(coeff(g));
            riga.push_back(Normalizza(p));
        }
    }
    return s;
}

// Checks symbolically that, in every row, A times the constant part minus b has a zero numerator
// and A times each free direction is zero. It then requires every constant to be in lowest terms
// with a monic denominator.
void VerificaSoluzione(const SistemaParametrico& s, const SoluzioneK& x) {
    for (const auto& riga : s.Righe) {
        // Starts from -b, so the sum ends as A·x₀ - b.
        Razionale costante{Opposto(riga.back())};
        for (int j = 0; j < s.N; ++j)
            costante = Somma(costante, Per(riga[static_cast<std::size_t>(j)],
                                           x.Costante[static_cast<std::size_t>(j)]));
        QVERIFY(costante.Num.Zero());
        for (std::size_t f = 0; f < x.Libere.size(); ++f) {
            Razionale termine{};
            termine.Num = {};
            for (int j = 0; j < s.N; ++j)
                termine = Somma(termine, Per(riga[static_cast<std::size_t>(j)],
                                             x.Termini[static_cast<std::size_t>(j)][f]));
            QVERIFY(termine.Num.Zero());
        }
    }
    for (const FrazioneK& c : x.Costante) {
        QCOMPARE(c.Den.Coefficienti.back(), mpq_class(1));
        // A gcd of degree 0 means the numerator and denominator share no factor in k.
        QVERIFY(Mcd(c.Num, c.Den).Grado() <= 0);
    }
}

// The rank at the roots of f: the largest r with an r × r minor f does not divide.
int RangoAlle(const SistemaParametrico& s, int colonne, const Polinomio& f) {
    int r = std::min(s.M, colonne);
    while (r > 0 && Resto(McdMinori(s, colonne, r), f).Zero())
        --r;
    return r;
}

// 4 × 3, 3 × 4 or 3 × 3 with entries of degree up to 1, where the roots of an
// irreducible f of degree 2 or 3 make the last row k times the first; at
// times f also divides the first column (so its pivot), and b is A times a
// vector, so that the system stays compatible there too.
SistemaParametrico ConFattore(std::mt19937& g, const Polinomio& f) {
    std::uniform_int_distribution<int> forma(0, 2), coeff(-2, 2), moneta(0, 1);
    SistemaParametrico s;
    // The first draw gives 4 × 3 with probability 1/3. Otherwise a second draw chooses between 3 ×
    // 3 and 3 × 4.
    s.M = forma(g) == 0 ? 4 : 3;
    s.N = s.M == 4 ? 3 : forma(g) == 0 ? 3 : 4;
    // Draws a polynomial of degree at most 1 with coefficients in -2..2.
    auto casuale = [&] { return P({coeff(g), coeff(g)}); };
    for (int i = 0; i < s.M; ++i) {
        auto& riga = s.Righe.emplace_back();
        for (int j = 0; j <= s.N; ++j)
            riga.push_back(i + 1 < s.M ? casuale()
                                       : Parametro::Somma(Prodotto(P({0, 1}), s.Righe[0][j]),
                                                          PerNumero(f, coeff(g))));
    }
    // With this coin the whole first column, b excluded, is multiplied by f, so that column
    // vanishes at the roots of f.
    if (moneta(g) == 1)
        for (auto& riga : s.Righe)
            riga[0] = Prodotto(riga[0], f);
    // With this coin b is replaced by A·v for random v of degree at most 1. This runs after the
    // column scaling, so b uses the scaled column, and the system is consistent for every k.
    if (moneta(g) == 1) {
        std::vector<Polinomio> v(static_cast<std::size_t>(s.N));
        for (Polinomio& x : v)
            x = casuale();
        for (auto& riga : s.Righe) {
            // Clears b before summing over the N coefficient columns only.
            riga.back() = {};
            for (std::size_t j = 0; j < v.size(); ++j)
                riga.back() = Parametro::Somma(riga.back(), Prodotto(riga[j], v[j]));
        }
    }
    return s;
}

// At the roots of f the values are polynomials of degree below f's, to be
// read modulo f: A times the solution is b there, A times each free term 0.
void VerificaAlle(const SistemaParametrico& s, const SoluzioneK& x, const Polinomio& f) {
    // Each unknown's free-term coefficients and its constant must be plain polynomials, with
    // denominator 1, already reduced below f's degree.
    for (std::size_t j = 0; j < x.Costante.size(); ++j) {
        std::vector<FrazioneK> valori = x.Termini[j];
        valori.push_back(x.Costante[j]);
        for (const FrazioneK& v : valori) {
            QCOMPARE(v.Den, P({1}));
            QVERIFY(v.Num.Grado() < f.Grado());
        }
    }
    // Row i times column l of the values: l = 0 the constants, then the terms.
    auto prodotto = [&](const std::vector<Polinomio>& riga, std::size_t l) {
        Polinomio t;
        for (std::size_t j = 0; j < static_cast<std::size_t>(s.N); ++j)
            t = Parametro::Somma(
                t, Prodotto(riga[j], l == 0 ? x.Costante[j].Num : x.Termini[j][l - 1].Num));
        return t;
    };
    for (const auto& riga : s.Righe) {
        // Each row of A times the constants, minus b, must be divisible by f.
        QVERIFY(Resto(Parametro::Somma(prodotto(riga, 0), Opposto(riga.back())), f).Zero());
        for (std::size_t l = 1; l <= x.Libere.size(); ++l)
            QVERIFY(Resto(prodotto(riga, l), f).Zero());
    }
}

} // namespace

// Lets Modulo::Celle serve as a QTest data column.
Q_DECLARE_METATYPE(Modulo::Celle)

class ProvaDiscussione : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UsaLocaleDellAmbiente(); }

    // Each row pairs a cell table, whose last column is b, with the expected Riassunto.
    void esempi_data() {
        QTest::addColumn<Modulo::Celle>("celle");
        QTest::addColumn<QString>("casi");
        // clang-format off
        QTest::newRow("3 × 3, due valori") << Modulo::Celle{{"1", "1", "k", "2"}, {"1", "1", "3", "k-1"}, {"2", "k", "-1", "1"}}
                                           << "g:3,3,U; 2:2,3,N; 3:2,2,I1";
        // The determinant is 4(k - 2) - 24k = -20k - 8, which vanishes only at k = -2/5.
        QTest::newRow("2 × 2, -2/5")       << Modulo::Celle{{"k-2", "3k", "k"}, {"8", "4", "-1"}}
                                           << "g:2,2,U; -2/5:1,2,N";
        // A has rank 1, but the b values 0, 1 and k give the augmented matrix rank 2 for every k,
        // so only the generic case appears.
        QTest::newRow("sempre impossibile") << Modulo::Celle{{"1", "1", "1", "0"}, {"1", "1", "1", "1"}, {"1", "1", "1", "k"}}
                                           << "g:1,2,N";
        // The determinant is 1 - k². At -1 the rows x - y = 1 and -x + y = 1 clash, while at 1
        // they coincide.
        QTest::newRow("x + ky, kx + y")    << Modulo::Celle{{"1", "k", "1"}, {"k", "1", "1"}}
                                           << "g:2,2,U; -1:1,2,N; 1:1,1,I1";
        // The determinant k(k - 1) - 1 has irrational roots, so the case is printed by its factor.
        QTest::newRow("k² - k - 1")        << Modulo::Celle{{"k", "1", "1"}, {"1", "k-1", "0"}}
                                           << "g:2,2,U; [-1 -1 1]:1,2,N";
        // The determinant k² + 1 has no real root, so there is no special case.
        QTest::newRow("k² + 1 mai nullo")  << Modulo::Celle{{"k", "1", "1"}, {"-1", "k", "1"}}
                                           << "g:2,2,U";
        // Expanding along the first row gives k(k² - 3) + 1.
        QTest::newRow("k³ - 3k + 1")       << Modulo::Celle{{"k", "0", "1", "1"}, {"-1", "k", "-3", "0"}, {"0", "-1", "k", "0"}}
                                           << "g:3,3,U; [1 -3 0 1]:2,3,N";
        // For kx + y = 1 the ranks are 1 and 1 at k = 0 as well, yet a separate case marked * is
        // expected there.
        QTest::newRow("solo la soluzione") << Modulo::Celle{{"k", "1", "1"}}
                                           << "g:1,1,I1; 0:1,1,I1*";
        // clang-format on
    }
    void esempi() {
        QFETCH(Modulo::Celle, celle);
        QFETCH(QString, casi);
        const SistemaParametrico s = Sistema(celle);
        const Discussione d = Discuti(s);
        QCOMPARE(Riassunto(d), casi);
        // Assumes Casi is not empty and that the generic case comes first.
        if (d.Casi.front().Soluzione) VerificaSoluzione(s, *d.Casi.front().Soluzione);
    }

    void primoEsempio() {
        const Discussione d =
            Discuti(Sistema({{"1", "1", "k", "2"}, {"1", "1", "3", "k-1"}, {"2", "k", "-1", "1"}}));
        const SoluzioneK& x = *d.Casi[0].Soluzione;
        // These strings give x = (k² + 2k)/(k - 2), y = (-2k - 4)/(k - 2) and z = -1.
        QCOMPARE(Testo(x.Costante[0]), QString("0 2 1 / -2 1"));
        QCOMPARE(Testo(x.Costante[1]), QString("-4 -2 / -2 1"));
        QCOMPARE(Testo(x.Costante[2]), QString("-1"));
        QVERIFY(d.Determinante);
        QCOMPARE(d.Determinante->Costante, mpq_class(1));
        QCOMPARE(d.Determinante->Fattori.size(), std::size_t(2));
        QCOMPARE(Testo(d.Determinante->Fattori[0].first), QString("-2 1"));
        QCOMPARE(Testo(d.Determinante->Fattori[1].first), QString("-3 1"));
        QVERIFY(d.Minori.empty());
        const Caso& tre = d.Casi[2];
        // At k = 3 the unknown numbered 3 is free, and x = 5 - 10z solves x + y + 3z = 2 with 2x +
        // 3y - z = 1.
        QCOMPARE(tre.Soluzione->Libere, std::vector<int>{3});
        QCOMPARE(Testo(tre.Soluzione->Costante[0]), QString("5"));
        QCOMPARE(Testo(tre.Soluzione->Termini[0][0]), QString("-10"));
    }

    void radiciIrrazionali() {
        const Discussione d = Discuti(Sistema({{"k", "1", "1"}, {"1", "k-1", "0"}}));
        const ValoreSpeciale& v = *d.Casi[1].Valore;
        QVERIFY(!v.Razionale);
        QCOMPARE(v.Radici.size(), std::size_t(2));
        // The roots of k² - k - 1 are expected in ascending order, as doubles, and QCOMPARE
        // compares doubles fuzzily.
        QCOMPARE(v.Radici[0], (1 - std::sqrt(5.0)) / 2);
        QCOMPARE(v.Radici[1], (1 + std::sqrt(5.0)) / 2);
        const auto tre =
            Discuti(Sistema({{"k", "0", "1", "1"}, {"-1", "k", "-3", "0"}, {"0", "-1", "k", "0"}}));
        QCOMPARE(tre.Casi[1].Valore->Radici.size(), std::size_t(3));
    }

    void minori() {
        // Not square: the minor of A on the pivots, then the bordered one.
        const Discussione d =
            Discuti(Sistema({{"1", "1", "1", "0"}, {"1", "1", "1", "1"}, {"1", "1", "1", "k"}}));
        QCOMPARE(d.Determinante->Costante, mpq_class(0));
        QCOMPARE(d.Minori.size(), std::size_t(2));
        // The indices are counted from 1. Minori[1] borders the 1 × 1 minor with row 2 and the b
        // column 4, giving det [[1, 0], [1, 1]] = 1, which is nonzero for every k.
        QCOMPARE(d.Minori[0].Righe, std::vector<int>{1});
        QCOMPARE(d.Minori[0].Colonne, std::vector<int>{1});
        QCOMPARE(d.Minori[1].Righe, (std::vector<int>{1, 2}));
        QCOMPARE(d.Minori[1].Colonne, (std::vector<int>{1, 4}));
        QCOMPARE(Testo(d.Minori[1].Valore), QString("1"));
    }

    void casuali() {
        // The fixed seed makes the 300 random systems the same on every run.
        std::mt19937 g(20261212);
        for (int prova = 0; prova < 300; ++prova) {
            const SistemaParametrico s = Casuale(g);
            const Discussione d = Discuti(s);
            const int ra = Rango(s, s.N), rab = Rango(s, s.N + 1);
            const Caso& generico = d.Casi.front();
            QCOMPARE(generico.RangoA, ra);
            QCOMPARE(generico.RangoAb, rab);
            if (generico.Soluzione) VerificaSoluzione(s, *generico.Soluzione);

            // Where a rank drops: the real roots of the gcd of the minors of that size.
            std::vector<Polinomio> attesi;
            // With ra = 0 there is no minor of A whose vanishing can drop the rank, so the
            // constant 1 adds no factor.
            for (const Polinomio& m :
                 {ra > 0 ? McdMinori(s, s.N, ra) : P({1}), McdMinori(s, s.N + 1, rab)})
                for (auto& [f, e] : Fattorizza(m).Fattori)
                    if (!RadiciReali(f).empty() &&
                        std::find(attesi.begin(), attesi.end(), f) == attesi.end())
                        attesi.push_back(f);
            std::vector<Polinomio> trovati;
            for (const Caso& c : d.Casi)
                if (c.Valore && !c.SoloSoluzione) trovati.push_back(c.Valore->Fattore);
            // Each expected factor appears once in attesi, so equal sizes plus membership means
            // the cases match the expected factors.
            QCOMPARE(trovati.size(), attesi.size());
            for (const Polinomio& f : attesi)
                QVERIFY(std::find(trovati.begin(), trovati.end(), f) != trovati.end());

            // For every rational special value, the matrices are evaluated exactly and their ranks
            // recomputed. SoloSoluzione must hold exactly when those ranks equal the generic ones.
            for (const Caso& c : d.Casi) {
                if (!c.Valore || !c.Valore->Razionale) continue;
                const auto valori = Valuta(s, *c.Valore->Razionale);
                const Esatto::Ranghi r = Esatto::RanghiDi(valori);
                QCOMPARE(c.RangoA, r.A);
                QCOMPARE(c.RangoAb, r.Ab);
                QCOMPARE(c.SoloSoluzione, r.A == ra && r.Ab == rab);
            }
            // -7/3, 5/3 and 11/3 are sample values. Any that is not special must show the generic
            // ranks.
            for (int k : {-7, 5, 11}) {
                const mpq_class x(k, 3);
                bool speciale = false;
                for (const Caso& c : d.Casi)
                    speciale = speciale || (c.Valore && c.Valore->Razionale == x);
                if (speciale) continue;
                const Esatto::Ranghi r = Esatto::RanghiDi(Valuta(s, x));
                QCOMPARE(r.A, ra);
                QCOMPARE(r.Ab, rab);
            }
        }
    }

    void radiciDiGradoAlto() {
        std::mt19937 g(20261213);
        // These are k² - 2, k² - k - 1 and k³ - 3k + 1, used in turn.
        const Polinomio fattori[] = {P({-2, 0, 1}), P({-1, -1, 1}), P({1, -3, 0, 1})};
        int cali = 0, soluzioni = 0;
        for (int prova = 0; prova < 60; ++prova) {
            const Polinomio& f = fattori[prova % 3];
            const SistemaParametrico s = ConFattore(g, f);
            for (const Caso& c : Discuti(s).Casi) {
                if (!c.Valore) continue;
                const Polinomio& h = c.Valore->Fattore;
                // Every special case is checked, including factors that arise from the random
                // entries rather than from f.
                QCOMPARE(c.RangoA, RangoAlle(s, s.N, h));
                QCOMPARE(c.RangoAb, RangoAlle(s, s.N + 1, h));
                if (c.Soluzione) VerificaAlle(s, *c.Soluzione, h);
                if (h != f) continue;
                // cali counts the cases at f where a rank drops, and soluzioni counts those that
                // also write the solutions.
                cali += c.SoloSoluzione ? 0 : 1;
                soluzioni += c.Soluzione && !c.SoloSoluzione ? 1 : 0;
            }
        }
        // Both kinds of roots were met: where only the ranks are needed and
        // where the solutions are written too.
        QVERIFY(cali > soluzioni);
        QVERIFY(soluzioni > 0);
    }
};

// Runs the slots without a GUI application. The moc include that follows is needed because a
// Q_OBJECT class sits in this .cpp.
QTEST_GUILESS_MAIN(ProvaDiscussione)
#include "tst_discussione.moc"
