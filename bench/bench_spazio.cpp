// SPDX-License-Identifier: MIT
// The picture of nine planes in space at full window size: one frame as the
// screen would get it, one frame of a turn, and the exact work of one Mostra.
#include "immagine_schermo.h"
#include "riepilogo.h"

#include "spiega/geometria_spazio.h"
#include "ui/strumenti/disegno_spazio.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Nine planes through (1, -1, 2), three of them on the axes' planes and one
// with decimals that make the exact work real.
const Modulo::Celle& NovePiani() {
    static const Modulo::Celle celle = {
        {"1", "0", "0", "1"}, {"0", "1", "0", "-1"}, {"0", "0", "1", "2"},
        {"1", "1", "0", "0"}, {"1", "0", "1", "3"},  {"0", "1", "1", "1"},
        {"1", "1", "1", "2"}, {"2", "-1", "1", "5"}, {"1.25", "2.000001", "3", "4.249999"}};
    return celle;
}

using Banco::Riempimento;

struct Schermo : Banco::SuSchermo<DisegnoSpazio> {
    explicit Schermo(double rapporto) : SuSchermo(rapporto, Spazio::Analizza(NovePiani())) {}
};

// The first paint of a new picture, on a screen whose memory is in use.
void PrimoDisegno(benchmark::State& prova) {
    std::optional<Schermo> b;
    for (auto _ : prova) {
        prova.PauseTiming();
        b.reset();
        b.emplace(1);
        b->immagine.fill(Qt::white);
        prova.ResumeTiming();
        b->disegno.render(&b->immagine);
    }
}

// A drag: every paint from a view turned a degree on.
void Rotazione(benchmark::State& prova) {
    Schermo b(1);
    b.disegno.render(&b.immagine);
    Spazio::Vista v = b.disegno.Vista();
    for (auto _ : prova) {
        v.Azimut += 1;
        v.Elevazione = 25 + 20 * std::sin(v.Azimut / 20);
        b.disegno.ImpostaVista(v);
        b.disegno.render(&b.immagine);
    }
}

// What Mostra does once: the exact classification, then the cutting.
void Analisi(benchmark::State& prova) {
    for (auto _ : prova)
        benchmark::DoNotOptimize(Spazio::Analizza(NovePiani()));
}

void Imposta(benchmark::State& prova) {
    DisegnoSpazio disegno;
    const Spazio::Analisi a = Spazio::Analizza(NovePiani());
    for (auto _ : prova)
        disegno.Imposta(a);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);

    benchmark::RegisterBenchmark("Riempimento/1920x1080", Riempimento, 1.0);
    benchmark::RegisterBenchmark("Riempimento/1920x1080_x2", Riempimento, 2.0);
    // A frame is what the user waits for: Qt may hand part of it to other
    // threads, whose time the CPU clock of this one leaves out.
    benchmark::RegisterBenchmark("Disegno/9_piani_1920x1080", Banco::Ridisegno<Schermo>, 1.0)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Disegno/9_piani_1920x1080_x2", Banco::Ridisegno<Schermo>, 2.0)
        ->UseRealTime();
    benchmark::RegisterBenchmark("PrimoDisegno/9_piani_1920x1080", PrimoDisegno)->UseRealTime();
    benchmark::RegisterBenchmark("Rotazione/9_piani_1920x1080", Rotazione)->UseRealTime();
    benchmark::RegisterBenchmark("Analizza/9_piani", Analisi);
    benchmark::RegisterBenchmark("Imposta/9_piani", Imposta);

    return EseguiConRiepilogo(argc, argv,
                              {{"Space, 9 planes, 1920x1080", "Disegno/9_piani_1920x1080",
                                "Riempimento/1920x1080", 0, 5e6},
                               {"Same on a dense screen (x2)", "Disegno/9_piani_1920x1080_x2",
                                "Riempimento/1920x1080_x2"},
                               {"First paint of a new picture", "PrimoDisegno/9_piani_1920x1080",
                                "Riempimento/1920x1080"},
                               {"One paint while turning", "Rotazione/9_piani_1920x1080",
                                "Riempimento/1920x1080", 0, 8e6},
                               {"Exact work of one Mostra", "Analizza/9_piani", ""},
                               {"Cutting the planes, once a Mostra", "Imposta/9_piani", ""}});
}
