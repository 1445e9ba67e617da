// SPDX-License-Identifier: MIT
// The picture of a system in one or two unknowns, drawn and moved by hand.
#pragma once

#include "spiega/geometria_grafico.h"
#include "ui/strumenti/disegno_grafico_etichette.h"

#include <QPoint>
#include <QRectF>
#include <QWidget>

#include <optional>
#include <vector>

// The picture of a system in one or two unknowns: axes, grid, one coloured
// line (or point) per equation, where lines cross, the solution's mark and a
// legend. Painted in logical coordinates, so it stays sharp on dense
// screens. Dragging pans, the wheel zooms about the pointer; arrows, + and -
// do the same from the keyboard, Home returns to the first view, Ctrl+C
// copies the picture. The pointer on a crossing or the solution shows its
// coordinates.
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

    // The texts of the last paint and their boxes, in logical pixels.
    const std::vector<Tela::Etichetta>& Etichette() const { return etichette_; }
    QRectF Legenda() const { return legenda_; }

    // What the pointer shows at pixel: the coordinates of the solution or
    // of a crossing there; empty elsewhere.
    QString Suggerimento(QPointF pixel) const;

  protected:
    bool event(QEvent* evento) override;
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
    bool copia_ = false; // painting for the clipboard: no focus frame
    std::vector<Tela::Etichetta> etichette_;
    QRectF legenda_;
};
