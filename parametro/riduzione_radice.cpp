// SPDX-License-Identifier: MIT
// Gauss–Jordan at the roots of an irreducible factor f: the entries are
// reduced modulo f and the arithmetic is the field Q[k]/(f)'s, so the ranks
// and solutions are those at every root of f at once, exactly.
#include "parametro/algebra.h"
#include "parametro/ponte_flint.h"

namespace Parametro {
namespace {

using Matrice = std::vector<std::vector<PoliQ>>;

struct Campo {
    PoliQ f;

    PoliQ Riduci(const Polinomio& p) const {
        PoliQ q = InFlint(p);
        fmpq_poly_rem(q.p, q.p, f.p);
        return q;
    }
    void Per(PoliQ& r, const PoliQ& a, const PoliQ& b) const {
        fmpq_poly_mul(r.p, a.p, b.p);
        fmpq_poly_rem(r.p, r.p, f.p);
    }
    // f is irreducible, so gcd(a, f) = 1 = s·a + t·f for any a not zero.
    PoliQ Inverso(const PoliQ& a) const {
        PoliQ g, s, t;
        fmpq_poly_xgcd(g.p, s.p, t.p, a.p, f.p);
        return s;
    }
};

SoluzioneK Soluzione(const Matrice& a, const Riduzione& r, int n) {
    SoluzioneK s;
    std::vector<bool> base(static_cast<std::size_t>(n), false);
    for (int c : r.Colonne)
        base[static_cast<std::size_t>(c - 1)] = true;
    for (int j = 1; j <= n; ++j)
        if (!base[static_cast<std::size_t>(j - 1)]) s.Libere.push_back(j);
    const std::size_t liberi = s.Libere.size();
    s.Costante.assign(static_cast<std::size_t>(n), {});
    s.Termini.assign(static_cast<std::size_t>(n), std::vector<FrazioneK>(liberi));
    for (std::size_t f = 0; f < liberi; ++f)
        s.Termini[static_cast<std::size_t>(s.Libere[f] - 1)][f] =
            FrazioneK{Polinomio{{mpq_class(1)}}};
    for (std::size_t k = 0; k < r.Colonne.size(); ++k) {
        const auto x = static_cast<std::size_t>(r.Colonne[k] - 1);
        s.Costante[x] = FrazioneK{DaFlint(a[k][static_cast<std::size_t>(n)].p)};
        for (std::size_t f = 0; f < liberi; ++f) {
            PoliQ meno;
            fmpq_poly_neg(meno.p, a[k][static_cast<std::size_t>(s.Libere[f] - 1)].p);
            s.Termini[x][f] = FrazioneK{DaFlint(meno.p)};
        }
    }
    return s;
}

} // namespace

Riduzione RiduciAllaRadice(const SistemaParametrico& s, const Polinomio& f) {
    const Campo campo{InFlint(f)};
    Matrice a;
    std::vector<int> origine;
    for (std::size_t i = 0; i < s.Righe.size(); ++i) {
        auto& riga = a.emplace_back();
        for (const Polinomio& p : s.Righe[i])
            riga.push_back(campo.Riduci(p));
        origine.push_back(static_cast<int>(i) + 1);
    }
    Riduzione r;
    std::size_t riga = 0;
    PoliQ t;
    for (std::size_t c = 0; c <= static_cast<std::size_t>(s.N) && riga < a.size(); ++c) {
        std::size_t scelta = riga;
        while (scelta < a.size() && a[scelta][c].Zero())
            ++scelta;
        if (scelta == a.size()) continue;
        std::swap(a[riga], a[scelta]);
        std::swap(origine[riga], origine[scelta]);
        const PoliQ inverso = campo.Inverso(a[riga][c]);
        for (PoliQ& x : a[riga])
            campo.Per(x, x, inverso);
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (i == riga || a[i][c].Zero()) continue;
            const PoliQ fattore = a[i][c];
            for (std::size_t j = 0; j < a[i].size(); ++j) {
                campo.Per(t, fattore, a[riga][j]);
                fmpq_poly_sub(a[i][j].p, a[i][j].p, t.p);
            }
        }
        r.Righe.push_back(origine[riga]);
        r.Colonne.push_back(static_cast<int>(c) + 1);
        ++riga;
    }
    r.RangoAb = static_cast<int>(r.Colonne.size());
    r.RangoA = r.RangoAb - (r.RangoAb > 0 && r.Colonne.back() == s.N + 1 ? 1 : 0);
    if (r.RangoA == r.RangoAb) r.Soluzione = Soluzione(a, r, s.N);
    return r;
}

} // namespace Parametro
