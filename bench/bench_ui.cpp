// SPDX-License-Identifier: MIT
// Handler latency of the real windows, offscreen: from the click to the end
// of the handler, against the same click on a bare button with an empty slot;
// and the handlers of a paste (2 MB in one cell, 10,000 lines) and of opening
// a 9 x 10 file, against the 50 ms a window may take to answer.
#include "aiuti.h"
#include "riepilogo.h"
#include "sistemi.h"

#include "ui/base/griglia.h"
#include "ui/form_calc.h"
#include "ui/form_video.h"
#include "ui/programma.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

template <class T> T* Trova(QWidget& finestra, const char* nome) {
    auto* w = finestra.findChild<T*>(QString::fromLatin1(nome));
    if (!w) {
        std::fprintf(stderr, "bench_ui: no control %s\n", nome);
        std::exit(1);
    }
    return w;
}

// Press and release delivered as the platform's events are; the handler runs
// inside the release.
double Clic(QWidget* controllo) {
    const auto inizio = std::chrono::steady_clock::now();
    QTest::mouseClick(controllo, Qt::LeftButton);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
}

// Painting and whatever else the click left queued, outside the timing.
void Smaltisci() {
    QCoreApplication::processEvents();
}

void Misura(benchmark::State& state, QWidget* controllo) {
    for (auto _ : state) {
        state.SetIterationTime(Clic(controllo));
        Smaltisci();
    }
}

struct Finestre {
    Modulo::Stato stato;
    Programma programma{stato};
    FormCalc* calc = nullptr;

    Finestre() {
        programma.Avvia();
        programma.MostraCalc();
        calc = &programma.Calc();
        Smaltisci();
    }

    void Dimensioni(int m, int n) {
        Trova<QLineEdit>(*calc, "TxtM")->setText(QString::number(m));
        Trova<QLineEdit>(*calc, "TxtN")->setText(QString::number(n));
        Clic(Trova<QPushButton>(*calc, "Dati"));
        Smaltisci();
    }

    // The cells as typed; then one solve, which the general-solution window reads.
    void Riempi(const Banco::Sistema& sis) {
        Dimensioni(sis.m, sis.n);
        auto* matrice = Trova<Griglia>(*calc, "Matrice");
        for (int i = 1; i <= sis.m; ++i)
            for (int j = 1; j <= sis.n + 1; ++j) {
                matrice->SetRow(i);
                matrice->SetCol(j);
                matrice->SetText(QString::fromStdString(sis.Cella(i, j)));
            }
        Clic(Trova<QPushButton>(*calc, "Risolvi"));
        Smaltisci();
    }
};

Finestre* finestre = nullptr;

void ClicVuoto(benchmark::State& state) {
    QWidget finestra;
    auto* pulsante = new QPushButton(QStringLiteral("OK"), &finestra);
    int clic = 0;
    QObject::connect(pulsante, &QPushButton::clicked, [&clic] { ++clic; });
    finestra.show();
    Smaltisci();
    Misura(state, pulsante);
    if (clic == 0) state.SkipWithError("the bare button saw no click");
}

void Dati(benchmark::State& state) {
    finestre->Dimensioni(9, 9);
    Misura(state, Trova<QPushButton>(*finestre->calc, "Dati"));
}

void Risolvi(benchmark::State& state) {
    finestre->Riempi(Banco::Sistemi9x9()[0]);
    auto* det = Trova<QLineEdit>(*finestre->calc, "TxtDet");
    if (!det->text().startsWith(QStringLiteral("Det(A)="))) state.SkipWithError("no determinant");
    Misura(state, Trova<QPushButton>(*finestre->calc, "Risolvi"));
}

void Visualizza(benchmark::State& state, const Banco::Sistema* sis, int righe) {
    finestre->Riempi(*sis);
    finestre->programma.MostraVideo();
    Smaltisci();
    auto& video = finestre->programma.Video();
    auto* visualizza = Trova<QPushButton>(video, "Visualizza");
    Clic(visualizza);
    const QString testo = Trova<QPlainTextEdit>(video, "Testo")->toPlainText();
    if (testo.count(QStringLiteral("X(")) < righe) state.SkipWithError("too few lines");
    Smaltisci();
    Misura(state, visualizza);
    finestre->programma.NascondiVideo();
}

// The handler alone: what a refused paste costs the window, the table unchanged.
void Incolla(benchmark::State& state, QString testo) {
    finestre->Dimensioni(9, 9);
    FormCalc& calc = *finestre->calc;
    const int passi = calc.Storia->count();
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        calc.Incolla(testo);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count());
        Smaltisci();
    }
    if (calc.Storia->count() != passi) state.SkipWithError("the paste was not refused");
}

// A file of 9 equations of 9 coefficients and b, read, checked and set up as one step.
void ApriFile(benchmark::State& state) {
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("9x10.tsv"));
    {
        QFile file(percorso);
        if (!file.open(QIODevice::WriteOnly)) state.SkipWithError("no file");
        for (int i = 1; i <= 9; ++i) {
            QStringList riga;
            for (int j = 1; j <= 10; ++j)
                riga << QString::number(i * 0.25 - j, 'g', 6);
            file.write(riga.join(u'\t').toUtf8() + '\n');
        }
    }
    FormCalc& calc = *finestre->calc;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const bool aperto = calc.ApriFile(percorso);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count());
        if (!aperto) state.SkipWithError("the file was refused");
        // Emptied again by a reset, so that every open changes the table.
        calc.TxtM_Click();
        Smaltisci();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TaciPiattaforma();
    Finestre f;
    finestre = &f;

    benchmark::RegisterBenchmark("ClicVuoto", ClicVuoto)->UseManualTime();
    benchmark::RegisterBenchmark("Dati_Click/9x9", Dati)->UseManualTime();
    benchmark::RegisterBenchmark("Risolvi_Click/9x9", Risolvi)->UseManualTime();
    benchmark::RegisterBenchmark("Visualizza_Click/9_righe", Visualizza, &Banco::Sistemi9x9()[0], 9)
        ->UseManualTime();
    benchmark::RegisterBenchmark("Visualizza_Click/8_righe_con_termini", Visualizza,
                                 &Banco::Rango8(), 8)
        ->UseManualTime();
    benchmark::RegisterBenchmark("Incolla/2_MB_in_una_cella", Incolla, QString(2'000'000, u'7'))
        ->UseManualTime();
    benchmark::RegisterBenchmark("Incolla/10000_righe", Incolla,
                                 QStringLiteral("1\t2\n").repeated(10'000))
        ->UseManualTime();
    benchmark::RegisterBenchmark("ApriFile/9x10", ApriFile)->UseManualTime();

    return EseguiConRiepilogo(
        argc, argv,
        {{"Dati_Click 9x9", "Dati_Click/9x9", "ClicVuoto"},
         {"Risolvi_Click 9x9", "Risolvi_Click/9x9", "ClicVuoto", 0, 1e6},
         {"Visualizza_Click 9 lines", "Visualizza_Click/9_righe", "ClicVuoto"},
         {"Visualizza_Click 8 lines, 1 term each", "Visualizza_Click/8_righe_con_termini",
          "ClicVuoto"},
         {"paste of 2 MB in one cell (refused)", "Incolla/2_MB_in_una_cella", "", 0, 50e6},
         {"paste of 10,000 lines (refused)", "Incolla/10000_righe", "", 0, 50e6},
         {"opening a 9 x 10 file", "ApriFile/9x10", "", 0, 50e6}});
}
