// SPDX-License-Identifier: MIT
// One run of the program: its three windows and the problem state they share.
#include "ui/programma.h"

#include "ui/base/toolkit.h"
#include "ui/form_calc.h"
#include "ui/form_intro.h"
#include "ui/form_video.h"

#include <QStandardPaths>

Programma::Programma(Modulo::Stato& stato)
    : stato_(stato), intro_(std::make_unique<FormIntro>(*this)) {}

Programma::~Programma() = default;

FormCalc& Programma::Calc() {
    if (!calc_) calc_ = std::make_unique<FormCalc>(*this);
    return *calc_;
}

FormVideo& Programma::Video() {
    if (!video_) video_ = std::make_unique<FormVideo>(*this);
    return *video_;
}

void Programma::Avvia() {
    MostraIntro();
}
void Programma::AvviaDalComando(const QStringList& argomenti) {
    // Qt 6.4 has no state location; the application's data folder is the
    // closest (~/.local/share/sistemi-lineari on Linux).
    ConservaIn(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    Avvia();
    if (argomenti.size() < 2) return;
    // As AVANTI does, then the system opens (or its message shows) on Calcolo.
    intro_->Avanti_Click();
    Calc().ApriFile(argomenti.at(1));
}

void Programma::MostraIntro() {
    Toolkit::Mostra(*intro_);
}
void Programma::MostraCalc() {
    Toolkit::Mostra(Calc());
}
void Programma::MostraVideo() {
    Toolkit::Mostra(Video());
}

void Programma::NascondiCalc() {
    if (calc_) Toolkit::Nascondi(*calc_);
}

void Programma::NascondiVideo() {
    if (video_) Toolkit::Nascondi(*video_);
}

void Programma::FineEsecuzione() {
    Toolkit::FineEsecuzione();
}

void Programma::FinestraChiusa() {
    const bool qualcuna =
        intro_->isVisible() || (calc_ && calc_->isVisible()) || (video_ && video_->isVisible());
    if (!qualcuna) MostraIntro();
}
