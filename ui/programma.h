// SPDX-License-Identifier: MIT
// The program: one run, its three designed windows and the problem state they
// share. ui/ holds the program itself (Programma, FormIntro, FormCalc,
// FormVideo and the entry) with what Calcolo adds by keys and menus (undo,
// the last system kept, files); it builds on every layer below it.
#pragma once

#include "core/modulo.h"

#include <QString>
#include <QStringList>

#include <memory>

class FormIntro;
class FormCalc;
class FormVideo;

// FormIntro exists from the start; the others come on first use and then stay.
class Programma {
  public:
    explicit Programma(Modulo::Stato& stato = Modulo::Problema());
    ~Programma();
    Programma(const Programma&) = delete;
    Programma& operator=(const Programma&) = delete;

    Modulo::Stato& Problema() { return stato_; }

    FormIntro& Intro() { return *intro_; }
    FormCalc& Calc();
    FormVideo& Video();
    bool CalcCreata() const { return calc_ != nullptr; }
    bool VideoCreata() const { return video_ != nullptr; }

    // Show brings a window (created if need be) to the front; hide keeps it as it is.
    void Avvia();
    // The program's own start: the last system kept in the user's state
    // folder, and a file named on the command line opened on Calcolo.
    void AvviaDalComando(const QStringList& argomenti);
    // Where Calcolo keeps its last system; empty (the default) keeps nothing.
    void ConservaIn(const QString& cartella) { cartellaStato_ = cartella; }
    const QString& CartellaStato() const { return cartellaStato_; }
    void MostraIntro();
    void MostraCalc();
    void MostraVideo();
    void NascondiCalc();
    void NascondiVideo();

    void FineEsecuzione();
    // After a window was closed by its frame: the run must keep a window in view.
    void FinestraChiusa();

  private:
    Modulo::Stato& stato_;
    QString cartellaStato_;
    std::unique_ptr<FormIntro> intro_;
    std::unique_ptr<FormCalc> calc_;
    std::unique_ptr<FormVideo> video_;
};
