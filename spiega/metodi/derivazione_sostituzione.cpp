// SPDX-License-Identifier: MIT
// Sostituzione worked out: each round isolates an unknown whose coefficient
// is 1 or -1 if there is one, otherwise the one that gives the fewest fractions.
#include "spiega/metodi/derivazione_sostituzione.h"

#include <algorithm>
#include <tuple>

namespace Metodi {

namespace {

// How hard X(k) is to isolate from an equation: a coefficient other than 1
// or -1, then the fractions its expression holds, then the coefficient's size.
using Peso = std::tuple<bool, int, mpq_class>;

int Frazioni(const Espressione& x) {
    int n = x.Costante.get_den() != 1;
    for (const auto& t : x.Termini)
        n += t.get_den() != 1;
    return n;
}

struct Scelta {
    int Equazione = 0;
    int Incognita = 0;
    Peso Chiave;
    int Possibili = 0; // the unknowns that could have been isolated, over all equations
};

// The unknown easiest to isolate from s; ties go to the first equation, then
// the first unknown. evitate are never chosen.
Scelta Semplice(const Sistema& s, const std::vector<int>& evitate) {
    Scelta migliore;
    for (std::size_t i = 0; i < s.size(); ++i)
        for (std::size_t j = 0; j < s[i].A.size(); ++j) {
            const mpq_class& a = s[i].A[j];
            const int k = static_cast<int>(j) + 1;
            if (sgn(a) == 0 || std::find(evitate.begin(), evitate.end(), k) != evitate.end())
                continue;
            ++migliore.Possibili;
            const Peso questa{abs(a) != 1, Frazioni(Ricava(s[i], k)), abs(a)};
            if (migliore.Equazione == 0 || questa < migliore.Chiave) {
                migliore.Equazione = static_cast<int>(i) + 1;
                migliore.Incognita = k;
                migliore.Chiave = questa;
            }
        }
    return migliore;
}

Motivo Perche(const Scelta& s) {
    if (!std::get<0>(s.Chiave)) return Motivo::Uno;
    if (s.Possibili == 1) return Motivo::Unica;
    return std::get<1>(s.Chiave) == 0 ? Motivo::SenzaFrazioni : Motivo::MenoFrazioni;
}

GiroSostituzione Giro(const Sistema& s, const std::vector<int>& libere) {
    GiroSostituzione g;
    g.Prima = s;
    const Scelta libera = Semplice(s, {});
    Scelta scelta = Semplice(s, libere);
    if (scelta.Equazione == 0) scelta = libera; // only when the free ones were not those of s
    g.Equazione = scelta.Equazione;
    g.Incognita = scelta.Incognita;
    g.Perche = Perche(scelta);
    g.Evitata = libera.Chiave < scelta.Chiave ? libera.Incognita : 0;
    g.Ricavata = Ricava(s[g.Equazione - 1], g.Incognita);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (static_cast<int>(i) + 1 == g.Equazione) continue;
        g.Sostituite.push_back(Sostituisci(s[i], g.Incognita, g.Ricavata));
        g.Origine.push_back(static_cast<int>(i) + 1);
    }
    g.Impossibile = RigaImpossibile(g.Sostituite);
    if (g.Impossibile == 0) {
        g.Tolte = RigheNulle(g.Sostituite);
        g.Dopo = Senza(g.Sostituite, g.Tolte);
    }
    return g;
}

// Back from the last isolated unknown, each expression freed of those after it.
void Ritorni(DerivazioneSostituzione& d, int n) {
    Note note(static_cast<std::size_t>(n));
    for (auto g = d.Giri.rbegin(); g != d.Giri.rend(); ++g) {
        RitornoSostituzione r{g->Incognita, g->Ricavata, Note(note.size()), g->Ricavata};
        for (std::size_t j = 0; j < note.size(); ++j)
            if (note[j] && sgn(r.Valore.Termini[j]) != 0) {
                r.Usate[j] = note[j];
                r.Valore = Sostituisci(r.Valore, static_cast<int>(j) + 1, *note[j]);
            }
        note[g->Incognita - 1] = r.Valore;
        d.Ritorni.push_back(std::move(r));
    }
    Risposta& risposta = d.Risultato;
    for (int j = 1; j <= n; ++j)
        if (!note[j - 1]) risposta.Libere.push_back(j);
    if (risposta.Libere.empty()) {
        risposta.Tipo = Esatto::Tipo::Unica;
        for (const auto& x : note)
            risposta.Soluzione.push_back(x->Costante);
        return;
    }
    risposta.Tipo = Esatto::Tipo::Infinite;
    for (int k = 1; k <= n; ++k) {
        if (!note[k - 1]) continue;
        Esatto::LineaGenerale linea{k, note[k - 1]->Costante, {}};
        for (const int j : risposta.Libere)
            if (sgn(note[k - 1]->Termini[j - 1]) != 0)
                linea.Termini.emplace_back(j, note[k - 1]->Termini[j - 1]);
        risposta.Generale.push_back(std::move(linea));
    }
}

} // namespace

std::vector<int> RigheNulle(const Sistema& s) {
    std::vector<int> nulle;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (Nulla(s[i]) && sgn(s[i].b) == 0) nulle.push_back(static_cast<int>(i) + 1);
    return nulle;
}

int RigaImpossibile(const Sistema& s) {
    for (std::size_t i = 0; i < s.size(); ++i)
        if (Nulla(s[i]) && sgn(s[i].b) != 0) return static_cast<int>(i) + 1;
    return 0;
}

Sistema Senza(const Sistema& s, const std::vector<int>& tolte) {
    Sistema t;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::find(tolte.begin(), tolte.end(), static_cast<int>(i) + 1) == tolte.end())
            t.push_back(s[i]);
    return t;
}

DerivazioneSostituzione DerivaSostituzione(const Sistema& s, int n,
                                           const std::vector<int>& libere) {
    DerivazioneSostituzione d;
    d.Iniziale = s;
    d.ImpossibileIniziale = RigaImpossibile(s);
    if (d.ImpossibileIniziale > 0) {
        d.Risultato.Tipo = Esatto::Tipo::Nessuna;
        return d;
    }
    d.TolteIniziali = RigheNulle(s);
    d.Partenza = Senza(s, d.TolteIniziali);
    for (Sistema resto = d.Partenza; !resto.empty();) {
        d.Giri.push_back(Giro(resto, libere));
        if (d.Giri.back().Impossibile > 0) {
            d.Risultato.Tipo = Esatto::Tipo::Nessuna;
            return d;
        }
        resto = d.Giri.back().Dopo;
    }
    Ritorni(d, n);
    return d;
}

} // namespace Metodi
