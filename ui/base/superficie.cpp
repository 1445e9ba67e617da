// SPDX-License-Identifier: MIT
// A window's background that keeps the lines printed on it.
#include "ui/base/superficie.h"

#include <QTextCursor>

Superficie::Superficie(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Not in the window's keyboard order; a click still allows keyboard selection.
    setFocusPolicy(Qt::ClickFocus);
}

void Superficie::Pulisci() {
    clear();
    moveCursor(QTextCursor::Start);
}

void Superficie::Stampa(const QString& pezzo) {
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    c.insertText(pezzo);
}

void Superficie::FineRiga() {
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    c.insertBlock();
}
