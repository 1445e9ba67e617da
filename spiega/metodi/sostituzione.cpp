// SPDX-License-Identifier: MIT
// The method Sostituzione, worked out exactly: the derivation told as a story.
#include "spiega/metodi/derivazione_riduzione.h"
#include "spiega/metodi/derivazione_sostituzione.h"
#include "spiega/metodi/metodi.h"
#include "spiega/metodi/pezzi_metodi.h"
#include "spiega/pezzi_testo.h"
#include "spiega/testo_passaggi_numeri.h"

namespace Metodi {

namespace {

using Passaggi::Blocco;
using Passaggi::Racconto;
using Passaggi::Solo;
using PezziTesto::Elenco;
using PezziTesto::Incognita;
using PezziTesto::Intero;

// "Ricavo X(1) dalla seconda equazione": the terms moved, then the division.
Blocco Ricavo(const GiroSostituzione& g) {
    const Riga& e = g.Prima[g.Equazione - 1];
    const mpq_class& a = e.A[g.Incognita - 1];
    const std::string x = Incognita(g.Incognita);
    std::string frase = "Ricavo " + x + " dalla " + Ordinale(g.Equazione) + " equazione";
    if (g.Prima.size() == 1) frase = "Ricavo " + x + " dall'equazione che resta";
    const std::string coefficiente = "coefficiente " + Esatto::TestoFrazione(a);
    if (g.Evitata > 0)
        frase += " (" + coefficiente + "; " + Incognita(g.Evitata) +
                 " ha un coefficiente più semplice, ma resta libera, come nella soluzione "
                 "generale di Verifica)";
    else if (abs(a) == 1)
        frase += " (" + coefficiente + ")";
    else
        frase += " (" + coefficiente + ", il più semplice)";
    bool altri = false; // other terms to move to the right
    for (std::size_t j = 0; j < e.A.size(); ++j)
        altri = altri || (static_cast<int>(j) + 1 != g.Incognita && sgn(e.A[j]) != 0);
    if (abs(a) != 1)
        frase += std::string(altri ? "; porto gli altri termini a destra e divido" : "; divido") +
                 " per " + Passaggi::Fattore(Esatto::TestoFrazione(a));
    Blocco b = Solo(frase + ":");
    b.Righe = RigheRicavo(e, g.Incognita, g.Ricavata);
    return b;
}

// One equation with X(k) replaced, multiplied out and collected.
Blocco Sostituita(const GiroSostituzione& g, std::size_t s) {
    Note note(g.Ricavata.Termini.size());
    note[g.Incognita - 1] = g.Ricavata;
    const Riga& prima = g.Prima[g.Origine[s] - 1];
    Blocco b = Solo("Sostituisco " + Incognita(g.Incognita) + " nella " + Ordinale(g.Origine[s]) +
                    " equazione e semplifico:");
    b.Righe.push_back(Scritta(prima));
    if (sgn(prima.A[g.Incognita - 1]) != 0) {
        b.Righe.push_back(ConSostituite(prima, note));
        b.Righe.push_back(Sviluppata(prima, note));
    } else {
        b.Frase = "La " + Ordinale(g.Origine[s]) + " equazione non contiene " +
                  Incognita(g.Incognita) + ": resta com'è:";
    }
    const std::string finale = Scritta(g.Sostituite[s]);
    if (b.Righe.back() != finale) b.Righe.push_back(finale);
    return b;
}

// Returns false when the round ended the method.
bool Racconta(const GiroSostituzione& g, bool ultimo, Racconto& r) {
    r.push_back(Ricavo(g));
    for (std::size_t s = 0; s < g.Sostituite.size(); ++s) {
        r.push_back(Sostituita(g, s));
        if (static_cast<int>(s) + 1 == g.Impossibile) {
            r.push_back(Impossibile(g.Origine[s], g.Sostituite[s], " ora"));
            return false;
        }
    }
    std::vector<int> tolte;
    for (const int t : g.Tolte)
        tolte.push_back(g.Origine[t - 1]);
    if (!tolte.empty()) r.push_back(Tolte(tolte, " ora"));
    if (!g.Dopo.empty() && !ultimo)
        r.push_back(Metodi::Equazioni(g.Dopo.size() == 1 ? "Resta un'equazione:"
                                                         : "Restano le equazioni, di nuovo "
                                                           "contate dalla prima:",
                                      g.Dopo, false));
    return true;
}

Blocco Ritorno(const RitornoSostituzione& t) {
    std::vector<std::string> usate;
    for (std::size_t j = 0; j < t.Usate.size(); ++j)
        if (t.Usate[j]) usate.push_back(Incognita(static_cast<int>(j) + 1));
    const std::string x = Incognita(t.Incognita);
    Blocco b =
        Solo(usate.empty() ? x + ":" : x + ": sostituisco " + Elenco(usate) + ", poi semplifico:");
    auto aggiungi = [&b](const std::string& linea) {
        if (b.Righe.empty() || b.Righe.back() != linea) b.Righe.push_back(linea);
    };
    aggiungi(x + " = " + Testo(t.Ricavata));
    if (!usate.empty()) {
        aggiungi(x + " = " + ConSostituite(t.Ricavata, t.Usate));
        aggiungi(x + " = " + Sviluppata(t.Ricavata, t.Usate));
    }
    aggiungi(Uguale(t.Incognita, t.Valore));
    return b;
}

void Indietro(const DerivazioneSostituzione& d, Racconto& r) {
    if (d.Giri.empty()) {
        r.push_back(Solo("Nessuna equazione resta: ogni valore delle incognite le soddisfa."));
        return;
    }
    const auto& libere = d.Risultato.Libere;
    std::string frase = "Le equazioni sono finite";
    if (!libere.empty()) {
        std::vector<std::string> nomi;
        for (const int j : libere)
            nomi.push_back(Incognita(j));
        frase += libere.size() == 1
                     ? ": " + Elenco(nomi) + " non è stata ricavata, ed è libera"
                     : ": " + Elenco(nomi) + " non sono state ricavate, e sono libere";
    }
    r.push_back(Solo(frase + ". Torno indietro, dall'ultima incognita ricavata alla prima:"));
    for (const auto& t : d.Ritorni)
        r.push_back(Ritorno(t));
}

Racconto Racconta(const Sistema& s, int n, const std::string& intestazione) {
    if (n > 3) return {Solo("La sostituzione si scrive qui per sistemi fino a 3 incognite.")};
    const DerivazioneRiduzione riduzione = DerivaRiduzione(s, n);
    const DerivazioneSostituzione d = DerivaSostituzione(s, n, riduzione.Risultato.Libere);
    Racconto r;
    r.push_back(Metodi::Equazioni(intestazione + ":", s, false));
    if (d.ImpossibileIniziale > 0) {
        r.push_back(Impossibile(d.ImpossibileIniziale, s[d.ImpossibileIniziale - 1], ""));
    } else {
        if (!d.TolteIniziali.empty()) r.push_back(Tolte(d.TolteIniziali, ""));
        bool avanti = true;
        for (std::size_t g = 0; g < d.Giri.size() && avanti; ++g)
            avanti = Racconta(d.Giri[g], g + 1 == d.Giri.size(), r);
        if (avanti) Indietro(d, r);
    }
    r.push_back(Conclusione(d.Risultato, n));
    return r;
}

} // namespace

Passaggi::Racconto Sostituzione(const Esatto::Registro& registro) {
    return SulRegistro(registro, Racconta);
}

} // namespace Metodi
