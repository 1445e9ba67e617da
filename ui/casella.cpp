// SPDX-License-Identifier: MIT
#include "ui/casella.h"

#include <QMouseEvent>

void Casella::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    premuta_ = event->button() == Qt::LeftButton;
}

void Casella::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // A click needs a left press and a left release inside the box; dragging out before the
    // release cancels it.
    const bool click = premuta_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared on the release, so a later release without a fresh press is no click.
    if (event->button() == Qt::LeftButton) premuta_ = false;
    if (click) emit Click();
}
