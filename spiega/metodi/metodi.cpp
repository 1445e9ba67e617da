// SPDX-License-Identifier: MIT
// Which methods apply, their names, and the one entry that tells any of them.
#include "spiega/metodi/metodi.h"

namespace Metodi {

std::string Nome(Metodo m) {
    switch (m) {
    case Metodo::DelProgramma:
        return "Il metodo del programma";
    case Metodo::Cramer:
        return "Cramer";
    case Metodo::Riduzione:
        return "Riduzione";
    case Metodo::Sostituzione:
        return "Sostituzione";
    case Metodo::Confronto:
        return "Confronto";
    }
    return {};
}

std::string Titolo(Metodo m) {
    switch (m) {
    case Metodo::DelProgramma:
        return "Passaggi dell'eliminazione";
    case Metodo::Cramer:
        return "Metodo di Cramer";
    case Metodo::Riduzione:
        return "Metodo di riduzione";
    case Metodo::Sostituzione:
        return "Metodo di sostituzione";
    case Metodo::Confronto:
        return "Metodo del confronto";
    }
    return {};
}

bool SiApplica(Metodo m, int M, int N) {
    switch (m) {
    case Metodo::Cramer:
        return M == N && N <= 4;
    case Metodo::Sostituzione:
        return N <= 3;
    case Metodo::Confronto:
        return M == 2 && N == 2;
    case Metodo::DelProgramma:
    case Metodo::Riduzione:
        return true;
    }
    return false;
}

Passaggi::Racconto Racconta(Metodo m, const Esatto::Registro& registro) {
    switch (m) {
    case Metodo::DelProgramma:
        return Passaggi::Frazioni(registro);
    case Metodo::Cramer:
        return Cramer(registro);
    case Metodo::Riduzione:
        return Riduzione(registro);
    case Metodo::Sostituzione:
        return Sostituzione(registro);
    case Metodo::Confronto:
        return Confronto(registro);
    }
    return {};
}

} // namespace Metodi
