// SPDX-License-Identifier: MIT
#pragma once

#include "ui/finestra.h"

class Casella;
class Griglia;
class Programma;
class QLabel;
class QPushButton;
class QToolButton;

// The working window: the size of the system, its augmented matrix, the solve
// and its results.
class FormCalc : public Finestra {
    Q_OBJECT
  public:
    explicit FormCalc(Programma& programma);

    void Dati_Click();
    void matrice_keypress(char16_t& KeyAscii);
    void TxtM_Click();
    void TxtN_click();
    void Risolvi_Click();
    void Avanti_Click();
    void Indietro_Click();

    QLabel* const Label1;
    Casella* const TxtM;
    QLabel* const Label2;
    Casella* const TxtN;
    Casella* const TxtMsg;
    Casella* const TxtRango;
    Casella* const TxtDet;
    QPushButton* const Dati;
    QPushButton* const Risolvi;
    QPushButton* const Avanti;
    Griglia* const Matrice;
    Griglia* const Soluz;
    QToolButton* const Indietro;

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    void Segnala(const QString& messaggio);

    Programma& programma_;
};
