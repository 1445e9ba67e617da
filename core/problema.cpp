// SPDX-License-Identifier: MIT
// The one problem state of the run.
#include "core/modulo.h"

namespace Modulo {

Stato& Problema() {
    static Stato stato;
    return stato;
}

} // namespace Modulo
