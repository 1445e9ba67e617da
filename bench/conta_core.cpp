// SPDX-License-Identifier: MIT
// Runs one operation of the core benchmarks a given number of times, so that
// an instruction counter (callgrind) sees its cost without timer noise:
//   conta_core NAME COUNT
#include "operazioni.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: conta_core NAME COUNT\n");
        return 2;
    }
    const std::string richiesto = argv[1];
    const long volte = std::atol(argv[2]);
    bool trovato = false;
    Banco::PerOgniOperazione([&](const std::string& nome, auto op) {
        if (nome != richiesto) return;
        trovato = true;
        for (long k = 0; k < volte; ++k)
            op();
    });
    if (!trovato) std::fprintf(stderr, "conta_core: no operation %s\n", argv[1]);
    return trovato ? 0 : 1;
}
