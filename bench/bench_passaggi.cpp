// SPDX-License-Identifier: MIT
// The steps window's text for 9 x 9 systems: the story in decimals and in
// fractions, written three ways, and the whole Mostra that puts it in view.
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
    Banco::Sistema sistema;
    Modulo::Stato stato;
    Modulo::Esito esito;
    std::vector<Modulo::Passo> passi;
    Esatto::Certificato certificato;
};

Caso Risolto(const Banco::Sistema& sis) {
    Caso c{sis, {}, {}, {}, {}};
    c.stato.M = sis.m;
    c.stato.N = sis.n;
    c.esito = Modulo::CalcolaEsito(
        c.stato, [&sis](int i, int j) { return sis.Cella(i, j); }, &c.passi);
    c.certificato =
        Esatto::Certifica(c.stato, c.esito, [&sis](int i, int j) { return sis.Cella(i, j); });
    return c;
}

// 2 on the diagonal, 1 elsewhere: its fractions stay short to the end, so
// every step is told twice in full.
Banco::Sistema UnoDue() {
    Banco::Sistema s;
    s.nome = "frazioni_9x9";
    s.m = s.n = 9;
    for (int i = 1; i <= 9; ++i) {
        auto& r = s.celle.emplace_back();
        for (int j = 1; j <= 9; ++j)
            r.push_back(i == j ? "2" : "1");
        r.push_back(std::to_string(i));
    }
    return s;
}

std::size_t Scrivi(const Caso& c) {
    std::size_t lunghezza = 0;
    for (const auto& r :
         {Passaggi::Decimali(c.sistema.celle, c.passi, c.stato, c.esito, c.certificato),
          Passaggi::Frazioni(c.sistema.celle, c.passi, c.stato, c.esito, c.certificato)})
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
    f.Mostra(c->sistema.celle, c->passi, c->stato, c->esito, c->certificato);
    QCoreApplication::processEvents();
    for (auto _ : prova) {
        const auto inizio = std::chrono::steady_clock::now();
        f.Mostra(c->sistema.celle, c->passi, c->stato, c->esito, c->certificato);
        prova.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count());
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    // The offscreen platform cannot raise windows, and says so at every show.
    static QtMessageHandler precedente = nullptr;
    precedente = qInstallMessageHandler(
        [](QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
            if (!testo.startsWith(QLatin1String("This plugin does not support")))
                precedente(tipo, contesto, testo);
        });

    static std::vector<Caso> casi;
    for (const auto& sis : Banco::Sistemi9x9())
        casi.push_back(Risolto(sis));
    casi.push_back(Risolto(UnoDue()));
    const auto frazioni = Passaggi::TestoSemplice(
        Passaggi::Frazioni(casi.back().sistema.celle, casi.back().passi, casi.back().stato,
                           casi.back().esito, casi.back().certificato));
    if (frazioni.find("troppo lunghe") != std::string::npos) {
        std::fprintf(stderr, "bench_passaggi: the fractions of %s are cut short\n",
                     casi.back().sistema.nome.c_str());
        return 1;
    }

    std::vector<Confronto> confronti;
    for (const auto& c : casi) {
        const auto& nome = c.sistema.nome;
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
