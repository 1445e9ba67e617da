// SPDX-License-Identifier: MIT
// The part of "Verifica esatta" that solves the system as the student wrote
// it, when some cells were read only in part: "2,5" taken as 5/2, "1/3" as 1/3.
#pragma once

#include "core/celle.h"
#include "esatto/esatto.h"

#include <string>

namespace TestoInteso {

// The heading and its paragraphs as HTML; empty when no cell was read in part.
std::string Html(const Esatto::Certificato& certificato);

// When some cell holds a parameter's letter ("2k"): the heading and a
// paragraph that name the parameter and point to Discussione, or say which
// cell cannot be read; empty for a system without letters.
std::string HtmlParametro(const Modulo::Celle& celle);

// What a partly-read cell's tooltip advises: "scrivi 2.5" (", con il punto"
// in the class's style: the text to type in Calcolo); for a fraction,
// that the program reads decimals only; nothing for a text of no clear meaning.
std::string Consiglio(const Esatto::CellaParziale& cella);

} // namespace TestoInteso
