// SPDX-License-Identifier: MIT
// Equations written term by term, in fractions.
#include "spiega/metodi/equazione.h"

#include "esatto/esatto.h"
#include "spiega/notazione.h"
#include "spiega/pezzi_testo.h"

namespace Metodi {

// Whole numbers stand bare and fractions go in parentheses, so a factor never runs into the "·"
// that follows it: 2 gives "2" and -3/4 gives "(-3/4)".
std::string Fattore(const mpq_class& a) {
    const std::string t = Esatto::TestoFrazione(a);
    return a.get_den() != 1 ? "(" + t + ")" : t;
}

// n is the count of coefficients; it sets the naming style of each unknown.
std::string Primo(const std::vector<mpq_class>& coefficienti) {
    const int n = static_cast<int>(coefficienti.size());
    std::string somma;
    for (std::size_t j = 0; j < coefficienti.size(); ++j) {
        const mpq_class& a = coefficienti[j];
        if (sgn(a) == 0) continue;
        const std::string incognita = Notazione::Incognita(static_cast<int>(j) + 1, n);
        const mpq_class modulo = abs(a);
        // The sign goes to Aggiungi separately and only the size is written. A size of 1 drops the
        // factor, so -1 on the second unknown adds just that unknown, negated.
        PezziTesto::Aggiungi(somma, sgn(a) < 0,
                             modulo == 1 ? incognita : Fattore(modulo) + "·" + incognita);
    }
    return somma.empty() ? "0" : somma;
}

// The right side is always written as a bare fraction, even when negative: "x = -1/2".
std::string Equazione(const std::vector<mpq_class>& coefficienti, const mpq_class& termine) {
    return Primo(coefficienti) + " = " + Esatto::TestoFrazione(termine);
}

} // namespace Metodi
