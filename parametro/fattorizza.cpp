// SPDX-License-Identifier: MIT
// A polynomial factored over the integers, factors in a fixed order.
#include "parametro/algebra.h"
#include "parametro/ponte_flint.h"

#include <flint/fmpz_poly_factor.h>

#include <algorithm>

namespace Parametro {
namespace {

// Lower degree first; among linear factors the smaller root first, so
// (k + 1)(k - 2) reads in the order of the values.
bool Prima(const std::pair<Polinomio, int>& a, const std::pair<Polinomio, int>& b) {
    const auto& p = a.first.Coefficienti;
    const auto& q = b.first.Coefficienti;
    if (p.size() != q.size()) return p.size() < q.size();
    if (p.size() == 2) return -p[0] / p[1] < -q[0] / q[1];
    return std::lexicographical_compare(p.rbegin(), p.rend(), q.rbegin(), q.rend());
}

} // namespace

Fattorizzazione Fattorizza(const Polinomio& p) {
    Fattorizzazione f;
    if (p.Zero()) return f;
    PoliQ q = InFlint(p);
    PoliZ numeratore;
    fmpq_poly_get_numerator(numeratore.p, q.p);
    fmpz_poly_factor_t fattori;
    fmpz_poly_factor_init(fattori);
    fmpz_poly_factor(fattori, numeratore.p);
    mpz_class c, den;
    fmpz_get_mpz(c.get_mpz_t(), &fattori->c);
    fmpz_get_mpz(den.get_mpz_t(), fmpq_poly_denref(q.p));
    f.Costante = mpq_class(c, den);
    f.Costante.canonicalize();
    for (slong i = 0; i < fattori->num; ++i) {
        Polinomio fattore = DaFlint(fattori->p + i);
        const int molteplicita = static_cast<int>(fattori->exp[i]);
        if (fattore.Coefficienti.back() < 0) {
            for (mpq_class& x : fattore.Coefficienti)
                x = -x;
            if (molteplicita % 2 == 1) f.Costante = -f.Costante;
        }
        f.Fattori.emplace_back(std::move(fattore), molteplicita);
    }
    fmpz_poly_factor_clear(fattori);
    std::sort(f.Fattori.begin(), f.Fattori.end(), Prima);
    return f;
}

} // namespace Parametro
