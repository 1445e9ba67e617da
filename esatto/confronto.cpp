// SPDX-License-Identifier: MIT
#include "esatto/confronto.h"

#include "esatto/potenze.h"

#include <algorithm>
#include <cmath>

namespace Esatto {

bool Diverso(double mostrato, const mpq_class& esatto) {
    // |m - e| > 1/10^4 + |e|/10^9, multiplied through by 10^9.
    static const mpz_class miliardo = PotenzaDiDieci(9), centomila = PotenzaDiDieci(5);
    const mpq_class scarto = abs(mpq_class(mostrato) - esatto) * miliardo;
    return scarto > centomila + abs(esatto);
}

std::vector<mpq_class> Residui(const SistemaIntero& s, const std::vector<double>& x) {
    // Each x(j) = X(j) / 2^k with one k for all and X(j) whole: then the
    // residual of the scaled row i times 2^k is a sum of whole products.
    std::vector<mpz_class> interi(x.size());
    std::vector<int> esponenti(x.size());
    int k = 0;
    for (std::size_t j = 0; j < x.size(); ++j) {
        int e = 0;
        const double f = std::frexp(x[j], &e); // x = f * 2^e, 53 bits in f
        interi[j] = mpz_class(std::ldexp(f, 53));
        esponenti[j] = e - 53;
        if (x[j] != 0) k = std::max(k, 53 - e);
    }
    for (std::size_t j = 0; j < x.size(); ++j)
        if (x[j] != 0)
            mpz_mul_2exp(interi[j].get_mpz_t(), interi[j].get_mpz_t(),
                         static_cast<unsigned long>(esponenti[j] + k));

    std::vector<mpq_class> residui(static_cast<std::size_t>(s.M));
    mpz_class t;
    for (int i = 0; i < s.M; ++i) {
        mpz_mul_2exp(t.get_mpz_t(), s.A[i][s.N].get_mpz_t(), static_cast<unsigned long>(k));
        for (int j = 0; j < s.N; ++j)
            mpz_submul(t.get_mpz_t(), s.A[i][j].get_mpz_t(), interi[j].get_mpz_t());
        mpq_class r(t);
        mpq_div_2exp(r.get_mpq_t(), r.get_mpq_t(), static_cast<unsigned long>(k));
        if (const long scala = s.Scala[i]; scala >= 0)
            r *= PotenzaDiDieci(scala);
        else
            r /= PotenzaDiDieci(-scala);
        residui[i] = std::move(r);
    }
    return residui;
}

Tipo TipoDiEsito(const std::string& testoEsito) {
    if (testoEsito == "Sistema indeterminato") return Tipo::Infinite;
    if (testoEsito == "Sistema incompatibile") return Tipo::Nessuna;
    return Tipo::Unica; // "Det(A)= ..." or "Sistema determinato"
}

} // namespace Esatto
