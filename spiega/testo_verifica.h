// SPDX-License-Identifier: MIT
// The text of the window "Verifica esatta", as HTML.
#pragma once

#include "core/modulo.h"
#include "esatto/esatto.h"

#include <string>
#include <vector>

// What the window "Verifica esatta" says, composed apart from any widget:
// the system as read, what exact arithmetic concludes, and, when the shown
// answer differs, why.
namespace TestoVerifica {

// The whole text as HTML. celle[i-1][j-1] is what equation i, column j held
// at the last solve (column N + 1 is b); mostrato is what that solve showed.
std::string Html(const std::vector<std::vector<std::string>>& celle, const Modulo::Esito& mostrato,
                 const Esatto::Certificato& certificato);

// Plain text for a partly-read cell, as its tooltip in the grid says it:
// letto come 2, ignorato ",5" — scrivi 2.5
std::string SuggerimentoCella(const Esatto::CellaParziale& cella);

} // namespace TestoVerifica
