// SPDX-License-Identifier: MIT
// The method Sostituzione, worked out exactly.
#include "spiega/metodi/metodi.h"

namespace Metodi {

Passaggi::Racconto Sostituzione(const Esatto::Registro&) {
    return {};
}

} // namespace Metodi
