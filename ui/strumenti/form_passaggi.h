// SPDX-License-Identifier: MIT
// FormPassaggi: the steps of the last solve, in decimals or fractions.
#pragma once

#include "core/modulo.h"
#include "esatto/esatto.h"
#include "spiega/testo_passaggi.h"

#include "ui/strumenti/finestra_aggiunta.h"
#include <QString>

#include <string>
#include <vector>

class QPushButton;
class QTextBrowser;

// The elimination of the last solve, step by step, as a student follows it:
// in decimals as the program computed them, or in exact fractions.
class FormPassaggi : public FinestraAggiunta {
    Q_OBJECT
  public:
    explicit FormPassaggi(QWidget* parent = nullptr);

    // celle[i-1][j-1]: equation i, column j (N + 1 is b), as the solve read
    // them; passi its record; risolto the state it left; mostrato what it
    // returned; certificato the exact check of it. Fills the window and shows it.
    void Mostra(const std::vector<std::vector<std::string>>& celle,
                const std::vector<Modulo::Passo>& passi, const Modulo::Stato& risolto,
                const Modulo::Esito& mostrato, const Esatto::Certificato& certificato);

    // What is in view, as the copy buttons give it.
    QString TestoSemplice() const;
    QString TestoLatex() const;

    QTextBrowser* const Testo;
    QPushButton* const Frazioni;
    QPushButton* const CopiaTesto;
    QPushButton* const CopiaLatex;
    QPushButton* const Indietro;

  private:
    const Passaggi::Racconto& InVista() const;
    void Aggiorna();
    void MenuTesto(const QPoint& punto);

    // Both stories are told at once; each is written out when asked for.
    Passaggi::Racconto decimali_, frazioni_;
};
