// SPDX-License-Identifier: MIT
// Button faces and grid lines in their designed colours.
#pragma once

#include <QColor>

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

} // namespace Stile
