// SPDX-License-Identifier: MIT
// The opening every story of the steps shares: what differs, what was read in part.
#pragma once

#include "esatto/esatto.h"
#include "esatto/registro.h"
#include "spiega/testo_passaggi.h"

namespace Passaggi {

// What opens the story of the program's own steps: a sentence when the exact
// answer differs from the one Calcolo showed, and one naming the cells read
// only in part, so that a student knows which values the steps follow.
Racconto Premessa(const Esatto::Certificato& c);

// What opens a method worked out exactly, on Registro::DaRisolvere: in the
// class's style the line that ties its names to Calcolo's columns; then, when
// that is the system as written, which cells Calcolo read otherwise; else
// exactly what Calcolo showed that the exact answer has not, as Verifica
// says it, and the cells read only in part.
Racconto PremessaMetodo(const Esatto::Registro& registro);

} // namespace Passaggi
