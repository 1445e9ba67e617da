// SPDX-License-Identifier: MIT
// The text of the window "Verifica esatta", as HTML.
#pragma once

#include "core/modulo.h"
#include "esatto/esatto.h"
#include "esatto/registro.h"

#include <string>
#include <vector>

// What the window "Verifica esatta" says, composed apart from any widget:
// the system as read, what exact arithmetic concludes, and, when the shown
// answer differs, why.
namespace TestoVerifica {

// The whole text of one solve as HTML.
std::string Html(const Esatto::Registro& registro);

// Plain text for a partly-read cell, as its tooltip in the grid says it:
// letto come 2, ignorato ",5" — scrivi 2.5 (", con il punto" in the class's
// style, where a value read is written "0,5"; the cell's text stays as typed)
std::string SuggerimentoCella(const Esatto::CellaParziale& cella);

} // namespace TestoVerifica
