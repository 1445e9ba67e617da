// SPDX-License-Identifier: MIT
// The system as the student meant it, beside the one the program read.
#pragma once

#include "esatto/sistema_esatto.h"

#include <vector>

namespace Esatto {

// The system read, each cell of parziali as the number its text means, and
// solved exactly.
SistemaInteso RisolviInteso(const Matrice& letto, const std::vector<CellaParziale>& parziali);

} // namespace Esatto
