// SPDX-License-Identifier: MIT
// Arrotonda: a value rounded to four decimals in place, and its text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Modulo {

// The longest text of Arrotonda: a sign, 15 digits and a point, or an
// exponent form, with room to spare.
inline constexpr std::size_t LunghezzaArrotondato = 32;

// Arrotonda, with its text written at dove (at most LunghezzaArrotondato
// characters): returns the end. The solve builds each text on the stack and
// makes its string once.
char* ScriviArrotondato(double& x, char* dove);

// Arrotonda, with its text put into dove after prima (at most 16
// characters), without a string per piece.
void ArrotondaIn(double& x, std::string_view prima, std::string& dove);

} // namespace Modulo
