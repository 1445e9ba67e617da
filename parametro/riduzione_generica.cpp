// SPDX-License-Identifier: MIT
// Gauss–Jordan over Q(k) without fractions: the entries stay polynomials
// (minors of A|b) and the pivots used are the ones whose roots may change a
// rank.
#include "parametro/eliminazione_intera.h"

namespace Parametro {

Riduzione RiduciGenerico(const SistemaParametrico& s) {
    EliminazioneIntera e = IniziaEliminazione(s);
    while (const auto scelta = ProssimoPerno(e, [](const PoliZ& p) { return p.Zero(); }))
        Elimina(e, *scelta);
    const Polinomio den = DaFlint(e.precedente.p);
    Concludi(e, s.N, [&](const PoliZ& x) { return Riduci(DaFlint(x.p), den); });
    return std::move(e.r);
}

} // namespace Parametro
