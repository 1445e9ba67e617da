// SPDX-License-Identifier: MIT
// The program's own pictures, drawn as vectors: icon, buttons, backgrounds.
#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;
class QRect;

// The program's own pictures, drawn as vectors.
namespace Disegni {

QIcon IconaProgramma();
// The same picture in a square of side lato, for any painter: the icon files too.
void DisegnaIcona(QPainter& p, double lato);
QPixmap FiguraFine(int lato);     // a stop sign
QPixmap FiguraAvanti(int lato);   // an arrow forward
QPixmap FiguraIndietro(int lato); // an arrow turning back
// The background of the opening window: faint matrix brackets on squared paper.
void SfondoIntro(QPainter& p, const QRect& area);

} // namespace Disegni
