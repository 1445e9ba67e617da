// SPDX-License-Identifier: MIT
// The face of the button Verifica: cyan, or amber with a mark and the reason.
#pragma once

#include "esatto/esatto.h"

#include <vector>

class Griglia;
class QPushButton;

// The face of the button "Verifica": the designed cyan while the exact result
// agrees with the shown one and every cell was read whole; amber with a
// warning mark otherwise, with a tooltip and a description a screen reader
// speaks that say why.
void AspettoVerifica(QPushButton& pulsante, bool concorda, bool parziali);

// Marks exactly the cells that the last solve read only in part, each with
// the tooltip that says what was read and what was ignored.
void SegnaParziali(Griglia& matrice, const std::vector<Esatto::CellaParziale>& parziali);
