// SPDX-License-Identifier: MIT
// The picture of a system in one or two unknowns, drawn and moved by hand.
#pragma once

#include "spiega/geometria_grafico.h"
#include "ui/strumenti/disegno_grafico_etichette.h"
#include "ui/strumenti/disegno_mobile.h"

#include <QPoint>
#include <QRectF>

#include <vector>

// The picture of a system in one or two unknowns: axes, grid, one coloured
// line (or point) per equation, where lines cross, the solution's mark and a
// legend. Painted in logical coordinates, so it stays sharp on dense
// screens. Dragging pans, the wheel zooms about the pointer; arrows, + and -
// do the same from the keyboard, Home returns to the first view, Ctrl+C
// copies the picture. The pointer on a crossing or the solution shows its
// coordinates.
class DisegnoGrafico : public DisegnoMobile {
    Q_OBJECT
  public:
    explicit DisegnoGrafico(QWidget* parent = nullptr);

    // Everything exact is already worked out: painting only maps doubles.
    void Imposta(Grafico::Analisi analisi);
    const Grafico::Analisi& Dati() const { return analisi_; }

    Grafico::Vista Vista() const { return vista_; }
    void ImpostaVista(const Grafico::Vista& vista);
    void VistaIniziale() override;

    // Where a point of the plane falls on the widget, in logical pixels.
    QPointF InPixel(Grafico::Punto p) const;

    // The colour of equation numero (1-based), distinct for nine rows.
    static QColor ColoreRiga(int numero);

    // The texts of the last paint and their boxes, in logical pixels.
    const std::vector<Tela::Etichetta>& Etichette() const { return etichette_; }
    QRectF Legenda() const { return legenda_; }

    // What the pointer shows at pixel: the coordinates of the solution or
    // of a crossing there; empty elsewhere.
    QString Suggerimento(QPointF pixel) const;

  protected:
    bool event(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void Afferra() override;
    void Trascina(QPointF spostamento) override;
    void Rotella(double scatti, QPointF attorno) override;
    void Avvicina(bool piu) override;
    void Freccia(QPoint verso) override;

  private:
    // fattore scales the half width: below 1 zooms in. The point under
    // attorno stays put.
    void Ingrandisci(double fattore, QPointF attorno);

    Grafico::Analisi analisi_;
    Grafico::Vista vista_;
    Grafico::Vista vistaPresa_; // the view a drag started from
    std::vector<Tela::Etichetta> etichette_;
    QRectF legenda_;
};
