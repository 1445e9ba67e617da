// SPDX-License-Identifier: MIT
// Texts on the picture kept whole and apart from one another.
#include "ui/strumenti/disegno_grafico_etichette.h"

#include "spiega/geometria_grafico.h"
#include "spiega/notazione.h"
#include "ui/strumenti/disegno_grafico_tela.h"
#include "ui/strumenti/tinte_disegno.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace Tela {

// Free means wholly inside the usable area and touching no box already taken.
bool Posatore::Libero(const QRectF& riquadro) const {
    return vista_.contains(riquadro) &&
           std::none_of(occupati_.begin(), occupati_.end(),
                        [&](const QRectF& r) { return r.intersects(riquadro); });
}

// The first free candidate wins and becomes taken; when none is free nothing is taken.
std::optional<QRectF> Posatore::Posa(std::initializer_list<QRectF> candidati) {
    for (const QRectF& r : candidati)
        if (Libero(r)) {
            Occupa(r);
            return r;
        }
    return std::nullopt;
}

// The box sits at the origin: the text's advance plus 6 wide, the line height plus 2 high. Callers
// move it into place.
QRectF RiquadroEtichetta(const QFontMetricsF& metriche, const QString& testo) {
    return {0, 0, metriche.horizontalAdvance(testo) + 6, metriche.height() + 2};
}

// The background fill keeps lines and grid from showing through the text. The half-pixel inset
// puts a 1-pixel frame on whole pixels.
void DisegnaEtichetta(QPainter& p, const QRectF& riquadro, const QString& testo,
                      const QColor& colore, bool cornice) {
    p.setBrush(Tinte::FondoEtichetta);
    if (cornice) {
        p.setPen(QPen(Tinte::BordoEtichetta, 1));
        p.drawRoundedRect(riquadro.adjusted(.5, .5, -.5, -.5), 3, 3);
    } else {
        p.setPen(Qt::NoPen);
        p.drawRect(riquadro);
    }
    p.setPen(colore);
    p.drawText(riquadro, Qt::AlignCenter, testo);
}

namespace {

constexpr double Margine = 3;   // between a label and the widget's edge
constexpr double Distacco = 12; // between the solution's centre and its label

QFont Grassetto(const QFont& base, double punti) {
    QFont f = base;
    f.setPointSizeF(punti);
    f.setBold(true);
    return f;
}

// The solution gets bold at 9 points, axis names and row labels bold at 8 points, and tick values
// the plain small font.
QFont Carattere(const Quadro& q, Genere tipo) {
    switch (tipo) {
    case Genere::Soluzione:
        return Grassetto(q.piccolo, 9);
    case Genere::Asse:
    case Genere::Riga:
        return Grassetto(q.piccolo, 8);
    case Genere::Tacca:
        break;
    }
    return q.piccolo;
}

// Moves r so that the named corner lands on angolo, so each candidate is given as a point beside
// the label and a corner.
QRectF Spostato(QRectF r, QPointF angolo, Qt::Corner quale) {
    switch (quale) {
    case Qt::TopLeftCorner:
        r.moveTopLeft(angolo);
        break;
    case Qt::TopRightCorner:
        r.moveTopRight(angolo);
        break;
    case Qt::BottomLeftCorner:
        r.moveBottomLeft(angolo);
        break;
    case Qt::BottomRightCorner:
        r.moveBottomRight(angolo);
        break;
    }
    return r;
}

// Labels placed earlier take their space first, so the order of the calls in PosaEtichette sets
// the priority.
struct Lavoro {
    const Quadro& q;
    const Grafico::Analisi& a;
    Posatore posatore;
    std::vector<Etichetta> fatte;

    // Tries each place in order and keeps the first free one. When every place is taken, the label
    // is dropped and nothing is drawn.
    void Aggiungi(Genere tipo, const QString& testo, const QColor& colore,
                  std::initializer_list<std::pair<QPointF, Qt::Corner>> dove) {
        const QRectF misura = RiquadroEtichetta(QFontMetricsF(Carattere(q, tipo)), testo);
        for (const auto& [angolo, quale] : dove) {
            const QRectF r = Spostato(misura, angolo, quale);
            if (posatore.Libero(r)) {
                posatore.Occupa(r);
                fatte.push_back({tipo, testo, r, colore});
                return;
            }
        }
    }

