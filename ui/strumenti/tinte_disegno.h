// SPDX-License-Identifier: MIT
// The colours of the system's pictures, beside the designed ones.
#pragma once

#include <QColor>

// Not of the design: the pictures are added windows, drawn in greys on white
// so that the rows' colours stand out.
namespace Tinte {

// Both pictures.
inline const QColor Cornice{60, 60, 60};              // the focus frame's dots
inline const QColor FondoLegenda{255, 255, 255, 230}; // the picture shows through, faintly
inline const QColor BordoLegenda{160, 160, 160};
inline const QColor TestoLegenda{20, 20, 20};
inline const QColor FondoEtichetta{255, 255, 255, 225}; // keeps the lines off a label
inline const QColor BordoEtichetta{0, 0, 0, 90};
inline const QColor NomeAsse{40, 40, 40}; // X(1), X(2), X(3)

// The plane.
inline const QColor Griglia{228, 228, 228};
inline const QColor Assi{70, 70, 70}; // with their ticks and the ticks' values
inline const QColor Incrocio{40, 40, 40};

// Space.
inline const QColor Scatola{190, 190, 190};        // the box's edges
inline const QColor AssiScatola{80, 80, 80};       // the axes, when the origin is inside
inline const QColor Rette{45, 45, 45};             // where two planes meet, few of them
inline const QColor RetteMolte{95, 95, 95};        // the same, lighter when many
inline const QColor Comune{15, 15, 15};            // the line every plane shares
inline const QColor FondoNome{255, 255, 255, 210}; // under an axis's name
inline const QColor Tacca{90, 90, 90};
inline const QColor ValoreTacca{50, 50, 50};

} // namespace Tinte
