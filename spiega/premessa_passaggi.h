// SPDX-License-Identifier: MIT
// The opening every story of the steps shares: what differs, what was read in part.
#pragma once

#include "esatto/esatto.h"
#include "spiega/testo_passaggi.h"

namespace Passaggi {

// What opens every story told of a solve: a sentence when the exact answer
// differs from the one Calcolo showed, and one naming the cells read only in
// part, so that a student knows which values the steps follow. metodo: the
// story is a method worked out exactly, whose answer is the exact one.
Racconto Premessa(const Esatto::Certificato& c, bool metodo = false);

} // namespace Passaggi
