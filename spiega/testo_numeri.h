// SPDX-License-Identifier: MIT
// Numbers in the texts of the added windows. spiega/ holds what the windows
// that explain a solve (Verifica, Passaggi, Grafico) say and compute: their
// texts, stories and geometry, in plain C++ on the core and the exact layer,
// with no Qt, so every sentence can be tested without a window.
#pragma once

#include <string>

// Numbers in the texts of the windows that explain a solve, written as the
// program writes its results.

// Rounded to four decimals on a copy, as the results are, so the value itself
// never changes; one that the rounding cannot take is written as it is.
std::string TestoArrotondato(double x);

// Inside a sentence: without the blank that stands for a plus sign.
std::string SenzaSpazioSegno(std::string testo);
