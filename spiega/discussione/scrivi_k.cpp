// SPDX-License-Identifier: MIT
// Polynomials and ratios in the parameter written as plain text and as LaTeX.
#include "spiega/discussione/scrivi_k.h"

#include "spiega/notazione.h"
#include "spiega/pezzi_testo.h"

#include "esatto/esatto.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace ScriviK {

namespace {

using Parametro::FrazioneK;

std::string Lettera(char lettera) {
    return std::string(1, lettera);
}

// k^d: "k", "k²"; nothing for degree 0.
Scritto Potenza(char lettera, int d) {
    // Degree 0 adds nothing, so a constant term is written by its coefficient alone.
    if (d == 0) return {};
    if (d == 1) return Uguale(Lettera(lettera));
    // The text uses a superscript exponent and the LaTeX uses ^{d}.
    return {Lettera(lettera) + PezziTesto::Apice(d),
            Lettera(lettera) + "^{" + PezziTesto::Intero(d) + "}"};
}

// A positive rational: "3", "1/2" (in LaTeX a fraction).
Scritto Numero(const mpq_class& x) {
    // A whole number is written as its digits. Otherwise the text is a/b and the LaTeX is \frac.
    if (x.get_den() == 1) return Uguale(x.get_num().get_str());
    return {Esatto::TestoFrazione(x),
            "\\frac{" + x.get_num().get_str() + "}{" + x.get_den().get_str() + "}"};
}

// A positive coefficient before k^d: "", "3", "(1/2)" (LaTeX "\frac{1}{2}").
Scritto Coefficiente(const mpq_class& c, int d) {
    // A coefficient of 1 is dropped before a power of k but kept for the constant term, so 1
    // prints as "1".
    if (d > 0 && c == 1) return {};
    Scritto n = Numero(c);
    // Parentheses appear in the text only, so that "(1/2)k" is not read as 1/(2k). The LaTeX \frac
    // already groups the fraction.
    if (d > 0 && c.get_den() != 1) n.Testo = "(" + n.Testo + ")";
    return n;
}

// Joins a signed piece to a sum, the first sign only when negative.
void Aggiungi(Scritto& somma, bool negativo, const Scritto& pezzo) {
    // The first piece carries a sign only when negative, while later pieces get " - " or " + ".
    // For example, −3k and 2 give "-3k + 2".
    if (somma.Testo.empty())
        somma = (negativo ? Uguale("-") : Scritto{}) + pezzo;
    else
        somma += Uguale(negativo ? " - " : " + ") + pezzo;
}

int Termini(const Parametro::Polinomio& p) {
    int n = 0;
    // Counts the nonzero coefficients, which is the number of written terms.
    for (const auto& c : p.Coefficienti)
        n += c != 0;
    return n;
}

Parametro::Polinomio Opposto(Parametro::Polinomio p) {
    for (auto& c : p.Coefficienti)
        c = -c;
    return p;
}

bool Negativo(const Parametro::Polinomio& p) {
    // The sign is taken from the coefficient of the highest degree, the last one in Coefficienti.
    // The zero polynomial counts as not negative.
    return !p.Zero() && p.Coefficienti.back() < 0;
}

bool Uno(const Parametro::Polinomio& p) {
    // True only for the constant polynomial 1.
    return p.Grado() == 0 && p.Coefficienti[0] == 1;
}

// A polynomial with a positive leading coefficient, in parentheses when it has
// more than one term and something multiplies it.
Scritto Fattore(const Parametro::Polinomio& p, char lettera) {
    Scritto t = Polinomio(p, lettera);
    // A multi-term factor is bracketed in both writings, with \left( and \right) in LaTeX.
    if (Termini(p) > 1) return Scritto{"(", "\\left("} + t + Scritto{")", "\\right)"};
    // A fractional constant is bracketed in the text only, as Coefficiente does.
    if (p.Grado() == 0 && p.Coefficienti[0].get_den() != 1) t.Testo = "(" + t.Testo + ")";
    return t;
}

std::string Decimali3(double x) {
    char buffer[32];
    // Fixed notation with exactly three decimals, with a point as separator. For example, 1.53209
    // gives "1.532".
    const auto fine = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 3);
    std::string t(buffer, fine.ptr);
    // A small negative value rounds to "-0.000", which is written as "0.000".
    if (t == "-0.000") t = "0.000";
    return t;
}

