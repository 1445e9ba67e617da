// SPDX-License-Identifier: MIT
// The base of the designed windows: fixed size, plain background.
#pragma once

#include <QColor>
#include <QWidget>

// A top-level window of fixed client size on a plain background. Painting the
// background here, not through the palette, leaves the controls' own
// default colours alone; those come from the designed light palette, so a
// dark desktop theme never paints a designed text white on white.
class Finestra : public QWidget {
    Q_OBJECT
  public:
    Finestra(const QColor& sfondo, int larghezzaTwips, int altezzaTwips);

  protected:
    void paintEvent(QPaintEvent* evento) override;
    bool event(QEvent* evento) override;

  private:
    QColor sfondo_;
    bool iconaMessa_ = false;
};
