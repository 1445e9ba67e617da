// SPDX-License-Identifier: MIT
// The additions every picture's caption shares.
#include "spiega/didascalia.h"

#include "spiega/notazione.h"
#include "spiega/testo_numeri.h"

#include "core/numero.h"
#include "esatto/confronto.h"

namespace Didascalia {

bool Diverso(const Conclusione& disegnato, const Modulo::Esito& mostrato,
             const Esatto::Certificato& certificato) {
    if (mostrato.Errore) return false;
    const Esatto::Tipo tipo = mostrato.Conclusione;
    // An answer of another kind differs at once, whatever its point or rank.
    if (tipo != disegnato.Tipo) return true;
    if (tipo == Esatto::Tipo::Infinite)
        return certificato.Verificato && certificato.RangoMostrato != disegnato.Rango;
    // Past this point no solution on both sides leaves nothing more to compare.
    if (tipo != Esatto::Tipo::Unica) return false;
    // The values as the window wrote them, after its header "   X".
    // A picture that drew no point (too many unknowns) has none to compare.
    if (!mostrato.TestiSoluzione || disegnato.Punto.empty()) return false;
    const auto& testi = *mostrato.TestiSoluzione;
    // testi holds the header plus one text per unknown, so with 3 unknowns it must have 4 entries;
    // any other count differs.
    if (testi.size() != disegnato.Punto.size() + 1) return true;
    for (std::size_t j = 0; j < disegnato.Punto.size(); ++j)
        if (Esatto::Diverso(TestoInNumero(testi[j + 1]), disegnato.Punto[j])) return true;
    return false;
}

std::string Completa(const std::string& frase, const Conclusione& disegnato,
                     const Modulo::Esito& mostrato, const Esatto::Certificato& certificato) {
    std::string testo = frase;
    if (!certificato.Parziali.empty()) testo += " (celle lette solo in parte: vedi Verifica)";
    if (Diverso(disegnato, mostrato, certificato))
        testo += ". Il risultato mostrato nella finestra Calcolo è diverso: vedi Verifica.";
    return testo;
}

std::string AvvisoGenerale(const Esatto::Certificato& certificato) {
    if (!certificato.Verificato) return {};
    // An unverified certificate gives no line, and a disagreement outranks partially read cells.
    if (!certificato.Concorda) return "Il calcolo esatto dice altro: vedi Verifica.";
    if (!certificato.Parziali.empty()) return "Celle lette solo in parte: vedi Verifica.";
    return {};
}

std::string Verdetto(Esatto::Tipo tipo, bool comePunti) {
    // The class's style wins whatever comePunti is, since comePunti only changes Calcolo's wording
    // for no solution.
    const bool classe = Notazione::InUso() == Notazione::Stile::Classe;
    if (tipo == Esatto::Tipo::Unica) return classe ? "sistema determinato" : "una sola soluzione";
    if (tipo == Esatto::Tipo::Infinite)
        return classe ? "sistema indeterminato" : "infinite soluzioni";
    if (classe) return "sistema impossibile";
    return comePunti ? "nessun punto comune" : "nessuna soluzione";
}

std::string RigaImpossibile(int riga, double b) {
    // b goes through NumeroInTesto, loses the blank of its sign and takes the decimal mark of the
    // style in use.
    return "La riga " + std::to_string(riga) +
           " dice 0 = " + Notazione::Decimale(SenzaSpazioSegno(NumeroInTesto(b))) + ": " +
           Verdetto(Esatto::Tipo::Nessuna);
}

} // namespace Didascalia
