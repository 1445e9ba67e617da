// SPDX-License-Identifier: MIT
// Fraction-free Gauss–Jordan steps: each row cleared of denominators, then
// every step divides exactly by the previous pivot, so the entries stay
// polynomials.
#include "parametro/eliminazione_intera.h"

#include <stdexcept>

namespace Parametro {
namespace {

using Matrice = std::vector<std::vector<PoliZ>>;

// A row times the least common denominator of its coefficients: the same
// equation, with integer coefficients.
std::vector<PoliZ> RigaIntera(const std::vector<Polinomio>& riga) {
    // One common multiple of every denominator in the row keeps it the same equation: {1/2, k/3}
    // becomes {3, 2k} with 6.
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
        // The pivot column is skipped because every other j still reads a[i][c]; it is cleared
        // last.
        if (j == c) continue;
        fmpz_poly_mul(t.p, a[r][c].p, a[i][j].p);
        fmpz_poly_mul(u.p, a[i][c].p, a[r][j].p);
        fmpz_poly_sub(t.p, t.p, u.p);
        // Bareiss step: the division by the previous pivot must leave no remainder, and one that
        // does throws logic_error.
        if (!fmpz_poly_divides(a[i][j].p, t.p, precedente.p))
            throw std::logic_error("fraction-free step not exact");
    }
    fmpz_poly_zero(a[i][c].p);
}

// The pivot of least degree in column c from row r down, if any.
std::optional<std::size_t> Perno(const Matrice& a, std::size_t r, std::size_t c,
                                 const Nullita& nullo) {
    std::optional<std::size_t> scelta;
    // Strict < keeps the first row among pivots of equal degree; nullo alone decides what counts
    // as zero.
    for (std::size_t i = r; i < a.size(); ++i)
        if ((!scelta || fmpz_poly_degree(a[i][c].p) < fmpz_poly_degree(a[*scelta][c].p)) &&
            !nullo(a[i][c]))
            scelta = i;
    return scelta;
}

} // namespace

EliminazioneIntera IniziaEliminazione(const SistemaParametrico& s) {
    EliminazioneIntera e;
    for (std::size_t i = 0; i < s.Righe.size(); ++i) {
        e.a.push_back(RigaIntera(s.Righe[i]));
        // origine follows the rows through the swaps, so pivots report their row in the system.
        e.origine.push_back(static_cast<int>(i) + 1);
    }
    // With 1 as the previous pivot, the first step divides by nothing.
    fmpz_poly_one(e.precedente.p);
    return e;
}

std::optional<std::size_t> ProssimoPerno(EliminazioneIntera& e, const Nullita& nullo) {
    // Columns run up to b's column too, so a pivot there marks A|b as having the higher rank.
    for (; e.riga < e.a.size() && e.colonna < e.a[e.riga].size(); ++e.colonna)
        if (const auto scelta = Perno(e.a, e.riga, e.colonna, nullo)) return scelta;
    return std::nullopt;
}

void Elimina(EliminazioneIntera& e, std::size_t scelta) {
    std::swap(e.a[e.riga], e.a[scelta]);
    std::swap(e.origine[e.riga], e.origine[scelta]);
    // Rows above the pivot are cleared as well (Jordan), which is why each pivot row ends with
    // only its own pivot.
    for (std::size_t i = 0; i < e.a.size(); ++i)
        if (i != e.riga) Aggiorna(e.a, i, e.riga, e.colonna, e.precedente);
    // This pivot is the exact divisor of the next step.
    e.precedente = e.a[e.riga][e.colonna];
    e.r.Perni.push_back(DaFlint(e.precedente.p));
    e.r.Righe.push_back(e.origine[e.riga]);
    e.r.Colonne.push_back(static_cast<int>(e.colonna) + 1);
    ++e.riga;
    ++e.colonna;
}

void Concludi(EliminazioneIntera& e, int n,
              const std::function<FrazioneK(const PoliZ&)>& quoziente) {
    Riduzione& r = e.r;
    r.RangoAb = static_cast<int>(r.Colonne.size());
    // A last pivot in column n + 1 counts only for A|b: pivots in columns 1, 2 and 4 with n = 3
    // give RangoAb 3 and RangoA 2, and no solution.
    r.RangoA = r.RangoAb - (r.RangoAb > 0 && r.Colonne.back() == n + 1 ? 1 : 0);
    if (r.RangoA < r.RangoAb) return;
    SoluzioneK& s = r.Soluzione.emplace();
    std::vector<bool> base(static_cast<std::size_t>(n), false);
    for (int c : r.Colonne)
        base[static_cast<std::size_t>(c - 1)] = true;
    for (int j = 1; j <= n; ++j)
        if (!base[static_cast<std::size_t>(j - 1)]) s.Libere.push_back(j);
    const std::size_t liberi = s.Libere.size();
    // Free unknowns keep a zero constant.
    s.Costante.assign(static_cast<std::size_t>(n), {});
    s.Termini.assign(static_cast<std::size_t>(n), std::vector<FrazioneK>(liberi));
    for (std::size_t f = 0; f < liberi; ++f)
        s.Termini[static_cast<std::size_t>(s.Libere[f] - 1)][f] =
            FrazioneK{Polinomio{{mpq_class(1)}}};
    PoliZ meno;
    // Row k holds the k-th pivot, so its basic unknown is b's entry over the last pivot minus each
    // free unknown's entry over it, hence the negation.
    for (std::size_t k = 0; k < r.Colonne.size(); ++k) {
        const auto x = static_cast<std::size_t>(r.Colonne[k] - 1);
        s.Costante[x] = quoziente(e.a[k][static_cast<std::size_t>(n)]);
        for (std::size_t f = 0; f < liberi; ++f) {
            fmpz_poly_neg(meno.p, e.a[k][static_cast<std::size_t>(s.Libere[f] - 1)].p);
            s.Termini[x][f] = quoziente(meno);
        }
    }
}

} // namespace Parametro
