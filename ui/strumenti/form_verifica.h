// SPDX-License-Identifier: MIT
// FormVerifica: the last solve set beside exact arithmetic.
#pragma once

#include "esatto/registro.h"

#include "ui/strumenti/finestra_aggiunta.h"

class QPushButton;
class QTextBrowser;

// The last solve set beside exact arithmetic: the system as read, its exact
// ranks, solution and determinant, and why the shown answer differs, if it does.
class FormVerifica : public FinestraAggiunta {
    Q_OBJECT
  public:
    explicit FormVerifica(QWidget* parent = nullptr);

    // Sets one solve beside exact arithmetic and shows the window.
    void Mostra(const Esatto::Registro& registro);

    QTextBrowser* const Testo;
    QPushButton* const Indietro;
};
