// SPDX-License-Identifier: MIT
// What the picture of a system in three unknowns shows: its planes, where they
// meet, the sentence that says it and the box that first frames it.
#pragma once

#include "spiega/didascalia.h"
#include "spiega/geometria_grafico.h"
#include "spiega/inquadratura.h"

#include "esatto/esatto.h"
#include "esatto/sistema_esatto.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// Worked out once in exact rationals from the cells' texts. Everything to be
// drawn is given in the box's own coordinates, where the box is the cube
// [-1, 1]³: far from the origin or at tiny scales the doubles then still
// hold the geometry, since the subtraction of the centre happened exactly.
namespace Spazio {

// X(1), X(2), X(3).
using Punto = std::array<double, 3>;

// The cube that is drawn: centre ± Semilato on each axis, one scale for all
// three, so the planes keep their true angles.
struct Scatola {
    Punto Centro{};
    double Semilato = Inquadratura::SemiampiezzaVuota;
};

// Where the picture is first seen from: turned about the vertical X(3) axis
// (Azimut, from X(1) towards X(2)) and tilted up (Elevazione), in degrees.
struct Vista {
    double Azimut = 35;
    double Elevazione = 25;
};

// One equation a1·x + a2·y + a3·z = b.
struct Piano {
    int Numero = 0;                                // 1-based row of the table
    Grafico::Genere Tipo = Grafico::Genere::Retta; // Retta: a plane to draw
    std::string Legenda;                           // "riga 1: 2·x - 3·y + z = 5"
    int Uguale = 0; // the earlier row of the same plane, 0 when drawn itself
    // In the box's coordinates: Normale·q = Termine, Normale of length 1.
    Punto Normale{};
    double Termine = 0;
};

// A line q = Passaggio + s·Direzione in the box's coordinates, Direzione of
// length 1; Passaggio is its point nearest the box's centre.
struct Retta {
    Punto Passaggio{};
    Punto Direzione{};
    int Riga1 = 0, Riga2 = 0; // the two planes it joins, as rows
};

struct Analisi {
    std::vector<Piano> Piani;
    Esatto::Tipo Esito = Esatto::Tipo::Unica;
    int RangoA = 0;                      // of the drawn rows (the rows that are planes)
    int RangoAb = 0;                     // the same with b
    std::optional<Punto> Soluzione;      // the exact unique solution, in the box
    std::optional<Punto> SoluzioneMondo; // the same in the unknowns' units
    std::string TestoSoluzione;          // "x = 1, y = 2, z = 3"
    std::optional<Retta> Comune;         // the line every plane holds
    std::vector<Retta> Rette;            // where two planes meet, the common line left out
    std::string Frase;                   // the picture in one sentence
    Scatola Riquadro;
    Vista Iniziale;
    Didascalia::Conclusione Esatta; // what the caption compares with Calcolo's answer
};

// A system in three unknowns as a solve read it: exact values, and the
// doubles the solve computed with.
Analisi Analizza(const Esatto::SistemaEsatto& letto);
// The same system known as rows of four rationals, such as one with a
// parameter at a value: the picture is that of these exact numbers.
Analisi Analizza(const std::vector<std::vector<mpq_class>>& righe);

// Between the unknowns' units and the box's.
Punto NelRiquadro(const Scatola& s, const Punto& p);
Punto NelMondo(const Scatola& s, const Punto& q);

} // namespace Spazio
