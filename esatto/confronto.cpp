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

std::vector<mpq_class> Residui(const Matrice& righe, const std::vector<mpq_class>& x) {
    std::vector<mpq_class> residui;
    for (const auto& riga : righe) {
        mpq_class r = riga.back();
        for (std::size_t j = 0; j + 1 < riga.size(); ++j)
            r -= riga[j] * x.at(j);
        residui.push_back(std::move(r));
    }
    return residui;
}

} // namespace Esatto