// "1,260" as LaTeX reads a decimal comma: "1{,}260".
std::string VirgolaLatex(std::string t) {
    // Only the first comma is replaced. The braces stop LaTeX from adding a space after it.
    if (const auto v = t.find(','); v != std::string::npos) t.replace(v, 1, "{,}");
    return t;
}

// A name with subscript digits in LaTeX: "x₇" is "x_{7}".
std::string NomeLatex(const std::string& nome) {
    // Subscript digits take several bytes in UTF-8, so each one is matched as a substring at the
    // current position. Any other byte is copied as it is.
    static constexpr std::array<std::string_view, 10> pedici{"₀", "₁", "₂", "₃", "₄",
                                                             "₅", "₆", "₇", "₈", "₉"};
    std::string lettere, cifre;
    for (std::size_t p = 0; p < nome.size();) {
        std::size_t c = 0;
        while (c < pedici.size() && std::string_view(nome).substr(p, pedici[c].size()) != pedici[c])
            ++c;
        if (c == pedici.size()) {
            lettere += nome[p++];
            continue;
        }
        cifre += static_cast<char>('0' + c);
        p += pedici[c].size();
    }
    // The digits are collected in order, so "x₁₂" becomes "x_{12}".
    return cifre.empty() ? lettere : lettere + "_{" + cifre + "}";
}

// The largest s with s² dividing d: d = s²·r, r square-free (as far as small
// primes tell; what is left is kept under the root).
std::pair<mpz_class, mpz_class> Radice(mpz_class d) {
    mpz_class s = 1;
    // Trial division by p² stops when p² exceeds what is left of d or when p reaches 100000. For
    // example, d = 20: p = 2 takes 4 out, leaving d = 5 and s = 2; then 3² = 9 > 5 stops the loop,
    // giving (2, 5).
    for (unsigned long p = 2; p < 100000 && mpz_class(p * p) <= d; ++p)
        while (mpz_divisible_ui_p(d.get_mpz_t(), p * p)) {
            d /= p * p;
            s *= p;
        }
    // What is left can still be a square, for example of a prime past the trial bound. If so, its
    // root moves into s.
    if (mpz_perfect_square_p(d.get_mpz_t())) {
        s *= sqrt(d);
        d = 1;
    }
    return {s, d};
}

// The two roots of an irreducible quadratic with real roots: "(1 ± √5)/2".
Scritto RadiciQuadratiche(const Parametro::Polinomio& f) {
    // a, b and c are the numerators of the coefficients of k², k and 1.
    const mpz_class a = f.Coefficienti[2].get_num(), b = f.Coefficienti[1].get_num(),
                    c = f.Coefficienti[0].get_num();
    // The discriminant b² − 4ac is split as s²·r, so that √(b² − 4ac) = s√r.
    auto [s, r] = Radice(b * b - 4 * a * c);
    mpz_class den = 2 * a, meno = -b;
    // The common divisor of −b, s and 2a is removed. For example, k² − k − 1 gives discriminant 5,
    // s = 1, r = 5, −b = 1 and 2a = 2, with gcd 1, so the result is "(1 ± √5)/2".
    mpz_class g = gcd(gcd(meno, s), den);
    meno /= g;
    s /= g;
    den /= g;
    // A factor of 1 before the root is left out.
    const std::string radice = (s == 1 ? "" : s.get_str()) + "√" + r.get_str();
    const std::string radiceL = (s == 1 ? "" : s.get_str()) + "\\sqrt{" + r.get_str() + "}";
    Scritto sopra =
        meno == 0 ? Scritto{"± " + radice, "\\pm " + radiceL}
                  : Scritto{meno.get_str() + " ± " + radice, meno.get_str() + " \\pm " + radiceL};
    if (den == 1) return sopra;
    // The numerator is bracketed in the text only when it has a −b part besides the root.
    return {(meno == 0 ? sopra.Testo : "(" + sopra.Testo + ")") + "/" + den.get_str(),
            "\\frac{" + sopra.Latex + "}{" + den.get_str() + "}"};
}

