// SPDX-License-Identifier: MIT
// A text box that tells of a click into it.
#pragma once

#include <QLineEdit>

// A text box that tells when the user clicks into it: the left button pressed
// and released inside, as a click is everywhere on the desktop. Reaching it
// with the keyboard is no click, and neither is the right button (its menu
// pastes a size) or the middle one (which pastes the selection).
class Casella : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;

  signals:
    void Click();

  protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

  private:
    bool premuta_ = false; // the left button went down inside
};
