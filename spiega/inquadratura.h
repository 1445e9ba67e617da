// SPDX-License-Identifier: MIT
// The first view of a picture: the square (or cube) that frames given points.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

// The plane picture and the space picture first frame what they show alike.
namespace Inquadratura {

// The view's half extent over half the points' extent: room around them.
inline constexpr double Margine = 1.5;
// The origin joins the points while their centre is no farther from it than
// this many times their extent: near enough not to crowd them together, and
// the axes then help to read them.
inline constexpr double VicinanzaOrigine = 5;
// The half extent when there is nothing to frame.
inline constexpr double SemiampiezzaVuota = 5;
// A line or plane of solutions is framed with the points where it cuts the
// axes, as a student draws it, unless it runs nearly along one: a cut is
// taken while its coefficient is at least the largest one over this factor
// (else the cut lies far off and the rest shrinks to nothing).
inline constexpr double PendenzaIntercetta = 4;

// A centre, and half the extent on every axis (one scale for all of them).
template <std::size_t D> struct Riquadro {
    std::array<double, D> Centro{};
    double Semiampiezza = SemiampiezzaVuota;
};

// The view that holds every finite point with a margin; D is 2 or 3.
template <std::size_t D> Riquadro<D> Inquadra(const std::vector<std::array<double, D>>& punti);

} // namespace Inquadratura
