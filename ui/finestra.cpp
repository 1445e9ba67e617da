// SPDX-License-Identifier: MIT
#include "ui/finestra.h"

#include "ui/aspetto.h"
#include "ui/disegni.h"
#include "ui/toolkit.h"

#include <QPainter>

// A top-level window; its fixed size is in pixels from twips: 7860 by 5130 twips give 524 by 342.
Finestra::Finestra(const QColor& sfondo, int larghezzaTwips, int altezzaTwips)
    : QWidget(nullptr), sfondo_(sfondo) {
    setWindowIcon(Disegni::IconaProgramma());
    const QFont font = Aspetto::SansSerif(8.25);
    // Set before any control is made, so the default face is already in place when they lay out.
    Toolkit::CarattereFinestre(font);
    setFont(font);
    setFixedSize(Toolkit::Twips(larghezzaTwips), Toolkit::Twips(altezzaTwips));
}

void Finestra::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Each paint fills the whole window with the one colour given at construction.
    p.fillRect(rect(), sfondo_);
}
