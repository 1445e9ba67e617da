// SPDX-License-Identifier: MIT
// A picture widget painted onto a full-screen image, and its floor: filling
// the same image. Shared by the benchmarks of the plane and of space.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

#include <benchmark/benchmark.h>

#include <utility>

namespace Banco {

inline QImage ImmagineSchermo(double rapporto) {
    QImage immagine(QSize(1920, 1080) * rapporto, QImage::Format_ARGB32_Premultiplied);
    immagine.setDevicePixelRatio(rapporto);
    return immagine;
}

// The widget at 1920 x 1080 logical pixels, with the analysis it draws.
template <class Disegno> struct SuSchermo {
    Disegno disegno;
    QImage immagine;
    template <class Analisi>
    SuSchermo(double rapporto, Analisi analisi) : immagine(ImmagineSchermo(rapporto)) {
        disegno.resize(1920, 1080);
        disegno.Imposta(std::move(analisi));
    }
};

// A repaint of the picture on screen: the first paint, which also touches
// memory for the first time, is left out.
template <class Schermo> void Ridisegno(benchmark::State& prova, double rapporto) {
    Schermo b(rapporto);
    b.disegno.render(&b.immagine);
    for (auto _ : prova)
        b.disegno.render(&b.immagine);
}

inline void Riempimento(benchmark::State& prova, double rapporto) {
    QImage immagine = ImmagineSchermo(rapporto);
    for (auto _ : prova) {
        QPainter p(&immagine);
        p.fillRect(immagine.rect(), Qt::white);
    }
}

} // namespace Banco
