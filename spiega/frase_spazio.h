// SPDX-License-Identifier: MIT
// What the planes of a system in three unknowns do, said in one sentence, and
// the legend's line of each row.
#pragma once

#include "spiega/piani_esatti.h"

#include <optional>
#include <string>
#include <vector>

namespace Spazio {

// Which rows are planes and which of them are the same plane.
struct Classe {
    std::vector<int> piani;               // indices of the rows that are planes
    std::vector<int> diversi;             // of those, the first of each distinct plane
    std::vector<std::vector<int>> gruppi; // the rows (1-based) of each distinct plane
};

// "riga 1: 2·x - 3·y + z = 5", as the plane view writes its lines.
std::string Legenda(int numero, const Equazione& e, Grafico::Genere tipo, int uguale);

// "x = 1, y = 2, z = 3" ("X(1) = 1, X(2) = 2, X(3) = 3" in Calcolo's style),
// each as Grafico::Coordinata writes it.
std::string TestoPunto(const Vettore& x);

// The sentence, from the ranks of the planes' A and A|b; vuota is the first
// row that says 0 = b with b not 0, testoSoluzione the point when there is one.
std::string Frase(const Classe& k, const std::vector<Equazione>& eq, int rangoA, int rangoAb,
                  std::optional<int> vuota, const std::string& testoSoluzione);

} // namespace Spazio
