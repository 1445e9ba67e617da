// SPDX-License-Identifier: MIT
// The solver core against the bare arithmetic and library calls it is made of.
#include "operazioni.h"
#include "riepilogo.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    Banco::PerOgniOperazione([](const std::string& nome, auto op) {
        benchmark::RegisterBenchmark(nome.c_str(), [op](benchmark::State& state) mutable {
            for (auto _ : state)
                op();
        });
    });

    std::vector<Confronto> confronti;
    // The reader through std::function, kept for the callers that hand over one
    // text at a time, pays a call and a copy per cell: the table of views below
    // is the fast way, and the one held to 3x.
    for (const auto& sis : Banco::Sistemi9x9())
        confronti.push_back({"CalcolaEsito " + sis.nome, "CalcolaEsito/" + sis.nome,
                             "EliminazioneNuda/" + sis.nome});
    confronti.push_back({"  of which reading the 90 cells", "LetturaTesti/denso_9x9",
                         "EliminazioneNuda/denso_9x9"});
    for (const auto& sis : Banco::Sistemi9x9())
        confronti.push_back({"CalcolaEsito(celle) " + sis.nome, "CalcolaEsitoCelle/" + sis.nome,
                             "EliminazioneNuda/" + sis.nome, sis.nome == "denso_9x9" ? 3.0 : 0.0});
    confronti.push_back({"  of which reading the 90 views", "LetturaViste/denso_9x9",
                         "EliminazioneNuda/denso_9x9"});
    // The step record against the same solve without it.
    confronti.push_back(
        {"  with the steps", "CalcolaEsitoPassi/denso_9x9", "CalcolaEsito/denso_9x9", 1.3});
    confronti.push_back({"CalcolaEsito(celle) with the steps", "CalcolaEsitoCellePassi/denso_9x9",
                         "CalcolaEsitoCelle/denso_9x9", 1.3});
    // No floor of their own: the 5 x 9 lines have a time to stay under.
    confronti.push_back({"LineeSoluzione 1x9", "LineeSoluzione/1x9", ""});
    confronti.push_back({"LineeSoluzione 5x9", "LineeSoluzione/5x9", "", 0, 5000});
    for (const auto& [nome, t] : Banco::Testi())
        confronti.push_back(
            {"TestoInNumero " + nome, "TestoInNumero/" + nome, "from_chars/" + nome});
    for (const auto& [nome, x] : Banco::Numeri())
        confronti.push_back({"NumeroInTesto " + nome, "NumeroInTesto/" + nome, "to_chars/" + nome});
    return EseguiConRiepilogo(argc, argv, confronti);
}
