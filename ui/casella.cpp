#include "ui/casella.h"

void Casella::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    emit Click();
}
