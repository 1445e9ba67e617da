// SPDX-License-Identifier: MIT
// LineeSoluzione: the general solution's lines from what the last solve left.
#include "core/modulo.h"
#include "core/numero.h"

#include <cmath>

namespace Modulo {

std::vector<std::vector<std::string>> LineeSoluzione(Stato& s) {
    std::vector<std::vector<std::string>> linee;
    if (s.Rango <= 0) return linee;
    // A rank above zero comes from a solve of a checked size; anything else
    // is not a state that a solve leaves, and is not read.
    if (!DimensioneAmmessa(s.N) || s.Rango > s.N) return linee;
    const int n = static_cast<int>(s.N);

    int i = 0;
    int c = 0;
    while (c < s.Rango && i < n) {
        ++i;
        if (s.Pivot[i] < 1) continue;
        const int r = s.Pivot[i];
        if (r > 9) return {};
        auto& riga = s.A[r];
        if (!Arrotondabile(riga[n + 1])) return {};

        std::vector<std::string> linea{"   X(" + NumeroInTesto(i) + ")=", Arrotonda(riga[n + 1])};
        ++c;
        if (s.Rango < n) {
            for (int k = 1; k <= n; ++k) {
                if (!(std::fabs(riga[k]) > SogliaTermine) || k == i) continue;
                const double t = -riga[k];
                double coefficiente = std::fabs(t); // rounded as a copy: A keeps it exact
                if (!Arrotondabile(coefficiente)) return {};
                linea.push_back((t > 0 ? " + " : " - ") + Arrotonda(coefficiente) + " *X(" +
                                NumeroInTesto(k) + ")");
            }
        }
        linee.push_back(std::move(linea));
    }
    return linee;
}

} // namespace Modulo
