// SPDX-License-Identifier: MIT
// Metodi: the methods a class is taught, each worked out exactly on the
// student's own system, as a story of the steps.
#pragma once

#include "esatto/registro.h"
#include "spiega/testo_passaggi.h"

#include <span>
#include <string>

namespace Metodi {

// The values stay as they are: a new method takes the next one.
enum class Metodo { DelProgramma, Cramer, Riduzione, Sostituzione, Confronto, Gauss };

// What the program knows of one method, in one place.
struct Scheda {
    Metodo Chi;
    const char* Nome;    // as a menu offers it: "Il metodo del programma", "Cramer", ...
    const char* Titolo;  // the heading of its story: "Metodo di Cramer", ...
    const char* InFrase; // as a sentence names it: "il metodo di Cramer"
    const char* Uso;     // where it applies, as a sentence says it; "" where it always does
    bool (*Applica)(int M, int N);
    Metodo Ripiego; // the method to show where it does not apply
    Passaggi::Racconto (*Racconta)(const Esatto::Registro& registro);
};

// Every method once, in the order a menu lists them.
std::span<const Scheda> Schede();
const Scheda& SchedaDi(Metodo m);

// The name a menu offers: "Il metodo del programma", "Cramer", ...
std::string Nome(Metodo m);

// The heading of its story: "Passaggi dell'eliminazione" for the program's
// own, "Metodo di Cramer", "Metodo del confronto", ...
std::string Titolo(Metodo m);

// Where a method applies: Cramer to square systems up to 4 × 4, Riduzione and
// Sostituzione up to 3 unknowns, Confronto to 2 × 2; the others to every size.
bool SiApplica(Metodo m, int M, int N);

// The line that opens the story of mostrato, shown for an M × N system
// because scelto does not apply to it: "Il metodo del confronto si usa con
// due equazioni in due incognite; per questo sistema (3 equazioni, 3
// incognite) mostro il metodo del programma."
std::string Avviso(Metodo scelto, Metodo mostrato, int M, int N);

// The method worked out in exact fractions on the system as the record read
// it, its answer always the exact one; opened, as Passaggi's story is, by what
// differs from what Calcolo showed. DelProgramma gives Passaggi::Frazioni.
Passaggi::Racconto Racconta(Metodo m, const Esatto::Registro& registro);

// Each method on its own (M and N where SiApplica).
Passaggi::Racconto Cramer(const Esatto::Registro& registro);
Passaggi::Racconto Riduzione(const Esatto::Registro& registro);
Passaggi::Racconto Sostituzione(const Esatto::Registro& registro);
Passaggi::Racconto Confronto(const Esatto::Registro& registro);
Passaggi::Racconto Gauss(const Esatto::Registro& registro);

} // namespace Metodi
