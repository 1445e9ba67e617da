// SPDX-License-Identifier: MIT
// Discuti: opens the module with the discussion's algebra on the first call.
#include "parametro/discussione.h"
#include "parametro/modulo_discussione.h"

#include <dlfcn.h>

namespace Parametro {
namespace {

// Found on the program's run path, next to which the build and the package
// put it. It stays open for the rest of the run.
VoceDiscussione ApriModulo() {
    void* modulo = dlopen(FILE_MODULO_DISCUSSIONE, RTLD_NOW | RTLD_LOCAL);
    if (!modulo) throw ModuloNonDisponibile(dlerror());
    void* voce = dlsym(modulo, NomeVoceDiscussione);
    if (!voce) throw ModuloNonDisponibile(dlerror());
    return reinterpret_cast<VoceDiscussione>(voce);
}

} // namespace

Discussione Discuti(const SistemaParametrico& s) {
    // An exception leaves the static unset, so the next call tries again.
    static const VoceDiscussione voce = ApriModulo();
    Discussione d;
    voce(s, d);
    return d;
}

} // namespace Parametro
