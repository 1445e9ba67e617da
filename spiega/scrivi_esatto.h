// SPDX-License-Identifier: MIT
// Exact results as the window "Verifica esatta" writes them: values as
// fraction and decimal, small counts in words, the ranks by Rouché–Capelli,
// and the solution, one or general, with the free unknowns named as the
// window of the general solution names them.
#pragma once

#include "esatto/esatto.h"

#include <string>
#include <vector>

namespace ScriviEsatto {

// Unknowns of a system of n, in the style in use: "x", "x e y", "x, y e z".
std::string ElencoIncognite(const std::vector<int>& incognite, int n);

// An exact value as a decimal beside what was shown, in the style in use:
// "4,5", "≈ 1,142857", "≈ -51268,60776" ("4.5" … in Calcolo's).
std::string Decimale(const mpq_class& x);

// "nome = 8/7 ≈ 1,142857", "nome = 9/2 = 4,5", "nome = -4"; a fraction too
// long to read gives its decimal first, then how long it is and itself.
std::string Valore(const std::string& nome, const mpq_class& x);

// "Rango di A: 2.  Rango di A|b: 2.  Incognite: N = 2." and what
// Rouché–Capelli's theorem concludes from them.
std::vector<std::string> Ranghi(const Esatto::RisultatoEsatto& r);
// The same, whose conclusion in the class's style also names the verdict a
// class learns ("il sistema è determinato, con una sola soluzione."); in
// Calcolo's, as Ranghi.
std::vector<std::string> RanghiConVerdetto(const Esatto::RisultatoEsatto& r);

// The solution: none, the one (as Valore writes each unknown) or the general
// one, each basic unknown in terms of the free ones.
std::vector<std::string> Soluzione(const Esatto::RisultatoEsatto& r);

} // namespace ScriviEsatto
