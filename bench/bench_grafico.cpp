// SPDX-License-Identifier: MIT
// The system's picture at full window size: nine lines painted onto an
// image as the screen would get them, against filling the same image.
#include "immagine_schermo.h"
#include "riepilogo.h"

#include "spiega/geometria_grafico.h"
#include "ui/strumenti/disegno_grafico.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Nine lines through (1, 2), one of them vertical and one horizontal, with
// decimals that make the exact work real.
const Modulo::Celle& NoveRette() {
    static const Modulo::Celle celle = {
        {"1", "1", "3"}, {"1", "-1", "-1"}, {"2", "1", "4"},       {"1", "0", "1"},
        {"0", "1", "2"}, {"3", "-1", "1"},  {"1.25", "2", "5.25"}, {"-1", "3.000001", "5.000002"},
        {"5", "1", "7"}};
    return celle;
}

using Banco::Riempimento;

struct Schermo : Banco::SuSchermo<DisegnoGrafico> {
    explicit Schermo(double rapporto) : SuSchermo(rapporto, Grafico::Analizza(NoveRette())) {}
};

// A drag: every paint from a view a few pixels on.
void Trascinamento(benchmark::State& prova) {
    Schermo b(1);
    Grafico::Vista v = b.disegno.Vista();
    const double passo = 3 / Grafico::Scala(v, 1920, 1080);
    for (auto _ : prova) {
        v.CentroX += passo;
        b.disegno.ImpostaVista(v);
        b.disegno.render(&b.immagine);
    }
}

// What Mostra does once, in exact rationals.
void Analisi(benchmark::State& prova) {
    for (auto _ : prova)
        benchmark::DoNotOptimize(Grafico::Analizza(NoveRette()));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);

    benchmark::RegisterBenchmark("Riempimento/1920x1080", Riempimento, 1.0);
    benchmark::RegisterBenchmark("Riempimento/1920x1080_x2", Riempimento, 2.0);
    benchmark::RegisterBenchmark("Disegno/9_rette_1920x1080", Banco::Ridisegno<Schermo>, 1.0);
    benchmark::RegisterBenchmark("Disegno/9_rette_1920x1080_x2", Banco::Ridisegno<Schermo>, 2.0);
    benchmark::RegisterBenchmark("Trascinamento/9_rette_1920x1080", Trascinamento);
    benchmark::RegisterBenchmark("Analizza/9_rette", Analisi);

    return EseguiConRiepilogo(argc, argv,
                              {{"Picture, 9 lines, 1920x1080", "Disegno/9_rette_1920x1080",
                                "Riempimento/1920x1080", 0, 5e6},
                               {"Same on a dense screen (x2)", "Disegno/9_rette_1920x1080_x2",
                                "Riempimento/1920x1080_x2"},
                               {"One paint of a drag", "Trascinamento/9_rette_1920x1080",
                                "Riempimento/1920x1080", 0, 5e6},
                               {"Exact work of one Mostra", "Analizza/9_rette", ""}});
}
