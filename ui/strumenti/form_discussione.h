// SPDX-License-Identifier: MIT
// FormDiscussione: a system with a parameter discussed for every value of it.
#pragma once

#include "parametro/discussione.h"
#include "spiega/testo_passaggi.h"

#include "core/celle.h"
#include "ui/strumenti/finestra_aggiunta.h"

#include <QList>
#include <QStringList>

#include <optional>

class FormGrafico;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

// "Discuti il sistema al variare di k": the system as written, det(A) or the
// minors, the cases; and the system at one value of k, solved exactly, which
// can go into Calcolo's table or be drawn.
class FormDiscussione : public FinestraAggiunta {
    Q_OBJECT
  public:
    explicit FormDiscussione(QWidget* parent = nullptr);

    // Tells the discussion of the cells' system and shows the window.
    void Mostra(const Parametro::Discussione& discussione, const Modulo::Celle& celle);
    // Tells the same discussion again, and its picture if in view: the
    // notation has changed.
    void Rinnova();

    QString TestoSemplice() const;
    QString TestoLatex() const;
    // The value typed in "k =", when it is a number.
    std::optional<mpq_class> ValoreScelto() const;

    QTextBrowser* const Testo;
    QLineEdit* const ValoreK;
    QLabel* const EtichettaK;
    QPushButton* const Usa;
    QTextBrowser* const Esito;
    QPushButton* const Grafico;
    QPushButton* const CopiaTesto;
    QPushButton* const CopiaLatex;
    QPushButton* const Indietro;

  signals:
    // The system at the chosen value, as the cells' texts (M rows of N + 1).
    void UsaInCalcolo(const QList<QStringList>& righe);

  private:
    void Racconta();
    void Calcola();
    void Usa_Click();
    void Grafico_Click();

    Parametro::Discussione discussione_;
    Passaggi::Racconto racconto_;
    QList<QStringList> righeInCella_; // the system at the value, when the cells can hold it
    FormGrafico* grafico_ = nullptr;
};
