// SPDX-License-Identifier: MIT
// FormPassaggi: the steps of the last solve, in decimals or fractions, or a
// method a class is taught worked out on the same system.
#pragma once

#include "esatto/registro.h"
#include "spiega/metodi/metodi.h"
#include "spiega/testo_passaggi.h"

#include "ui/strumenti/finestra_aggiunta.h"
#include <QString>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTextBrowser;

// The elimination of the last solve, step by step, as a student follows it:
// in decimals as the program computed them, or in exact fractions; or the
// method the student was asked to use (Cramer, Riduzione, ...), exactly.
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
    QLabel* const EtichettaMetodo;
    QComboBox* const Metodo; // only the methods that apply to the system in view
    QPushButton* const Frazioni;
    QPushButton* const CopiaTesto;
    QPushButton* const CopiaLatex;
    QPushButton* const Indietro;

  private:
    const Passaggi::Racconto& InVista() const;
    Metodi::Metodo MetodoInVista() const;
    void OffriMetodi();
    void Scegli();
    void Aggiorna();
    void MenuTesto(const QPoint& punto);

    // Each story is told the first time it is asked for, in view or copied:
    // most looks want only the decimals, and the fractions cost twice as much.
    std::optional<Esatto::Registro> registro_;
    mutable std::optional<Passaggi::Racconto> decimali_, frazioni_;
    mutable std::array<std::optional<Passaggi::Racconto>, 5> metodi_; // by Metodi::Metodo
    // The student's last choice, kept for the next systems even while one
    // of them is too large for it.
    Metodi::Metodo scelto_ = Metodi::Metodo::DelProgramma;
};
