// SPDX-License-Identifier: MIT
// Planes and lines in exact rationals: reading a row, parallels, where planes
// meet.
#include "spiega/piani_esatti.h"

#include "core/numero.h"
#include "esatto/esatto.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Spazio {

// Row i's first three cells are the coefficients and the fourth is b. The exact values come from
// Valori, and the doubles the program read come from Numeri.
Equazione Leggi(const Esatto::SistemaEsatto& letto, int i) {
    const auto r = static_cast<std::size_t>(i);
    Equazione e;
    for (std::size_t j = 0; j < 3; ++j) {
        e.a[j] = letto.Valori[r][j];
        e.d[j] = letto.Numeri[r][j];
    }
    e.b = letto.Valori[r][3];
    e.db = letto.Numeri[r][3];
    return e;
}

Equazione Leggi(const std::vector<mpq_class>& riga) {
    Equazione e;
    for (std::size_t j = 0; j < 3; ++j) {
        // The row must hold at least four entries. Here each double is computed from the rational
        // with get_d rather than read.
        e.a[j] = riga[j];
        e.d[j] = riga[j].get_d();
    }
    e.b = riga[3];
    e.db = riga[3].get_d();
    return e;
}

mpq_class Scalare(const Vettore& u, const Vettore& v) {
    return u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
}

Vettore Vettoriale(const Vettore& u, const Vettore& v) {
    return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

bool Nullo(const Vettore& v) {
    return sgn(v[0]) == 0 && sgn(v[1]) == 0 && sgn(v[2]) == 0;
}

// Planes are parallel when the cross product of their normals is zero. This includes coincident
// planes and any equation whose coefficients are all 0.
bool Paralleli(const Equazione& p, const Equazione& q) {
    return Nullo(Vettoriale(p.a, q.a));
}

bool Coincidenti(const Equazione& p, const Equazione& q) {
    if (!Paralleli(p, q)) return false;
    // Once the normals are parallel, a_j·b' = a'_j·b for every j makes (a, b) proportional. For
    // example, x+y+z=1 against 2x+2y+2z=2 gives 1·2 = 2·1 and the planes coincide. Against
    // 2x+2y+2z=3 it gives 1·3 ≠ 2·1, so they are parallel but distinct.
    for (int j = 0; j < 3; ++j)
        if (p.a[j] * q.b != q.a[j] * p.b) return false;
    return true;
}

bool Passa(const Equazione& e, const Vettore& x) {
    return Scalare(e.a, x) == e.b;
}

std::optional<Vettore> Incontro(const Equazione& e, const Equazione& f, const Equazione& g) {
    const Vettore fg = Vettoriale(f.a, g.a), ge = Vettoriale(g.a, e.a), ef = Vettoriale(e.a, f.a);
    // det is the triple product e.a·(f.a×g.a), the determinant of the three normals; when it is 0
    // the planes share no single point. As an example, x=1, y=2, z=3 give fg=(1,0,0), ge=(0,1,0),
    // ef=(0,0,1) and det=1, so x is (1,2,3).
    const mpq_class det = Scalare(e.a, fg);
    if (sgn(det) == 0) return std::nullopt;
    Vettore x;
    for (int j = 0; j < 3; ++j)
        x[j] = (e.b * fg[j] + f.b * ge[j] + g.b * ef[j]) / det;
    return x;
}

namespace {

// The threes of the planes righe, in order, that meet in one point: the first quante.
std::vector<Terna> PrimeTerne(const std::vector<Equazione>& eq, const std::vector<int>& righe,
                              std::size_t quante) {
    std::vector<Terna> terne;
    const std::size_t n = righe.size();
    // The triples i<j<l are tried in lexicographic order over the positions in righe, and the
    // search stops as soon as quante triples have been found.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            for (std::size_t l = j + 1; l < n; ++l) {
                auto x = Incontro(eq[righe[i]], eq[righe[j]], eq[righe[l]]);
                if (!x) continue;
                terne.push_back({{righe[i], righe[j], righe[l]}, std::move(*x)});
                if (terne.size() == quante) return terne;
            }
    return terne;
}

} // namespace

std::vector<Terna> Incontri(const std::vector<Equazione>& eq, const std::vector<int>& righe) {
    // The largest size_t acts as no limit, so every meeting triple is collected.
    return PrimeTerne(eq, righe, std::numeric_limits<std::size_t>::max());
}

std::optional<Terna> PrimoIncontro(const std::vector<Equazione>& eq,
                                   const std::vector<int>& righe) {
    auto terne = PrimeTerne(eq, righe, 1);
    if (terne.empty()) return std::nullopt;
    return std::move(terne[0]);
}

std::pair<Vettore, Vettore> Intersezione(const Equazione& e, const Equazione& f) {
    const Vettore d = Vettoriale(e.a, f.a);
    // p = (b_e·(f.a×d) + b_f·(d×e.a)) / (d·d) satisfies e.a·p = b_e and f.a·p = b_f, and d·p = 0,
    // so p is the line's point nearest the origin. For parallel planes d·d is 0.
    const Vettore fd = Vettoriale(f.a, d), de = Vettoriale(d, e.a);
    const mpq_class dd = Scalare(d, d);
    Vettore p;
    for (int j = 0; j < 3; ++j)
        p[j] = (e.b * fd[j] + f.b * de[j]) / dd;
    return {p, d};
}

Punto Doppi(const Vettore& v) {
    return {v[0].get_d(), v[1].get_d(), v[2].get_d()};
}

Punto Unitario(const Vettore& v) {
    // Dividing by the largest absolute component puts every component in [-1, 1] before get_d. A
    // zero vector leaves massimo at 0. For example, (3,4,0) becomes (0.75,1,0); hypot gives 1.25,
    // so the result is (0.6,0.8,0).
    mpq_class massimo = std::max({abs(v[0]), abs(v[1]), abs(v[2])});
    Punto u{};
    for (int j = 0; j < 3; ++j)
        u[j] = mpq_class(v[j] / massimo).get_d();
    const double l = std::hypot(u[0], u[1], u[2]);
    for (double& x : u)
        x /= l;
    return u;
}

} // namespace Spazio
