// SPDX-License-Identifier: MIT
// The value of one minor of A|b, by Bareiss's fraction-free elimination.
#include "parametro/algebra.h"
#include "parametro/ponte_flint.h"

#include <stdexcept>

namespace Parametro {

// righe and colonne are 1-based indices into s.Righe; the minor is taken as square, of side
// righe.size(), and an empty one has value 1.
Polinomio ValoreMinore(const SistemaParametrico& s, const std::vector<int>& righe,
                       const std::vector<int>& colonne) {
    const std::size_t n = righe.size();
    if (n == 0) return Polinomio{{mpq_class(1)}};
    // Each row over a common denominator, which the value then divides back out.
    std::vector<std::vector<PoliZ>> a(n, std::vector<PoliZ>(n));
    PoliQ scala;
    fmpq_poly_one(scala.p);
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<PoliQ> riga;
        fmpz_t mcm;
        fmpz_init_set_ui(mcm, 1);
        for (int c : colonne) {
            riga.push_back(InFlint(
                s.Righe[static_cast<std::size_t>(righe[i] - 1)][static_cast<std::size_t>(c - 1)]));
            // fmpq_poly_denref is a polynomial's one common denominator, so mcm clears the whole
            // row: (k/2, 1/3) gives mcm 6, the row (3k, 2), and scala divided by 6.
            fmpz_lcm(mcm, mcm, fmpq_poly_denref(riga.back().p));
        }
        for (std::size_t j = 0; j < n; ++j) {
            fmpq_poly_scalar_mul_fmpz(riga[j].p, riga[j].p, mcm);
            fmpq_poly_get_numerator(a[i][j].p, riga[j].p);
        }
        fmpq_poly_scalar_div_fmpz(scala.p, scala.p, mcm);
        fmpz_clear(mcm);
    }
    PoliZ precedente, t, u;
    fmpz_poly_one(precedente.p);
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        while (p < n && a[p][k].Zero())
            ++p;
        // A column that is zero from row k down makes the minor zero, returned as the empty
        // Polinomio.
        if (p == n) return {};
        if (p != k) {
            std::swap(a[p], a[k]);
            // A row swap flips the determinant's sign, and scala carries it.
            fmpq_poly_neg(scala.p, scala.p);
        }
        for (std::size_t i = k + 1; i < n; ++i)
            for (std::size_t j = k + 1; j < n; ++j) {
                fmpz_poly_mul(t.p, a[k][k].p, a[i][j].p);
                fmpz_poly_mul(u.p, a[i][k].p, a[k][j].p);
                fmpz_poly_sub(t.p, t.p, u.p);
                // Bareiss's step divides the 2×2 cross product by the previous pivot, which
                // Sylvester's identity makes exact in Z[k]. Column k below the pivot is left as it
                // is, since no later step reads it.
                if (!fmpz_poly_divides(a[i][j].p, t.p, precedente.p))
                    throw std::logic_error("Bareiss step not exact");
            }
        // After the last step this pivot is the determinant of the scaled integer matrix.
        // Multiplying by scala undoes the row scaling and the swaps.
        precedente = a[k][k];
    }
    PoliQ v;
    fmpq_poly_set_fmpz_poly(v.p, precedente.p);
    fmpq_poly_mul(v.p, v.p, scala.p);
    return DaFlint(v.p);
}

} // namespace Parametro
