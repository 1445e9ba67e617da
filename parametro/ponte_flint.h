// SPDX-License-Identifier: MIT
// FLINT's polynomials as values, and Polinomio to and from them. Included only
// by this folder's sources: no public header of the layer names a FLINT type.
#pragma once

#include "parametro/polinomio.h"

#include <flint/fmpq.h>
#include <flint/fmpq_poly.h>
#include <flint/fmpz_poly.h>

namespace Parametro {

// A polynomial over Z with value semantics.
struct PoliZ {
    fmpz_poly_t p;
    PoliZ() { fmpz_poly_init(p); }
    PoliZ(const PoliZ& o) : PoliZ() { fmpz_poly_set(p, o.p); }
    PoliZ& operator=(const PoliZ& o) {
        fmpz_poly_set(p, o.p);
        return *this;
    }
    ~PoliZ() { fmpz_poly_clear(p); }
    bool Zero() const { return fmpz_poly_is_zero(p); }
};

// A polynomial over Q with value semantics.
struct PoliQ {
    fmpq_poly_t p;
    PoliQ() { fmpq_poly_init(p); }
    PoliQ(const PoliQ& o) : PoliQ() { fmpq_poly_set(p, o.p); }
    PoliQ& operator=(const PoliQ& o) {
        fmpq_poly_set(p, o.p);
        return *this;
    }
    ~PoliQ() { fmpq_poly_clear(p); }
    bool Zero() const { return fmpq_poly_is_zero(p); }
};

// A rational with value semantics.
struct RazQ {
    fmpq_t q;
    RazQ() { fmpq_init(q); }
    RazQ(const RazQ& o) : RazQ() { fmpq_set(q, o.q); }
    RazQ& operator=(const RazQ& o) {
        fmpq_set(q, o.q);
        return *this;
    }
    ~RazQ() { fmpq_clear(q); }
};

inline PoliQ InFlint(const Polinomio& a) {
    PoliQ q;
    for (std::size_t i = a.Coefficienti.size(); i-- > 0;)
        fmpq_poly_set_coeff_mpq(q.p, static_cast<slong>(i), a.Coefficienti[i].get_mpq_t());
    return q;
}

inline Polinomio DaFlint(const fmpq_poly_t q) {
    Polinomio a;
    a.Coefficienti.resize(static_cast<std::size_t>(fmpq_poly_length(q)));
    for (std::size_t i = 0; i < a.Coefficienti.size(); ++i)
        fmpq_poly_get_coeff_mpq(a.Coefficienti[i].get_mpq_t(), q, static_cast<slong>(i));
    return a;
}

inline Polinomio DaFlint(const fmpz_poly_t z) {
    PoliQ q;
    fmpq_poly_set_fmpz_poly(q.p, z);
    return DaFlint(q.p);
}

inline mpq_class DaFlint(const fmpq_t x) {
    mpq_class r;
    fmpq_get_mpq(r.get_mpq_t(), x);
    return r;
}

} // namespace Parametro