bool Quadratica(const Parametro::ValoreSpeciale& v) {
    return v.Fattore.Grado() == 2;
}

} // namespace

Scritto Uguale(const std::string& testo) {
    return {testo, testo};
}

// The same name as Notazione gives it, with subscript digits rewritten for LaTeX.
Scritto Incognita(int k, int n) {
    const std::string nome = Notazione::Incognita(k, n);
    return {nome, NomeLatex(nome)};
}

Scritto ElencoIncognite(const std::vector<int>& incognite, int n) {
    // In the class style each name stands among words, so its LaTeX is set in its own dollars.
    const bool classe = Notazione::InUso() == Notazione::Stile::Classe;
    Scritto elenco;
    for (std::size_t i = 0; i < incognite.size(); ++i) {
        // Commas go between names and " e " goes before the last one, as in "x, y e z".
        if (i > 0) elenco += Uguale(i + 1 == incognite.size() ? " e " : ", ");
        const Scritto x = Incognita(incognite[i], n);
        // Calcolo's X(3) has always stood among the words as it is.
        elenco += classe ? Scritto{x.Testo, "$" + x.Latex + "$"} : x;
    }
    return elenco;
}

Scritto Polinomio(const Parametro::Polinomio& p, char lettera) {
    Scritto somma;
    // Terms are written from the highest degree down, skipping zeros. Each is written by its
    // absolute value with the sign passed to Aggiungi, so −k² + (1/2)k gives "-k² + (1/2)k".
    for (int d = p.Grado(); d >= 0; --d) {
        const mpq_class& c = p.Coefficienti[static_cast<std::size_t>(d)];
        if (c == 0) continue;
        const mpq_class v = abs(c);
        Aggiungi(somma, c < 0, Coefficiente(v, d) + Potenza(lettera, d));
    }
    // The zero polynomial has no terms and is written "0".
    return somma.Testo.empty() ? Uguale("0") : somma;
}

Scritto Fattorizzato(const Parametro::Fattorizzazione& f, char lettera) {
    // A constant of zero means the whole product is the zero polynomial.
    if (f.Costante == 0) return Uguale("0");
    const mpq_class v = abs(f.Costante);
    // A lone factor of one power, times 1: "k - 2", not "(k - 2)".
    if (f.Costante == 1 && f.Fattori.size() == 1 && f.Fattori.front().second == 1)
        return Polinomio(f.Fattori.front().first, lettera);
    Scritto prodotto;
    for (const auto& [fattore, molteplicita] : f.Fattori) {
        if (Termini(fattore) == 1) { // content 1 and a positive lead: k itself
            // A one-term factor is written as a power of the letter, with multiplicity times
            // degree as the exponent. For example, k with multiplicity 3 gives "k³".
            prodotto += Potenza(lettera, molteplicita * fattore.Grado());
            continue;
        }
        prodotto += Fattore(fattore, lettera);
        // The exponent follows the factor, which Fattore has already bracketed when it has several
        // terms.
        if (molteplicita > 1)
            prodotto += Scritto{PezziTesto::Apice(molteplicita),
                                "^{" + PezziTesto::Intero(molteplicita) + "}"};
    }
    // With no factors only the constant remains. Otherwise its absolute value goes in front with
    // Coefficiente's rules, so 1 is dropped and fractions are bracketed. For example, −1/2 times
    // (2k − 1) gives "-(1/2)(2k - 1)".
    Scritto t = prodotto.Testo.empty() ? Numero(v) : Coefficiente(v, 1) + prodotto;
    return f.Costante < 0 ? Uguale("-") + t : t;
}

