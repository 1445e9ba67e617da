// SPDX-License-Identifier: MIT
// ParteIgnorata: what follows the part of a cell's text that is read.
#include "esatto/esatto.h"
#include "esatto/lettura.h"

namespace Esatto {

std::string_view ParteIgnorata(std::string_view testo) {
    std::string_view resto = testo.substr(FineLettura(testo));
    // A carriage return ends the reading, yet alone (as the last character of
    // a pasted line) it hides nothing that was meant as a number.
    if (resto.find_first_not_of(" \t\n\r") == std::string_view::npos)
        return testo.substr(testo.size());
    return resto.substr(resto.find_first_not_of(" \t\n"));
}

} // namespace Esatto
