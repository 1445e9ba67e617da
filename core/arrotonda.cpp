#include "core/modulo.h"
#include "core/numero.h"

#include <cmath>

namespace Modulo {

namespace {
constexpr double Passo = 0.0001;
}

bool Arrotondabile(double x) {
    return std::isfinite(x / Passo);
}

std::string Arrotonda(double& x) {
    // The division first, then the half step, then the truncation: this
    // exact order decides the last digit (2.00005 becomes 2, not 2.0001).
    const double h = x < 0 ? -0.5 : 0.5;
    const double q = x / Passo + h;
    x = Passo * std::trunc(q);
    return NumeroInTesto(x);
}

} // namespace Modulo
