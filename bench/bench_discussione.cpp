// SPDX-License-Identifier: MIT
// The discussion of a system with a parameter, from the cells' texts.
#include "riepilogo.h"

#include "parametro/discussione.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A fixed pseudo-random sequence, the same on every run.
struct Sequenza {
    std::uint64_t stato;
    long operator()(long limite) {
        stato = stato * 6364136223846793005u + 1442695040888963407u;
        return static_cast<long>((stato >> 33) % static_cast<std::uint64_t>(limite));
    }
};

// a k² + b k + c with small integers, as a student types it.
std::string Quadratico(Sequenza& s) {
    std::string t;
    const char* potenze[] = {"k^2", "k", ""};
    for (const char* p : potenze) {
        const long c = s(7) - 3;
        if (c == 0) continue;
        // Appended piece by piece: GCC 12 warns, wrongly, of a literal plus a
        // string here (-Wrestrict, at -O3).
        t += c < 0 ? "-" : (t.empty() ? "" : "+");
        t += std::to_string(c < 0 ? -c : c);
        t += p;
    }
    return t.empty() ? "0" : t;
}

Modulo::Celle NoveDieci() {
    Sequenza s{5};
    std::vector<std::vector<std::string>> righe(9);
    for (auto& r : righe)
        for (int j = 0; j < 10; ++j)
            r.push_back(Quadratico(s));
    return Modulo::Celle(righe);
}

void Registra(const std::string& nome, const Modulo::Celle& celle) {
    const auto letto = Parametro::LeggiSistemaParametrico(celle);
    if (!letto || !std::holds_alternative<Parametro::SistemaParametrico>(*letto)) std::abort();
    benchmark::RegisterBenchmark(("Discussione/" + nome).c_str(), [celle](benchmark::State& prova) {
        for (auto _ : prova) {
            const auto s = Parametro::LeggiSistemaParametrico(celle);
            benchmark::DoNotOptimize(
                Parametro::Discuti(std::get<Parametro::SistemaParametrico>(*s)));
        }
    });
    benchmark::RegisterBenchmark(("Lettura/" + nome).c_str(), [celle](benchmark::State& prova) {
        for (auto _ : prova)
            benchmark::DoNotOptimize(Parametro::LeggiSistemaParametrico(celle));
    });
}

// The process's first discussion also opens the module with the algebra, as
// the first Discussione click of a run does: one sample, before any other.
void PrimaDiscussione(const Modulo::Celle& celle) {
    const auto inizio = std::chrono::steady_clock::now();
    const auto s = Parametro::LeggiSistemaParametrico(celle);
    benchmark::DoNotOptimize(Parametro::Discuti(std::get<Parametro::SistemaParametrico>(*s)));
    const std::chrono::duration<double, std::nano> durata =
        std::chrono::steady_clock::now() - inizio;
    StampaIntestazione();
    StampaRiga({"Discussione 3 × 4, the first of a run", "", "", 0, 8'000'000.0}, durata.count(),
               nullptr);
}

} // namespace

int main(int argc, char** argv) {
    const Modulo::Celle treQuattro{
        {"1", "1", "k", "2"}, {"1", "1", "3", "k-1"}, {"2", "k", "-1", "1"}};
    PrimaDiscussione(treQuattro);
    Registra("3x4", treQuattro);
    Registra("9x10_grado_2", NoveDieci());
    const std::vector<Confronto> confronti{
        {"Discussione 3 × 4", "Discussione/3x4", "", 0, 1'000'000.0},
        {"  of which reading the cells", "Lettura/3x4", ""},
        {"Discussione 9 × 10, grado 2", "Discussione/9x10_grado_2", "", 0, 8'000'000.0},
        {"  of which reading the cells", "Lettura/9x10_grado_2", ""},
    };
    return EseguiConRiepilogo(argc, argv, confronti);
}
