// SPDX-License-Identifier: MIT
// FormIntro: the opening window, with AVANTI and FINE.
#include "ui/form_intro.h"

#include "ui/base/aspetto.h"
#include "ui/base/casella.h"
#include "ui/base/controlli.h"
#include "ui/base/disegni.h"
#include "ui/base/toolkit.h"
#include "ui/form_calc.h"
#include "ui/programma.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

using namespace Aspetto;
using namespace Toolkit;

namespace {
constexpr auto centrato = Qt::AlignCenter;

// The fixed texts are ASCII, which the face always has: no search for fallbacks.
QFont Fisso(QFont f) {
    // The font is taken by value, so the caller's font is left unchanged and only the returned
    // copy loses font merging.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}
} // namespace

// Each label and button is a const pointer set once here. The designated initializers name only
// the fields each control needs. Every fixed text goes through Fisso. The form keeps a reference
// to the Programma, so the Programma must outlive it.
FormIntro::FormIntro(Programma& programma)
    : Finestra(BluScuro, 7710, 5070),
      Autore(Controlli::Etichetta(*this, {.nome = "Autore",
                                          .scritta = QStringLiteral("Gauss-Jordan"),
                                          .posto = Rettangolo(2400, 240, 3375, 495),
                                          .font = Fisso(SansSerif(18, true)),
                                          .testo = Rosso,
                                          .sfondo = BluScuro,
                                          .allineamento = centrato})),
      Titolo(Controlli::Etichetta(*this, {.nome = "Titolo",
                                          .scritta = QStringLiteral("Sistemi di equazioni lineari"),
                                          .posto = Rettangolo(1800, 840, 5055, 495),
                                          .font = Fisso(Serif(18, true)),
                                          .testo = VerdeChiaro,
                                          .sfondo = BluScuro,
                                          .allineamento = centrato})),
      SottoTitolo(Controlli::Etichetta(*this, {.nome = "SottoTitolo",
                                               .scritta = QStringLiteral("A x = b"),
                                               .posto = Rettangolo(3000, 1440, 2295, 615),
                                               .font = Fisso(Serif(26.25, true)),
                                               .testo = BluScuro,
                                               .sfondo = CianoChiaro,
                                               .allineamento = centrato})),
      Fine(Controlli::PulsanteFigura(*this, {.nome = "Fine",
                                             .scritta = QStringLiteral("FINE"),
                                             .posto = Rettangolo(480, 2520, 1695, 1095),
                                             .font = Fisso(SansSerif(13.5, true, true)),
                                             .faccia = RossoScuro,
                                             .figura = Disegni::FiguraFine(64),
                                             .latoFigura = 36})),
      Avanti(Controlli::PulsanteFigura(*this, {.nome = "Avanti",
                                               .scritta = QStringLiteral("AVANTI"),
                                               .posto = Rettangolo(4680, 2640, 1815, 975),
                                               .font = Fisso(SansSerif(13.5, true)),
                                               .faccia = RossoScuro,
                                               .figura = Disegni::FiguraAvanti(64),
                                               .latoFigura = 32})),
      programma_(programma) {
    setObjectName(QStringLiteral("FormIntro"));
    setWindowTitle(QStringLiteral("Sistemi di equazioni lineari"));

    // Tab moves from AVANTI to FINE, and the keyboard starts on AVANTI, so going on to the work is
    // the default action.
    setTabOrder(Avanti, Fine);
    Avanti->setFocus();

    connect(Avanti, &QToolButton::clicked, this, &FormIntro::Avanti_Click);
    connect(Fine, &QToolButton::clicked, this, &FormIntro::Fine_Click);
}

// The calculation window is shown first, and only then fetched, so the later calls reach that same
// window. Its message, rank and determinant fields and its tools are then hidden, so none of them
// is on screen when the window opens from here.
void FormIntro::Avanti_Click() {
    programma_.MostraCalc();
    FormCalc& calc = programma_.Calc();
    calc.TxtMsg->hide();
    calc.TxtRango->hide();
    calc.TxtDet->hide();
    calc.NascondiStrumenti();
}

// FINE hands the end of the run to the Programma. The form itself does not close or hide here.
void FormIntro::Fine_Click() {
    programma_.FineEsecuzione();
}

// The background is drawn over the whole client area. The labels and buttons are child widgets
// painted after their parent, so they stay on top of it.
void FormIntro::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Disegni::SfondoIntro(p, rect());
}

// Closing the opening window ends the run, as FINE does.
void FormIntro::closeEvent(QCloseEvent* evento) {
    // Unlike the other forms, which ignore the close and hide, this window accepts the close.
    evento->accept();
    programma_.FineEsecuzione();
}
