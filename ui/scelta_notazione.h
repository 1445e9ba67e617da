// SPDX-License-Identifier: MIT
// The notation the explaining windows write in, kept from one run to the next.
#pragma once

#include "spiega/notazione.h"

#include <QString>

namespace SceltaNotazione {

// The style kept in the settings of the state folder cartella: the class's
// when none is kept, when cartella is empty or its settings cannot be read.
Notazione::Stile Leggi(const QString& cartella);

// Keeps stile there for the next runs; nothing when cartella is empty.
void Scrivi(const QString& cartella, Notazione::Stile stile);

} // namespace SceltaNotazione
