// SPDX-License-Identifier: MIT
// Powers of ten as exact integers and rationals.
#include "esatto/potenze.h"

namespace Esatto {

mpz_class PotenzaDiDieci(long k) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k));
    return p;
}

mpq_class Potenza(long k) {
    mpq_class q(1);
    if (k >= 0)
        q.get_num() = PotenzaDiDieci(k);
    else
        q.get_den() = PotenzaDiDieci(-k);
    return q;
}

} // namespace Esatto
