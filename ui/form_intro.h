// SPDX-License-Identifier: MIT
// FormIntro: the opening window, with AVANTI and FINE.
#pragma once

#include "ui/base/finestra.h"

class Programma;
class QLabel;
class QToolButton;

// The opening window: go on to the work, or end the run.
class FormIntro : public Finestra {
    Q_OBJECT
  public:
    explicit FormIntro(Programma& programma);

    void Avanti_Click();
    void Fine_Click();

    QLabel* const Autore;
    QLabel* const Titolo;
    QLabel* const SottoTitolo;
    QToolButton* const Fine;
    QToolButton* const Avanti;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

  private:
    Programma& programma_;
};
