// SPDX-License-Identifier: MIT
// The discussion of a system with a parameter, told to a student: which
// column each unknown is, the system as written, the determinant or the
// minors, and one line for each case.
#pragma once

#include "parametro/discussione.h"
#include "spiega/testo_passaggi.h"

#include <string>
#include <vector>

namespace TestoDiscussione {

// The system as written, one equation per row: "riga 1: x + y + k·z = 2".
std::vector<std::string> Sistema(const Parametro::SistemaParametrico& s);

// One line for each case, the generic one first: "Per k ≠ 2 e k ≠ 3: ...",
// "Per k = 2: rango(A) = 2, rango(A|b) = 3, sistema impossibile.".
std::vector<std::string> Casi(const Parametro::Discussione& d);

// The whole story, for Passaggi's three writers (plain, LaTeX, rich text);
// in the class's notation it opens with Notazione::Legame.
Passaggi::Racconto Racconta(const Parametro::Discussione& d);

} // namespace TestoDiscussione
