// SPDX-License-Identifier: MIT
// A determinant told as a student computes it: its matrix, its rule, its products.
#pragma once

#include "spiega/metodi/derivazione_cramer.h"
#include "spiega/testo_passaggi.h"

#include <string>

namespace Metodi {

// A square matrix between bars; ripetute of its first columns copied after
// the closing bar, as Sarrus' rule writes it.
Passaggi::Matrice ScriviDeterminante(const Quadrata& m, int ripetute = 0);

// The story of one determinant called nome ("D", "D(2)"): frase, which names
// its matrix, with the matrix under it, then the rule and every product.
Passaggi::Racconto RaccontaDeterminante(const Determinante& d, const std::string& nome,
                                        const std::string& frase);

} // namespace Metodi
