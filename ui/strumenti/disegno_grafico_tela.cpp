// SPDX-License-Identifier: MIT
// The parts of the picture under its labels.
#include "ui/strumenti/disegno_grafico_tela.h"

#include "ui/base/toolkit.h"
#include "ui/strumenti/tinte_disegno.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace Tela {

namespace {

using Toolkit::Testo;

// Least pixels between two ticks: 70, fewer on a small picture so that it
// still shows a few values.
double TraTacche(double w, double h) {
    return std::clamp(std::min(w, h) / 4, 40.0, 70.0);
}
constexpr double Margine = 3; // between a label and the widget's edge

// A round step at least TraTacche pixels wide, and wide enough for the x
// labels to stand side by side whole: long labels (many digits when zoomed
// in) make the step coarser rather than cut or crowd them.
double Passo(const Quadro& q, const QFontMetricsF& metriche) {
    double passo = Grafico::PassoTacche(TraTacche(q.w, q.h) / q.k);
    for (int volta = 0; volta < 8; ++volta) {
        double larga = 0;
        PerOgniTacca(q.alto.X, q.basso.X, passo, [&](double x) {
            larga = std::max(larga, metriche.horizontalAdvance(TestoTacca(x, passo)));
        });
        const double serve = (larga + 16) / q.k;
        if (serve <= passo) break;
        passo = Grafico::PassoTacche(serve);
    }
    return passo;
}

} // namespace

Quadro Inquadra(const Grafico::Vista& v, double w, double h, bool piano, const QFont& base) {
    Quadro q;
    q.w = w;
    q.h = h;
    q.v = v;
    q.piano = piano;
    q.k = Grafico::Scala(v, w, h);
    q.alto = Grafico::InPiano(v, w, h, {0, 0});
    q.basso = Grafico::InPiano(v, w, h, {w, h});
    q.piccolo = base;
    q.piccolo.setPointSizeF(8);
    q.piccolo.setBold(false);
    const QFontMetricsF metriche(q.piccolo);
    q.passo = Passo(q, metriche);
    // The x labels go under the axis; with the axis out of view, or too low
    // for them, to the bottom edge.
    const double asseX = q.Y(0);
    const double ultima = h - Margine - metriche.height() - 6;
    q.rigaX = asseX >= 0 && asseX <= ultima ? asseX : ultima;
    q.colonnaY = std::clamp(q.X(0), 0.0, w);
    return q;
}

QString TestoTacca(double x, double passo) {
    return Testo(Grafico::Numero(std::fabs(x) < passo / 2 ? 0 : x));
}

QColor ColoreRiga(int numero) {
    // Dark enough to read on white, apart in hue.
    static const QColor tavolozza[9] = {{31, 100, 180}, {210, 35, 40}, {30, 140, 50},
                                        {140, 80, 190}, {225, 110, 0}, {120, 70, 40},
                                        {200, 40, 150}, {0, 140, 150}, {110, 110, 0}};
    return tavolozza[(std::max(numero, 1) - 1) % 9];
}

void Griglia(QPainter& p, const Quadro& q) {
    // Without antialiasing: crisp one-pixel lines, and much cheaper.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Tinte::Griglia, 0));
    PerOgniTacca(q.alto.X, q.basso.X, q.passo,
                 [&](double x) { p.drawLine(QPointF(q.X(x), 0), QPointF(q.X(x), q.h)); });
    if (q.piano)
        PerOgniTacca(q.basso.Y, q.alto.Y, q.passo,
                     [&](double y) { p.drawLine(QPointF(0, q.Y(y)), QPointF(q.w, q.Y(y))); });
    p.setRenderHint(QPainter::Antialiasing);
}

void Assi(QPainter& p, const Quadro& q) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Tinte::Assi, 1.5));
    const double asseX = q.Y(0), asseY = q.X(0);
    if (asseX >= 0 && asseX <= q.h) p.drawLine(QPointF(0, asseX), QPointF(q.w, asseX));
    if (q.piano && asseY >= 0 && asseY <= q.w) p.drawLine(QPointF(asseY, 0), QPointF(asseY, q.h));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Tinte::Assi, 1));
    PerOgniTacca(q.alto.X, q.basso.X, q.passo, [&](double x) {
        p.drawLine(QPointF(q.X(x), q.rigaX - 3), QPointF(q.X(x), q.rigaX + 3));
    });
    if (q.piano)
        PerOgniTacca(q.basso.Y, q.alto.Y, q.passo, [&](double y) {
            p.drawLine(QPointF(q.colonnaY - 3, q.Y(y)), QPointF(q.colonnaY + 3, q.Y(y)));
        });
}

void Rette(QPainter& p, const Quadro& q, const Grafico::Analisi& a) {
    // A long enough piece of each line: the view's diagonal about its point
    // nearest the view's centre.
    const double mezzaDiagonale = std::hypot(q.w, q.h) / q.k;
    for (const auto& r : a.Righe) {
        if (r.Tipo != Grafico::Genere::Retta) continue;
        const Grafico::Punto& o = r.Ancora;
        const Grafico::Punto& d = r.Direzione;
        const double t = (q.v.CentroX - o.X) * d.X + (q.v.CentroY - o.Y) * d.Y;
        const double cx = o.X + t * d.X, cy = o.Y + t * d.Y;
        // A line out of view is not drawn: its ends would lie far off the
        // widget, where the rasterizer's coordinates give out.
        if (!(std::hypot(cx - q.v.CentroX, cy - q.v.CentroY) < mezzaDiagonale)) continue;
        const bool comune = a.Comune && &r == &a.Righe[*a.Comune];
        QPen penna(ColoreRiga(r.Numero), comune ? 7 : 2);
        // Lines lying on the common one show their colours in dashes over it.
        if (a.Comune && !comune) penna.setStyle(Qt::DashLine);
        p.setPen(penna);
        p.drawLine(QPointF(q.X(cx - mezzaDiagonale * d.X), q.Y(cy - mezzaDiagonale * d.Y)),
                   QPointF(q.X(cx + mezzaDiagonale * d.X), q.Y(cy + mezzaDiagonale * d.Y)));
    }
}

