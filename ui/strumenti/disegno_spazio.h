// SPDX-License-Identifier: MIT
// The picture of a system in three unknowns: its planes in a box, turned by hand.
#pragma once

#include "spiega/geometria_spazio.h"
#include "ui/strumenti/facce_spazio.h"

#include <QImage>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

// Each equation a translucent plane cut to the box, in its row's colour with
// its outline; the lines where two planes meet, the common line bold, the
// solution marked; axes and ticks on the box's edges; a legend. Painted back
// to front, with QPainter but for the faces on a screen. Dragging turns the box about the vertical
// axis and tilts it, the wheel zooms; arrows, + and - do the same from the
// keyboard, Home returns to the first view, Ctrl+C copies the picture.
class DisegnoSpazio : public QWidget {
    Q_OBJECT
  public:
    explicit DisegnoSpazio(QWidget* parent = nullptr);

    // Everything exact is already worked out: painting only maps doubles.
    void Imposta(Spazio::Analisi analisi);
    const Spazio::Analisi& Dati() const { return analisi_; }

    Spazio::Vista Vista() const { return vista_; }
    double Ingrandimento() const { return ingrandimento_; }
    void ImpostaVista(const Spazio::Vista& vista, double ingrandimento = 1);
    void VistaIniziale();

    // Where a point in the unknowns' units falls on the widget, in logical pixels.
    QPointF InPixel(const Spazio::Punto& mondo) const;

    void CopiaImmagine();

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

  private:
    struct Proiezione;
    Proiezione Proietta() const;
    QRectF MisuraLegenda() const;
    void Disegna(QPainter& p, QImage* tela) const;
    void DisegnaScatola(QPainter& p, const Proiezione& pr) const;
    void DisegnaFacce(QPainter& p, const Proiezione& pr, QImage* tela) const;
    void DisegnaRette(QPainter& p, const Proiezione& pr) const;
    void DisegnaLegenda(QPainter& p, const QRectF& riquadro) const;
    void DisegnaAssi(QPainter& p, const Proiezione& pr, std::vector<QRectF>& occupati) const;
    void DisegnaSoluzione(QPainter& p, const Proiezione& pr, std::vector<QRectF>& occupati) const;

    Spazio::Analisi analisi_;
    std::vector<Spazio::Faccia> facce_;
    std::vector<Spazio::Punto> normali_; // of the planes drawn, in order
    std::vector<Spazio::Segmento> rette_;
    std::optional<Spazio::Segmento> comune_;
    Spazio::Vista vista_;
    double ingrandimento_ = 1;
    std::optional<QPointF> presa_; // where a drag started
    Spazio::Vista vistaPresa_;
    QRectF legenda_;            // measured once a system
    bool senzaCornice_ = false; // a copy carries no focus frame
    QImage memoria_;            // the frame's pixels on a screen, while shown
};