namespace {

// The same ratio with whole coefficients and no factor common to all of them,
// the denominator's first coefficient positive: "-7k/(20k + 8)", as a student
// writes it, rather than "-(7/20)k/(k + 2/5)".
FrazioneK Intera(const FrazioneK& f) {
    // mcm is the least common multiple of every denominator in both polynomials. Multiplying by it
    // makes all coefficients whole.
    mpz_class mcm = 1;
    for (const auto* p : {&f.Num, &f.Den})
        for (const auto& c : p->Coefficienti)
            mpz_lcm(mcm.get_mpz_t(), mcm.get_mpz_t(), c.get_den_mpz_t());
    // mcd starts at 0 because gcd(0, x) = x. It ends as the gcd of all the coefficients made
    // whole.
    mpz_class mcd = 0;
    for (const auto* p : {&f.Num, &f.Den})
        for (const auto& c : p->Coefficienti) {
            const mpz_class intero = c.get_num() * (mcm / c.get_den());
            mpz_gcd(mcd.get_mpz_t(), mcd.get_mpz_t(), intero.get_mpz_t());
        }
    // A negative leading coefficient in the denominator flips the scale's sign, so both
    // polynomials change sign together. For example, −(7/20)k/(k + 2/5) has mcm 20 and mcd 1,
    // giving −7k/(20k + 8).
    if (f.Den.Coefficienti.back() < 0) mcd = -mcd;
    const mpq_class scala(mcm, mcd);
    FrazioneK r{f.Num, f.Den};
    for (auto* p : {&r.Num, &r.Den})
        for (auto& c : p->Coefficienti)
            c *= scala;
    return r;
}

} // namespace

Scritto Frazione(const FrazioneK& intera, char lettera) {
    // When the denominator is exactly 1, the ratio is a plain polynomial.
    if (Uno(intera.Den)) return Polinomio(intera.Num, lettera);
    const FrazioneK f = Intera(intera);
    // The denominator is monic; a numerator of one term gives its sign to the whole.
    const bool negativo = Negativo(f.Num) && Termini(f.Num) == 1;
    // Only a one-term numerator gives its minus to the whole ratio, as in "-1/(k - 2)". A
    // numerator with several terms keeps its own signs inside its brackets.
    const Parametro::Polinomio sopra = negativo ? Opposto(f.Num) : f.Num;
    const Scritto num = Polinomio(sopra, lettera), den = Polinomio(f.Den, lettera);
    // The brackets, used in the text only, go around any side with more than one term.
    const auto tonde = [](const Parametro::Polinomio& p, const std::string& t) {
        return Termini(p) > 1 ? "(" + t + ")" : t;
    };
    const Scritto t{tonde(sopra, num.Testo) + "/" + tonde(f.Den, den.Testo),
                    "\\frac{" + num.Latex + "}{" + den.Latex + "}"};
    return negativo ? Uguale("-") + t : t;
}

Scritto Somma(const std::vector<Termine>& termini, char lettera) {
    Scritto somma;
    for (const auto& [coefficiente, nome] : termini) {
        // A zero coefficient drops its whole term.
        if (coefficiente.Num.Zero()) continue;
        const bool negativo = Negativo(coefficiente.Num);
        // The sign is taken from the numerator's leading coefficient and handed to Aggiungi. v
        // keeps the coefficient's absolute form.
        FrazioneK v{negativo ? Opposto(coefficiente.Num) : coefficiente.Num, coefficiente.Den};
        // A term with an empty name is a constant and is written as a ratio on its own.
        if (nome.Testo.empty()) {
            Aggiungi(somma, negativo, Frazione(v, lettera));
            continue;
        }
        Scritto pezzo;
        const Scritto& x = nome;
        // A coefficient of 1 leaves the name bare. A polynomial coefficient gives "factor·name",
        // as (k − 2) with z gives "(k - 2)·z". A true ratio puts the numerator·name over the
        // denominator, after making its coefficients whole.
        if (Uno(v.Num) && Uno(v.Den))
            pezzo = x;
        else if (Uno(v.Den))
            pezzo = Fattore(v.Num, lettera) + Scritto{"·", " \\cdot "} + x;
        else {
            v = Intera(v);
            const Scritto sopra =
                Uno(v.Num) ? x : Fattore(v.Num, lettera) + Scritto{"·", " \\cdot "} + x;
            const Scritto sotto = Polinomio(v.Den, lettera);
            pezzo = {sopra.Testo + "/" +
                         (Termini(v.Den) > 1 ? "(" + sotto.Testo + ")" : sotto.Testo),
                     "\\frac{" + sopra.Latex + "}{" + sotto.Latex + "}"};
        }
        Aggiungi(somma, negativo, pezzo);
    }
    return somma.Testo.empty() ? Uguale("0") : somma;
}

