// SPDX-License-Identifier: MIT
// The plane of the picture mapped onto the widget, and the parts painted on
// it under the labels: grid, axes, lines, points, crossings, the solution's
// mark and the legend.
#pragma once

#include "spiega/geometria_grafico.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cmath>

class QPainter;

namespace Tela {

// Every multiple of passo within [da, a], no more than a screenful. Counted
// by a whole number: far from the origin at a fine step, neighbouring
// multiples are one and the same double, and then no tick is drawn.
template <class F> void PerOgniTacca(double da, double a, double passo, F&& fai) {
    const double primo = std::ceil(da / passo);
    const double ultimo = std::floor(a / passo);
    if (!std::isfinite(primo) || !std::isfinite(ultimo) || ultimo - primo > 400 ||
        primo + 1 == primo)
        return;
    const int quante = static_cast<int>(ultimo - primo);
    for (int k = 0; k <= quante; ++k)
        fai((primo + k) * passo);
}

// A view on a widget of w x h logical pixels.
struct Quadro {
    double w = 0, h = 0;
    Grafico::Vista v;
    double k = 1;               // pixels per unit
    double passo = 1;           // between ticks, in units
    Grafico::Punto alto, basso; // the plane at the top left and bottom right corners
    bool piano = true;          // two unknowns; one: the number line
    double rigaX = 0;           // the row of the x ticks' marks and labels
    double colonnaY = 0;        // the column of the y ticks'
    QFont piccolo;              // ticks and legend

    double X(double x) const { return w / 2 + (x - v.CentroX) * k; }
    double Y(double y) const { return h / 2 - (y - v.CentroY) * k; }
    QPointF Pixel(Grafico::Punto p) const { return {X(p.X), Y(p.Y)}; }
    bool Dentro(QPointF c) const { return c.x() >= 0 && c.x() <= w && c.y() >= 0 && c.y() <= h; }
    // Within a widget's size of the widget: worth drawing, and safe to.
    bool Vicino(QPointF c) const {
        return std::fabs(c.x() - w / 2) < 1.5 * w && std::fabs(c.y() - h / 2) < 1.5 * h;
    }
};

Quadro Inquadra(const Grafico::Vista& v, double w, double h, bool piano, const QFont& base);

// A tick's label: the whole number, with its sign; 0 at the origin.
QString TestoTacca(double x, double passo);

// The colour of equation numero (1-based), distinct for nine rows.
QColor ColoreRiga(int numero);

void Griglia(QPainter& p, const Quadro& q);
void Assi(QPainter& p, const Quadro& q);
void Rette(QPainter& p, const Quadro& q, const Grafico::Analisi& a);
void Punti(QPainter& p, const Quadro& q, const Grafico::Analisi& a);
void Incroci(QPainter& p, const Quadro& q, const Grafico::Analisi& a);
void SegnoSoluzione(QPainter& p, QPointF c);

// The legend in a corner of the view that leaves the solution's mark and
// the crossings free, whole when it fits, else with the row numbers alone;
// empty when not even that fits (the caption below lists every row anyway).
struct Legenda {
    QRectF Riquadro;
    bool Compatta = false;
};
Legenda PosaLegenda(const Quadro& q, const Grafico::Analisi& a, const QRectF& segno);
void DisegnaLegenda(QPainter& p, const Quadro& q, const Grafico::Analisi& a, const Legenda& l);

} // namespace Tela
