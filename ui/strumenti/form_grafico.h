// SPDX-License-Identifier: MIT
#pragma once

#include "core/modulo.h"
#include "esatto/esatto.h"
#include "ui/strumenti/finestra_aggiunta.h"

#include <string>
#include <vector>

class DisegnoGrafico;
class QPlainTextEdit;
class QPushButton;

// A system in one or two unknowns as a picture: lines that meet, run
// parallel or lie on one another, or points on the number line.
class FormGrafico : public FinestraAggiunta {
    Q_OBJECT
  public:
    explicit FormGrafico(QWidget* parent = nullptr);

    // celle[i-1][j-1]: equation i, column j, b last; 1 or 2 unknowns.
    // mostrato and certificato are what Calcolo showed and what Verifica
    // found of it: the caption says when the picture's answer is another.
    // Works the picture out once and shows the window.
    void Mostra(const std::vector<std::vector<std::string>>& celle, const Modulo::Esito& mostrato,
                const Esatto::Certificato& certificato);

    void Indietro_Click();
    void VistaIniziale_Click();

    DisegnoGrafico* const Disegno;
    QPlainTextEdit* const Didascalia;
    QPushButton* const VistaIniziale;
    QPushButton* const Indietro;
};