    // Beside the mark: above or below it to the right, then to the left; on
    // the number line first below the ticks' values.
    void Soluzione() {
        if (!a.Soluzione) return;
        const QPointF c = q.Pixel(*a.Soluzione);
        if (!q.Dentro(c)) return;
        const QString testo = QString::fromStdString(a.TestoSoluzione);
        const double d = Distacco;
        if (q.piano) {
            Aggiungi(Genere::Soluzione, testo, Qt::black,
                     {{c + QPointF(d, -d), Qt::BottomLeftCorner},
                      {c + QPointF(d, d), Qt::TopLeftCorner},
                      {c + QPointF(-d, -d), Qt::BottomRightCorner},
                      {c + QPointF(-d, d), Qt::TopRightCorner}});
        } else {
            // On the number line the label goes below the row of tick values: with a 15-pixel font
            // and Distacco 12, its top is 39 pixels below the point.
            const double sotto = QFontMetricsF(q.piccolo).height() + 2 * d;
            Aggiungi(Genere::Soluzione, testo, Qt::black,
                     {{c + QPointF(d, sotto), Qt::TopLeftCorner},
                      {c + QPointF(-d, sotto), Qt::TopRightCorner},
                      {c + QPointF(d, -d), Qt::BottomLeftCorner},
                      {c + QPointF(-d, -d), Qt::BottomRightCorner}});
        }
    }

    // "riga 1" above its point, rows at one point stacked.
    void Righe() {
        // Only the number line gets row labels, where each equation is a point. Each label tries
        // its own level and then the two above it.
        if (q.piano) return;
        const double passo = QFontMetricsF(Carattere(q, Genere::Riga)).height() + 2;
        for (const auto& r : a.Righe) {
            if (r.Tipo != Grafico::Genere::Retta) continue;
            const QPointF c = q.Pixel(r.Ancora);
            if (!q.Dentro(c)) continue;
            const QString testo = QStringLiteral("riga %1").arg(r.Numero);
            const QRectF misura =
                RiquadroEtichetta(QFontMetricsF(Carattere(q, Genere::Riga)), testo);
            auto livello = [&](int l) {
                // The label's bottom sits 9 pixels above the point, raised by one line per level.
                // With passo 16, level 1 puts it at c.y - 25.
                return std::pair{QPointF(c.x() - misura.width() / 2, c.y() - 9 - passo * l),
                                 Qt::BottomLeftCorner};
            };
            Aggiungi(Genere::Riga, testo, ColoreRiga(r.Numero),
                     {livello(r.Livello), livello(r.Livello + 1), livello(r.Livello + 2)});
        }
    }

    // At the positive ends: the first unknown (x) at the right above its
    // axis, the second (y) at the top beside its own. With an axis out of
    // view, by its ticks' values.
    void Assi() {
        // asseX is the pixel row of y = 0. When that row is outside the widget, the name goes
        // beside the row of tick values.
        const double asseX = q.Y(0);
        const double destra = q.w - Margine - 1;
        const QColor& colore = Tinte::NomeAsse;
        const int n = q.piano ? 2 : 1;
        const QString prima = QString::fromStdString(Notazione::Incognita(1, n));
        if (asseX >= 0 && asseX <= q.h)
            Aggiungi(Genere::Asse, prima, colore,
                     {{{destra, asseX - 5}, Qt::BottomRightCorner},
                      {{destra, asseX + 5}, Qt::TopRightCorner}});
        else
            Aggiungi(Genere::Asse, prima, colore, {{{destra, q.rigaX + 4}, Qt::TopRightCorner}});
        if (!q.piano) return;
        const double alto = Margine + 1;
        Aggiungi(Genere::Asse, QString::fromStdString(Notazione::Incognita(2, n)), colore,
                 {{{q.colonnaY + 6, alto}, Qt::TopLeftCorner},
                  {{q.colonnaY - 6, alto}, Qt::TopRightCorner}});
    }

