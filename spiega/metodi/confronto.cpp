// SPDX-License-Identifier: MIT
// The method Confronto, worked out exactly: the derivation told as a story.
#include "spiega/metodi/derivazione_confronto.h"
#include "spiega/metodi/metodi.h"
#include "spiega/metodi/pezzi_metodi.h"
#include "spiega/notazione.h"
#include "spiega/pezzi_testo.h"
#include "spiega/testo_passaggi_numeri.h"

namespace Metodi {

namespace {

using Passaggi::Blocco;
using Passaggi::Racconto;
using Passaggi::Solo;

// Unknown k of the two: "x", "y", or "X(1)", "X(2)".
std::string Incognita(int k) {
    return Notazione::Incognita(k, 2);
}

// Builds the block for equation i, counted from 1, solving it for the unknown d.Incognite chose
// for that equation; its rows come from RigheRicavo on the equation as first written.
Blocco Ricavo(const DerivazioneConfronto& d, int i) {
    const int k = d.Incognite[static_cast<std::size_t>(i - 1)];
    Blocco b = Solo("Dalla " + Ordinale(i) + " equazione ricavo " + Incognita(k) + ":");
    b.Righe = RigheRicavo(d.Iniziale[static_cast<std::size_t>(i - 1)], k,
                          d.Ricavate[static_cast<std::size_t>(i - 1)]);
    // A single row means the equation needed no rearranging, so the sentence says it already gives
    // the unknown.
    if (b.Righe.size() == 1)
        b.Frase = "La " + Ordinale(i) + " equazione dà già " + Incognita(k) + ":";
    return b;
}

// "Ricavo x da entrambe le equazioni", and why not y when one lacks it.
std::string Scelta(const DerivazioneConfronto& d) {
    const std::string x = Incognita(d.Incognite[0]);
    // A Mancante of 0 names no unknown, so both equations contain both unknowns.
    if (d.Mancante == 0) return "Ricavo " + x + " da entrambe le equazioni.";
    return Incognita(d.Mancante) + " non compare nella " + Ordinale(d.EquazioneMancante) +
           " equazione (coefficiente 0): non si può ricavare da entrambe. Ricavo " + x +
           ", che compare in tutte e due.";
}

// "y ha lo stesso coefficiente ... e sparisce, e l'uguaglianza dice 0 = 5".
std::string Sparisce(const DerivazioneConfronto& d, int o) {
    return Incognita(o) +
           " ha lo stesso coefficiente nelle due espressioni e sparisce, e l'uguaglianza dice 0 "
           "= " +
           Esatto::TestoFrazione(d.Uguaglianza.b);
}

// Tells how the two expressions for unknown k are set equal. The other unknown o is 3 - k, so k =
// 1 gives o = 2.
void Uguaglia(const DerivazioneConfronto& d, Racconto& r) {
    const int k = d.Incognite[0];
    const int o = 3 - k;
    // When o's coefficient cancels, the equality reads 0 = b: the system is impossible if b is not
    // 0, and otherwise the two lines coincide.
    const bool resta = sgn(d.Uguaglianza.A[o - 1]) != 0;
    Blocco b = Solo("Le due espressioni valgono entrambe " + Incognita(k) +
                    ", quindi sono uguali: le uguaglio, porto " + Incognita(o) +
                    " a sinistra e i numeri a destra" +
                    (resta ? ", e ricavo " + Incognita(o) + ":" : ":"));
    b.Righe.push_back(Testo(d.Ricavate[0]) + " = " + Testo(d.Ricavate[1]));
    // The terms moved, not yet added: "-1/2·y - 3·y = -7 - 7/2".
    std::string sinistra, destra;
    // The left side takes o's term of the first expression minus that of the second, and the right
    // side the second's constant minus the first's, just as moving terms across the written
    // equality gives.
    AggiungiTermine(sinistra, d.Ricavate[0].Termini[o - 1], o, 2);
    AggiungiTermine(sinistra, -d.Ricavate[1].Termini[o - 1], o, 2);
    AggiungiTermine(destra, d.Ricavate[1].Costante, 0, 2);
    AggiungiTermine(destra, -d.Ricavate[0].Costante, 0, 2);
    // A side left empty is written as "0", so the row always has the form left = right.
    AggiungiRiga(b.Righe,
                 (sinistra.empty() ? "0" : sinistra) + " = " + (destra.empty() ? "0" : destra));
    AggiungiRiga(b.Righe, Scritta(d.Uguaglianza));
    if (!resta) {
        Dici(r, std::move(b));
        if (sgn(d.Uguaglianza.b) != 0) {
            r.push_back(Solo(Sparisce(d, o) +
                             ", che nessun valore delle incognite soddisfa: sistema impossibile "
                             "(le due rette sono parallele)."));
            return;
        }
        Blocco una = Solo(Sparisce(d, o) +
                          ": le due equazioni dicono la stessa cosa (le rette coincidono). "
                          "Tengo la prima e ne ricavo " +
                          Incognita(d.Base) + ":");
        // With coincident lines the first equation is kept and solved for d.Base, giving the
        // general solution d.Generale.
        una.Righe = RigheRicavo(d.Iniziale[0], d.Base, d.Generale);
        Dici(r, std::move(una));
        return;
    }
    // Here o's coefficient survives, so d.Altra is o's value and the story goes on to find k.
    AggiungiValore(b.Righe, o, d.Altra);
    Dici(r, std::move(b));
    // An equation without one unknown gave the other itself: nothing to substitute into.
    for (int i = 1; i <= 2; ++i)
        if (SoloNumero(d.Ricavate[static_cast<std::size_t>(i - 1)])) {
            r.push_back(Solo("Il valore di " + Incognita(k) + " lo dà già la " + Ordinale(i) +
                             " equazione."));
            return;
        }
    // Only o's slot, at index o - 1, is filled; this is the value substituted into the chosen
    // expression.
    Note note(2);
    note[o - 1] = d.Altra;
    const Espressione& usata = d.Ricavate[static_cast<std::size_t>(d.Usata)];
    // d.Usata counts from 0, hence the + 1 for the ordinal; when it is 1, the second expression is
    // the one called the simpler.
    Blocco ritorno =
        Solo("Sostituisco il valore di " + Incognita(o) + " nella " + Ordinale(d.Usata + 1) +
             " espressione di " + Incognita(k) + (d.Usata == 1 ? ", che è la più semplice:" : ":"));
    const std::string x = Incognita(k) + " = ";
    AggiungiRiga(ritorno.Righe, x + Testo(usata));
    AggiungiRiga(ritorno.Righe, x + ConSostituite(usata, note));
    AggiungiRiga(ritorno.Righe, x + Sviluppata(usata, note));
    AggiungiValore(ritorno.Righe, k, d.Ritorno);
    Dici(r, std::move(ritorno));
}

void Corpo(const DerivazioneConfronto& d, Racconto& r) {
    // Each case of d.Tipo tells its own body. In Impossibile, d.Impossibile is the 1-based row
    // that makes the system impossible.
    switch (d.Tipo) {
    case Caso::Impossibile:
        r.push_back(Impossibile(d.Impossibile, d.Iniziale[d.Impossibile - 1], ""));
        return;
    case Caso::Nessuna:
        r.push_back(Tolte(d.Tolte, ""));
        r.push_back(NessunaResta());
        return;
    case Caso::Una: {
        r.push_back(Tolte(d.Tolte, ""));
        Blocco b = Solo("Resta un'equazione sola: non c'è nulla da confrontare. Ne ricavo " +
                        Incognita(d.Base) + ":");
        b.Righe = RigheRicavo(d.Iniziale[d.Tenuta - 1], d.Base, d.Generale);
        Dici(r, std::move(b));
        return;
    }
    case Caso::Separate:
        r.push_back(Solo("Ogni equazione contiene una sola incognita, diversa da quella "
                         "dell'altra: non c'è un'incognita da confrontare, e ciascuna equazione "
                         "dà il valore della sua."));
        Dici(r, Ricavo(d, 1));
        Dici(r, Ricavo(d, 2));
        return;
    case Caso::Confronto:
        r.push_back(Solo(Scelta(d)));
        Dici(r, Ricavo(d, 1));
        Dici(r, Ricavo(d, 2));
        Uguaglia(d, r);
        return;
    }
}

Racconto Racconta(const Sistema& s, int n, const std::string& intestazione) {
    // Any other size gets this one block alone, with no equations and no conclusion.
    if (s.size() != 2 || n != 2)
        return {Solo("Il confronto si scrive qui per due equazioni in due incognite.")};
    const DerivazioneConfronto d = DerivaConfronto(s);
    Racconto r;
    // The order is fixed: the equations under the heading, then the body, then the conclusion for
    // n = 2 unknowns.
    r.push_back(Metodi::Equazioni(intestazione + ":", s, false));
    Corpo(d, r);
    r.push_back(Conclusione(d.Risultato, n));
    return r;
}

} // namespace

Passaggi::Racconto Confronto(const Esatto::Registro& registro) {
    return SulRegistro(registro, Racconta);
}

} // namespace Metodi
