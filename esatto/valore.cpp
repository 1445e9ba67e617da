// SPDX-License-Identifier: MIT
// Valore: the exact decimal that a cell's text is read as.
#include "esatto/esatto.h"
#include "esatto/lettura.h"
#include "esatto/potenze.h"

namespace Esatto {

mpq_class Valore(std::string_view testo) {
    const Decimale d = LeggiDecimale(testo);
    mpq_class x;
    if (d.Esponente >= 0) {
        x.get_num() = d.Mantissa * PotenzaDiDieci(d.Esponente);
    } else {
        // The mantissa has no trailing zero, yet it may share factors 2 with 10^k.
        x.get_num() = d.Mantissa;
        x.get_den() = PotenzaDiDieci(-d.Esponente);
        x.canonicalize();
    }
    return x;
}

} // namespace Esatto
