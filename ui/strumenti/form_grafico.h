// SPDX-License-Identifier: MIT
// FormGrafico: the picture of the system, its caption and legend.
#pragma once

#include "core/modulo.h"
#include "esatto/esatto.h"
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
    // mostrato and certificato are what Calcolo showed and what Verifica
    // found of it: the caption says when the picture's answer is another.
    // Works the picture out once and shows the window.
    void Mostra(const std::vector<std::vector<std::string>>& celle, const Modulo::Esito& mostrato,
                const Esatto::Certificato& certificato);
    // The picture alone, with nothing to compare it with.
    void Mostra(const std::vector<std::vector<std::string>>& celle);

    void Indietro_Click();
    void VistaIniziale_Click();

    DisegnoGrafico* const Disegno;
    DisegnoSpazio* const Spaziale; // in place of Disegno with three unknowns
    QPlainTextEdit* const Didascalia;
    QPushButton* const VistaIniziale;
    QPushButton* const Indietro;

  private:
    // In the plane (or on the line) and in space; the caption's endings only
    // when what Calcolo showed is given.
    void MostraPiano(const std::vector<std::vector<std::string>>& celle,
                     const Modulo::Esito* mostrato, const Esatto::Certificato* certificato);
    void MostraSpazio(const std::vector<std::vector<std::string>>& celle,
                      const Modulo::Esito* mostrato, const Esatto::Certificato* certificato);
    template <typename Righe> void MostraDidascalia(const std::string& frase, const Righe& righe);
    QStackedWidget* const pagine_;
};
