// SPDX-License-Identifier: MIT
// The simulated user that the window tests share: clicks, keys, reading widgets.
#pragma once

#include "core/modulo.h"
#include "ui/programma.h"

#include <QString>
#include <QStringList>

#include <vector>

class FormCalc;
class FormVideo;
class Griglia;
class QWidget;

// A run of its own, with its own problem state: no test sees another's leftovers.
struct Esecuzione {
    Modulo::Stato stato;
    Programma programma{stato};
    Esecuzione() { programma.Avvia(); }
};

// The offscreen platform cannot raise windows, and says so at every show.
void TaciPiattaforma();

// What a user does.
void Clicca(QWidget* controllo);
void Digita(QWidget* controllo, const QString& testo);
// Selects what a text box holds and types over it.
void Sostituisci(QWidget* casella, const QString& testo);
void CliccaCella(Griglia& griglia, int riga, int colonna);
// Shift+Tab, or Tab: the focus moves by the window's keyboard order.
void Tab(bool indietro = false);

// AVANTI on the opening window.
FormCalc& ApriCalc(Esecuzione& e);
// A click into each size field, the size typed, then "Inserisci i dati  Ab".
void Dimensioni(FormCalc& calc, const QString& m, const QString& n);
// Clicks every data cell and types its text; each row holds N coefficients and b.
void Riempi(FormCalc& calc, const std::vector<QStringList>& righe);
// Size, table, Risolvi, then Avanti to the general solution (for an indeterminate system).
FormVideo& VersoSoluzione(Esecuzione& e, FormCalc& calc, const QString& m, const QString& n,
                          const std::vector<QStringList>& righe);

// What the widgets show.
QString Cella(const Griglia& griglia, int riga, int colonna);
QStringList Colonna(const Griglia& griglia, int colonna);
// Calcolo's table, a row's cells joined by "|" and rows by " / ": "1|0|4 / 0|1|1".
// From row and column prima on: 1 leaves the headers out, 0 shows them.
QString TestoTabella(const FormCalc& calc, int prima = 1);
QStringList Righe(const FormVideo& video);
QString Focus();
