// SPDX-License-Identifier: MIT
// BandaBordo: the strips along an image's edges, copied out and written back.
#include "ui/strumenti/banda_bordo.h"

#include <algorithm>
#include <cstring>

BandaBordo::BandaBordo(const QImage& immagine, QSize misura, int spessore) {
    const int w = misura.width();
    const int h = misura.height();
    const int s = std::min({spessore, w, h});
    // Top and bottom whole; the sides between them. A strip outside a tiny
    // image is empty and copies nothing.
    dove_ = {QRect(0, 0, w, s), QRect(0, h - s, w, s), QRect(0, s, s, h - 2 * s),
             QRect(w - s, s, s, h - 2 * s)};
    for (std::size_t i = 0; i < dove_.size(); ++i)
        pixel_[i] = immagine.copy(dove_[i]);
}

void BandaBordo::Scrivi(QImage& immagine) const {
    const int byte = immagine.depth() / 8;
    for (std::size_t i = 0; i < dove_.size(); ++i) {
        const QRect& r = dove_[i];
        for (int y = 0; y < r.height(); ++y)
            std::memcpy(immagine.scanLine(r.y() + y) + r.x() * byte, pixel_[i].constScanLine(y),
                        static_cast<std::size_t>(r.width() * byte));
    }
}
