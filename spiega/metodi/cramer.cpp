// SPDX-License-Identifier: MIT
// The method Cramer, worked out exactly.
#include "spiega/metodi/metodi.h"

namespace Metodi {

Passaggi::Racconto Cramer(const Esatto::Registro&) {
    return {};
}

} // namespace Metodi
