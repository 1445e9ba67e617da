// SPDX-License-Identifier: MIT
#pragma once

#include "spiega/geometria_grafico.h"

#include <QPoint>
#include <QWidget>

#include <optional>

// The picture of a system in one or two unknowns: axes, grid, one coloured
// line (or point) per equation, the solution's mark and a legend. Painted in
// logical coordinates, so it stays sharp on dense screens. Dragging pans,
// the wheel zooms about the pointer; arrows, + and - do the same from the
// keyboard, Home returns to the first view, Ctrl+C copies the picture.
class DisegnoGrafico : public QWidget {
    Q_OBJECT
  public:
    explicit DisegnoGrafico(QWidget* parent = nullptr);

    // Everything exact is already worked out: painting only maps doubles.
    void Imposta(Grafico::Analisi analisi);
    const Grafico::Analisi& Dati() const { return analisi_; }

    Grafico::Vista Vista() const { return vista_; }
    void ImpostaVista(const Grafico::Vista& vista);
    void VistaIniziale();

    // Where a point of the plane falls on the widget, in logical pixels.
    QPointF InPixel(Grafico::Punto p) const;

    // The colour of equation numero (1-based), distinct for nine rows.
    static QColor ColoreRiga(int numero);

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

  private:
    void Ingrandisci(double fattore, QPointF attorno);

    Grafico::Analisi analisi_;
    Grafico::Vista vista_;
    std::optional<QPointF> presa_; // where a drag started
    Grafico::Vista vistaPresa_;
};
