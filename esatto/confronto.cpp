// SPDX-License-Identifier: MIT
// Whether a shown value or determinant is the exact one rounded as the program rounds.
#include "esatto/confronto.h"

#include "esatto/potenze.h"

namespace Esatto {

bool Diverso(double mostrato, const mpq_class& esatto) {
    // |m - e| > 1/10^4 + |e|/10^9, multiplied through by 10^9.
    static const mpz_class miliardo = PotenzaDiDieci(9), centomila = PotenzaDiDieci(5);
    const mpq_class scarto = abs(mpq_class(mostrato) - esatto) * miliardo;
    return scarto > centomila + abs(esatto);
}

std::vector<mpq_class> Residui(const SistemaIntero& s, const std::vector<mpq_class>& x) {
    std::vector<mpq_class> residui(static_cast<std::size_t>(s.M));
    for (int i = 0; i < s.M; ++i) {
        mpq_class r(s.A[i][s.N]);
        for (int j = 0; j < s.N; ++j)
            r -= s.A[i][j] * x[static_cast<std::size_t>(j)];
        // The row was scaled to whole numbers: scale its residual back.
        if (const long scala = s.Scala[i]; scala >= 0)
            r *= PotenzaDiDieci(scala);
        else
            r /= PotenzaDiDieci(-scala);
        residui[static_cast<std::size_t>(i)] = std::move(r);
    }
    return residui;
}

} // namespace Esatto
