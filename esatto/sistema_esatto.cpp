// SPDX-License-Identifier: MIT
// A system's cells read once into exact values, and the system as written.
#include "esatto/sistema_esatto.h"

#include "core/numero.h"

namespace Esatto {

SistemaEsatto LeggiCelle(const Modulo::Celle& celle) {
    SistemaEsatto s;
    for (int i = 1; i <= celle.M(); ++i) {
        auto& valori = s.Valori.emplace_back();
        auto& numeri = s.Numeri.emplace_back();
        for (int j = 1; j <= celle.N() + 1; ++j) {
            valori.push_back(Valore(celle.Cella(i, j)));
            numeri.push_back(TestoInNumero(celle.Cella(i, j)));
        }
    }
    // Rows scaled by powers of ten keep the determinant within reach.
    s.Ridotto = Riduci(LeggiSistema(celle));
    return s;
}

SistemaEsatto DaValori(Matrice valori) {
    SistemaEsatto s;
    s.Ridotto = Riduci(InInteri(valori));
    for (const auto& riga : valori) {
        auto& numeri = s.Numeri.emplace_back();
        for (const mpq_class& x : riga)
            numeri.push_back(x.get_d());
    }
    s.Valori = std::move(valori);
    return s;
}

Matrice ComeScritto(Matrice letto, const std::vector<CellaIntesa>& letture) {
    for (const CellaIntesa& c : letture)
        letto.at(static_cast<std::size_t>(c.Riga - 1)).at(static_cast<std::size_t>(c.Colonna - 1)) =
            c.Valore;
    return letto;
}

} // namespace Esatto
