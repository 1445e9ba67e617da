#pragma once

#include <QLineEdit>

// A text box that tells when the user clicks into it; reaching it with the
// keyboard is no click.
class Casella : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;

  signals:
    void Click();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};
