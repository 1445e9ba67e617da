// SPDX-License-Identifier: MIT
// The exact decimal of a cell's reading, from the scanner that TestoInNumero uses.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string_view>

namespace Esatto {

// The exact decimal value of a reading: Mantissa * 10^Esponente, the mantissa
// without trailing zeros. Zero is Mantissa 0, Esponente 0.
struct Decimale {
    mpz_class Mantissa;
    long Esponente = 0;
};

// Where TestoInNumero's reading of testo ends: the position just past the last
// character it reads, 0 when it reads no digit.
std::size_t FineLettura(std::string_view testo);

// The exact value that TestoInNumero reads, as a decimal; zero whenever
// TestoInNumero gives 0. Also zero when it gives an infinity: such a reading
// stops the solve with an error, so nothing computed from it is ever certified.
Decimale LeggiDecimale(std::string_view testo);

} // namespace Esatto
