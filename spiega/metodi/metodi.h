// SPDX-License-Identifier: MIT
// Metodi: the methods a class is taught, each worked out exactly on the
// student's own system, as a story of the steps.
#pragma once

#include "esatto/registro.h"
#include "spiega/testo_passaggi.h"

#include <string>

namespace Metodi {

enum class Metodo { DelProgramma, Cramer, Riduzione, Sostituzione, Confronto };

// The name a menu offers: "Il metodo del programma", "Cramer", ...
std::string Nome(Metodo m);

// The heading of its story: "Passaggi dell'eliminazione" for the program's
// own, "Metodo di Cramer", "Metodo del confronto", ...
std::string Titolo(Metodo m);

// Where a method applies: Cramer to square systems up to 4 × 4, Sostituzione
// up to 3 unknowns, Confronto to 2 × 2; the others to every size.
bool SiApplica(Metodo m, int M, int N);

// The method worked out in exact fractions on the system as the record read
// it, its answer always the exact one; opened, as Passaggi's story is, by what
// differs from what Calcolo showed. DelProgramma gives Passaggi::Frazioni.
Passaggi::Racconto Racconta(Metodo m, const Esatto::Registro& registro);

// Each method on its own (M and N where SiApplica).
Passaggi::Racconto Cramer(const Esatto::Registro& registro);
Passaggi::Racconto Riduzione(const Esatto::Registro& registro);
Passaggi::Racconto Sostituzione(const Esatto::Registro& registro);
Passaggi::Racconto Confronto(const Esatto::Registro& registro);

} // namespace Metodi
