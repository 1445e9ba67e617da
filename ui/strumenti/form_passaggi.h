// SPDX-License-Identifier: MIT
// FormPassaggi: the steps of the last solve, in decimals or fractions.
#pragma once

#include "esatto/registro.h"
#include "spiega/testo_passaggi.h"

#include "ui/strumenti/finestra_aggiunta.h"
#include <QString>

#include <optional>

class QPushButton;
class QTextBrowser;

// The elimination of the last solve, step by step, as a student follows it:
// in decimals as the program computed them, or in exact fractions.
class FormPassaggi : public FinestraAggiunta {
    Q_OBJECT
  public:
    explicit FormPassaggi(QWidget* parent = nullptr);

    // Tells the steps of one solve and shows the window.
    void Mostra(const Esatto::Registro& registro);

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

    // Each story is told the first time it is asked for, in view or copied:
    // most looks want only the decimals, and the fractions cost twice as much.
    std::optional<Esatto::Registro> registro_;
    mutable std::optional<Passaggi::Racconto> decimali_, frazioni_;
};