Scritto Equazione(const std::vector<Parametro::Polinomio>& riga, char lettera) {
    std::vector<Termine> termini;
    // The last entry of the row is the right-hand side, so a row of n + 1 polynomials has n
    // unknowns.
    const int n = static_cast<int>(riga.size()) - 1;
    for (int j = 1; j <= n; ++j)
        termini.push_back({{riga[static_cast<std::size_t>(j - 1)]}, Incognita(j, n)});
    return Somma(termini, lettera) + Uguale(" = ") +
           Polinomio(riga.empty() ? Parametro::Polinomio{} : riga.back(), lettera);
}

Scritto Speciale(const Parametro::ValoreSpeciale& v, char lettera) {
    const Scritto k = Uguale(Lettera(lettera));
    // A rational value is written as its sign followed by Numero of its absolute value, since
    // Numero expects a positive number.
    if (v.Razionale) {
        mpq_class r = abs(*v.Razionale);
        return k + Uguale(" = ") + (*v.Razionale < 0 ? Uguale("-") : Scritto{}) + Numero(r);
    }
    // Quadratic factors get their roots in closed form. Any other factor falls through to its
    // roots in decimals.
    if (Quadratica(v)) return k + Uguale(" = ") + RadiciQuadratiche(v.Fattore);
    // Between decimals with a comma, a semicolon tells the roots apart.
    const Scritto tra =
        Notazione::InUso() == Notazione::Stile::Classe ? Scritto{"; ", ";\\ "} : Uguale(", ");
    std::string vicini, viciniL;
    for (const double r : v.Radici) {
        // Decimali3 writes a point, Notazione turns it into the decimal mark in use, and
        // VirgolaLatex then braces any comma for LaTeX.
        const std::string numero = Notazione::Decimale(Decimali3(r));
        if (!vicini.empty()) {
            vicini += tra.Testo;
            viciniL += tra.Latex;
        }
        vicini += Lettera(lettera) + " ≈ " + numero;
        viciniL += Lettera(lettera) + " \\approx " + VirgolaLatex(numero);
    }
    const Scritto eq = Polinomio(v.Fattore, lettera) + Uguale(" = 0");
    const bool una = v.Radici.size() == 1;
    return Scritto{una ? "la radice reale di " : "le radici reali di ",
                   una ? "\\text{la radice reale di }" : "\\text{le radici reali di }"} +
           eq + Scritto{" (" + vicini + ")", "\\ (" + viciniL + ")"};
}

Scritto Diverso(const Parametro::ValoreSpeciale& v, char lettera) {
    const Scritto k = Uguale(Lettera(lettera));
    // The rational and quadratic forms both begin with "k = " in each writing. That prefix is
    // replaced by "k ≠ " in the text and by "k \neq " in the LaTeX.
    if (v.Razionale || Quadratica(v)) {
        Scritto t = Speciale(v, lettera);
        const std::string uguale = Lettera(lettera) + " = ";
        t.Testo.replace(0, uguale.size(), Lettera(lettera) + " ≠ ");
        t.Latex.replace(0, uguale.size(), Lettera(lettera) + " \\neq ");
        return t;
    }
    // For a higher-degree factor the negation names the polynomial rather than listing decimal
    // roots.
    return k + Scritto{" non radice di ", "\\text{ non radice di }"} +
           Polinomio(v.Fattore, lettera);
}

} // namespace ScriviK
