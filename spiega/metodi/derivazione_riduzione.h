// SPDX-License-Identifier: MIT
// Riduzione as a class does it: whole equations multiplied by whole numbers
// and added or subtracted so that one unknown disappears, one unknown at a
// time; then the values, by a second combination or going back.
#pragma once

#include "spiega/metodi/espressione.h"
#include "spiega/metodi/sistema_esatto.h"

#include <gmpxx.h>

#include <optional>
#include <vector>

namespace Metodi {

// An equation of the derivation times a number.
struct Multiplo {
    int Equazione = 0; // its place in DerivazioneRiduzione::Equazioni, from 1
    mpq_class Per;
};

// A new equation: the sum of the multiples divided by Diviso. One multiple
// alone writes an equation again in whole numbers, their common factor out.
struct Combinazione {
    std::vector<Multiplo> Termini; // the first multiplier positive
    mpq_class Diviso = 1;
    int Risultato = 0;
    int Tolta = 0; // the unknown it removes; 0 when it only writes one again
};

// One unknown removed: each other equation in view that holds it combined
// with the pivot equation, which is set aside to find that unknown later.
struct GiroRiduzione {
    int Incognita = 0;
    int Perno = 0;
    std::vector<Combinazione> Combinate;
    std::vector<int> Intatte; // the equations without it, carried over as they are
    std::vector<int> Tolte;   // results saying 0 = 0, dropped
    std::vector<int> Dopo;    // the equations in view after the round
};

// An unknown found from an equation, the ones found before substituted.
struct RicavoRiduzione {
    std::optional<Combinazione> Seconda; // the equation made for it by a second combination
    int Equazione = 0;
    int Incognita = 0;
    Note Usate;
    Riga Semplificata;
    Espressione Valore; // in the free unknowns alone
};

struct DerivazioneRiduzione {
    Sistema Equazioni;                // every equation written, the system's own first
    std::vector<Combinazione> Intere; // the system's equations in whole numbers, when they were not
    std::vector<int> Partenza;        // the equations in view at the start, one per equation
    std::vector<int> TolteIniziali;   // those of Partenza saying 0 = 0
    std::vector<GiroRiduzione> Giri;
    int Impossibile = 0;                 // an equation saying 0 = c, c ≠ 0, which ends it
    std::vector<RicavoRiduzione> Ricavi; // from the last pivot equation back to the first
    Risposta Risultato;
};

// The equation the combination writes.
Riga Combina(const Sistema& equazioni, const Combinazione& c);

// libere: the unknowns the general solution leaves free, never removed.
DerivazioneRiduzione DerivaRiduzione(const Sistema& s, int n, const std::vector<int>& libere);

// The same with the free unknowns Gauss's elimination finds.
DerivazioneRiduzione DerivaRiduzione(const Sistema& s, int n);

} // namespace Metodi
