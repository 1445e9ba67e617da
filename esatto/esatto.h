// SPDX-License-Identifier: MIT
// The exact layer's interface. esatto/ reads every cell as the exact decimal
// it denotes, with GMP's rationals, and knows for certain the ranks, the
// solution, the determinant and the general solution of what was typed, so a
// solve can be set beside them. It uses only the core, and knows nothing of
// windows or of how its results are worded.
#pragma once

#include "core/celle.h"
#include "core/modulo.h"

#include <gmpxx.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Exact arithmetic over what the cells say: every typed decimal is a rational,
// so ranks, solutions and determinants can be known for certain and set
// beside what the double-precision solve showed.
namespace Esatto {

// The part of a cell's text that TestoInNumero does not read: what follows the
// number it reads, or the whole text when it reads no digit. Blanks and
// carriage returns alone never count: " 4 " and "5\r" give "". "2,5" gives ",5".
std::string_view ParteIgnorata(std::string_view testo);

// The exact decimal number that TestoInNumero reads from testo, of which
// TestoInNumero's result is the nearest double; 0 whenever TestoInNumero gives
// 0 (an underflow included), so no exponent is expanded into a huge number.
// Also 0 when TestoInNumero gives an infinity: such a reading stops the solve
// with an error, so no value read from it is ever certified. The work grows
// with the text's length and the double range, nothing else.
mpq_class Valore(std::string_view testo);

// A rational in lowest terms: "-4", "9/2", "0", "-1/3".
std::string TestoFrazione(const mpq_class& x);

// The three kinds of answer a system can have; the exact layer never meets
// the solve's two errors.
using Tipo = Modulo::Verdetto;

// A cell of which only a part was read.
struct CellaParziale {
    int Riga = 0;
    int Colonna = 0;
    std::string Testo;    // as typed
    std::string Letto;    // NumeroInTesto of the value read, e.g. " 2"
    std::string Ignorato; // ParteIgnorata of the text, e.g. ",5"
};

// One basic unknown of the exact general solution:
// X(Incognita) = Costante + sum of Coefficiente * X(libera).
struct LineaGenerale {
    int Incognita = 0;
    mpq_class Costante;
    std::vector<std::pair<int, mpq_class>> Termini; // (free unknown, coefficient), non-zero
};

// What exact arithmetic knows of a system: its ranks, its kind of answer and
// the answer of that kind. Values stay rationals; only a window writes them.
struct RisultatoEsatto {
    int N = 0;
    int RangoA = 0;
    int RangoAb = 0;
    Tipo Esatto = Tipo::Unica;
    std::vector<mpq_class> Soluzione;    // X(1)..X(N) when RangoA == RangoAb == N
    std::vector<int> Libere;             // when RangoA == RangoAb < N: the non-pivot columns,
                                         // 1-based, pivots taken leftmost
    std::vector<LineaGenerale> Generale; // likewise, by unknown
};

// A partly-read cell whose text clearly means a number the program did not
// read: "2,5" means 5/2, "1/3" means 1/3.
struct CellaIntesa {
    int Riga = 0;
    int Colonna = 0;
    std::string Testo; // as typed
    mpq_class Valore;  // what it means
};

// The system the student meant: the cells as read, except that each
// partly-read one counts as what its text clearly means. Solved only when
// every partly-read text means something clear. Nothing of it ever reaches
// the solve: it is set beside it, as the exact check is.
struct SistemaInteso : RisultatoEsatto {
    std::vector<CellaIntesa> Letture;  // the partly-read cells with a clear meaning
    std::vector<CellaParziale> Oscure; // those whose text means nothing clear
    bool Risolto = false;              // Oscure is empty, and the exact result is set
};

// What a partly-read text clearly means: a number with a decimal comma
// ("2,5", "-0,75", ",5") or a fraction of two numbers ("1/3", "-2/5",
// "1,5/2"), blanks allowed around it; nothing for any other text ("2x",
// "1/0", "3..4").
std::optional<mpq_class> Inteso(std::string_view testo);

// A solve set beside exact arithmetic: the exact result of the cells as read,
// and every way in which what the program showed differs from it.
struct Certificato : RisultatoEsatto {
    bool Verificato = false; // false when nothing was shown, so nothing is certified
    int M = 0;
    Tipo Mostrato = Tipo::Unica; // what the program showed
    int RangoMostrato = 0;
    std::optional<mpq_class> Det;        // exact determinant when M == N, 0 when singular
    std::vector<int> LibereMostrate;     // free unknowns of the shown general solution, 1-based
    std::vector<mpq_class> Residui;      // b(i) - A(i)·x for x as written on screen, when shown
    std::vector<int> ValoriDiversi;      // unknowns whose shown value is off, 1-based
    bool DetDiverso = false;             // the shown determinant is off
    bool DetNulloDiverso = false;        // it shows 0 and the exact one is not, or the reverse
    std::vector<CellaParziale> Parziali; // cells read only in part, for any size 1..9
    std::optional<SistemaInteso> Inteso; // when some cell was read only in part
    bool Concorda = true;
};

// Checks a solve: risolto and mostrato are what CalcolaEsito left and
// returned, celle the same cells it read.
Certificato Certifica(const Modulo::Stato& risolto, const Modulo::Esito& mostrato,
                      const Modulo::Celle& celle);

} // namespace Esatto
