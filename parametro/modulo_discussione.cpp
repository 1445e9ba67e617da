// SPDX-License-Identifier: MIT
// The module's entry: Discuti opens this library and calls it.
#include "parametro/modulo_discussione.h"
#include "parametro/algebra.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) void
SistemiLineariDiscuti(const Parametro::SistemaParametrico& s, Parametro::Discussione& d) {
    d = Parametro::CalcolaDiscussione(s);
}

// The loader takes the entry by this type; a change of it fails the build.
static_assert(std::is_same_v<decltype(&SistemiLineariDiscuti), Parametro::VoceDiscussione>);
