// SPDX-License-Identifier: MIT
// A system's cells read once into exact values, and the system as written.
#pragma once

#include "core/celle.h"
#include "esatto/esatto.h"
#include "esatto/sistema_intero.h"

#include <gmpxx.h>

#include <vector>

namespace Esatto {

// A system in exact values, row by row: the N coefficients, then b.
using Matrice = std::vector<std::vector<mpq_class>>;

// One system as every explaining window needs it: each value exact, the
// double that a solve computes with, and the exact elimination.
struct SistemaEsatto {
    Matrice Valori;
    std::vector<std::vector<double>> Numeri; // [i][j] as Valori
    Riduzione Ridotto;                       // scaled by powers of ten only for LeggiCelle, so
                                             // that Determinante holds for it alone
};

// The cells as Calcolo reads them: each value what TestoInNumero reads,
// exactly, beside TestoInNumero's own double.
SistemaEsatto LeggiCelle(const Modulo::Celle& celle);

// A system given by its exact values; each double the nearest one below or
// above (mpq's own conversion), as the pictures of a parameter's value use.
SistemaEsatto DaValori(Matrice valori);

// letto with each cell of letture set to what its text means.
Matrice ComeScritto(Matrice letto, const std::vector<CellaIntesa>& letture);

// Certifica on cells already read: letto is LeggiCelle(celle).
Certificato Certifica(const Modulo::Stato& risolto, const Modulo::Esito& mostrato,
                      const Modulo::Celle& celle, const SistemaEsatto& letto);

} // namespace Esatto
