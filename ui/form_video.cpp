// SPDX-License-Identifier: MIT
// FormVideo: the window that prints the general solution.
#include "ui/form_video.h"

#include "core/modulo.h"
#include "ui/base/appunti.h"
#include "ui/base/aspetto.h"
#include "ui/base/controlli.h"
#include "ui/base/superficie.h"
#include "ui/base/toolkit.h"
#include "ui/form_calc.h"
#include "ui/programma.h"

#include <QCloseEvent>
#include <QPushButton>

using namespace Aspetto;
using namespace Toolkit;

namespace {

Superficie* NuovaSuperficie(QWidget& finestra) {
    auto* s = new Superficie(&finestra);
    s->setObjectName(QStringLiteral("Testo"));
    s->setAccessibleName(QStringLiteral("Soluzione generale"));
    // The client area above the two buttons.
    s->setGeometry(0, 0, finestra.width(), Twips(4800));
    s->setFont(SansSerif(9.75, true));
    Colori(*s, CianoChiaro, BluScuro);
    return s;
}

} // namespace

FormVideo::FormVideo(Programma& programma)
    : Finestra(BluScuro, 7515, 5445), Testo(NuovaSuperficie(*this)),
      Indietro(Controlli::Pulsante(*this, {.nome = "Indietro",
                                           .scritta = QStringLiteral("Indietro"),
                                           .posto = Rettangolo(240, 4800, 1335, 495),
                                           .font = SansSerif(12, true),
                                           .faccia = Rosso})),
      Visualizza(Controlli::Pulsante(*this, {.nome = "Visualizza",
                                             .scritta = QStringLiteral("Visualizza Soluzioni:"),
                                             .posto = Rettangolo(2160, 4800, 3135, 495),
                                             .font = SansSerif(12, true),
                                             .faccia = Ciano})),
      programma_(programma) {
    setObjectName(QStringLiteral("FormVideo"));
    setWindowTitle(QStringLiteral("Soluzione generale"));
    setFont(SansSerif(9.75, true));

    setTabOrder(Indietro, Visualizza);
    Indietro->setFocus();

    connect(Visualizza, &QPushButton::clicked, this, &FormVideo::Visualizza_Click);
    connect(Indietro, &QPushButton::clicked, this, &FormVideo::Indietro_Click);
    Appunti::MenuSuperficie(*Testo);
}

void FormVideo::Visualizza_Click() {
    Testo->Pulisci();
    for (const auto& linea : Modulo::LineeSoluzione(programma_.Problema())) {
        for (const auto& pezzo : linea)
            Testo->Stampa(QString::fromStdString(pezzo));
        Testo->FineRiga();
    }
}

void FormVideo::Indietro_Click() {
    programma_.MostraCalc();
    programma_.Calc().Avanti->hide();
}

// Closing by the frame only hides the window; what it printed stays.
void FormVideo::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    programma_.NascondiVideo();
    programma_.FinestraChiusa();
}
