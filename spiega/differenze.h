// SPDX-License-Identifier: MIT
// What Calcolo showed that the exact answer has not, in the words every
// explaining window uses for it.
#pragma once

#include "core/modulo.h"
#include "esatto/esatto.h"

#include <string>

namespace Differenze {

// "ha una sola soluzione", "ha infinite soluzioni", "non ha soluzioni".
std::string Soluzioni(Esatto::Tipo t);
// The same, said again of the exact answer: "ne ha una sola", "non ne ha".
std::string DiNuovo(Esatto::Tipo t);

// The rank a contradiction stops at is a difference of the shown rank alone;
// the sentence that says so, and that no solution is right.
bool RangoFermatoAllaContraddizione(const Esatto::Certificato& c);
std::string RangoAllaContraddizione(const Esatto::Certificato& c);

// The determinant rounds to 0 beside a single solution, all else right; the
// sentence that says which number misleads.
bool SoloDetArrotondato(const Esatto::Certificato& c);
std::string DetArrotondato(const Modulo::Esito& e, const Esatto::Certificato& c);

// Any other difference, without its cause: "Il valore mostrato di x non è
// quello esatto ..." (X(1) in Calcolo's style); empty when the shown answer
// agrees.
std::string CheCosaDifferisce(const Esatto::Certificato& c);

} // namespace Differenze
