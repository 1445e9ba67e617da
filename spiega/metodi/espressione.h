// SPDX-License-Identifier: MIT
// An unknown as an expression in the others, exact: isolated from an
// equation, substituted into another, written as a student writes it.
#pragma once

#include "spiega/metodi/sistema_esatto.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <vector>

namespace Metodi {

// Costante + the sum of Termini[j - 1]·X(j), one term for each unknown.
struct Espressione {
    mpq_class Costante;
    std::vector<mpq_class> Termini;
    bool operator==(const Espressione&) const = default;
};

// For each unknown from X(1), its expression where one is known.
using Note = std::vector<std::optional<Espressione>>;

// X(k) from r, whose coefficient of X(k) is not 0.
Espressione Ricava(const Riga& r, int k);

// r, or e, with X(k) replaced by x and the terms collected.
Riga Sostituisci(const Riga& r, int k, const Espressione& x);
Espressione Sostituisci(const Espressione& e, int k, const Espressione& x);

// No unknown left in it: a number.
bool SoloNumero(const Espressione& e);

// c·X(j), or the number c when j is 0, added to a sum being written, the
// unknown one of n named in the style in use: "2·x", " - 1/2", nothing for c = 0.
void AggiungiTermine(std::string& somma, const mpq_class& c, int j, int n);

// "3 - 1/2·x", "4", "0".
std::string Testo(const Espressione& e);

// "x + 2·(1/2 - z) = 3": each unknown with a known expression written as it.
std::string ConSostituite(const Riga& r, const Note& note);

// "x + 1 - 2·z + z = 3": the same with the products worked out, before the
// terms are collected.
std::string Sviluppata(const Riga& r, const Note& note);

// The same for the right side of "X(k) = e": "5 - 2·3", then "5 - 6".
std::string ConSostituite(const Espressione& e, const Note& note);
std::string Sviluppata(const Espressione& e, const Note& note);

} // namespace Metodi
