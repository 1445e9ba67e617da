// SPDX-License-Identifier: MIT
// The opening every story of the steps shares: what differs, what was read in part.
#include "spiega/premessa_passaggi.h"

#include "spiega/differenze.h"
#include "spiega/testo_numeri.h"
#include "spiega/testo_passaggi_numeri.h"

#include <algorithm>

namespace Passaggi {

namespace {

// "«2x» (riga 1, colonna 1) come 2": the text as typed, the value read in
// the style in use ("«0.5x» ... come 0,5").
std::string LettaCome(const Esatto::CellaParziale& p) {
    return "«" + p.Testo + "» (riga " + Intero(p.Riga) + ", colonna " + Intero(p.Colonna) +
           ") come " + Notazione::Decimale(SenzaSpazioSegno(p.Letto));
}

Blocco LetteInParte(const Esatto::Certificato& c) {
    std::vector<std::string> celle;
    for (const auto& p : c.Parziali)
        celle.push_back(LettaCome(p));
    const bool una = celle.size() == 1;
    return Solo(std::string(una ? "Una cella è stata letta solo in parte: "
                                : "Alcune celle sono state lette solo in parte: ") +
                "il programma legge " + Elenco(celle) + ". I passaggi seguono " +
                (una ? "il valore letto" : "i valori letti") + " (vedi Verifica).");
}

// "«1/2» (riga 1, colonna 1) come 1 invece di 1/2".
std::string InveceDi(const Esatto::CellaParziale& p, const Esatto::SistemaInteso& inteso) {
    const auto letta = std::find_if(inteso.Letture.begin(), inteso.Letture.end(), [&](auto& l) {
        return l.Riga == p.Riga && l.Colonna == p.Colonna;
    });
    return LettaCome(p) + " invece di " + Esatto::TestoFrazione(letta->Valore);
}

// Both systems solved exactly give the same answer.
bool StessoRisultato(const Esatto::RisultatoEsatto& a, const Esatto::RisultatoEsatto& b) {
    return a.Esatto == b.Esatto && a.RangoA == b.RangoA && a.RangoAb == b.RangoAb &&
           a.Soluzione == b.Soluzione;
}

// The method works on the system as written: which cells Calcolo read
// otherwise, and whether that is why its answer is another.
Blocco ComeScritto(const Esatto::Certificato& c) {
    const Esatto::SistemaInteso& inteso = *c.Inteso;
    std::vector<std::string> celle;
    for (const auto& p : c.Parziali)
        celle.push_back(InveceDi(p, inteso));
    const bool una = celle.size() == 1;
    std::string frase =
        std::string("Questo metodo risolve il sistema come è scritto. Calcolo ") +
        (una ? "ha letto solo in parte la cella " : "ha letto solo in parte le celle ") +
        Elenco(celle);
    if (c.Verificato && !StessoRisultato(inteso, c))
        frase += ", e per questo il suo risultato è diverso";
    return Solo(frase + " (vedi Verifica).");
}

// Exactly what Calcolo showed that is not the exact answer, which the method finds.
std::optional<Blocco> Differenza(const Esatto::Registro& registro) {
    const Esatto::Certificato& c = registro.Certificato;
    if (c.Concorda) return std::nullopt;
    if (Differenze::RangoFermatoAllaContraddizione(c))
        return Solo(Differenze::RangoAllaContraddizione(c) + ".");
    if (Differenze::SoloDetArrotondato(c))
        return Solo(Differenze::DetArrotondato(registro.Mostrato, c) + ".");
    const std::string differisce = Differenze::CheCosaDifferisce(c);
    if (differisce.empty()) return std::nullopt;
    return Solo(differisce + ": questi passaggi trovano il risultato esatto (vedi Verifica).");
}

} // namespace

Racconto Premessa(const Esatto::Certificato& c) {
    Racconto r;
    if (!c.Concorda)
        r.push_back(Solo("Questi sono i passaggi del programma; il risultato esatto è diverso: "
                         "vedi Verifica."));
    if (!c.Parziali.empty()) r.push_back(LetteInParte(c));
    return r;
}

Racconto PremessaMetodo(const Esatto::Registro& registro) {
    const Esatto::Certificato& c = registro.Certificato;
    Racconto r = Legame(registro.Celle.N());
    if (registro.Scritto) {
        r.push_back(ComeScritto(c));
        return r;
    }
    if (auto differenza = Differenza(registro)) r.push_back(std::move(*differenza));
    if (!c.Parziali.empty()) r.push_back(LetteInParte(c));
    return r;
}

} // namespace Passaggi
