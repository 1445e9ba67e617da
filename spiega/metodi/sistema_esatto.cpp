// SPDX-License-Identifier: MIT
// The exact system of the cells, and a method's answer in Verifica's words.
#include "spiega/metodi/sistema_esatto.h"

#include "spiega/metodi/equazione.h"
#include "spiega/scrivi_esatto.h"

namespace Metodi {

Sistema InEquazioni(const Esatto::Matrice& valori) {
    Sistema s;
    for (const auto& riga : valori)
        s.push_back({{riga.begin(), riga.end() - 1}, riga.back()});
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
