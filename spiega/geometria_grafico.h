// SPDX-License-Identifier: MIT
// The picture of a system in one or two unknowns, worked out in exact rationals.
#pragma once

#include "spiega/didascalia.h"
#include "spiega/inquadratura.h"

#include "esatto/esatto.h"
#include "esatto/sistema_esatto.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <vector>

// What the picture of a system in one or two unknowns shows, worked out once
// in exact rationals from the cells' texts: which rows are lines (or points on
// the number line), where they meet, the sentence that says it, and the view
// that first frames it. Only the drawing turns these into doubles.
namespace Grafico {

// A point of the plane (Y = 0 on the number line).
struct Punto {
    double X = 0;
    double Y = 0;
};

// The part of the plane in view: its centre, and half the extent of the
// window's shorter side in the units of the axes (one scale for both axes).
struct Vista {
    double CentroX = 0;
    double CentroY = 0;
    double Semiampiezza = Inquadratura::SemiampiezzaVuota;
};

// One equation a1·x + a2·y = b (a·x = b with one unknown).
enum class Genere { Retta, OgniPunto, NessunPunto };
struct Riga {
    int Numero = 0; // 1-based row of the table
    Genere Tipo = Genere::Retta;
    std::string Legenda; // "riga 1: 2·x - 3·y = 5" ("2·X(1) - 3·X(2)" in Calcolo's style)
    // Where to draw it: a point of the line and its unit direction (with one
    // unknown, the point itself); the point lies on the exact solution when
    // the line passes through it, so every line through it meets the mark.
    Punto Ancora;
    Punto Direzione;
    int Livello = 0; // with one unknown: earlier rows at the same point
};

// Where two lines cross: rows Prima and Seconda (1-based) meet at Posizione,
// which Testo gives rounded as the program rounds ("x = 1, y = 2"), as
// Coordinata writes it.
struct Incrocio {
    Punto Posizione;
    int Prima = 0;
    int Seconda = 0;
    std::string Testo;
};

struct Analisi {
    int N = 2;
    std::vector<Riga> Righe;
    Esatto::Tipo Esito = Esatto::Tipo::Unica;
    std::optional<Punto> Soluzione; // the exact unique solution
    std::string TestoSoluzione;     // "x = 1, y ≈ 0,3333", as Coordinata writes it
    std::optional<int> Comune;      // index in Righe of the common line, when infinite
    std::vector<Incrocio> Incroci;  // pairwise meeting points of the lines
    std::string Frase;              // the picture in one sentence
    Didascalia::Conclusione Esatta; // what the picture concludes, to set beside Calcolo
    Vista Iniziale;
};

// A system in 1 or 2 unknowns as a solve read it: exact values, and the
// doubles the solve computed with, which the legend writes.
Analisi Analizza(const Esatto::SistemaEsatto& letto);
// The same system known as rows of rationals (A|b, b last), such as one with
// a parameter at a value: the picture is that of these exact numbers.
Analisi Analizza(const std::vector<std::vector<mpq_class>>& righe);

// Pixels per unit, and the way between the plane and a widget's pixels
// (y grows upwards on the plane, downwards on the screen).
double Scala(const Vista& v, double larghezza, double altezza);
Punto InPixel(const Vista& v, double larghezza, double altezza, Punto p);
Punto InPiano(const Vista& v, double larghezza, double altezza, Punto pixel);

// A round step for the ticks (1, 2 or 5 times a power of ten) at least
// minimo units wide.
double PassoTacche(double minimo);

// The number as the program writes it, without the blank of the sign, in
// the style in use: "2", "-0,5", "1,000001" ("-.5", "1.000001" in Calcolo's).
std::string Numero(double x);

// The exact value rounded to four decimals as the program rounds it, then
// written as Numero writes it.
std::string NumeroArrotondato(const mpq_class& x);

// Unknown k of n and its value as NumeroArrotondato writes it: "x = 2",
// "y = -0,5"; "x ≈ 0,3333" in the class's style when the rounding changed
// the value, "X(1) = .3333" always in Calcolo's.
std::string Coordinata(int k, int n, const mpq_class& x);

// One term of a legend's equation: the coefficient as read, and whether it
// is exactly 0.
struct Termine {
    double Valore = 0;
    bool Nullo = false;
};

// "riga 1: 2·x - 3·y = 5": the signs become operators (the ASCII minus the
// caption's numbers and the windows' cells use), terms whose coefficient is
// exactly 0 are left out, "0" when none is left; a row with no unknown ends
// ", ogni punto" or ", nessun punto". In the class's style a coefficient 1
// is not written ("x - y = 1"); in Calcolo's, "1·X(1) - 1·X(2) = 1". Lines
// in the plane and planes in space are written alike.
std::string RigaLegenda(int numero, const std::vector<Termine>& termini, double b, Genere tipo);

} // namespace Grafico
