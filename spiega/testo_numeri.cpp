// SPDX-License-Identifier: MIT
// Numbers in the texts of the added windows, written as the program writes them.
#include "spiega/testo_numeri.h"

#include "core/modulo.h"
#include "core/numero.h"

std::string TestoArrotondato(double x) {
    if (!Modulo::Arrotondabile(x)) return NumeroInTesto(x);
    return Modulo::Arrotonda(x); // x is a copy
}

std::string SenzaSpazioSegno(std::string testo) {
    if (!testo.empty() && testo.front() == ' ') testo.erase(0, 1);
    return testo;
}
