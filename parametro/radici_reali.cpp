// SPDX-License-Identifier: MIT
// The real roots of an irreducible polynomial, isolated by Sturm's theorem
// and narrowed by bisection on exact rationals.
#include "parametro/algebra.h"
#include "parametro/ponte_flint.h"

#include <cmath>
#include <utility>

namespace Parametro {
namespace {

int Segno(const PoliQ& p, const RazQ& x) {
    RazQ v;
    fmpq_poly_evaluate_fmpq(v.q, p.p, x.q);
    return fmpq_sgn(v.q);
}

// f, f', then minus each remainder: the sign changes at x count the roots above x.
std::vector<PoliQ> Sturm(const PoliQ& f) {
    std::vector<PoliQ> s(2, f);
    fmpq_poly_derivative(s[1].p, f.p);
    while (!s.back().Zero() && fmpq_poly_degree(s.back().p) > 0) {
        PoliQ r;
        fmpq_poly_rem(r.p, s[s.size() - 2].p, s.back().p);
        if (r.Zero()) break;
        fmpq_poly_neg(r.p, r.p);
        s.push_back(r);
    }
    return s;
}

int Variazioni(const std::vector<PoliQ>& s, const RazQ& x) {
    int n = 0, prima = 0;
    for (const PoliQ& p : s) {
        const int v = Segno(p, x);
        if (v == 0) continue;
        if (prima != 0 && v != prima) ++n;
        prima = v;
    }
    return n;
}

RazQ Medio(const RazQ& a, const RazQ& b) {
    RazQ m;
    fmpq_add(m.q, a.q, b.q);
    fmpq_div_2exp(m.q, m.q, 1);
    return m;
}

// (a, b] holds exactly one root, where f does not vanish at a or b: halve it
// until both ends round to the same double, or nearly.
double Stringi(const PoliQ& f, RazQ a, RazQ b) {
    const int segno_a = Segno(f, a);
    for (int passo = 0; passo < 2200 && fmpq_get_d(a.q) != fmpq_get_d(b.q); ++passo) {
        const RazQ m = Medio(a, b);
        const int v = Segno(f, m);
        if (v == 0) return fmpq_get_d(m.q);
        if (v == segno_a)
            a = m;
        else
            b = m;
    }
    return fmpq_get_d(Medio(a, b).q);
}

void Isola(const PoliQ& f, const std::vector<PoliQ>& s, const RazQ& a, const RazQ& b, int va,
           int vb, std::vector<double>& radici) {
    const int n = va - vb;
    if (n == 0) return;
    if (n == 1) {
        radici.push_back(Stringi(f, a, b));
        return;
    }
    const RazQ m = Medio(a, b); // never a root: f has no rational root
    const int vm = Variazioni(s, m);
    Isola(f, s, a, m, va, vm, radici);
    Isola(f, s, m, b, vm, vb, radici);
}

} // namespace

std::vector<double> RadiciReali(const Polinomio& f) {
    if (f.Grado() < 1) return {};
    if (f.Grado() == 1) return {mpq_class(-f.Coefficienti[0] / f.Coefficienti[1]).get_d()};
    const PoliQ p = InFlint(f);
    PoliZ z;
    fmpq_poly_get_numerator(z.p, p.p);
    if (fmpz_poly_num_real_roots(z.p) == 0) return {};
    // Cauchy's bound: every root lies within 1 + max |a_i / a_n|.
    mpq_class limite = 0;
    for (const mpq_class& c : f.Coefficienti)
        limite = std::max(limite, mpq_class(abs(c / f.Coefficienti.back())));
    limite += 1;
    RazQ a, b;
    fmpq_set_mpq(b.q, limite.get_mpq_t());
    fmpq_neg(a.q, b.q);
    const std::vector<PoliQ> s = Sturm(p);
    std::vector<double> radici;
    Isola(p, s, a, b, Variazioni(s, a), Variazioni(s, b), radici);
    return radici;
}

} // namespace Parametro
