// SPDX-License-Identifier: MIT
// FormCalc's choice of the notation its explaining windows write in.
#include "ui/form_calc.h"
#include "ui/programma.h"
#include "ui/scelta_notazione.h"
#include "ui/strumenti/avviso_verifica.h"
#include "ui/strumenti/form_discussione.h"
#include "ui/strumenti/form_grafico.h"
#include "ui/strumenti/form_passaggi.h"
#include "ui/strumenti/form_verifica.h"

#include <QAction>
#include <QPushButton>

void FormCalc::PreparaNotazione() {
    // A run that keeps its state takes up the last choice; one that keeps
    // nothing (a test's) leaves the notation as it finds it.
    if (const QString cartella = programma_.CartellaStato(); !cartella.isEmpty())
        Notazione::Imposta(SceltaNotazione::Leggi(cartella));
    NotazioneCalcolo->setObjectName(QStringLiteral("NotazioneCalcolo"));
    NotazioneCalcolo->setCheckable(true);
    NotazioneCalcolo->setChecked(Notazione::InUso() == Notazione::Stile::Calcolo);
    connect(NotazioneCalcolo, &QAction::toggled, this, &FormCalc::CambiaNotazione);
}

void FormCalc::CambiaNotazione(bool calcolo) {
    const Notazione::Stile stile = calcolo ? Notazione::Stile::Calcolo : Notazione::Stile::Classe;
    if (stile == Notazione::InUso()) return;
    Notazione::Imposta(stile);
    SceltaNotazione::Scrivi(programma_.CartellaStato(), stile);
    RinnovaSpiegazioni();
}

// What is in view is written again in the new notation; what is hidden is
// written so when it next opens.
void FormCalc::RinnovaSpiegazioni() {
    // The marks on the cells read in part stay those of the shown results.
    if (Verifica->isVisible()) SegnaParziali(*Matrice, registro_.Certificato.Parziali);
    graficoPronto_ = false;
    if (verifica_ && verifica_->isVisible()) verifica_->Mostra(registro_);
    if (passaggi_ && passaggi_->isVisible()) passaggi_->Mostra(registro_);
    if (grafico_ && grafico_->isVisible()) grafico_->Mostra(registro_);
    if (discussione_ && discussione_->isVisible()) discussione_->Rinnova();
}
