// SPDX-License-Identifier: MIT
// Cells with a parameter: any text reads to a polynomial or to a reason, and
// the reading agrees with itself in brackets, negated, doubled and squared; a
// small table reads cell by cell, and its discussion keeps the ranks the
// exact layer finds at rational values.
#include "verifica.h"

#include "esatto/rango.h"
#include "parametro/discussione.h"
#include "parametro/lettura_parametro.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace Parametro;

namespace {

// Coefficients are written from index 0 upward, so 3 + 2k gives "[ 3 2 ]", and the zero polynomial
// with no coefficients gives "[ ]".
std::string TestoDi(const Polinomio& p) {
    std::string t = "[";
    for (const mpq_class& c : p.Coefficienti)
        t += " " + c.get_str();
    return t + " ]";
}

// A reading becomes its polynomial plus " in " and its letter when it has one; a failed reading
// becomes the integer value of its Motivo.
std::string TestoDi(const std::variant<CellaLetta, ErroreCella>& letta) {
    if (const auto* c = std::get_if<CellaLetta>(&letta))
        return TestoDi(c->Valore) + (c->Lettera ? std::string(" in ") + c->Lettera : "");
    const auto& e = std::get<ErroreCella>(letta);
    return "error " + std::to_string(static_cast<int>(e.Motivo));
}

// Starts from a copy of the longer polynomial, adds the shorter one term by term, then drops zero
// top coefficients so the result compares equal to what the reader returns. For example, [1 2]
// plus [0 -2] gives [1 0], which is trimmed to [1].
Polinomio Somma(const Polinomio& a, const Polinomio& b) {
    Polinomio s = a.Coefficienti.size() >= b.Coefficienti.size() ? a : b;
    const Polinomio& altro = a.Coefficienti.size() >= b.Coefficienti.size() ? b : a;
    for (std::size_t i = 0; i < altro.Coefficienti.size(); ++i)
        s.Coefficienti[i] += altro.Coefficienti[i];
    while (!s.Coefficienti.empty() && s.Coefficienti.back() == 0)
        s.Coefficienti.pop_back();
    return s;
}

// The zero polynomial returns at once, which also keeps 2*size-1 from wrapping around on size 0. A
// polynomial of degree d has d+1 coefficients, so its square gets 2d+1. The top entry is the
// square of a nonzero rational, so no trim is needed: [1 1] gives [1 2 1].
Polinomio Quadrato(const Polinomio& a) {
    if (a.Zero()) return {};
    Polinomio q;
    q.Coefficienti.assign(2 * a.Coefficienti.size() - 1, mpq_class(0));
    for (std::size_t i = 0; i < a.Coefficienti.size(); ++i)
        for (std::size_t j = 0; j < a.Coefficienti.size(); ++j)
            q.Coefficienti[i + j] += a.Coefficienti[i] * a.Coefficienti[j];
    return q;
}

// The same text written another way reads to `atteso`, with the same letter.
void Come(const std::string& testo, const std::string& altro, const Polinomio& atteso, char lettera,
          std::string_view proprieta) {
    // The property fails if the other text does not read, or reads to a different polynomial or
    // letter.
    const auto letta = LeggiCella(altro);
    const auto* c = std::get_if<CellaLetta>(&letta);
    Verifica(c && c->Valore == atteso && c->Lettera == lettera, proprieta,
             Citato(testo) + " then " + Citato(altro) + " reads " + TestoDi(letta) + ", expected " +
                 TestoDi(atteso));
}

void CasoCella(const std::string& t) {
    const auto letta = LeggiCella(t);
    const std::string d = Citato(t) + " reads " + TestoDi(letta);
    if (const auto* e = std::get_if<ErroreCella>(&letta)) {
        // A second-letter fault must name a letter that is present in the text and is not the one
        // LetteraIn reports as first.
        if (e->Motivo == Difetto::DueLettere)
            Verifica(e->Altra != 0 && e->Altra != LetteraIn(t) &&
                         t.find(e->Altra) != std::string::npos,
                     "a second letter is one of the text's, not its first", d);
        if (e->Motivo == Difetto::LetteraAlDenominatore)
            Verifica(LetteraIn(t) != 0, "a letter in a denominator is in the text", d);
        return;
    }
    const auto& c = std::get<CellaLetta>(letta);
    const Polinomio& p = c.Valore;
    // Each successful reading keeps these four rules: no zero top coefficient, degree up to 9, the
    // text's first letter, and a letter whenever the degree is positive.
    Verifica(p.Zero() || p.Coefficienti.back() != 0, "no zero at the top", d);
    Verifica(p.Grado() <= 9, "degree at most 9", d);
    Verifica(c.Lettera == LetteraIn(t), "the letter is the text's first", d);
    Verifica(p.Grado() <= 0 || c.Lettera != 0, "a degree needs a letter", d);

    // A blank text is 0, and "()" reads nothing.
    const auto tra = LeggiCella("(" + t + ")");
    // A text that reads alone but not inside brackets must be the zero reading with no letter.
    if (std::holds_alternative<ErroreCella>(tra)) {
        Verifica(p.Zero() && c.Lettera == 0, "only a blank text is unreadable in brackets", d);
        return;
    }
    Come(t, "(" + t + ")", p, c.Lettera, "brackets change nothing");
    Polinomio meno = p;
    for (mpq_class& x : meno.Coefficienti)
        x = -x;
    Come(t, "-(" + t + ")", meno, c.Lettera, "a minus before the brackets negates");
    Come(t, "(" + t + ")+(" + t + ")", Somma(p, p), c.Lettera, "a sum with itself doubles");
    // Readings are capped at degree 9, so a square above that degree is not expected to read.
    if (2 * p.Grado() <= 9)
        Come(t, "(" + t + ")(" + t + ")", Quadrato(p), c.Lettera, "a product with itself squares");
}

// A coefficient is small when its numerator and denominator each take at most 40 bits.
// mpz_sizeinbase with base 2 gives that bit count.
bool Piccolo(const SistemaParametrico& s) {
    for (const auto& riga : s.Righe)
        for (const Polinomio& p : riga)
            for (const mpq_class& c : p.Coefficienti)
                if (mpz_sizeinbase(c.get_num_mpz_t(), 2) > 40 ||
                    mpz_sizeinbase(c.get_den_mpz_t(), 2) > 40)
                    return false;
    return true;
}

// At a rational value the exact ranks are those of its case: the value's
// own when it is listed, else the generic ones.
void CasoDiscussione(const SistemaParametrico& s, const std::string& d) {
    const Discussione discussione = Discuti(s);
    // Casi.front() is only reached after this check holds, because a failed Verifica aborts the
    // run.
    Verifica(!discussione.Casi.empty() && !discussione.Casi.front().Valore,
             "the generic case comes first", d);
    const Caso& generico = discussione.Casi.front();
    // Three fixed rationals are tried along with every rational value that a case lists.
    std::vector<mpq_class> valori{mpq_class(-7, 3), mpq_class(5, 3), mpq_class(11, 3)};
    for (const Caso& c : discussione.Casi)
        if (c.Valore && c.Valore->Razionale) valori.push_back(*c.Valore->Razionale);
    for (const mpq_class& x : valori) {
        const Caso* caso = &generico;
        // If more than one case lists x, the last of them is the one used.
        for (const Caso& c : discussione.Casi)
            if (c.Valore && c.Valore->Razionale == x) caso = &c;
        // Ranks are computed exactly on the system with x substituted and compared with the case's
        // coefficient-matrix and augmented ranks.
        const Esatto::Ranghi r = Esatto::RanghiDi(Valuta(s, x));
        Verifica(r.A == caso->RangoA && r.Ab == caso->RangoAb,
                 "the ranks at a rational value are those of its case",
                 d + " at " + x.get_str() + ": " + std::to_string(r.A) + "," +
                     std::to_string(r.Ab) + " against " + std::to_string(caso->RangoA) + "," +
                     std::to_string(caso->RangoAb));
    }
}

// Builds an m by n+1 table, with m and n each from 1 to 3 and each cell up to 16 input bytes. In
// d, cells are separated by spaces and rows by "; ".
void CasoTabella(FuzzedDataProvider& dati) {
    const int m = dati.ConsumeIntegralInRange<int>(1, 3);
    const int n = dati.ConsumeIntegralInRange<int>(1, 3);
    Modulo::Celle celle(m, n);
    std::string d;
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n + 1; ++j) {
            celle.Cella(i, j) = dati.ConsumeRandomLengthString(16);
            d += Citato(celle.Cella(i, j)) + (j <= n ? " " : "; ");
        }
    const auto letto = LeggiSistemaParametrico(celle);
    // prima is the first letter found, row by row, in the whole table.
    char prima = 0;
    for (int i = 1; i <= m && !prima; ++i)
        for (int j = 1; j <= n + 1 && !prima; ++j)
            prima = LetteraIn(celle.Cella(i, j));
    Verifica(letto.has_value() == (prima != 0), "a table with a parameter iff a letter", d);
    if (!letto) return;

