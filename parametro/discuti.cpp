// SPDX-License-Identifier: MIT
// Discuti: opens the module with the discussion's algebra on the first call.
#include "parametro/discussione.h"
#include "parametro/modulo_discussione.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Parametro {
namespace {

// Where the dynamic loader looks for the program's own libraries, its run
// path among them, $ORIGIN resolved. The module is looked for here rather
// than by its bare name, since dlopen takes the run path of whoever calls it,
// and an interceptor in between (a sanitizer's) has none.
std::vector<std::string> CartelleDelProgramma() {
    void* programma = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo misura;
    if (!programma || dlinfo(programma, RTLD_DI_SERINFOSIZE, &misura) != 0) return {};
    const auto memoria = std::make_unique<std::max_align_t[]>(
        (misura.dls_size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t));
    auto* elenco = reinterpret_cast<Dl_serinfo*>(memoria.get());
    *elenco = misura;
    if (dlinfo(programma, RTLD_DI_SERINFO, elenco) != 0) return {};
    std::vector<std::string> cartelle;
    for (unsigned i = 0; i < elenco->dls_cnt; ++i)
        cartelle.emplace_back(elenco->dls_serpath[i].dls_name);
    return cartelle;
}

// The module stays open for the rest of the run. When it is there but will
// not open (a library under it is missing), the loader's reason is kept.
VoceDiscussione ApriModulo() {
    for (const std::string& cartella : CartelleDelProgramma()) {
        const std::string percorso = cartella + '/' + FILE_MODULO_DISCUSSIONE;
        if (access(percorso.c_str(), F_OK) != 0) continue;
        void* modulo = dlopen(percorso.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!modulo) throw ModuloNonDisponibile(dlerror());
        void* voce = dlsym(modulo, NomeVoceDiscussione);
        if (!voce) throw ModuloNonDisponibile(dlerror());
        return reinterpret_cast<VoceDiscussione>(voce);
    }
    throw ModuloNonDisponibile(std::string(FILE_MODULO_DISCUSSIONE) +
                               ": not found where the program looks for its libraries");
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
