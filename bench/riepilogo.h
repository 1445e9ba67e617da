#pragma once

#include <string>
#include <vector>

// One line of the closing summary: a benchmark's median against its floor
// (another benchmark of the same run) or against a fixed time.
struct Confronto {
    std::string etichetta;
    std::string misura;     // benchmark name
    std::string base;       // floor's benchmark name, empty for a fixed target
    double rapportoMassimo; // with a floor: largest ratio accepted, 0 for none
    double limiteNs;        // without a floor: the time to stay under, in ns
};

// Runs the registered benchmarks, by default in repeated runs so that medians
// stand against the noise, then prints the summary of the given lines.
int EseguiConRiepilogo(int argc, char** argv, const std::vector<Confronto>& confronti);
