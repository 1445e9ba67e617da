// SPDX-License-Identifier: MIT
// Polinomio's value at a rational, by Horner's rule.
#include "parametro/polinomio.h"

namespace Parametro {

mpq_class Polinomio::Valore(const mpq_class& k) const {
    mpq_class v = 0;
    for (auto c = Coefficienti.rbegin(); c != Coefficienti.rend(); ++c)
        v = v * k + *c;
    return v;
}

} // namespace Parametro
