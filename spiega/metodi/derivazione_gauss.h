// SPDX-License-Identifier: MIT
// Gauss's elimination as a derivation: the augmented matrix brought to echelon
// form one row operation at a time, then back substitution from the last row up.
#pragma once

#include "spiega/metodi/espressione.h"
#include "spiega/metodi/sistema_esatto.h"

#include <gmpxx.h>

#include <vector>

namespace Metodi {

enum class Mossa { Scambio, Sottrai, Togli };

// Rows count from 1 in the system the operation is applied to.
struct OperazioneRighe {
    Mossa Tipo = Mossa::Sottrai;
    int Riga = 0;
    int Altra = 0;     // Scambio: the other row; Sottrai: the pivot row
    mpq_class Fattore; // Sottrai: Riga ← Riga − Fattore·Altra
};

struct PassoGauss {
    OperazioneRighe Operazione;
    int Colonna = 0; // the column being cleared; 0 for the rows dropped at first
    Sistema Dopo;
};

// One column of the elimination: its pivot row, or none.
struct ColonnaRidotta {
    int Colonna = 0;
    int RigaPivot = 0; // after the exchange, if any; 0 when the column has no pivot
    int PrimaRiga = 0; // the first row with a non-zero entry, passed over for a 1 or -1
};

// One pivot row solved for its unknown, the unknowns after it already known.
struct RicavoIndietro {
    int Riga = 0;
    int Incognita = 0;
    Note Usate;                // the known expressions this row uses
    Metodi::Riga Semplificata; // the row with them substituted, collected
    Espressione Valore;
};

struct DerivazioneGauss {
    Sistema Iniziale;
    std::vector<PassoGauss> Passi;
    std::vector<ColonnaRidotta> Colonne;
    int RigaImpossibile = 0;              // in the last system, a row "0 = c" with c ≠ 0
    std::vector<RicavoIndietro> Indietro; // from the last pivot row up
    Risposta Risultato;
};

// The system the operation leaves: the rule every step follows.
Sistema Applica(const Sistema& s, const OperazioneRighe& o);

DerivazioneGauss DerivaGauss(const Sistema& s, int n);

} // namespace Metodi
