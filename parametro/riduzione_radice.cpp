// SPDX-License-Identifier: MIT
// Gauss–Jordan at the roots of an irreducible factor f: the fraction-free
// elimination over Z[k] with only pivots that f does not divide, a column
// skipped where f divides all that is left of it. The entries stay minors,
// whose coefficients do not grow as those of Q[k]/(f) would; only the
// values are reduced modulo f, so they hold at every root of f at once.
#include "parametro/eliminazione_intera.h"

#include <optional>

namespace Parametro {

Riduzione RiduciAllaRadice(const SistemaParametrico& s, const Polinomio& f) {
    const PoliQ modulo = InFlint(f);
    auto resto = [&](const PoliZ& p) {
        PoliQ q;
        fmpq_poly_set_fmpz_poly(q.p, p.p);
        if (fmpq_poly_degree(q.p) >= fmpq_poly_degree(modulo.p)) fmpq_poly_rem(q.p, q.p, modulo.p);
        return q;
    };
    EliminazioneIntera e = IniziaEliminazione(s);
    while (const auto scelta = ProssimoPerno(e, [&](const PoliZ& p) { return resto(p).Zero(); }))
        Elimina(e, *scelta);
    // Only a solution needs the last pivot d's inverse: f is irreducible and
    // does not divide d, so 1 = u·d + v·f.
    std::optional<PoliQ> inverso;
    Concludi(e, s.N, [&](const PoliZ& x) {
        if (!inverso) {
            PoliQ mcd, v;
            fmpq_poly_xgcd(mcd.p, inverso.emplace().p, v.p, resto(e.precedente).p, modulo.p);
        }
        PoliQ q = resto(x);
        fmpq_poly_mul(q.p, q.p, inverso->p);
        fmpq_poly_rem(q.p, q.p, modulo.p);
        return FrazioneK{DaFlint(q.p)};
    });
    return std::move(e.r);
}

} // namespace Parametro
