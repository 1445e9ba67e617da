// SPDX-License-Identifier: MIT
// Expressions of one unknown in the others: isolating, substituting, writing.
#include "spiega/metodi/espressione.h"

#include "esatto/esatto.h"
#include "spiega/metodi/equazione.h"
#include "spiega/notazione.h"
#include "spiega/pezzi_testo.h"

namespace Metodi {

namespace {

// An expression stands bare after a factor only when it is one whole number,
// not negative: "2·3", but "2·(4/5)" and "2·(-1)". With no factor before it,
// any number not negative does: "1 + 1/2", but "1 + (-1/2)".
bool SenzaParentesi(const Espressione& e, bool fattore) {
    // For example, 3 stands bare in both cases; 1/2 stands bare only with no factor before it; -1,
    // or anything still holding an unknown, is always put in parentheses.
    return SoloNumero(e) && sgn(e.Costante) >= 0 && (!fattore || e.Costante.get_den() == 1);
}

// The sum of the terms, those with a known expression written as it, in
// parentheses after their factor or, sviluppata, multiplied out.
std::string Somma(const mpq_class* costante, const std::vector<mpq_class>& coefficienti,
                  const Note& note, bool sviluppata) {
    // n is the number of unknowns; it only sets how each unknown is named.
    const int n = static_cast<int>(coefficienti.size());
    std::string somma;
    // costante is null for the left side of an equation and points at the expression's constant
    // for "X(k) = e", so the constant comes first there.
    if (costante) AggiungiTermine(somma, *costante, 0, n);
    for (std::size_t j = 0; j < coefficienti.size(); ++j) {
        const mpq_class& a = coefficienti[j];
        if (sgn(a) == 0) continue;
        // An unknown with no known expression, including one past the end of note, is written as
        // an ordinary term.
        if (j >= note.size() || !note[j]) {
            AggiungiTermine(somma, a, static_cast<int>(j) + 1, n);
        } else if (sviluppata) {
            AggiungiTermine(somma, a * note[j]->Costante, 0, n);
            for (std::size_t l = 0; l < note[j]->Termini.size(); ++l)
                AggiungiTermine(somma, a * note[j]->Termini[l], static_cast<int>(l) + 1, n);
        } else {
            const mpq_class modulo = abs(a);
            // First in the sum and taken once, it needs no parentheses at all.
            const bool nuda = somma.empty() && a == 1;
            const std::string dentro = nuda || SenzaParentesi(*note[j], modulo != 1)
                                           ? Testo(*note[j])
                                           : "(" + Testo(*note[j]) + ")";
            PezziTesto::Aggiungi(somma, sgn(a) < 0,
                                 modulo == 1 ? dentro : Fattore(modulo) + "·" + dentro);
        }
    }
    return somma.empty() ? "0" : somma;
}

} // namespace

// A zero coefficient writes nothing, so callers may pass every coefficient and skip none.
void AggiungiTermine(std::string& somma, const mpq_class& c, int j, int n) {
    if (sgn(c) == 0) return;
    const mpq_class modulo = abs(c);
    const std::string numero = Esatto::TestoFrazione(modulo);
    // j == 0 is the constant term: only its size is written, with the sign given apart.
    if (j == 0) {
        PezziTesto::Aggiungi(somma, sgn(c) < 0, numero);
        return;
    }
    const std::string incognita = Notazione::Incognita(j, n);
    // A coefficient of size 1 leaves the factor out; others go through Fattore, so 1/2 gives
    // "(1/2)·x" and 3 gives "3·x".
    PezziTesto::Aggiungi(somma, sgn(c) < 0,
                         modulo == 1 ? incognita : Fattore(modulo) + "·" + incognita);
}

// Solves a·X(k) + Σ A[j]·X(j) = b for X(k) = b/a - Σ (A[j]/a)·X(j). For example, from 2x + 4y = 6
// with k = 1, the result is Costante 3 and Termini {0, -2}. a must not be 0.
Espressione Ricava(const Riga& r, int k) {
    const mpq_class& a = r.A[k - 1];
    Espressione x{r.b / a, {}};
    for (std::size_t j = 0; j < r.A.size(); ++j)
        x.Termini.push_back(static_cast<int>(j) + 1 == k ? mpq_class(0) : mpq_class(-r.A[j] / a));
    return x;
}

// a·X(k) is replaced by a·(c + Σ t·X(j)). The terms join the left side, and a·c moves to the right
// with its sign changed. For example, y = 2 - x in x + y = 3 gives A {0, 0} and b 1, that is 0 =
// 1.
Riga Sostituisci(const Riga& r, int k, const Espressione& x) {
    const mpq_class a = r.A[k - 1];
    Riga s = r;
    s.A[k - 1] = 0;
    for (std::size_t j = 0; j < s.A.size(); ++j)
        s.A[j] += a * x.Termini[j];
    s.b -= a * x.Costante;
    return s;
}

// The same as for an equation, but the constant stays on the same side, so a·c is added, not
// subtracted.
Espressione Sostituisci(const Espressione& e, int k, const Espressione& x) {
    const mpq_class a = e.Termini[k - 1];
    Espressione s = e;
    s.Termini[k - 1] = 0;
    for (std::size_t j = 0; j < s.Termini.size(); ++j)
        s.Termini[j] += a * x.Termini[j];
    s.Costante += a * x.Costante;
    return s;
}

bool SoloNumero(const Espressione& e) {
    for (const auto& t : e.Termini)
        if (sgn(t) != 0) return false;
    return true;
}

// The constant comes first, then each unknown in order; all zeros give "0".
std::string Testo(const Espressione& e) {
    const int n = static_cast<int>(e.Termini.size());
    std::string somma;
    AggiungiTermine(somma, e.Costante, 0, n);
    for (std::size_t j = 0; j < e.Termini.size(); ++j)
        AggiungiTermine(somma, e.Termini[j], static_cast<int>(j) + 1, n);
    return somma.empty() ? "0" : somma;
}

// Only the left side is substituted; b is written as it stands.
std::string ConSostituite(const Riga& r, const Note& note) {
    return Somma(nullptr, r.A, note, false) + " = " + Esatto::TestoFrazione(r.b);
}

std::string Sviluppata(const Riga& r, const Note& note) {
    return Somma(nullptr, r.A, note, true) + " = " + Esatto::TestoFrazione(r.b);
}

// Here the expression's constant leads the sum, as in "5 - 2·3".
std::string ConSostituite(const Espressione& e, const Note& note) {
    return Somma(&e.Costante, e.Termini, note, false);
}

std::string Sviluppata(const Espressione& e, const Note& note) {
    return Somma(&e.Costante, e.Termini, note, true);
}

} // namespace Metodi
