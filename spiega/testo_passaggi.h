// SPDX-License-Identifier: MIT
// The story of one elimination's steps, and its three writings.
#pragma once

#include "core/modulo.h"
#include "esatto/esatto.h"
#include "esatto/registro.h"

#include <optional>
#include <string>
#include <vector>

// The story of one elimination, told to a student: the matrix as read, one
// sentence and one matrix per row the solve handled, and how rank,
// determinant and answer follow from the last matrix. Told once as a list of
// blocks, then written as plain text, LaTeX or rich text. No widgets here.
namespace Passaggi {

// An augmented matrix already written: M rows of N coefficients and b. Or,
// when Determinante, a square matrix between bars, its last Ripetute columns
// written after the closing bar (Sarrus' rule copies the first two there).
struct Matrice {
    std::vector<std::vector<std::string>> Celle;
    int RigaPivot = 0; // the cell to mark, 1-based; 0 for none
    int ColonnaPivot = 0;
    bool Determinante = false;
    int Ripetute = 0;
};

// Rl <- Rl / v, or Rl <- Rl - v * Ri.
struct Operazione {
    int Riga = 0;
    int RigaPivot = 0;
    std::string Valore; // as written, without the sign blank
    bool Divisione = false;
};

struct Blocco {
    std::string Frase;
    std::vector<Operazione> Operazioni;
    std::string Nota;               // after the operations
    std::vector<std::string> Righe; // formulas, one per line, below the sentence
    std::optional<Matrice> Dopo;    // the matrix after the block
    // The same lines already in LaTeX (text mode, formulas in dollars), when
    // the story writes them itself; empty to have them converted.
    std::vector<std::string> RigheLatex;
    bool Elenco = false; // the lines are items of a list, such as the cases of a discussion
};

using Racconto = std::vector<Blocco>;

// A fraction whose numerator and denominator have more digits than this in
// all is too long to read beside the others.
inline constexpr int CifreFrazione = 12;

// The steps of one solve as it computed them. The story opens, in the class's
// style, with the line that ties the unknowns' names to Calcolo's columns;
// then it says when the exact answer differs, and which cells were read only
// in part. Its numbers are written in the style in use (".5" or "0,5").
Racconto Decimali(const Esatto::Registro& registro);

// The same steps, with the record's pivot rows and columns, in exact fractions.
// From the step where a fraction grows beyond CifreFrazione digits: a sentence
// that says so, then the decimals.
Racconto Frazioni(const Esatto::Registro& registro);

std::string TestoSemplice(const Racconto& r);
// A fragment for a document with amsmath, which a comment names first:
// sentences as paragraphs, numbers in math mode, each matrix
// as \left(\begin{array}{r...r|r} ... \end{array}\right) with the pivot boxed
// and the row operations beside it.
std::string TestoLatex(const Racconto& r);
// HTML for a Qt rich-text view: matrices in a fixed-width block, pivot in bold.
std::string TestoRicco(const Racconto& r);

} // namespace Passaggi
