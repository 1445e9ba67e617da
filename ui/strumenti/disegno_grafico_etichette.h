// SPDX-License-Identifier: MIT
// Texts on the picture kept whole and apart from one another.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <initializer_list>
#include <optional>
#include <vector>

class QFontMetricsF;
class QPainter;

namespace Grafico {
struct Analisi;
}

namespace Tela {

struct Quadro;

// Places labels one after the other, the most important first: each takes
// the first of its candidate boxes that lies wholly inside the view and
// meets nothing taken before it. One that finds no such box is left out, so
// no label is ever cut at an edge or hidden under another.
class Posatore {
  public:
    explicit Posatore(QRectF vista) : vista_(vista) {}

    void Occupa(const QRectF& riquadro) { occupati_.push_back(riquadro); }
    bool Libero(const QRectF& riquadro) const;
    std::optional<QRectF> Posa(std::initializer_list<QRectF> candidati);

  private:
    QRectF vista_;
    std::vector<QRectF> occupati_;
};

// The box a label's text needs: a little room about it for its background.
QRectF RiquadroEtichetta(const QFontMetricsF& metriche, const QString& testo);

// The text on a near-opaque white box, so no line runs through it.
void DisegnaEtichetta(QPainter& p, const QRectF& riquadro, const QString& testo,
                      const QColor& colore, bool cornice = false);

// A text of the picture, the box it was given and its colour.
enum class Genere { Tacca, Asse, Soluzione, Riga };
struct Etichetta {
    Genere Tipo = Genere::Tacca;
    QString Testo;
    QRectF Riquadro;
    QColor Colore;
};

// Every label of the view, placed in this order: the solution's values
// beside its mark (only when the mark is in view), the rows' names above
// their points on the number line, the axes' names at their positive ends,
// then the ticks' values. Nothing goes under the legend, the solution's mark
// or a crossing.
std::vector<Etichetta> PosaEtichette(const Quadro& q, const Grafico::Analisi& a,
                                     const QRectF& legenda);
void DisegnaEtichette(QPainter& p, const Quadro& q, const std::vector<Etichetta>& etichette);

} // namespace Tela
