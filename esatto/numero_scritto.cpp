// SPDX-License-Identifier: MIT
// A number as a student writes it: digits with a decimal point or comma, and a power of ten.
#include "esatto/numero_scritto.h"

#include <algorithm>
#include <string>

namespace Esatto {

namespace {

bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

bool Prendi(std::string_view t, std::size_t& k, std::string_view s) {
    if (t.substr(k, s.size()) != s) return false;
    k += s.size();
    return true;
}

// "e3", "E-2", "E−2" (U+2212), "e+1" at k: the power of ten, k moved past it.
std::optional<long> Esponente(std::string_view t, std::size_t& k) {
    std::size_t j = k + 1;
    const bool meno = Prendi(t, j, "-") || Prendi(t, j, "\xE2\x88\x92");
    if (!meno) Prendi(t, j, "+");
    if (j >= t.size() || !Cifra(t[j])) return std::nullopt;
    long e = 0;
    for (; j < t.size() && Cifra(t[j]); ++j) {
        e = e * 10 + (t[j] - '0');
        if (e > EsponenteScrittoMassimo) return std::nullopt;
    }
    k = j;
    return meno ? -e : e;
}

} // namespace

std::optional<NumeroScritto> LeggiNumeroScritto(std::string_view t, std::size_t& i) {
    std::size_t k = i;
    std::string cifre;
    long decimali = -1;
    bool virgola = false;
    for (; k < t.size(); ++k) {
        if (Cifra(t[k])) {
            cifre += t[k];
            if (decimali >= 0) ++decimali;
        } else if ((t[k] == ',' || t[k] == '.') && decimali < 0) {
            virgola = t[k] == ',';
            decimali = 0;
        } else {
            break;
        }
    }
    if (cifre.empty()) return std::nullopt;
    long scala = -std::max(decimali, 0L);
    if (k < t.size() && (t[k] == 'e' || t[k] == 'E')) {
        const std::optional<long> e = Esponente(t, k);
        if (!e) return std::nullopt;
        scala += *e;
    }
    NumeroScritto n{mpq_class(mpz_class(cifre, 10)), virgola};
    mpz_class dieci;
    mpz_ui_pow_ui(dieci.get_mpz_t(), 10, static_cast<unsigned long>(scala < 0 ? -scala : scala));
    if (scala >= 0)
        n.Valore *= dieci;
    else
        n.Valore /= dieci;
    n.Valore.canonicalize();
    i = k;
    return n;
}

} // namespace Esatto