    // Every cell before the first fault reads alone as in the table.
    int ri = m + 1, co = 1;
    if (const auto* e = std::get_if<ErroreSistema>(&*letto)) {
        ri = e->Riga;
        co = e->Colonna;
        Verifica(ri >= 1 && ri <= m && co >= 1 && co <= n + 1, "the faulty cell is in the table",
                 d);
        const auto letta = LeggiCella(celle.Cella(ri, co));
        const auto* c = std::get_if<CellaLetta>(&letta);
        // A faulty cell that reads on its own can only have failed for carrying a letter other
        // than the table's, and the fault must name that letter.
        if (c)
            Verifica(e->Errore.Motivo == Difetto::DueLettere && e->Errore.Altra == c->Lettera &&
                         c->Lettera != prima,
                     "a readable faulty cell has a second letter", d);
        else
            Verifica(std::get<ErroreCella>(letta).Motivo == e->Errore.Motivo,
                     "the table's fault is the cell's", d);
    }
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n + 1; ++j) {
            // The break leaves only the inner loop. On row ri it stops at column co, and on later
            // rows it stops at column 1.
            if (i > ri || (i == ri && j >= co)) break;
            const auto letta = LeggiCella(celle.Cella(i, j));
            const auto* c = std::get_if<CellaLetta>(&letta);
            Verifica(c && (c->Lettera == 0 || c->Lettera == prima),
                     "a cell before the fault reads with the table's letter", d);
            // c is non-null here, since the check above aborts otherwise.
            if (const auto* s = std::get_if<SistemaParametrico>(&*letto))
                Verifica(
                    s->Righe[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] ==
                        c->Valore,
                    "the table holds each cell's reading", d);
        }
    const auto* s = std::get_if<SistemaParametrico>(&*letto);
    if (!s) return;
    Verifica(s->M == m && s->N == n && s->Lettera == prima, "the table's size and letter", d);
    // Huge coefficients only make the discussion slow, never different.
    if (Piccolo(*s)) CasoDiscussione(*s, d);
}

} // namespace

// Discuti opens the algebra's module at its first call. Made here, before the
// first input, that call lets the fuzzer count the module's coverage from the
// start, as it counts the program's.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Modulo::Celle celle(1, 1);
    celle.Cella(1, 1) = "k";
    celle.Cella(1, 2) = "1";
    // The std::get and the dereference rely on this table reading as a parametric system, since
    // its cell "k" holds a letter.
    Discuti(std::get<SistemaParametrico>(*LeggiSistemaParametrico(celle)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider dati(data, size);
    // The first byte chooses between a whole table and a single cell, which takes all the
    // remaining bytes.
    if (dati.ConsumeBool())
        CasoTabella(dati);
    else
        CasoCella(dati.ConsumeRemainingBytesAsString());
    return 0;
}
