// SPDX-License-Identifier: MIT
// A system with a parameter at one value of it, solved exactly, and the
// messages for cells that cannot be read.
#pragma once

#include "parametro/lettura_parametro.h"

#include "esatto/esatto.h"

#include <optional>
#include <string>
#include <vector>

namespace TestoDiscussione {

struct AlValore {
    Esatto::RisultatoEsatto Risultato;
    // "Per k = -1: rango(A) = 1, rango(A|b) = 2, sistema impossibile." and
    // the exact solution as Verifica writes it.
    std::vector<std::string> Righe;
};

// The rows of the system at k (M rows of N + 1 rationals, as Parametro::Valuta
// gives them), solved exactly.
AlValore Risolvi(const std::vector<std::vector<mpq_class>>& righe, char lettera,
                 const mpq_class& k);

// A value as a cell can hold it exactly: "2.5", "-0.125", "3"; nothing when
// its decimals do not end (1/3).
std::optional<std::string> InCella(const mpq_class& x);

// Why a value of the parameter cannot go into Calcolo's table, whose cells
// hold at most massimo characters, or nothing when every entry of the rows
// can: "La riga 1 ha come coefficiente di y il valore 1/3, ..." ("ha in
// X(2)" in Calcolo's style).
std::optional<std::string> PercheNonInCella(const std::vector<std::vector<mpq_class>>& righe,
                                            std::size_t massimo);

// "La cella alla riga 2, colonna 4 (b) non si legge: ...". n is the number of
// unknowns, lettera the system's parameter.
std::string Errore(const Parametro::ErroreSistema& e, int n, char lettera);

} // namespace TestoDiscussione
