// SPDX-License-Identifier: MIT
// Gauss–Jordan over Q(k) without fractions: each row cleared of denominators,
// then every step divides exactly by the previous pivot, so the entries stay
// polynomials (minors of A|b) and the pivots used are the ones whose roots
// may change a rank.
#include "parametro/algebra.h"
#include "parametro/ponte_flint.h"

#include <stdexcept>

namespace Parametro {
namespace {

using Matrice = std::vector<std::vector<PoliZ>>;

// A row times the least common denominator of its coefficients: the same
// equation, with integer coefficients.
std::vector<PoliZ> RigaIntera(const std::vector<Polinomio>& riga) {
    mpz_class mcm = 1;
    for (const Polinomio& p : riga)
        for (const mpq_class& c : p.Coefficienti)
            mpz_lcm(mcm.get_mpz_t(), mcm.get_mpz_t(), c.get_den_mpz_t());
    std::vector<PoliZ> r(riga.size());
    for (std::size_t j = 0; j < riga.size(); ++j)
        for (std::size_t g = 0; g < riga[j].Coefficienti.size(); ++g) {
            const mpq_class& c = riga[j].Coefficienti[g];
            const mpz_class v = c.get_num() * (mcm / c.get_den());
            fmpz_poly_set_coeff_mpz(r[j].p, static_cast<slong>(g), v.get_mpz_t());
        }
    return r;
}

// a[i][j] = (perno·a[i][j] − a[i][c]·a[r][j]) / precedente, exactly.
void Aggiorna(Matrice& a, std::size_t i, std::size_t r, std::size_t c, const PoliZ& precedente) {
    PoliZ t, u;
    for (std::size_t j = 0; j < a[i].size(); ++j) {
        if (j == c) continue;
        fmpz_poly_mul(t.p, a[r][c].p, a[i][j].p);
        fmpz_poly_mul(u.p, a[i][c].p, a[r][j].p);
        fmpz_poly_sub(t.p, t.p, u.p);
        if (!fmpz_poly_divides(a[i][j].p, t.p, precedente.p))
            throw std::logic_error("fraction-free step not exact");
    }
    fmpz_poly_zero(a[i][c].p);
}

// The pivot of least degree in column c from row r down, if any.
int Perno(const Matrice& a, std::size_t r, std::size_t c) {
    int scelta = -1;
    for (std::size_t i = r; i < a.size(); ++i)
        if (!a[i][c].Zero() &&
            (scelta < 0 || fmpz_poly_degree(a[i][c].p) <
                               fmpz_poly_degree(a[static_cast<std::size_t>(scelta)][c].p)))
            scelta = static_cast<int>(i);
    return scelta;
}

// Every pivot row ends with the last pivot d on its pivot: each basic unknown
// is its row's b over d, less the free ones by their entries over d.
SoluzioneK Soluzione(const Matrice& a, const Riduzione& r, const PoliZ& d, int n) {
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
    const Polinomio den = DaFlint(d.p);
    for (std::size_t k = 0; k < r.Colonne.size(); ++k) {
        const auto x = static_cast<std::size_t>(r.Colonne[k] - 1);
        s.Costante[x] = Riduci(DaFlint(a[k][static_cast<std::size_t>(n)].p), den);
        for (std::size_t f = 0; f < liberi; ++f) {
            PoliZ meno;
            fmpz_poly_neg(meno.p, a[k][static_cast<std::size_t>(s.Libere[f] - 1)].p);
            s.Termini[x][f] = Riduci(DaFlint(meno.p), den);
        }
    }
    return s;
}

} // namespace

Riduzione RiduciGenerico(const SistemaParametrico& s) {
    Matrice a;
    std::vector<int> origine;
    for (std::size_t i = 0; i < s.Righe.size(); ++i) {
        a.push_back(RigaIntera(s.Righe[i]));
        origine.push_back(static_cast<int>(i) + 1);
    }
    Riduzione r;
    PoliZ precedente;
    fmpz_poly_one(precedente.p);
    std::size_t riga = 0;
    for (std::size_t c = 0; c <= static_cast<std::size_t>(s.N) && riga < a.size(); ++c) {
        const int scelta = Perno(a, riga, c);
        if (scelta < 0) continue;
        std::swap(a[riga], a[static_cast<std::size_t>(scelta)]);
        std::swap(origine[riga], origine[static_cast<std::size_t>(scelta)]);
        for (std::size_t i = 0; i < a.size(); ++i)
            if (i != riga) Aggiorna(a, i, riga, c, precedente);
        precedente = a[riga][c];
        r.Perni.push_back(DaFlint(precedente.p));
        r.Righe.push_back(origine[riga]);
        r.Colonne.push_back(static_cast<int>(c) + 1);
        ++riga;
    }
    r.RangoAb = static_cast<int>(r.Colonne.size());
    r.RangoA = r.RangoAb - (r.RangoAb > 0 && r.Colonne.back() == s.N + 1 ? 1 : 0);
    if (r.RangoA == r.RangoAb) r.Soluzione = Soluzione(a, r, precedente, s.N);
    return r;
}

} // namespace Parametro
