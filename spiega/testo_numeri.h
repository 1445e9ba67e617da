// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Numbers in the texts of the windows that explain a solve, written as the
// program writes its results.

// Rounded to four decimals on a copy, as the results are, so the value itself
// never changes; one that the rounding cannot take is written as it is.
std::string TestoArrotondato(double x);

// Inside a sentence: without the blank that stands for a plus sign.
std::string SenzaSpazioSegno(std::string testo);
