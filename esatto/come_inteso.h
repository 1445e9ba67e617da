// SPDX-License-Identifier: MIT
// The system as the student meant it, beside the one the program read.
#pragma once

#include "esatto/esatto.h"

#include <vector>

namespace Esatto {

// The cells read exactly, each cell of parziali as the number its text
// means, and solved exactly.
SistemaInteso RisolviInteso(const Modulo::Celle& celle, const std::vector<CellaParziale>& parziali);

} // namespace Esatto
