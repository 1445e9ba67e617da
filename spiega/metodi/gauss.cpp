// SPDX-License-Identifier: MIT
// Gauss's elimination, worked out exactly: the derivation told as a story.
#include "spiega/metodi/derivazione_gauss.h"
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
using PezziTesto::Intero;

// Walks the derivation's steps in order, a column at a time.
struct Lettore {
    // d is read-only. Fields n and p are the count of unknowns, used for naming, and the index of
    // the next unread step in d.Passi. r is the story being built.
    const DerivazioneGauss& d;
    int n = 0;
    std::size_t p = 0;
    Racconto r;

    std::string Incognita(int k) const { return Notazione::Incognita(k, n); }

    // The system as it stands after the steps read so far; before any step it is the initial
    // system.
    const Sistema& Ora() const { return p == 0 ? d.Iniziale : d.Passi[p - 1].Dopo; }

    // Only the step at p is looked at, so the readers below must consume steps in the order
    // d.Passi holds them, or the rest stays unread.
    bool Prossimo(Mossa m, int colonna) const {
        return p < d.Passi.size() && d.Passi[p].Operazione.Tipo == m &&
               d.Passi[p].Colonna == colonna;
    }

    // The rows "0 = 0" dropped in a row, bottom first.
    void Togli(int colonna) {
        std::vector<int> righe;
        bool sotto = false; // some row below a dropped one moves up
        // Ora() is read before ++p, so it is still the system before this drop. Dropping row 2 of
        // 3 makes sotto true (2 < 3), while dropping row 3 of 3 does not.
        while (Prossimo(Mossa::Togli, colonna)) {
            const int riga = d.Passi[p].Operazione.Riga;
            sotto = sotto || static_cast<std::size_t>(riga) < Ora().size();
            // Inserting each row in front reverses the steps' bottom-first order. Drops of 4, then
            // 2, are listed as "2 e 4", the row numbers of the system before them.
            righe.insert(righe.begin(), riga);
            ++p;
        }
        if (righe.empty()) return;
        const bool una = righe.size() == 1;
        // colonna 0 is the check on the initial system, before any column, so "ora" is left out
        // there. The matrix follows only when rows remain.
        Blocco b = Solo((una ? "La riga " : "Le righe ") + Elenco(righe) +
                        (una ? " dice" : " dicono") + (colonna > 0 ? " ora" : "") + " 0 = 0: " +
                        (una ? "vale per ogni valore delle incognite e non dice nulla; la tolgo"
                             : "valgono per ogni valore delle incognite e non dicono nulla; le "
                               "tolgo") +
                        (Ora().empty() ? "."
                         : sotto       ? ", e le righe sotto salgono:"
                                       : ":"));
        if (!Ora().empty()) b.Dopo = Matrice(Ora());
        r.push_back(std::move(b));
    }

    void Scambio(const ColonnaRidotta& c) {
        // p is advanced first, so from here Ora() is the system after the swap.
        const OperazioneRighe& o = d.Passi[p++].Operazione;
        const std::string k = Intero(c.Colonna);
        std::string frase = "Colonna " + k + ": ";
        // PrimaRiga > 0 means a later row was preferred to the first non-zero one. Its coefficient
        // is read at o.Riga, where the swap just moved it.
        if (c.PrimaRiga > 0)
            frase += "il primo coefficiente non nullo dalla riga " + Intero(o.Riga) +
                     " in giù è nella riga " + Intero(c.PrimaRiga) + ", ma nella riga " +
                     Intero(o.Altra) + " c'è " +
                     Esatto::TestoFrazione(Ora().at(o.Riga - 1).A[c.Colonna - 1]) +
                     ", che evita le frazioni: la preferisco.";
        else
            frase += "il primo coefficiente non nullo dalla riga " + Intero(o.Riga) +
                     " in giù è nella riga " + Intero(o.Altra) + ".";
        Blocco b = Solo(frase + " Scambio la riga " + Intero(o.Riga) + " con la riga " +
                        Intero(o.Altra) + ":");
        b.Dopo = Matrice(Ora(), c.RigaPivot, c.Colonna);
        r.push_back(std::move(b));
    }

    void Sottrai(const ColonnaRidotta& c, bool scambiata) {
        // The pivot is read before any subtraction step is consumed.
        const mpq_class v = Ora()[c.RigaPivot - 1].A[c.Colonna - 1];
        const std::string pivot = Esatto::TestoFrazione(v);
        const std::string riga = Intero(c.RigaPivot);
        const std::string inizio = scambiata ? "" : "Colonna " + Intero(c.Colonna) + ": ";
        const std::string il = scambiata ? "Il" : "il";
        // With no subtraction to do, the only difference is whether the pivot row is the last row
        // or has rows below it that are already 0.
        if (!Prossimo(Mossa::Sottrai, c.Colonna)) {
            r.push_back(Solo(inizio + il + " pivot è " + pivot + ", nella riga " + riga +
                             (static_cast<std::size_t>(c.RigaPivot) < Ora().size()
                                  ? "; sotto ci sono già solo 0."
                                  : ", l'ultima.")));
            return;
        }
        const std::string colonna = Intero(c.Colonna);
        Blocco b = Solo(inizio + il + " pivot è " + pivot + ", nella riga " + riga +
                        ". Per avere 0 sotto il pivot, da ogni riga più in basso che in colonna " +
                        colonna + " non ha 0 sottraggo la riga " + riga +
                        ", moltiplicata per il coefficiente che quella riga ha in colonna " +
                        colonna + (v == 1 ? "" : " diviso " + Passaggi::Fattore(pivot)) + ":");
        // Every consecutive subtraction step on this column becomes one operation of the same
        // block, its factor written as a fraction. The matrix is shown once, after them all.
        while (Prossimo(Mossa::Sottrai, c.Colonna)) {
            const OperazioneRighe& o = d.Passi[p++].Operazione;
            b.Operazioni.push_back({o.Riga, o.Altra, Esatto::TestoFrazione(o.Fattore), false});
        }
        b.Dopo = Matrice(Ora(), c.RigaPivot, c.Colonna);
        r.push_back(std::move(b));
    }

