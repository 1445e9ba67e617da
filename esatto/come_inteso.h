// SPDX-License-Identifier: MIT
// The system as the student meant it, beside the one the program read.
#pragma once

#include "esatto/esatto.h"

#include <functional>
#include <string>

namespace Esatto {

// The M x (N + 1) cells (1-based, as testoCella gives them) read exactly,
// each cell of parziali as the number its text means, and solved exactly.
SistemaInteso RisolviInteso(int m, int n, const std::vector<CellaParziale>& parziali,
                            const std::function<const std::string&(int i, int j)>& testoCella);

} // namespace Esatto
