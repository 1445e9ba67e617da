// SPDX-License-Identifier: MIT
// FormVideo: the window that prints the general solution.
#include "ui/form_video.h"

#include "core/modulo.h"
#include "spiega/didascalia.h"
#include "ui/base/appunti.h"
#include "ui/base/aspetto.h"
#include "ui/base/controlli.h"
#include "ui/base/superficie.h"
#include "ui/base/toolkit.h"
#include "ui/form_calc.h"
#include "ui/programma.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

using namespace Aspetto;
using namespace Toolkit;

namespace {

// The surface spans the window's width as read at this moment, from the top down to the height of
// the button row. Later resizes do not change it here.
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

// The free space right of Visualizza, in the warning colours of Calcolo's
// message box; hidden while there is nothing to say.
QLabel* NuovoAvviso(QWidget& finestra) {
    // The label sits on the same row as the buttons. Word wrap lets a long warning use both lines
    // of its height. It starts hidden, and only Visualizza_Click fills it and shows it.
    QLabel* l = Controlli::Etichetta(finestra, {.nome = "AvvisoVerifica",
                                                .posto = Rettangolo(5400, 4800, 2040, 495),
                                                .font = SansSerif(8.25),
                                                .testo = Arancio,
                                                .sfondo = GialloChiaro,
                                                .allineamento = Qt::AlignLeft | Qt::AlignVCenter});
    l->setWordWrap(true);
    l->setIndent(3);
    l->hide();
    return l;
}

} // namespace

// The form keeps a reference to the Programma, which it uses later to reach the problem and the
// calculation window, so the Programma must outlive it.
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
      AvvisoVerifica(NuovoAvviso(*this)), programma_(programma) {
    setObjectName(QStringLiteral("FormVideo"));
    setWindowTitle(QStringLiteral("Soluzione generale"));
    setFont(SansSerif(9.75, true));

    // Tab goes from Indietro to Visualizza, and the keyboard starts on Indietro.
    setTabOrder(Indietro, Visualizza);
    Indietro->setFocus();

    connect(Visualizza, &QPushButton::clicked, this, &FormVideo::Visualizza_Click);
    connect(Indietro, &QPushButton::clicked, this, &FormVideo::Indietro_Click);
    Appunti::MenuSuperficie(*Testo);
}

// The surface is cleared, then every line of the solution is printed piece by piece and closed
// with FineRiga. A line of three pieces makes three Stampa calls and one FineRiga. The warning
// comes from the certificate kept in the calculation window's register. An empty warning hides the
// label, so it shows only when there is something to say.
void FormVideo::Visualizza_Click() {
    Testo->Pulisci();
    for (const auto& linea : Modulo::LineeSoluzione(programma_.Problema())) {
        for (const auto& pezzo : linea)
            Testo->Stampa(QString::fromStdString(pezzo));
        Testo->FineRiga();
    }
    const QString avviso = QString::fromStdString(
        Didascalia::AvvisoGenerale(programma_.Calc().Registro().Certificato));
    AvvisoVerifica->setText(avviso);
    AvvisoVerifica->setAccessibleName(avviso);
    AvvisoVerifica->setVisible(!avviso.isEmpty());
}

// The calculation window comes back with its Avanti button hidden.
void FormVideo::Indietro_Click() {
    programma_.MostraCalc();
    programma_.Calc().Avanti->hide();
}

// Closing by the frame only hides the window; what it printed stays.
void FormVideo::closeEvent(QCloseEvent* evento) {
    // The close is ignored. The Programma hides this window and is told a window was closed, and
    // the printed solution stays on the surface.
    evento->ignore();
    programma_.NascondiVideo();
    programma_.FinestraChiusa();
}
