// SPDX-License-Identifier: MIT
// FormVideo: the window that prints the general solution.
#pragma once

#include "ui/base/finestra.h"

class Programma;
class QLabel;
class QPushButton;
class Superficie;

// The general solution of an indeterminate system, printed line by line.
class FormVideo : public Finestra {
    Q_OBJECT
  public:
    explicit FormVideo(Programma& programma);

    void Visualizza_Click();
    void Indietro_Click();

    Superficie* const Testo;
    QPushButton* const Indietro;
    QPushButton* const Visualizza;
    // Right of the buttons: a line pointing to Verifica when the exact check
    // has something to say of the solution printed.
    QLabel* const AvvisoVerifica;

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    Programma& programma_;
};
