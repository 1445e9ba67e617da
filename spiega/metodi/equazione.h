// SPDX-License-Identifier: MIT
// An equation written as a student writes it, exact: "2·x - 3·y = 5".
#pragma once

#include <gmpxx.h>

#include <string>
#include <vector>

namespace Metodi {

// A coefficient before "·", as Verifica writes it: "2", "(1/2)", "(-3/4)".
std::string Fattore(const mpq_class& a);

// The left side: the terms with a non-zero coefficient, a coefficient of 1
// left out ("x - 1/2·y"); "0" when every coefficient is zero.
// coefficienti[j - 1] multiplies unknown j of as many as there are
// coefficients, named in the style in use.
std::string Primo(const std::vector<mpq_class>& coefficienti);

// "2·x - 3·y = 5", "0 = 1".
std::string Equazione(const std::vector<mpq_class>& coefficienti, const mpq_class& termine);

} // namespace Metodi
