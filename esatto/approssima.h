// SPDX-License-Identifier: MIT
// Exact values written as decimals a student can compare with the shown ones.
#pragma once

#include <gmpxx.h>

#include <string>

namespace Esatto {

// A rational written as a decimal, the way the program writes numbers
// (".5", "-.0002", "3.333333E-07"), and what that writing is worth.
struct ScritturaDecimale {
    std::string Testo;
    bool Esatta = false; // Testo is the value itself, not a rounding of it
    bool Lunga = false;  // the fraction has more than 12 digits above or below
    int CifreSopra = 0;  // digits of the numerator, without its sign
    int CifreSotto = 0;  // digits of the denominator
};

// Exactly when six decimals or fewer hold the value; otherwise rounded to six
// decimals, or to six decimals of E notation where six decimals would show 0
// (fewer when they hold it exactly: "-2E-12");
// a long fraction to ten significant digits (E notation when they would not
// show its whole part or would show only zeros).
ScritturaDecimale Approssima(const mpq_class& x);

} // namespace Esatto
