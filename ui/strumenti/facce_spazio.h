// SPDX-License-Identifier: MIT
// The planes cut to the box and to one another, so that painting the pieces
// from the back gives each place the planes in front of it.
#pragma once

#include "spiega/geometria_spazio.h"

#include "core/modulo.h"

#include <array>
#include <optional>
#include <vector>

namespace Spazio {

// A convex piece of one plane inside the box, in the box's coordinates. It
// lies wholly on one side of every other plane drawn: Lato[k] is -1 or +1 for
// the k-th plane drawn (Normale·q below or above Termine), 0 for its own.
struct Faccia {
    int Piano = 0;  // index in Analisi::Piani
    int Ordine = 0; // its own place among the planes drawn
    std::vector<Punto> Vertici;
    std::vector<bool> Bordo; // the edge from vertex k to k + 1 lies on the box's surface
    std::array<signed char, Modulo::MassimoEquazioni> Lato{};
};

// Every plane drawn (not a repeat, not a zero row), cut into its pieces.
std::vector<Faccia> Facce(const Analisi& a);

// The part of a line inside the box, when it crosses it.
struct Segmento {
    Punto Da{}, A{};
};
std::optional<Segmento> NelCubo(const Retta& r);

// The order to paint the pieces, back first, seen from the direction occhio
// (orthographic): normali are the planes drawn, in order.
std::vector<int> DalFondo(const std::vector<Faccia>& facce, const std::vector<Punto>& normali,
                          const Punto& occhio);

} // namespace Spazio
