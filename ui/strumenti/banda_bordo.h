// SPDX-License-Identifier: MIT
// BandaBordo: the strips along an image's edges, copied out and written back.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <array>

// The four strips, `spessore` pixels deep, along the edges of the top-left
// `misura` of an image (in its own pixels): what a frame drawn near the edges
// covers. Written back into the same image, they restore those pixels exactly.
class BandaBordo {
  public:
    BandaBordo(const QImage& immagine, QSize misura, int spessore);
    void Scrivi(QImage& immagine) const;

  private:
    std::array<QRect, 4> dove_;
    std::array<QImage, 4> pixel_;
};
