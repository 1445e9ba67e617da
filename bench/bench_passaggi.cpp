// SPDX-License-Identifier: MIT
// The steps window's text for 9 x 9 systems: the story in decimals and in
// fractions, written three ways, and the whole Mostra that puts it in view.
#include "aiuti.h"
#include "riepilogo.h"
#include "sistemi.h"

#include "spiega/testo_passaggi.h"
#include "ui/strumenti/form_passaggi.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Caso {
    std::string nome;
    Esatto::Registro registro;
};

Caso Risolto(const Banco::Sistema& sis) {
    Modulo::Stato stato;
    return {sis.nome, Esatto::Registra(stato, sis.celle)};
}

// 2 on the diagonal, 1 elsewhere: its fractions stay short to the end, so
// every step is told twice in full.
Banco::Sistema UnoDue() {
    Banco::Sistema s;
    s.nome = "frazioni_9x9";
    s.m = s.n = 9;
    std::vector<std::vector<std::string>> righe;
    for (int i = 1; i <= 9; ++i) {
        auto& r = righe.emplace_back();
        for (int j = 1; j <= 9; ++j)
            r.push_back(i == j ? "2" : "1");
        r.push_back(std::to_string(i));
    }
    s.celle = Modulo::Celle(righe);
    return s;
}

std::size_t Scrivi(const Caso& c) {
    std::size_t lunghezza = 0;
    for (const auto& r : {Passaggi::Decimali(c.registro), Passaggi::Frazioni(c.registro)})
        lunghezza += Passaggi::TestoSemplice(r).size() + Passaggi::TestoLatex(r).size() +
                     Passaggi::TestoRicco(r).size();
    return lunghezza;
}

void Testo(benchmark::State& prova, const Caso* c) {
    for (auto _ : prova)
        benchmark::DoNotOptimize(Scrivi(*c));
}

// The window already in view at its size; what the call leaves queued
// (painting) runs after the timing, as the event loop would run it.
void Finestra(benchmark::State& prova, const Caso* c) {
    FormPassaggi f;
    f.Mostra(c->registro);
    QCoreApplication::processEvents();
    for (auto _ : prova) {
        const auto inizio = std::chrono::steady_clock::now();
        f.Mostra(c->registro);
        prova.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count());
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    TaciPiattaforma();

    static std::vector<Caso> casi;
    for (const auto& sis : Banco::Sistemi9x9())
        casi.push_back(Risolto(sis));
    casi.push_back(Risolto(UnoDue()));
    const auto frazioni = Passaggi::TestoSemplice(Passaggi::Frazioni(casi.back().registro));
    if (frazioni.find("troppo lunghe") != std::string::npos) {
        std::fprintf(stderr, "bench_passaggi: the fractions of %s are cut short\n",
                     casi.back().nome.c_str());
        return 1;
    }

    std::vector<Confronto> confronti;
    for (const auto& c : casi) {
        const auto& nome = c.nome;
        benchmark::RegisterBenchmark(("Testo/" + nome).c_str(), Testo, &c)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Mostra/" + nome).c_str(), Finestra, &c)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        confronti.push_back({"text, both stories " + nome, "Testo/" + nome, "", 0, 5e6});
        confronti.push_back({"Mostra " + nome, "Mostra/" + nome, "", 0, 5e6});
    }
    return EseguiConRiepilogo(argc, argv, confronti);
}
