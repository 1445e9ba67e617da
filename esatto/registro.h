// SPDX-License-Identifier: MIT
// Registro: one solve, as every window that explains it reads it.
#pragma once

#include "core/celle.h"
#include "core/modulo.h"
#include "esatto/esatto.h"

#include <functional>
#include <string>
#include <vector>

namespace Esatto {

// Everything one solve read, did and showed, and its exact check: the one
// value that Verifica, Passaggi and Grafico are given. A copy of the state,
// so that the general solution's later rounding of the shared one does not
// change their story.
struct Registro {
    Modulo::Celle Celle;              // the texts as the solve read them
    Modulo::Stato Risolto;            // what the solve left
    Modulo::Esito Mostrato;           // what it showed
    std::vector<Modulo::Passo> Passi; // its elimination, one step per row handled
    Esatto::Certificato Certificato;  // its exact check, with the cells read only in part
};

// Solves the stored system s as Risolvi does, reading each cell once through
// testoCella(i, j) in the solve's own order, and checks the solve.
Registro Registra(Modulo::Stato& s, const std::function<std::string(int i, int j)>& testoCella);

// The same for cells already read; s.M and s.N are set from them.
Registro Registra(Modulo::Stato& s, const Modulo::Celle& celle);

} // namespace Esatto
