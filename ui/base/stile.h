// SPDX-License-Identifier: MIT
// Button faces, grid lines and the designed windows' palette.
#pragma once

#include <QColor>
#include <QPalette>

class QAbstractItemView;
class QWidget;

// Button faces and grid lines in their designed colours through the palette
// and a proxy style: style sheets would cost memory in every widget and load
// their whole machinery.
namespace Stile {

// A flat face in the palette's Button colour, raised, sunken while pressed,
// its bottom and right edges black while it has the focus.
void FacciaPulsante(QWidget& pulsante, const QColor& faccia);

void LineeGriglia(QAbstractItemView& vista, const QColor& linee);

// The light palette the windows were designed on, every role set, whatever
// the desktop's theme: a text box that keeps "the palette's" colours stays
// black on white under a dark theme too. Its colours are those of Qt's own
// light palette, so on a light desktop nothing changes.
QPalette Progettata();

} // namespace Stile
