// SPDX-License-Identifier: MIT
// A window's background that keeps the lines printed on it.
#pragma once

#include <QPlainTextEdit>

// A window's background to print lines on. It keeps what was printed,
// scrolls when the text outgrows it, and can be read, selected and copied.
class Superficie : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit Superficie(QWidget* parent);

    // Erases everything; printing starts again at the top-left corner.
    void Pulisci();
    // Prints a piece at the end of the current line.
    void Stampa(const QString& pezzo);
    // Further printing starts on the next line.
    void FineRiga();
};
