// SPDX-License-Identifier: MIT
// The one entry of the module that holds the discussion's algebra, as the
// module exports it and the loader looks it up.
#pragma once

#include "parametro/discussione.h"

namespace Parametro {

// The entry fills a Discussione rather than returning one: a plain C name
// with C++ values in and out, caught by no other library in the process.
using VoceDiscussione = void (*)(const SistemaParametrico&, Discussione&);
inline constexpr char NomeVoceDiscussione[] = "SistemiLineariDiscuti";

} // namespace Parametro
