// SPDX-License-Identifier: MIT
// The designed colours and faces of the windows.
#pragma once

#include "ui/base/toolkit.h"

#include <QColor>
#include <QFont>

namespace Aspetto {

inline const QColor BluScuro{0, 0, 192}; // the windows' background
inline const QColor Rosso{255, 0, 0};
inline const QColor RossoScuro{192, 0, 0};
inline const QColor Arancio{192, 64, 0};
inline const QColor Verde{0, 255, 0};
inline const QColor VerdeChiaro{192, 255, 192};
inline const QColor Ciano{0, 255, 255};
inline const QColor CianoChiaro{192, 255, 255};
inline const QColor GialloChiaro{255, 255, 128};
inline const QColor Pesca{255, 224, 192};
inline const QColor GrigioChiaro{224, 224, 224};
inline const QColor Grigio{192, 192, 192};
inline const QColor GrigioScuro{64, 64, 64};
// Not of the design: the warnings added beside it.
inline const QColor Ambra{255, 191, 0};         // Verifica when the exact result differs
inline const QColor AmbraChiara{255, 216, 140}; // a cell read only in part

// The designs name Windows faces; Toolkit::Carattere finds ones of the same
// metrics on other systems.
inline constexpr const char* NomeSansSerif = "MS Sans Serif";
inline constexpr const char* NomeSerif = "Times New Roman";

inline QFont SansSerif(double punti, bool grassetto = false, bool corsivo = false) {
    return Toolkit::Carattere(NomeSansSerif, punti, grassetto, corsivo);
}
inline QFont Serif(double punti, bool grassetto = false, bool corsivo = false) {
    return Toolkit::Carattere(NomeSerif, punti, grassetto, corsivo);
}

} // namespace Aspetto
