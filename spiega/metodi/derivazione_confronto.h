// SPDX-License-Identifier: MIT
// Confronto as a derivation, for two equations in two unknowns: the same
// unknown isolated from both, the two expressions equated, the other unknown
// found and substituted back.
#pragma once

#include "spiega/metodi/espressione.h"
#include "spiega/metodi/sistema_esatto.h"

#include <array>
#include <vector>

namespace Metodi {

enum class Caso {
    Confronto,  // an unknown isolated from both equations
    Separate,   // each equation holds one unknown, not the same
    Una,        // one equation left: its first unknown in terms of the other
    Nessuna,    // no equation left
    Impossibile // an equation says 0 = c from the start
};

struct DerivazioneConfronto {
    Sistema Iniziale;
    std::vector<int> Tolte; // equations saying 0 = 0
    int Impossibile = 0;    // an equation saying 0 = c, c ≠ 0
    Caso Tipo = Caso::Nessuna;

    // Confronto and Separate: X(Ricavate[i]) from equation i + 1.
    std::array<int, 2> Incognite{};
    std::array<Espressione, 2> Ricavate;
    int Mancante = 0;          // Confronto: the other unknown, when an equation lacks it
    int EquazioneMancante = 0; // the equation without it
    Riga Uguaglianza;          // Confronto: Ricavate[0] = Ricavate[1], terms collected
    Espressione Altra;         // X(other) from Uguaglianza, when it holds it
    int Usata = 0;             // the expression Altra goes back into: the simpler one
    Espressione Ritorno;       // Ricavate[Usata] with Altra substituted

    // Una, and Confronto when Uguaglianza says 0 = 0: the equation kept,
    // its first unknown isolated.
    int Tenuta = 0;
    int Base = 0;
    Espressione Generale;

    Risposta Risultato;
};

DerivazioneConfronto DerivaConfronto(const Sistema& s);

} // namespace Metodi
