// SPDX-License-Identifier: MIT
#pragma once

#include "core/modulo.h"
#include "esatto/esatto.h"
#include "ui/base/finestra.h"

#include <string>
#include <vector>

class Casella;
class FormGrafico;
class FormPassaggi;
class FormVerifica;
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
    void Verifica_Click();
    void Passaggi_Click();
    void Grafico_Click();

    // The buttons beside the results come and go with them.
    void NascondiStrumenti();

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
    QPushButton* const Verifica;
    QPushButton* const Passaggi;
    QPushButton* const Grafico;

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    void Segnala(const QString& messaggio);

    void MostraStrumenti();
    // The windows that explain a solve close when a new one starts or the
    // table is set up anew.
    void NascondiSpiegazioni();

    Programma& programma_;

    // What the last solve read, did and showed, kept for the windows that
    // explain it: later rounding of the shared state by the general solution
    // must not change their story.
    std::vector<std::vector<std::string>> celle_;
    std::vector<Modulo::Passo> passi_;
    Modulo::Stato risolto_;
    Modulo::Esito esito_;
    Esatto::Certificato certificato_;

    FormVerifica* verifica_ = nullptr;
    FormPassaggi* passaggi_ = nullptr;
    FormGrafico* grafico_ = nullptr;
};
