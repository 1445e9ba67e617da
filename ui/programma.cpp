// SPDX-License-Identifier: MIT
#include "ui/programma.h"

#include "ui/base/toolkit.h"
#include "ui/form_calc.h"
#include "ui/form_intro.h"
#include "ui/form_video.h"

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
