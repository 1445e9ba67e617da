// SPDX-License-Identifier: MIT
// A text box that tells of a click into it.
#include "ui/base/casella.h"

#include <QMouseEvent>

void Casella::mousePressEvent(QMouseEvent* evento) {
    QLineEdit::mousePressEvent(evento);
    premuta_ = evento->button() == Qt::LeftButton;
}

void Casella::mouseReleaseEvent(QMouseEvent* evento) {
    QLineEdit::mouseReleaseEvent(evento);
    const bool clic = premuta_ && evento->button() == Qt::LeftButton &&
                      rect().contains(evento->position().toPoint());
    if (evento->button() == Qt::LeftButton) premuta_ = false;
    if (clic) emit Click();
}
