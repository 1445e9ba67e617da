// SPDX-License-Identifier: MIT
// A number as a student writes it: digits with a decimal point or comma, and
// a power of ten. The one reading shared by the system as written and the
// cells with a parameter.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string_view>

namespace Esatto {

// What was read, and whether its decimals followed a comma.
struct NumeroScritto {
    mpq_class Valore;
    bool Virgola = false;
};

// The largest power of ten a written number may carry: far beyond any a
// student writes, and small enough that the value stays cheap.
constexpr long EsponenteScrittoMassimo = 400;

// Reads, at position i of t and without a sign: digits with at most one "."
// or "," among, before or after them ("2,5", ",5", "3."), then an exponent
// ("e3", "E-2", "E−2", "e+1"). Moves i past what it read. Nothing, and i
// unmoved, when no digit is read, or the exponent has no digits or exceeds
// EsponenteScrittoMassimo.
std::optional<NumeroScritto> LeggiNumeroScritto(std::string_view t, std::size_t& i);

} // namespace Esatto