void Punti(QPainter& p, const Quadro& q, const Grafico::Analisi& a) {
    p.setPen(Qt::NoPen);
    for (const auto& r : a.Righe) {
        if (r.Tipo != Grafico::Genere::Retta) continue;
        const QPointF c = q.Pixel(r.Ancora);
        if (!q.Vicino(c)) continue;
        p.setBrush(ColoreRiga(r.Numero));
        p.drawEllipse(c, 6, 6);
    }
}

void Incroci(QPainter& p, const Quadro& q, const Grafico::Analisi& a) {
    // Small dark dots ringed in white, so they show on any line.
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Tinte::Incrocio);
    for (const auto& incrocio : a.Incroci) {
        // The solution's own mark stands there.
        if (a.Soluzione && incrocio.Posizione.X == a.Soluzione->X &&
            incrocio.Posizione.Y == a.Soluzione->Y)
            continue;
        const QPointF c = q.Pixel(incrocio.Posizione);
        if (q.Vicino(c)) p.drawEllipse(c, 3.5, 3.5);
    }
}

void SegnoSoluzione(QPainter& p, QPointF c) {
    // A dot in a ring, haloed in white over the lines.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 5));
    p.drawEllipse(c, 9, 9);
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(c, 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(c, 4, 4);
}

namespace {

QString TestoLegenda(const Grafico::Riga& r, bool compatta) {
    return compatta ? QStringLiteral("riga %1").arg(r.Numero) : Testo(r.Legenda);
}

QSizeF MisuraLegenda(const Quadro& q, const Grafico::Analisi& a, bool compatta) {
    const QFontMetricsF metriche(q.piccolo);
    double larghezza = 0;
    for (const auto& r : a.Righe)
        larghezza = std::max(larghezza, metriche.horizontalAdvance(TestoLegenda(r, compatta)));
    return {larghezza + 40, (metriche.height() + 2) * static_cast<double>(a.Righe.size()) + 8};
}

} // namespace

Legenda PosaLegenda(const Quadro& q, const Grafico::Analisi& a, const QRectF& segno) {
    if (a.Righe.empty()) return {};
    const QRectF vista(Margine, Margine, q.w - 2 * Margine, q.h - 2 * Margine);
    auto angoli = [&](QSizeF misura) {
        const double destra = q.w - 8 - misura.width(), basso = q.h - 8 - misura.height();
        return std::array<QRectF, 4>{QRectF({8, 8}, misura), QRectF({destra, 8}, misura),
                                     QRectF({destra, basso}, misura), QRectF({8, basso}, misura)};
    };
    // What it should leave in sight, by rank: the mark, then every crossing.
    auto copre = [&](const QRectF& r, int quanto) {
        if (quanto >= 1 && r.intersects(segno)) return true;
        if (quanto < 2) return false;
        return std::any_of(a.Incroci.begin(), a.Incroci.end(),
                           [&](const auto& i) { return r.contains(q.Pixel(i.Posizione)); });
    };
    // Whole only while it leaves most of the picture free; in the corner that
    // covers the least, whole before compact.
    const QSizeF intera = MisuraLegenda(q, a, false);
    const bool piccola = intera.width() <= q.w * .6 && intera.height() <= q.h * .5;
    for (int libero : {2, 1, 0})
        for (bool compatta : {false, true}) {
            if (!compatta && !piccola) continue;
            for (const QRectF& r : angoli(MisuraLegenda(q, a, compatta)))
                if (vista.contains(r) && !copre(r, libero)) return {r, compatta};
        }
    return {};
}

void DisegnaLegenda(QPainter& p, const Quadro& q, const Grafico::Analisi& a, const Legenda& l) {
    if (l.Riquadro.isEmpty()) return;
    const QFontMetricsF metriche(q.piccolo);
    p.setFont(q.piccolo);
    p.setBrush(Tinte::FondoLegenda);
    p.setPen(QPen(Tinte::BordoLegenda, 1));
    p.drawRect(l.Riquadro);
    const double passoRiga = metriche.height() + 2;
    for (std::size_t i = 0; i < a.Righe.size(); ++i) {
        const auto& r = a.Righe[i];
        const double y = l.Riquadro.top() + 4 + passoRiga * static_cast<double>(i) + passoRiga / 2;
        if (r.Tipo == Grafico::Genere::Retta) {
            if (q.piano) {
                p.setPen(QPen(ColoreRiga(r.Numero), 3));
                p.drawLine(QPointF(l.Riquadro.left() + 6, y), QPointF(l.Riquadro.left() + 26, y));
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(ColoreRiga(r.Numero));
                p.drawEllipse(QPointF(l.Riquadro.left() + 16, y), 4, 4);
            }
        }
        p.setPen(Tinte::TestoLegenda);
        p.drawText(QPointF(l.Riquadro.left() + 32, y - metriche.height() / 2 + metriche.ascent()),
                   TestoLegenda(r, l.Compatta));
    }
}

} // namespace Tela
