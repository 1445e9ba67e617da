// SPDX-License-Identifier: MIT
// Convex polygons blended into an image one row at a time.
#include "ui/strumenti/riempimento_convesso.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <QVarLengthArray>

namespace Riempimento {

namespace {

// Pixels of a row turned into colore over them: the colour premultiplied, and
// what is left of each pixel below, out of 255. Two channels at a time in
// one 32-bit word, each product divided by 255 with rounding.
//
// On x86 an AVX2 copy is chosen when the processor has it: Qt's own fills
// run wide vector code just before, and plain SSE code right after it runs
// three to four times slower than the same loop in AVX2.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void Mescola(std::uint32_t* pixel, int quanti, std::uint32_t sopra, std::uint32_t resto) {
    for (int i = 0; i < quanti; ++i) {
        const std::uint32_t d = pixel[i];
        std::uint32_t rb = (d & 0x00ff00ffu) * resto;
        std::uint32_t ag = ((d >> 8) & 0x00ff00ffu) * resto;
        rb = ((rb + ((rb >> 8) & 0x00ff00ffu) + 0x00800080u) >> 8) & 0x00ff00ffu;
        ag = (ag + ((ag >> 8) & 0x00ff00ffu) + 0x00800080u) & 0xff00ff00u;
        pixel[i] = sopra + (rb | ag);
    }
}

// The first pixel whose centre is at or past x, kept inside 0..limite.
int PrimoDopo(double x, int limite) {
    return int(std::clamp(std::ceil(x - 0.5), 0.0, double(limite)));
}

} // namespace

void Convesso(QImage& immagine, const QPolygonF& poligono, QColor colore) {
    // Each edge from its upper end, whatever the polygon's turn, so that two
    // neighbours cut their shared edge at the same x; its lower end is left
    // out, so a vertex is met once.
    struct Lato {
        double alto, basso, x, pendenza;
    };
    QVarLengthArray<Lato, 16> lati;
    double alto = std::numeric_limits<double>::infinity(), basso = -alto;
    for (qsizetype k = 0; k < poligono.size(); ++k) {
        QPointF a = poligono[k], b = poligono[k + 1 < poligono.size() ? k + 1 : 0];
        if (!std::isfinite(a.x()) || !std::isfinite(a.y())) return;
        if (a.y() > b.y()) std::swap(a, b);
        alto = std::min(alto, a.y());
        basso = std::max(basso, b.y());
        if (a.y() < b.y()) lati.append({a.y(), b.y(), a.x(), (b.x() - a.x()) / (b.y() - a.y())});
    }
    if (lati.size() < 2 || immagine.isNull()) return;

    const std::uint32_t sopra = qPremultiply(colore.rgba());
    const std::uint32_t resto = 255u - std::uint32_t(colore.alpha());
    uchar* const bit = immagine.bits();
    const qsizetype passo = immagine.bytesPerLine();
    const int ultima = PrimoDopo(basso, immagine.height());
    for (int y = PrimoDopo(alto, immagine.height()); y < ultima; ++y) {
        const double centro = y + 0.5;
        double sinistra = std::numeric_limits<double>::infinity(), destra = -sinistra;
        for (const Lato& l : lati) {
            if (centro < l.alto || centro >= l.basso) continue;
            const double x = l.x + (centro - l.alto) * l.pendenza;
            sinistra = std::min(sinistra, x);
            destra = std::max(destra, x);
        }
        const int da = PrimoDopo(sinistra, immagine.width());
        const int fino = PrimoDopo(destra, immagine.width());
        if (da < fino)
            Mescola(reinterpret_cast<std::uint32_t*>(bit + y * passo) + da, fino - da, sopra,
                    resto);
    }
}

} // namespace Riempimento
