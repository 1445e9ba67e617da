// SPDX-License-Identifier: MIT
// The exact check of a solve against the double solve it checks.
#include "riepilogo.h"
#include "sistemi.h"

#include "esatto/esatto.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A fixed pseudo-random sequence, the same on every run.
struct Sequenza {
    std::uint64_t stato;
    std::uint64_t operator()(std::uint64_t limite) {
        stato = stato * 6364136223846793005u + 1442695040888963407u;
        return (stato >> 33) % limite;
    }
};

std::string Cifre(Sequenza& s, int quante) {
    std::string t;
    for (int k = 0; k < quante; ++k)
        t += static_cast<char>('0' + (k == 0 ? 1 + s(9) : s(10)));
    return t;
}

// Dense 9 x 9, entries from -99.9999 to 99.9999 with up to four decimals.
Banco::Sistema QuattroDecimali() {
    Banco::Sistema sis{"denso_4_decimali", 9, 9, {}};
    Sequenza s{7};
    std::vector<std::vector<std::string>> righe;
    for (int i = 0; i < 9; ++i) {
        std::vector<std::string> riga;
        for (int j = 0; j < 10; ++j) {
            std::string t = s(2) ? "-" : "";
            t += std::to_string(s(100)) + "." + std::to_string(s(10000));
            riga.push_back(t);
        }
        righe.push_back(riga);
    }
    sis.celle = Modulo::Celle(righe);
    return sis;
}

// 20-digit mantissas with exponents near +300, near -300, or both in a row.
Banco::Sistema Estremi(std::string nome, int segno) {
    Banco::Sistema sis{std::move(nome), 9, 9, {}};
    Sequenza s{11};
    std::vector<std::vector<std::string>> righe;
    for (int i = 0; i < 9; ++i) {
        std::vector<std::string> riga;
        for (int j = 0; j < 10; ++j) {
            const int verso = segno != 0 ? segno : ((i + j) % 2 ? 1 : -1);
            std::string t = s(2) ? "-" : "";
            t += Cifre(s, 1) + "." + Cifre(s, 19) + (verso > 0 ? "e+" : "e-") +
                 std::to_string(290 + s(10));
            riga.push_back(t);
        }
        righe.push_back(riga);
    }
    sis.celle = Modulo::Celle(righe);
    return sis;
}

// Solves sis in doubles once; the exact check is then timed alone. The
// extreme systems make the double solve give up ("numeri troppo grandi"),
// which certifies nothing: for them a plain verdict stands in for it, so
// that the whole exact work is timed.
void Registra(const Banco::Sistema& sis, bool forzato) {
    auto cella = [sis](int i, int j) { return sis.Cella(i, j); };
    Modulo::Stato stato;
    stato.M = sis.m;
    stato.N = sis.n;
    Modulo::Esito esito = Modulo::CalcolaEsito(stato, cella);
    if (forzato) {
        esito = Modulo::Esito{};
        esito.Conclusione = Modulo::Verdetto::Infinite;
        esito.TestoEsito = "Sistema indeterminato";
    }
    if (!Esatto::Certifica(stato, esito, sis.celle).Verificato) std::abort();
    benchmark::RegisterBenchmark(
        ("Certifica/" + sis.nome).c_str(), [stato, esito, sis](benchmark::State& prova) {
            for (auto _ : prova)
                benchmark::DoNotOptimize(Esatto::Certifica(stato, esito, sis.celle));
        });
    benchmark::RegisterBenchmark(
        ("CalcolaEsito/" + sis.nome).c_str(), [stato, cella](benchmark::State& prova) mutable {
            for (auto _ : prova)
                benchmark::DoNotOptimize(Modulo::CalcolaEsito(stato, cella));
        });
    benchmark::RegisterBenchmark(("Valore/" + sis.nome).c_str(), [sis](benchmark::State& prova) {
        for (auto _ : prova)
            for (int i = 1; i <= sis.m; ++i)
                for (int j = 1; j <= sis.n + 1; ++j)
                    benchmark::DoNotOptimize(Esatto::Valore(sis.celle.Cella(i, j)));
    });
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::pair<Banco::Sistema, bool>> sistemi{
        {QuattroDecimali(), false},
        {Banco::Sistemi9x9()[1], false},
        {Estremi("m20_e+300", 1), true},
        {Estremi("m20_e-300", -1), true},
        {Estremi("m20_e+-300_misti", 0), true},
    };
    std::vector<Confronto> confronti;
    for (const auto& [sis, forzato] : sistemi) {
        Registra(sis, forzato);
        // The double solve of the same cells is the floor; the dense one has
        // a time to stay under.
        confronti.push_back({"Certifica " + sis.nome, "Certifica/" + sis.nome,
                             "CalcolaEsito/" + sis.nome, 0,
                             sis.nome == "denso_4_decimali" ? 250'000.0 : 0.0});
        confronti.push_back({"  Valore of its 90 cells", "Valore/" + sis.nome, ""});
    }
    return EseguiConRiepilogo(argc, argv, confronti);
}