    void Tacche() {
        const QColor& colore = Tinte::Assi;
        const QFontMetricsF metriche(q.piccolo);
        // True only when the tick row is exactly the row of y = 0, that is, when the x axis is in
        // view.
        const bool asseInVista = q.Y(0) == q.rigaX;
        PerOgniTacca(q.alto.X, q.basso.X, q.passo, [&](double x) {
            // The origin is labelled once, by the y axis.
            if (q.piano && std::fabs(x) < q.passo / 2) return;
            const QString t = TestoTacca(x, q.passo);
            const double meta = (metriche.horizontalAdvance(t) + 6) / 2;
            if (asseInVista)
                Aggiungi(Genere::Tacca, t, colore,
                         {{{q.X(x) - meta, q.rigaX + 4}, Qt::TopLeftCorner},
                          {{q.X(x) - meta, q.rigaX - 4}, Qt::BottomLeftCorner}});
            else
                Aggiungi(Genere::Tacca, t, colore,
                         {{{q.X(x) - meta, q.rigaX + 4}, Qt::TopLeftCorner}});
        });
        if (!q.piano) return;
        // Left of the y axis when every value fits there, else right of it.
        double larga = 0;
        // The widest y value decides the side, so all the y values stand in one column on the same
        // side.
        PerOgniTacca(q.basso.Y, q.alto.Y, q.passo, [&](double y) {
            larga = std::max(larga, metriche.horizontalAdvance(TestoTacca(y, q.passo)) + 6);
        });
        // With the y axis 40 pixels from the left and a widest value of 30, 40 - 5 - 30 = 5 is at
        // least Margine, so the values go to the left.
        const bool sinistra = q.colonnaY - 5 - larga >= Margine;
        const double colonna = sinistra ? q.colonnaY - 5 : q.colonnaY + 5;
        const Qt::Corner lato = sinistra ? Qt::TopRightCorner : Qt::TopLeftCorner;
        const double mezza = (metriche.height() + 2) / 2;
        PerOgniTacca(q.basso.Y, q.alto.Y, q.passo, [&](double y) {
            const bool origine = std::fabs(y) < q.passo / 2;
            // The origin's 0 under the x axis, clear of it.
            const double cima = origine && asseInVista ? q.rigaX + 4 : q.Y(y) - mezza;
            Aggiungi(Genere::Tacca, TestoTacca(y, q.passo), colore, {{{colonna, cima}, lato}});
        });
    }
};

} // namespace

std::vector<Etichetta> PosaEtichette(const Quadro& q, const Grafico::Analisi& a,
                                     const QRectF& legenda) {
    // Labels must stay Margine pixels clear of every edge.
    Lavoro l{q, a, Posatore(QRectF(Margine, Margine, q.w - 2 * Margine, q.h - 2 * Margine)), {}};
    // The legend and the marks are taken before any label is placed, so no label covers them: 11
    // pixels around the solution and 4 around each crossing, and only when they are near the view.
    if (!legenda.isEmpty()) l.posatore.Occupa(legenda);
    auto occupaAttorno = [&](Grafico::Punto p, double raggio) {
        const QPointF c = q.Pixel(p);
        if (q.Vicino(c))
            l.posatore.Occupa(QRectF(c - QPointF(raggio, raggio), c + QPointF(raggio, raggio)));
    };
    if (a.Soluzione) occupaAttorno(*a.Soluzione, 11);
    for (const auto& incrocio : a.Incroci)
        occupaAttorno(incrocio.Posizione, 4);
    // Priority order: the solution first, then rows, axis names and tick values, so tick values
    // give way when space runs short.
    l.Soluzione();
    l.Righe();
    l.Assi();
    l.Tacche();
    return std::move(l.fatte);
}

void DisegnaEtichette(QPainter& p, const Quadro& q, const std::vector<Etichetta>& etichette) {
    for (const Etichetta& e : etichette) {
        // Each label is drawn in the font it was measured with when placed, so its text fits its
        // box. Only the solution gets a frame.
        p.setFont(Carattere(q, e.Tipo));
        DisegnaEtichetta(p, e.Riquadro, e.Testo, e.Colore, e.Tipo == Genere::Soluzione);
    }
}

} // namespace Tela
