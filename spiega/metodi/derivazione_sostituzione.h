// SPDX-License-Identifier: MIT
// Sostituzione as a derivation: an unknown isolated from one equation and
// substituted into the others, round after round, then the way back.
#pragma once

#include "spiega/metodi/espressione.h"
#include "spiega/metodi/sistema_esatto.h"

#include <vector>

namespace Metodi {

// Why a round isolates its unknown.
enum class Motivo {
    Uno,           // its coefficient is 1 or -1
    Unica,         // no other unknown could be isolated
    SenzaFrazioni, // its expression has whole numbers only
    MenoFrazioni   // no other choice gives fewer fractions
};

// Equations count from 1 in the system of their round.
struct GiroSostituzione {
    Sistema Prima;
    int Equazione = 0;
    int Incognita = 0;
    Motivo Perche = Motivo::Uno;
    int Evitata = 0;          // an unknown left free that was simpler to isolate
    Espressione Ricavata;     // X(Incognita) from the equation
    Sistema Sostituite;       // the other equations in order, X(Incognita) substituted
    std::vector<int> Origine; // each one's number in Prima
    std::vector<int> Tolte;   // those of Sostituite saying 0 = 0
    int Impossibile = 0;      // one of Sostituite saying 0 = c, c ≠ 0
    Sistema Dopo;             // Sostituite without Tolte
};

// An isolated unknown, the later ones substituted into its expression.
struct RitornoSostituzione {
    int Incognita = 0;
    Espressione Ricavata;
    Note Usate;
    Espressione Valore; // in the free unknowns alone
};

struct DerivazioneSostituzione {
    Sistema Iniziale;
    std::vector<int> TolteIniziali; // equations of Iniziale saying 0 = 0
    int ImpossibileIniziale = 0;    // one saying 0 = c
    Sistema Partenza;               // Iniziale without TolteIniziali
    std::vector<GiroSostituzione> Giri;
    std::vector<RitornoSostituzione> Ritorni; // from the last isolated unknown back
    Risposta Risultato;
};

// libere: the unknowns the general solution leaves free, never isolated.
DerivazioneSostituzione DerivaSostituzione(const Sistema& s, int n, const std::vector<int>& libere);

// The equations saying 0 = 0, and the first saying 0 = c, of s.
std::vector<int> RigheNulle(const Sistema& s);
int RigaImpossibile(const Sistema& s);
// s without the equations numbered in tolte.
Sistema Senza(const Sistema& s, const std::vector<int>& tolte);

} // namespace Metodi
