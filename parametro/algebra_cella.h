// SPDX-License-Identifier: MIT
// The few operations on Polinomio that reading a cell needs, on plain values.
#pragma once

#include "parametro/polinomio.h"

namespace Parametro {

// A polynomial with its top zeros removed, so Zero() and Grado() hold.
Polinomio Normalizza(Polinomio p);
Polinomio Costante(const mpq_class& c);
Polinomio Somma(const Polinomio& a, const Polinomio& b);
Polinomio Opposto(Polinomio a);
Polinomio Prodotto(const Polinomio& a, const Polinomio& b);
Polinomio PerNumero(Polinomio a, const mpq_class& c);

} // namespace Parametro
