// SPDX-License-Identifier: MIT
// FormVerifica: the last solve set beside exact arithmetic.
#pragma once

#include "core/modulo.h"
#include "esatto/esatto.h"

#include "ui/strumenti/finestra_aggiunta.h"

#include <string>
#include <vector>

class QPushButton;
class QTextBrowser;

// The last solve set beside exact arithmetic: the system as read, its exact
// ranks, solution and determinant, and why the shown answer differs, if it does.
class FormVerifica : public FinestraAggiunta {
    Q_OBJECT
  public:
    explicit FormVerifica(QWidget* parent = nullptr);

    // Fills the window and shows it. celle[i-1][j-1] is equation i, column j
    // (N + 1 is b), as the solve read them.
    void Mostra(const std::vector<std::vector<std::string>>& celle, const Modulo::Esito& mostrato,
                const Esatto::Certificato& certificato);

    QTextBrowser* const Testo;
    QPushButton* const Indietro;
};
