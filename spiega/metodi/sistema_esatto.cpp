// SPDX-License-Identifier: MIT
// The exact system of the cells, and a method's answer in Verifica's words.
#include "spiega/metodi/sistema_esatto.h"

#include "spiega/metodi/equazione.h"
#include "spiega/scrivi_esatto.h"

namespace Metodi {

Sistema Letto(const Modulo::Celle& celle) {
    Sistema s;
    for (int i = 1; i <= celle.M(); ++i) {
        Riga& r = s.emplace_back();
        for (int j = 1; j <= celle.N(); ++j)
            r.A.push_back(Esatto::Valore(celle.Cella(i, j)));
        r.b = Esatto::Valore(celle.Cella(i, celle.N() + 1));
    }
    return s;
}

bool Nulla(const Riga& r) {
    for (const auto& a : r.A)
        if (sgn(a) != 0) return false;
    return true;
}

std::string Scritta(const Riga& r) {
    return Equazione(r.A, r.b);
}

std::vector<std::string> RigheRisposta(const Risposta& r, int n) {
    // Only the kind of answer and its values are written, not the ranks:
    // Soluzione reads the ranks only to tell the three kinds apart.
    Esatto::RisultatoEsatto e;
    e.N = n;
    e.Esatto = r.Tipo;
    e.RangoA = n - static_cast<int>(r.Libere.size());
    e.RangoAb = r.Tipo == Esatto::Tipo::Nessuna ? e.RangoA + 1 : e.RangoA;
    e.Soluzione = r.Soluzione;
    e.Libere = r.Libere;
    e.Generale = r.Generale;
    return ScriviEsatto::Soluzione(e);
}

} // namespace Metodi
