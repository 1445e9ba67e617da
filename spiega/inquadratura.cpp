// SPDX-License-Identifier: MIT
// The first view of a picture: the square (or cube) that frames given points.
#include "spiega/inquadratura.h"

#include <algorithm>
#include <cmath>

namespace Inquadratura {

namespace {

// Frames points in two or three dimensions. Inquadra drops every point with a non-finite
// coordinate and takes the bounding box of the rest. When that box has no extent, or its middle
// lies close to the origin for its size (Distanza against VicinanzaOrigine times Lato), it widens
// the box to take in the origin. It then returns the box's centre and half its largest side times
// Margine. For example, (1,1) and (3,2) give side 2 and a middle 2.5 from the origin, within 5·2,
// so the box becomes (0,0)–(3,2): centre (1.5,1), half extent 3/2·1.5 = 2.25.
template <std::size_t D> using Punto = std::array<double, D>;

template <std::size_t D> double Lato(const Punto<D>& minimo, const Punto<D>& massimo) {
    double l = massimo[0] - minimo[0];
    for (std::size_t j = 1; j < D; ++j)
        l = std::max(l, massimo[j] - minimo[j]);
    return l;
}

// How far the middle of the points lies from the origin.
template <std::size_t D> double Distanza(const Punto<D>& minimo, const Punto<D>& massimo) {
    auto centro = [&](std::size_t j) { return (minimo[j] + massimo[j]) / 2; };
    if constexpr (D == 2)
        return std::hypot(centro(0), centro(1));
    else
        return std::hypot(centro(0), centro(1), centro(2));
}

} // namespace

template <std::size_t D> Riquadro<D> Inquadra(const std::vector<Punto<D>>& punti) {
    std::vector<Punto<D>> finiti;
    for (const Punto<D>& p : punti)
        if (std::all_of(p.begin(), p.end(), [](double x) { return std::isfinite(x); }))
            finiti.push_back(p);
    // With nothing finite to frame, the default Riquadro is returned: centre at the origin, half
    // extent SemiampiezzaVuota.
    if (finiti.empty()) return {};
    Punto<D> minimo = finiti[0], massimo = finiti[0];
    for (const Punto<D>& p : finiti)
        for (std::size_t j = 0; j < D; ++j)
            minimo[j] = std::min(minimo[j], p[j]), massimo[j] = std::max(massimo[j], p[j]);
    const double lato = Lato(minimo, massimo);
    if (lato == 0 || Distanza(minimo, massimo) <= VicinanzaOrigine * lato)
        for (std::size_t j = 0; j < D; ++j)
            minimo[j] = std::min(minimo[j], 0.0), massimo[j] = std::max(massimo[j], 0.0);
    const double ampiezza = Lato(minimo, massimo);
    Riquadro<D> r;
    for (std::size_t j = 0; j < D; ++j)
        r.Centro[j] = (minimo[j] + massimo[j]) / 2;
    // A single point at the origin leaves ampiezza 0, and a span too wide for a double is not
    // finite; in both cases the default half extent stays.
    if (ampiezza > 0 && std::isfinite(ampiezza)) r.Semiampiezza = ampiezza / 2 * Margine;
    return r;
}

// Explicit instantiations for 2 and 3, the only D that the template in the header is built for.
template Riquadro<2> Inquadra(const std::vector<Punto<2>>&);
template Riquadro<3> Inquadra(const std::vector<Punto<3>>&);

} // namespace Inquadratura
