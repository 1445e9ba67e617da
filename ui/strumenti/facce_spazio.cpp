// SPDX-License-Identifier: MIT
// The planes' pieces inside the box, and the order to paint them.
#include "ui/strumenti/facce_spazio.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Spazio {

namespace {

// How far a plane's value may stray past zero at a piece's vertices while the piece still counts
// as wholly on one side of it, so that rounding at a vertex lying in that plane does not split off
// a sliver.
constexpr double Tolleranza = 1e-9;

double Per(const Punto& u, const Punto& v) {
    return u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
}

Punto Vettoriale(const Punto& u, const Punto& v) {
    return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

struct Vertice {
    Punto p;
    bool bordo; // the edge to the next vertex lies on the box's surface
};
using Poligono = std::vector<Vertice>;

// The part where n·q <= t. The cut adds an edge, on the surface or not.
Poligono Taglia(const Poligono& poli, const Punto& n, double t, bool bordoNuovo) {
    Poligono fuori;
    const std::size_t m = poli.size();
    for (std::size_t k = 0; k < m; ++k) {
        const Vertice& p = poli[k];
        const Vertice& q = poli[(k + 1) % m];
        const double fp = Per(n, p.p) - t, fq = Per(n, q.p) - t;
        // A vertex exactly on the cut (value 0) is kept, so a polygon that only touches the plane
        // at a vertex or along an edge is not split.
        const bool dentroP = fp <= 0, dentroQ = fq <= 0;
        if (dentroP) fuori.push_back(p);
        if (dentroP != dentroQ) {
            // The signs of fp and fq differ here, so s lies in [0, 1]: for fp = -1 and fq = 3, s =
            // 0.25, a quarter of the way from p to q, where the value is 0.
            const double s = fp / (fp - fq);
            const Punto x{p.p[0] + s * (q.p[0] - p.p[0]), p.p[1] + s * (q.p[1] - p.p[1]),
                          p.p[2] + s * (q.p[2] - p.p[2])};
            // Leaving the kept part, the new vertex starts the edge along the cut, marked
            // bordoNuovo; entering it, the vertex starts the rest of the old edge p–q and keeps
            // p's mark.
            fuori.push_back({x, dentroP ? bordoNuovo : p.bordo});
        }
    }
    return fuori;
}

double Area(const Poligono& poli) {
    // The sum of the cross products of consecutive vertices is twice the vector area of a planar
    // polygon, whatever the origin; half its length is the area.
    Punto somma{};
    for (std::size_t k = 0; k < poli.size(); ++k) {
        const Punto c = Vettoriale(poli[k].p, poli[(k + 1) % poli.size()].p);
        for (int j = 0; j < 3; ++j)
            somma[j] += c[j];
    }
    return std::hypot(somma[0], somma[1], somma[2]) / 2;
}

// The plane cut to the cube [-1, 1]³, from a square larger than the cube.
Poligono NelCubo(const Piano& piano) {
    const Punto& n = piano.Normale;
    // The axis where the normal is smallest is the one furthest from parallel to it, so its cross
    // product with the normal stays well away from zero.
    int minimo = 0;
    for (int j = 1; j < 3; ++j)
        if (std::fabs(n[j]) < std::fabs(n[minimo])) minimo = j;
    Punto asse{};
    asse[minimo] = 1;
    Punto u = Vettoriale(asse, n);
    const double l = std::sqrt(Per(u, u));
    for (double& x : u)
        x /= l;
    // v is perpendicular to both n and u, so u and v span the plane, v of unit length when Normale
    // is.
    const Punto v = Vettoriale(n, u);
    Poligono poli;
    for (auto [a, b] : {std::pair{-4, -4}, {4, -4}, {4, 4}, {-4, 4}}) {
        Punto p{};
        for (int j = 0; j < 3; ++j)
            p[j] = piano.Termine * n[j] + a * u[j] + b * v[j];
        poli.push_back({p, false});
    }
    // Six cuts keep x_j ≤ 1 and -x_j ≤ 1 on each axis, their edges on the box's surface; once
    // fewer than three vertices remain the plane misses the cube and the cuts stop.
    for (int j = 0; j < 3 && poli.size() >= 3; ++j)
        for (double segno : {-1.0, 1.0}) {
            Punto e{};
            e[j] = segno;
            poli = Taglia(poli, e, 1, true);
        }
    return poli;
}

} // namespace

std::vector<Faccia> Facce(const Analisi& a) {
    std::vector<int> disegnati;
    for (std::size_t i = 0; i < a.Piani.size(); ++i)
        if (a.Piani[i].Tipo == Grafico::Genere::Retta && a.Piani[i].Uguale == 0)
            disegnati.push_back(static_cast<int>(i));
    std::vector<Faccia> facce;
    // Only the first nine planes drawn are cut and numbered, one for each base-3 digit of
    // DalFondo's key.
    for (std::size_t k = 0; k < disegnati.size() && k < 9; ++k) {
        std::vector<std::pair<Poligono, std::array<signed char, Modulo::MassimoEquazioni>>> pezzi;
        pezzi.push_back({NelCubo(a.Piani[disegnati[k]]), {}});
        // Split by every other plane, so each piece lies on one side of it.
        for (std::size_t altro = 0; altro < disegnati.size() && altro < 9; ++altro) {
            if (altro == k) continue;
            const Piano& p = a.Piani[disegnati[altro]];
            Punto opposta{-p.Normale[0], -p.Normale[1], -p.Normale[2]};
            std::vector<std::pair<Poligono, std::array<signed char, Modulo::MassimoEquazioni>>>
                nuovi;
            for (auto& [poli, lati] : pezzi) {
                if (poli.size() < 3) continue;
                double basso = INFINITY, alto = -INFINITY;
                for (const Vertice& v : poli) {
                    const double f = Per(p.Normale, v.p) - p.Termine;
                    basso = std::min(basso, f), alto = std::max(alto, f);
                }
                // The piece's values against the other plane span [basso, alto]; if they keep one
                // sign within Tolleranza it is not cut, and its side comes from the range's
                // midpoint: values from -0.5 to 1e-10 give alto + basso < 0, side -1.
                if (alto <= Tolleranza || basso >= -Tolleranza) {
                    lati[altro] = alto + basso <= 0 ? -1 : 1;
                    nuovi.emplace_back(std::move(poli), lati);
                    continue;
                }
                auto sotto = lati, sopra = lati;
                sotto[altro] = -1;
                sopra[altro] = 1;
                // The lower half keeps Normale·q ≤ Termine; the upper is cut with both negated,
                // keeping Normale·q ≥ Termine. These cuts lie between planes, not on the box, so
                // their edges are not border.
                nuovi.emplace_back(Taglia(poli, p.Normale, p.Termine, false), sotto);
                nuovi.emplace_back(Taglia(poli, opposta, -p.Termine, false), sopra);
            }
            pezzi = std::move(nuovi);
        }
        for (auto& [poli, lati] : pezzi) {
            // Cuts through a vertex or along an edge leave slivers with under three vertices or
            // almost no area, which are dropped.
            if (poli.size() < 3 || Area(poli) < 1e-12) continue;
            Faccia f;
            f.Piano = disegnati[k];
            f.Ordine = static_cast<int>(k);
            f.Lato = lati;
            for (const Vertice& v : poli) {
                f.Vertici.push_back(v.p);
                f.Bordo.push_back(v.bordo);
            }
            facce.push_back(std::move(f));
        }
    }
    return facce;
}

std::optional<Segmento> NelCubo(const Retta& r) {
    // Each axis limits the line's parameter to where that coordinate lies in [-1, 1]; the segment
    // is the intersection of the three intervals.
    double da = -INFINITY, a = INFINITY;
    for (int j = 0; j < 3; ++j) {
        const double p = r.Passaggio[j], d = r.Direzione[j];
        // A line parallel to an axis's slab is inside it everywhere or nowhere.
        if (std::fabs(d) < 1e-15) {
            if (std::fabs(p) > 1) return std::nullopt;
            continue;
        }
        // For Passaggio (0.5, 0, 0) and Direzione (1, 0, 0), axis 0 gives s from -1.5 to 0.5 and
        // the others leave it open, so the segment runs from (-1, 0, 0) to (1, 0, 0).
        double s1 = (-1 - p) / d, s2 = (1 - p) / d;
        if (s1 > s2) std::swap(s1, s2);
        da = std::max(da, s1);
        a = std::min(a, s2);
    }
    // An empty interval, or one shrunk to a point where the line only grazes an edge or corner,
    // gives no segment.
    if (!(da < a)) return std::nullopt;
    Segmento s;
    for (int j = 0; j < 3; ++j) {
        s.Da[j] = r.Passaggio[j] + da * r.Direzione[j];
        s.A[j] = r.Passaggio[j] + a * r.Direzione[j];
    }
    return s;
}

std::vector<int> DalFondo(const std::vector<Faccia>& facce, const std::vector<Punto>& normali,
                          const Punto& occhio) {
    // A walk of the tree the planes cut space into: at each plane, first
    // what lies on its far side, then the plane, then its near side. As a
    // key, one base-3 digit per plane up to the piece's own.
    std::array<int, Modulo::MassimoEquazioni> verso{};
    for (std::size_t k = 0; k < normali.size() && k < 9; ++k) {
        const double f = Per(normali[k], occhio);
        // verso[k] is +1 when Normale·occhio > 0, -1 when negative, and 0 when the plane is seen
        // edge-on.
        verso[k] = f > 0 ? 1 : f < 0 ? -1 : 0;
    }
    std::vector<int> chiavi(facce.size());
    for (std::size_t i = 0; i < facce.size(); ++i) {
        int chiave = 0;
        // Plane 0 gives the most significant digit: earlier planes give 0 on their far side, 2 on
        // the near side, 1 edge-on; the piece's own plane 1, later ones 0. With two planes, plane
        // 1's far piece gets 3^7, plane 0's pieces 3^8, plane 1's near piece 2·3^8 + 3^7.
        for (int k = 0; k < 9; ++k) {
            int cifra = 0;
            if (k == facce[i].Ordine)
                cifra = 1;
            else if (k < facce[i].Ordine)
                cifra = verso[k] == 0 ? 1 : facce[i].Lato[k] == verso[k] ? 2 : 0;
            chiave = chiave * 3 + cifra;
        }
        chiavi[i] = chiave;
    }
    std::vector<int> ordine(facce.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    // Equal keys, pieces of one plane in the same cell, keep their order in facce.
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](int x, int y) { return chiavi[x] < chiavi[y]; });
    return ordine;
}

} // namespace Spazio
