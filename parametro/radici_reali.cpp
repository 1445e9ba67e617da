// SPDX-License-Identifier: MIT
// The real roots of an irreducible polynomial, isolated by Sturm's theorem
// and narrowed by bisection, all at dyadic points a / 2^e so that every sign
// is that of an integer.
#include "parametro/algebra.h"
#include "parametro/ponte_flint.h"

namespace Parametro {
namespace {

using Intero = std::vector<mpz_class>; // coefficients from degree 0 up

struct Diadico {
    mpz_class a;
    unsigned long e = 0; // a / 2^e
};

// The sign of p(a / 2^e), times 2^(e·deg p): homogeneous Horner.
int Segno(const Intero& p, const Diadico& x) {
    mpz_class v = p.back(), scala = 1;
    for (std::size_t i = p.size() - 1; i-- > 0;) {
        scala <<= x.e;
        v = v * x.a + p[i] * scala;
    }
    return sgn(v);
}

// A positive multiple of q with integer coefficients: the same signs.
Intero Scala(const PoliQ& q) {
    PoliZ z;
    fmpq_poly_get_numerator(z.p, q.p);
    Intero p(static_cast<std::size_t>(fmpz_poly_length(z.p)));
    for (std::size_t i = 0; i < p.size(); ++i)
        fmpz_poly_get_coeff_mpz(p[i].get_mpz_t(), z.p, static_cast<slong>(i));
    return p;
}

// f, f', then minus each remainder: the sign changes at x count the roots above x.
std::vector<Intero> Sturm(const PoliQ& f) {
    std::vector<PoliQ> s(2, f);
    fmpq_poly_derivative(s[1].p, f.p);
    while (fmpq_poly_degree(s.back().p) > 0) {
        PoliQ r;
        fmpq_poly_rem(r.p, s[s.size() - 2].p, s.back().p);
        if (r.Zero()) break;
        fmpq_poly_neg(r.p, r.p);
        s.push_back(r);
    }
    std::vector<Intero> interi;
    for (const PoliQ& q : s)
        interi.push_back(Scala(q));
    return interi;
}

int Variazioni(const std::vector<Intero>& s, const Diadico& x) {
    int n = 0, prima = 0;
    for (const Intero& p : s) {
        const int v = Segno(p, x);
        if (v == 0) continue;
        if (prima != 0 && v != prima) ++n;
        prima = v;
    }
    return n;
}

Diadico Medio(const Diadico& x, const Diadico& y) {
    // Both at the same exponent, as every point of one bisection is.
    return {x.a + y.a, x.e + 1};
}
Diadico Allinea(const Diadico& x, unsigned long e) {
    return {x.a << (e - x.e), e};
}

double Doppio(const Diadico& x) {
    return mpq_class(x.a, mpz_class(1) << x.e).get_d();
}

// (a, b] holds exactly one root, where f does not vanish at a or b: halve it
// until both ends give the same double.
double Stringi(const Intero& f, Diadico a, Diadico b) {
    const int segno_a = Segno(f, a);
    for (int passo = 0; passo < 2200 && Doppio(a) != Doppio(b); ++passo) {
        const Diadico m = Medio(a, b);
        const int v = Segno(f, m);
        if (v == 0) return Doppio(m);
        a = v == segno_a ? m : Allinea(a, m.e);
        b = v == segno_a ? Allinea(b, m.e) : m;
    }
    return Doppio(a);
}

void Isola(const std::vector<Intero>& s, const Diadico& a, const Diadico& b, int va, int vb,
           std::vector<double>& radici) {
    const int n = va - vb;
    if (n == 0) return;
    if (n == 1) {
        radici.push_back(Stringi(s.front(), a, b));
        return;
    }
    const Diadico m = Medio(a, b); // never a root: f has no rational root
    const int vm = Variazioni(s, m);
    Isola(s, Allinea(a, m.e), m, va, vm, radici);
    Isola(s, m, Allinea(b, m.e), vm, vb, radici);
}

} // namespace

std::vector<double> RadiciReali(const Polinomio& f) {
    if (f.Grado() < 1) return {};
    if (f.Grado() == 1) return {mpq_class(-f.Coefficienti[0] / f.Coefficienti[1]).get_d()};
    const PoliQ p = InFlint(f);
    PoliZ z;
    fmpq_poly_get_numerator(z.p, p.p);
    if (fmpz_poly_num_real_roots(z.p) == 0) return {};
    // Cauchy's bound, rounded up to a power of two: every root lies within
    // 1 + max |a_i / a_n|.
    mpq_class limite = 0;
    for (const mpq_class& c : f.Coefficienti)
        limite = std::max(limite, mpq_class(abs(c / f.Coefficienti.back())));
    limite += 1;
    mpz_class b = 1;
    while (b < limite)
        b <<= 1;
    const std::vector<Intero> s = Sturm(p);
    std::vector<double> radici;
    const Diadico da{-b, 0}, a{b, 0};
    Isola(s, da, a, Variazioni(s, da), Variazioni(s, a), radici);
    return radici;
}

} // namespace Parametro
