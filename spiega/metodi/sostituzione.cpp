// SPDX-License-Identifier: MIT
// The method Sostituzione, worked out exactly: the derivation told as a story.
#include "spiega/metodi/derivazione_riduzione.h"
#include "spiega/metodi/derivazione_sostituzione.h"
#include "spiega/metodi/metodi.h"
#include "spiega/metodi/pezzi_metodi.h"
#include "spiega/notazione.h"
#include "spiega/pezzi_testo.h"
#include "spiega/testo_passaggi_numeri.h"

#include <algorithm>

namespace Metodi {

namespace {

using Passaggi::Blocco;
using Passaggi::Racconto;
using Passaggi::Solo;
using PezziTesto::Elenco;

// The round's equation as a sentence names it: "la seconda equazione",
// "l'equazione che resta", or "l'equazione" of a system of one (sola).
std::string Nome(const GiroSostituzione& g, bool sola) {
    if (g.Prima.size() > 1) return "la " + Ordinale(g.Equazione) + " equazione";
    return sola ? "l'equazione" : "l'equazione che resta";
}

// The same name opening a sentence: "La seconda equazione", "L'equazione".
std::string Maiuscola(std::string t) {
    t[0] = 'L';
    return t;
}

// Every number of e is whole.
bool Intera(const Riga& e) {
    bool intera = e.b.get_den() == 1;
    for (const auto& a : e.A)
        intera = intera && a.get_den() == 1;
    return intera;
}

// Why this unknown: ", dove ha coefficiente 1", ... nothing when it was the
// only one. Beside an unknown left free (Evitata), only what holds of it alone.
std::string Ragione(const GiroSostituzione& g, const Riga& e) {
    const std::string coefficiente =
        ", dove ha coefficiente " + Esatto::TestoFrazione(e.A[g.Incognita - 1]);
    switch (g.Perche) {
    case Motivo::Uno:
        return coefficiente;
    case Motivo::Unica:
        return "";
    case Motivo::SenzaFrazioni:
        return coefficiente +
               (Intera(e) ? ", che divide tutti gli altri numeri dell'equazione: così non nascono "
                            "frazioni"
                          : ": così non nascono frazioni");
    case Motivo::MenoFrazioni:
        return g.Evitata > 0 ? coefficiente
                             : coefficiente + ": nessun'altra scelta dà meno frazioni";
    }
    return "";
}

// What is done to the equation: "Porto gli altri termini a destra e divido ...".
std::string Operazione(const Riga& e, int k) {
    const mpq_class& a = e.A[k - 1];
    bool altri = false;
    for (std::size_t j = 0; j < e.A.size(); ++j)
        altri = altri || (static_cast<int>(j) + 1 != k && sgn(e.A[j]) != 0);
    const std::string membri =
        a == -1 ? "cambio il segno di entrambi i membri"
                : "divido entrambi i membri per " + Passaggi::Fattore(Esatto::TestoFrazione(a));
    if (!altri) return (a == -1 ? "C" : "D") + membri.substr(1);
    return a == 1 ? "Porto gli altri termini a destra"
                  : "Porto gli altri termini a destra e " + membri;
}

// "Ricavo x dalla seconda equazione, dove ha coefficiente 1. Porto ...:".
Blocco Ricavo(const GiroSostituzione& g, bool sola) {
    const Riga& e = g.Prima[g.Equazione - 1];
    const std::string x = IncognitaDi(g.Incognita, g.Ricavata);
    const std::string nome = Nome(g, sola);
    std::vector<std::string> frasi;
    const std::vector<std::string> righe = RigheRicavo(e, g.Incognita, g.Ricavata);
    if (righe.size() == 1) {
        frasi.push_back(Maiuscola(nome) + " dà già " + x);
    } else {
        const std::string da = nome[1] == '\'' ? "dall'" + nome.substr(2) : "dal" + nome;
        frasi.push_back("Ricavo " + x + " " + da + Ragione(g, e));
    }
    if (g.Evitata > 0)
        frasi.push_back(IncognitaDi(g.Evitata, g.Ricavata) +
                        " si ricaverebbe più facilmente, ma la lascio libera, come nella "
                        "soluzione generale di Verifica");
    if (righe.size() > 1) frasi.push_back(Operazione(e, g.Incognita));
    Blocco b = Solo(PezziTesto::Unisci(frasi, ". ") + ":");
    b.Righe = righe;
    return b;
}

// One equation with unknown k replaced, multiplied out and collected.
Blocco Sostituita(const GiroSostituzione& g, std::size_t s) {
    const std::string x = IncognitaDi(g.Incognita, g.Ricavata);
    Note note(g.Ricavata.Termini.size());
    note[g.Incognita - 1] = g.Ricavata;
    const Riga& prima = g.Prima[g.Origine[s] - 1];
    const std::string quale = Ordinale(g.Origine[s]) + " equazione";
    Blocco b = Solo("Sostituisco " + x + " nella " + quale + " e semplifico:");
    b.Righe.push_back(Scritta(prima));
    if (sgn(prima.A[g.Incognita - 1]) != 0) {
        AggiungiRiga(b.Righe, ConSostituite(prima, note));
        AggiungiRiga(b.Righe, Sviluppata(prima, note));
    } else {
        b.Frase = "La " + quale + " non contiene " + x + ", quindi resta com'è:";
    }
    AggiungiRiga(b.Righe, Scritta(g.Sostituite[s]));
    return b;
}

// "Restano due equazioni, che da qui chiamo prima e seconda:".
Blocco Restano(const Sistema& dopo) {
    const int n = static_cast<int>(dopo.size());
    std::string frase = "Restano " + PezziTesto::InParole(n) + " equazioni, ";
    if (n <= 3) {
        std::vector<std::string> nomi;
        for (int i = 1; i <= n; ++i)
            nomi.push_back(Ordinale(i));
        frase += "che da qui chiamo " + Elenco(nomi) + ":";
    } else {
        frase += "che da qui conto di nuovo dalla prima:";
    }
    return Metodi::Equazioni(frase, dopo, false);
}

// Returns false when the round ended the method.
bool Racconta(const GiroSostituzione& g, bool sola, Racconto& r) {
    Dici(r, Ricavo(g, sola));
    for (std::size_t s = 0; s < g.Sostituite.size(); ++s) {
        Dici(r, Sostituita(g, s));
        if (static_cast<int>(s) + 1 == g.Impossibile) {
            r.push_back(Impossibile(g.Origine[s], g.Sostituite[s], " ora"));
            return false;
        }
    }
    std::vector<int> tolte;
    for (const int t : g.Tolte)
        tolte.push_back(g.Origine[t - 1]);
    if (!tolte.empty()) r.push_back(Tolte(tolte, " ora"));
    // One equation left is shown as the next round isolates from it.
    if (g.Dopo.size() > 1) r.push_back(Restano(g.Dopo));
    return true;
}

// The later unknowns put into the expression of an earlier one.
Blocco Ritorno(const RitornoSostituzione& t) {
    std::vector<std::string> usate;
    for (std::size_t j = 0; j < t.Usate.size(); ++j)
        if (t.Usate[j]) usate.push_back(IncognitaDi(static_cast<int>(j) + 1, t.Ricavata));
    const std::string x = IncognitaDi(t.Incognita, t.Ricavata);
    Blocco b =
        Solo("Sostituisco " + Elenco(usate) + " nell'espressione di " + x + " e semplifico:");
    AggiungiRiga(b.Righe, x + " = " + Testo(t.Ricavata));
    AggiungiRiga(b.Righe, x + " = " + ConSostituite(t.Ricavata, t.Usate));
    AggiungiRiga(b.Righe, x + " = " + Sviluppata(t.Ricavata, t.Usate));
    AggiungiValore(b.Righe, t.Incognita, t.Valore);
    return b;
}

bool UsaAltre(const RitornoSostituzione& t) {
    return std::any_of(t.Usate.begin(), t.Usate.end(), [](const auto& u) { return u.has_value(); });
}

// The way back; an expression with none of the later unknowns is already
// its value, and is not written again.
void Indietro(const DerivazioneSostituzione& d, int n, Racconto& r) {
    if (d.Giri.empty()) {
        r.push_back(NessunaResta());
        return;
    }
    std::string frase = "Non restano altre equazioni.";
    if (const auto& libere = d.Risultato.Libere; !libere.empty()) {
        std::vector<std::string> nomi;
        for (const int j : libere)
            nomi.push_back(Notazione::Incognita(j, n));
        frase += " " + Elenco(nomi) +
                 (libere.size() == 1 ? " non è stata ricavata da nessuna equazione: è libera, e "
                                       "può avere qualunque valore."
                                     : " non sono state ricavate da nessuna equazione: sono "
                                       "libere, e possono avere qualunque valore.");
    }
    const auto ritorni = std::count_if(d.Ritorni.begin(), d.Ritorni.end(), UsaAltre);
    if (ritorni > 1) frase += " Ora torno indietro, dall'ultima espressione ricavata alla prima.";
    if (ritorni == 1) frase += " Ora torno indietro.";
    r.push_back(Solo(frase));
    for (const auto& t : d.Ritorni)
        if (UsaAltre(t)) Dici(r, Ritorno(t));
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
        const bool sola = s.size() == 1;
        bool avanti = true;
        for (std::size_t g = 0; g < d.Giri.size() && avanti; ++g)
            avanti = Racconta(d.Giri[g], sola, r);
        if (avanti) Indietro(d, n, r);
    }
    r.push_back(Conclusione(d.Risultato, n));
    return r;
}

} // namespace

Passaggi::Racconto Sostituzione(const Esatto::Registro& registro) {
    return SulRegistro(registro, Racconta);
}

} // namespace Metodi
