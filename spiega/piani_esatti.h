// SPDX-License-Identifier: MIT
// Planes and lines in exact rationals: the algebra that classifies a system in
// three unknowns before anything becomes a double.
#pragma once

#include "spiega/geometria_spazio.h"

#include "esatto/sistema_esatto.h"

#include <gmpxx.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Spazio {

using Vettore = std::array<mpq_class, 3>;

// One equation in exact rationals, and the doubles the program read for the legend.
struct Equazione {
    Vettore a;
    mpq_class b;
    std::array<double, 3> d{};
    double db = 0;
};

// Equation i (from 0) of three unknowns: its three coefficients and b, both ways.
Equazione Leggi(const Esatto::SistemaEsatto& letto, int i);
// A row of four rationals, the double of each its nearest.
Equazione Leggi(const std::vector<mpq_class>& riga);

mpq_class Scalare(const Vettore& u, const Vettore& v);
Vettore Vettoriale(const Vettore& u, const Vettore& v);
bool Nullo(const Vettore& v);
bool Paralleli(const Equazione& p, const Equazione& q);
// Same plane: (a, b) of one is a multiple of the other's.
bool Coincidenti(const Equazione& p, const Equazione& q);
bool Passa(const Equazione& e, const Vettore& x);

// Where three planes meet, when they meet in one point (Cramer's rule). The
// solution, the sentence's point and the first box all come from here.
std::optional<Vettore> Incontro(const Equazione& e, const Equazione& f, const Equazione& g);

// Three of the planes (indices into the equations) and the one point where they meet.
struct Terna {
    std::array<int, 3> Righe{};
    Vettore Posizione;
};

// Each three of the planes righe, taken in order, that meet in one point.
std::vector<Terna> Incontri(const std::vector<Equazione>& eq, const std::vector<int>& righe);
// The first of them, found without working out the rest.
std::optional<Terna> PrimoIncontro(const std::vector<Equazione>& eq, const std::vector<int>& righe);

// The line where two planes that are not parallel meet: its point nearest the
// origin and its direction.
std::pair<Vettore, Vettore> Intersezione(const Equazione& e, const Equazione& f);

Punto Doppi(const Vettore& v);
// A direction as doubles of length 1, scaled first so that huge or tiny
// components keep their ratio.
Punto Unitario(const Vettore& v);

} // namespace Spazio
