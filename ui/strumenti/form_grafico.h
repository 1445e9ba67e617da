// SPDX-License-Identifier: MIT
#pragma once

#include "ui/strumenti/finestra_aggiunta.h"

#include <string>
#include <vector>

class DisegnoGrafico;
class DisegnoSpazio;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
namespace Esatto {
struct Certificato;
}
namespace Modulo {
struct Esito;
}

// A system as a picture: lines that meet, run parallel or lie on one
// another, points on the number line, or planes in space.
class FormGrafico : public FinestraAggiunta {
    Q_OBJECT
  public:
    explicit FormGrafico(QWidget* parent = nullptr);

    // celle[i-1][j-1]: equation i, column j, b last; 1, 2 or 3 unknowns.
    // Works the picture out once and shows the window.
    void Mostra(const std::vector<std::vector<std::string>>& celle);
    // The same, and the caption says where the answer Calcolo showed differs.
    void Mostra(const std::vector<std::vector<std::string>>& celle, const Modulo::Esito& esito,
                const Esatto::Certificato& certificato);

    void Indietro_Click();
    void VistaIniziale_Click();

    DisegnoGrafico* const Disegno;
    DisegnoSpazio* const Spaziale; // in place of Disegno with three unknowns
    QPlainTextEdit* const Didascalia;
    QPushButton* const VistaIniziale;
    QPushButton* const Indietro;

  private:
    // Three unknowns; the caption's endings when what Calcolo showed is given.
    void MostraSpazio(const std::vector<std::vector<std::string>>& celle,
                      const Modulo::Esito* mostrato, const Esatto::Certificato* certificato);
    QStackedWidget* const pagine_;
};
