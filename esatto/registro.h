// SPDX-License-Identifier: MIT
// Registro: one solve, as every window that explains it reads it.
#pragma once

#include "core/celle.h"
#include "core/modulo.h"
#include "esatto/esatto.h"
#include "esatto/sistema_esatto.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Esatto {

// Everything one solve read, did and showed, and its exact check: the one
// value that Verifica, Passaggi and Grafico are given. A copy of the state,
// so that the general solution's later rounding of the shared one does not
// change their story. The cells are read into exact values here, once: no
// window reads a cell's text again to learn what it is worth.
struct Registro {
    Modulo::Celle Celle;              // the texts as the solve read them
    Modulo::Stato Risolto;            // what the solve left
    Modulo::Esito Mostrato;           // what it showed
    std::vector<Modulo::Passo> Passi; // its elimination, one step per row handled
    SistemaEsatto Letto;              // the cells as the solve read them, exactly
    // The cells as the student wrote them, when some cell was read only in
    // part and each such cell clearly means a number ("1/2", "0,5").
    std::optional<SistemaEsatto> Scritto;
    Esatto::Certificato Certificato; // its exact check, with the cells read only in part

    // The system a method works on: as written when it differs, else as read.
    const SistemaEsatto& DaRisolvere() const { return Scritto ? *Scritto : Letto; }
};

// Solves the stored system s as Risolvi does, reading each cell once through
// testoCella(i, j) in the solve's own order, and checks the solve.
Registro Registra(Modulo::Stato& s, const std::function<std::string(int i, int j)>& testoCella);

// The same for cells already read; s.M and s.N are set from them.
Registro Registra(Modulo::Stato& s, const Modulo::Celle& celle);

} // namespace Esatto
