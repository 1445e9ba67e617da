// SPDX-License-Identifier: MIT
#include "core/modulo.h"

namespace Modulo {

Stato& Problema() {
    static Stato stato;
    return stato;
}

} // namespace Modulo
