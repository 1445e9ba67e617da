// SPDX-License-Identifier: MIT
// Registro: one solve, as every window that explains it reads it.
#include "esatto/registro.h"

namespace Esatto {

Registro Registra(Modulo::Stato& s, const std::function<std::string(int i, int j)>& testoCella) {
    Registro r;
    // The solve reads cells only for a size it accepts.
    if (Modulo::DimensioneAmmessa(s.M) && Modulo::DimensioneAmmessa(s.N))
        r.Celle = Modulo::Celle(static_cast<int>(s.M), static_cast<int>(s.N));
    r.Mostrato = Modulo::CalcolaEsito(
        s,
        [&](int i, int j) {
            std::string testo = testoCella(i, j);
            r.Celle.Cella(i, j) = testo;
            return testo;
        },
        &r.Passi);
    r.Risolto = s;
    r.Letto = LeggiCelle(r.Celle);
    r.Certificato = Certifica(s, r.Mostrato, r.Celle, r.Letto);
    if (const auto& inteso = r.Certificato.Inteso; inteso && inteso->Risolto)
        r.Scritto = DaValori(ComeScritto(r.Letto.Valori, inteso->Letture));
    return r;
}

Registro Registra(Modulo::Stato& s, const Modulo::Celle& celle) {
    s.M = celle.M();
    s.N = celle.N();
    return Registra(s, [&celle](int i, int j) { return celle.Cella(i, j); });
}

} // namespace Esatto
