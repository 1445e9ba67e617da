// SPDX-License-Identifier: MIT
#include "ui/base/finestra.h"

#include "ui/base/aspetto.h"
#include "ui/base/disegni.h"
#include "ui/base/toolkit.h"

#include <QPainter>
#include <QTimer>

Finestra::Finestra(const QColor& sfondo, int larghezzaTwips, int altezzaTwips)
    : QWidget(nullptr), sfondo_(sfondo) {
    const QFont font = Aspetto::SansSerif(8.25);
    Toolkit::CarattereFinestre(font);
    setFont(font);
    setFixedSize(Toolkit::Twips(larghezzaTwips), Toolkit::Twips(altezzaTwips));
}

void Finestra::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), sfondo_);
}

void Finestra::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (iconaMessa_) return;
    iconaMessa_ = true;
    // After the first map: drawing the icon's sizes is not on the way to the
    // first paint.
    QTimer::singleShot(0, this, [this] { setWindowIcon(Disegni::IconaProgramma()); });
}
