// SPDX-License-Identifier: MIT
// The ranks of A and A|b of rows given as exact rationals, by Riduci.
#include "esatto/rango.h"

#include "esatto/sistema_intero.h"

namespace Esatto {

Ranghi RanghiDi(const std::vector<std::vector<mpq_class>>& righe) {
    SistemaIntero s;
    s.M = static_cast<int>(righe.size());
    s.N = righe.empty() ? 0 : static_cast<int>(righe[0].size()) - 1;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        // The least common multiple of the denominators makes the row whole.
        mpz_class multiplo = 1;
        for (const mpq_class& x : righe[i])
            multiplo = lcm(multiplo, x.get_den());
        // at(): more rows or columns than a typed system throws, never overruns.
        for (std::size_t j = 0; j < righe[i].size(); ++j)
            s.A.at(i).at(j) = righe[i][j].get_num() * (multiplo / righe[i][j].get_den());
    }
    const Riduzione r = Riduci(std::move(s));
    return {r.RangoA, r.RangoAb};
}

} // namespace Esatto
