// SPDX-License-Identifier: MIT
// The closing summary of a benchmark run: each figure beside its floor.
#pragma once

#include <string>
#include <vector>

// One line of the closing summary: a benchmark's median against its floor
// (another benchmark of the same run), with a target as a largest ratio to
// that floor or as a time to stay under (with both, meeting either is
// enough), or none.
struct Confronto {
    std::string etichetta;
    std::string misura;         // benchmark name
    std::string base;           // floor's benchmark name, or empty
    double rapportoMassimo = 0; // largest ratio to the floor accepted, 0 for none
    double limiteNs = 0;        // time to stay under, in ns, 0 for none
};

// Runs the registered benchmarks, by default in repeated runs so that medians
// stand against the noise, then prints the summary of the given lines.
// Returns 0 whatever the figures: missing a target is reported, not failed.
int EseguiConRiepilogo(int argc, char** argv, const std::vector<Confronto>& confronti);

// The summary's head and one of its lines, for figures timed without Google
// Benchmark; a line returns false when it misses its target.
void StampaIntestazione();
bool StampaRiga(const Confronto& c, double valoreNs, const double* baseNs);
