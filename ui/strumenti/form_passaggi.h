// SPDX-License-Identifier: MIT
// FormPassaggi: the steps of the last solve, in decimals or fractions, or a
// method a class is taught worked out on the same system.
#pragma once

#include "esatto/registro.h"
#include "spiega/metodi/metodi.h"
#include "spiega/notazione.h"
#include "spiega/testo_passaggi.h"

#include "ui/strumenti/finestra_aggiunta.h"
#include <QString>

#include <optional>
#include <vector>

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
    QComboBox* const Metodo; // every method; one that does not fit the system gives way
    QPushButton* const Frazioni;
    QPushButton* const CopiaTesto;
    QPushButton* const CopiaLatex;
    QPushButton* const Indietro;

  private:
    const Passaggi::Racconto& InVista() const;
    const Passaggi::Racconto& RaccontoDi(Metodi::Metodo m) const;
    bool Ripiega() const;
    Metodi::Metodo MetodoInVista() const;
    void Scegli();
    void Aggiorna();
    void MenuTesto(const QPoint& punto);

    // Each story is told the first time it is asked for, in view or copied:
    // most looks want only the decimals, and the fractions cost twice as much.
    std::optional<Esatto::Registro> registro_;
    Notazione::Stile notazione_ = Notazione::Stile::Classe; // of the stories held
    mutable std::optional<Passaggi::Racconto> decimali_, frazioni_;
    mutable std::vector<std::optional<Passaggi::Racconto>> metodi_; // by Metodi::Metodo
    mutable Passaggi::Racconto ripiego_; // a story opened by why the chosen method gave way
    // The student's last choice, kept for the next systems even while one
    // of them does not fit it.
    Metodi::Metodo scelto_ = Metodi::Metodo::DelProgramma;
};
