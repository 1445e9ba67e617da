// SPDX-License-Identifier: MIT
// The ranks of A and A|b of rows given as exact rationals, by Riduci.
#include "esatto/rango.h"

#include "esatto/sistema_intero.h"

namespace Esatto {

Ranghi RanghiDi(const std::vector<std::vector<mpq_class>>& righe) {
    const Riduzione r = Riduci(InInteri(righe));
    return {r.RangoA, r.RangoAb};
}

} // namespace Esatto
