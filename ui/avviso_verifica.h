// SPDX-License-Identifier: MIT
#pragma once

class QPushButton;

// The face of the button "Verifica": the designed cyan while the exact result
// agrees with the shown one; amber with a warning mark, and a description a
// screen reader speaks, when it does not.
void AspettoVerifica(QPushButton& pulsante, bool concorda);
