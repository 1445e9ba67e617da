#pragma once

#include <string>
#include <string_view>

// Reads a typed number: blanks, tabs and line feeds are ignored, then the
// longest leading decimal number is taken ("2,5" reads 2, "abc" reads 0).
// Only "." is a decimal point, whatever the locale. Never fails: a value
// beyond the double range reads as an infinity, one too small as 0.
double TestoInNumero(std::string_view text);

// Writes a number as the program shows it: a blank in the sign position of
// non-negative values, at most 15 significant digits, no zero ahead of the
// point (" .5"), and exponent notation (" 1E+15") outside 0.0001..1E15.
std::string NumeroInTesto(double x);
