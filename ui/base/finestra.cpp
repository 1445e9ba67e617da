// SPDX-License-Identifier: MIT
// The base of the designed windows: fixed size, plain background.
#include "ui/base/finestra.h"

#include "ui/base/aspetto.h"
#include "ui/base/disegni.h"
#include "ui/base/stile.h"
#include "ui/base/toolkit.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

Finestra::Finestra(const QColor& sfondo, int larghezzaTwips, int altezzaTwips)
    : QWidget(nullptr), sfondo_(sfondo) {
    const QFont font = Aspetto::SansSerif(8.25);
    Toolkit::CarattereFinestre(font);
    setFont(font);
    // Its controls inherit the designed palette, not the desktop's theme.
    setPalette(Stile::Progettata());
    setFixedSize(Toolkit::Twips(larghezzaTwips), Toolkit::Twips(altezzaTwips));
}

void Finestra::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), sfondo_);
}

bool Finestra::event(QEvent* evento) {
    const bool fatto = QWidget::event(evento);
    if (evento->type() == QEvent::Paint && !iconaMessa_) {
        iconaMessa_ = true;
        // After the first paint: drawing the icon's sizes for the window
        // server is then not on the way to what the user first sees.
        QTimer::singleShot(0, this, [this] { setWindowIcon(Disegni::IconaProgramma()); });
    }
    return fatto;
}
