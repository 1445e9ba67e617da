// SPDX-License-Identifier: MIT
// FormGrafico: the picture of the system, its caption and legend.
#pragma once

#include "core/modulo.h"
#include "esatto/esatto.h"
#include "esatto/sistema_esatto.h"
#include "parametro/discussione.h"
#include "ui/strumenti/finestra_aggiunta.h"

#include <optional>

#include <string>
#include <vector>

class CursoreParametro;
class DisegnoGrafico;
class QLabel;
class DisegnoSpazio;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
namespace Esatto {
struct Registro;
}
namespace Modulo {
class Celle;
}

// A system as a picture: lines that meet, run parallel or lie on one
// another, points on the number line, or planes in space.
class FormGrafico : public FinestraAggiunta {
    Q_OBJECT
  public:
    explicit FormGrafico(QWidget* parent = nullptr);

    // The cells of one solve, in 1, 2 or 3 unknowns: the caption says when the
    // picture's answer is not what Calcolo showed or what Verifica found of it.
    // Works the picture out once and shows the window.
    void Mostra(const Esatto::Registro& registro);
    // The picture alone, with nothing to compare it with.
    void Mostra(const Esatto::SistemaEsatto& letto);
    // What Mostra does but showing, done ahead while the window is hidden,
    // with its layout and the first frame of a picture in space: MostraPronto
    // then shows it as Mostra would have, at a fraction of the cost.
    void Prepara(const Esatto::Registro& registro);
    void MostraPronto();

    // A system with a parameter at the value k, exactly, with a slider for k
    // on which the special values are marked (only from Discussione).
    void MostraParametro(const Parametro::Discussione& discussione, const mpq_class& k);

    void Indietro_Click();
    void VistaIniziale_Click();

    DisegnoGrafico* const Disegno;
    DisegnoSpazio* const Spaziale; // in place of Disegno with three unknowns
    QPlainTextEdit* const Didascalia;
    QPushButton* const VistaIniziale;
    QPushButton* const Indietro;
    QLabel* const EtichettaK;         // "k = 1/3", beside the slider
    CursoreParametro* const CursoreK; // hidden but for a system with a parameter

  private:
    void MostraAlValore();
    // Everything Mostra shows, set on the hidden window.
    void Componi(const Esatto::SistemaEsatto& letto, const Esatto::Registro* registro);
    // In the plane (or on the line) and in space; the caption's endings only
    // when a solve is given.
    void ComponiPiano(const Esatto::SistemaEsatto& letto, const Esatto::Registro* registro);
    void ComponiSpazio(const Esatto::SistemaEsatto& letto, const Esatto::Registro* registro);
    // n: the system's unknowns, which the caption names.
    template <typename Righe>
    void MostraDidascalia(int n, const std::string& frase, const Righe& righe);
    QStackedWidget* const pagine_;
    QWidget* const rigaK_;
    std::optional<Parametro::Discussione> discussione_;
};
