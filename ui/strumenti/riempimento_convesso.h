// SPDX-License-Identifier: MIT
// Translucent convex polygons blended straight into an image, row by row.
#pragma once

#include <QColor>
#include <QImage>
#include <QPolygonF>

namespace Riempimento {

// Blends colore over every pixel of immagine (Format_RGB32 or
// Format_ARGB32_Premultiplied) whose centre lies inside the convex polygon,
// given in the image's own pixels. Each row is one run of pixels, and an edge
// shared by two polygons gives its pixels to exactly one of them: the pieces
// of a plane tile without gaps or darker seams.
//
// QPainter does the same, but on a large image it hands every fill to worker
// threads and waits for them, which here costs more than the blending itself.
void Convesso(QImage& immagine, const QPolygonF& poligono, QColor colore);

} // namespace Riempimento
