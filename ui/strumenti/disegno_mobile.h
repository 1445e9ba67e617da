// SPDX-License-Identifier: MIT
// A picture moved by hand: what the plane's and space's pictures share.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRegion>
#include <QWidget>

#include <optional>

class QPainter;

// A picture panned or turned by dragging and by the arrows, zoomed by the
// wheel and by + and -, brought back by Home and copied by Ctrl+C or its
// context menu. It turns the user's gestures into steps; each picture says
// what a step does to its own view.
class DisegnoMobile : public QWidget {
    Q_OBJECT
  public:
    // A notch of the wheel, or + once, brings the picture a quarter closer;
    // a notch back, or -, takes it away again. As a double the reduction is
    // the very 0.8 it reads.
    static constexpr double FattoreIngrandimento = 1.25;
    static constexpr double FattoreRiduzione = 1 / FattoreIngrandimento;

    virtual void VistaIniziale() = 0;
    void CopiaImmagine();

  protected:
    explicit DisegnoMobile(QWidget* parent);

    // The dotted frame that says the keyboard is here (ConCornice); a copy
    // carries none. Traccia draws it whatever the focus, within three pixels
    // of the edges.
    bool ConCornice() const;
    void DisegnaCornice(QPainter& p) const;
    void TracciaCornice(QPainter& p) const;
    // Whether each logical pixel is whole device pixels. At a fractional
    // scale a region's inner edges fall inside device pixels, and the rows
    // the picture shares with its neighbours come out as before only from a
    // paint of the whole picture.
    bool ScalaIntera() const;

    // A drag: Afferra as it starts, then Trascina with the pointer's way
    // from where it was pressed.
    virtual void Afferra() = 0;
    virtual void Trascina(QPointF spostamento) = 0;
    // The wheel, in notches (fractions from a touchpad): forward zooms in,
    // about attorno.
    virtual void Rotella(double scatti, QPointF attorno) = 0;
    // + (piu) or -: one step closer or farther.
    virtual void Avvicina(bool piu) = 0;
    // An arrow, as on the screen: (-1, 0), (1, 0), (0, -1) or (0, 1).
    virtual void Freccia(QPoint verso) = 0;

    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool event(QEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

  private:
    // Where the dotted frame is drawn, with a pixel to spare on each side; at
    // a fractional scale, the whole picture (see ScalaIntera).
    QRegion BandaCornice() const;

    std::optional<QPointF> presa_; // where a drag started
    bool copia_ = false;           // painting for the clipboard
};