    // righeFatte is the number of pivots found in earlier columns, so the search for this one
    // started at row righeFatte + 1.
    void Colonna(const ColonnaRidotta& c, int righeFatte) {
        if (c.RigaPivot == 0) {
            r.push_back(Solo("Colonna " + Intero(c.Colonna) + ": dalla riga " +
                             Intero(righeFatte + 1) +
                             " in giù i coefficienti sono tutti 0: nessun pivot, "
                             "si passa alla colonna dopo."));
            return;
        }
        // Swap, subtractions, then drops: the order these steps are read for each column.
        const bool scambio = Prossimo(Mossa::Scambio, c.Colonna);
        if (scambio) Scambio(c);
        Sottrai(c, scambio);
        Togli(c.Colonna);
    }

    // Ora() is now the echelon system left after every step. When every row has been dropped,
    // NessunaResta is told instead.
    void Indietro() {
        const Sistema& scala = Ora();
        if (scala.empty()) {
            r.push_back(NessunaResta());
            return;
        }
        r.push_back(
            Equazioni("Il sistema è a scala; lo risolvo dall'ultima riga in su:", scala, false));
        const std::vector<int>& libere = d.Risultato.Libere;
        if (!libere.empty()) {
            std::vector<std::string> nomi;
            for (const int j : libere)
                nomi.push_back(Incognita(j));
            const bool una = nomi.size() == 1;
            r.push_back(Solo(Elenco(nomi) + (una ? " non ha" : " non hanno") +
                             " un pivot: " + (una ? "è libera" : "sono libere") +
                             ", e le altre incognite si ricavano in funzione di " +
                             (una ? "essa." : "esse.")));
        }
        for (const auto& passo : d.Indietro)
            Dici(r, Ricavo(passo));
    }

    // The lines go from the echelon row, through the substitution written out and the products
    // worked out, to the simplified row.
    Blocco Ricavo(const RicavoIndietro& passo) const {
        std::vector<std::string> usate;
        for (std::size_t j = 0; j < passo.Usate.size(); ++j)
            if (passo.Usate[j]) usate.push_back(Incognita(static_cast<int>(j) + 1));
        Blocco b = Solo("Riga " + Intero(passo.Riga) + ": " +
                        (usate.empty() ? "" : "sostituisco " + Elenco(usate) + ", poi ") +
                        "ricavo " + Incognita(passo.Incognita) + ".");
        // A line equal to the previous one is skipped, so a form that writes the same twice is
        // shown once.
        auto aggiungi = [&b](const std::string& linea) {
            if (b.Righe.empty() || b.Righe.back() != linea) b.Righe.push_back(linea);
        };
        // passo.Riga counts rows in the echelon system returned by Ora(), not in the initial one.
        const Riga& scala = Ora()[passo.Riga - 1];
        aggiungi(Scritta(scala));
        if (!usate.empty()) {
            aggiungi(ConSostituite(scala, passo.Usate));
            aggiungi(Sviluppata(scala, passo.Usate));
        }
        aggiungi(Scritta(passo.Semplificata));
        // "x = 1/2" just written becomes "x = 1/2 = 0,5", not said twice.
        AggiungiValore(b.Righe, passo.Incognita, passo.Valore);
        return b;
    }
};

Racconto Racconta(const Sistema& s, int n, const std::string& intestazione) {
    const DerivazioneGauss d = DerivaGauss(s, n);
    Lettore l{d, n, 0, {}};
    l.r.push_back(Equazioni(intestazione + ", e la sua matrice completa (A | b):", s, true));
    // Rows already 0 = 0 before any column are told first, with column 0.
    l.Togli(0);
    int fatte = 0;
    for (const auto& c : d.Colonne) {
        l.Colonna(c, fatte);
        // Only columns that found a pivot count, so the next column's "dalla riga" starts below
        // the last pivot row.
        fatte += c.RigaPivot > 0;
    }
    if (d.RigaImpossibile > 0) {
        // The constant c is read from the system at the point the reading stopped.
        const std::string c = Esatto::TestoFrazione(l.Ora()[d.RigaImpossibile - 1].b);
        l.r.push_back(Solo("La riga " + Intero(d.RigaImpossibile) + " dice 0 = " + c +
                           ", che nessun valore delle incognite soddisfa: sistema impossibile."));
    } else {
        l.Indietro();
    }
    l.r.push_back(Conclusione(d.Risultato, n));
    return l.r;
}

} // namespace

Passaggi::Racconto Gauss(const Esatto::Registro& registro) {
    // SulRegistro is given this file's Racconta, which runs the derivation and tells it.
    return SulRegistro(registro, Racconta);
}

} // namespace Metodi
