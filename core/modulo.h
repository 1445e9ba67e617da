// SPDX-License-Identifier: MIT
// The core's interface: the problem state, its solve and the general-solution
// lines. The core is plain C++20 with no dependency and no user interface: the
// windows call it, never the reverse, and every number it reads or shows goes
// through the number texts of numero.h.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Modulo {

// The largest system the program solves: 9 equations in 9 unknowns.
inline constexpr int MassimoEquazioni = 9;
inline constexpr int MassimoIncognite = 9;

// An augmented matrix counted from 1: row 0 and column 0 are never used, and
// b stands in column N + 1.
using Matrice = std::array<std::array<double, MassimoIncognite + 2>, MassimoEquazioni + 1>;

// One linear system A x = b and what its last solve left.
struct Stato {
    double M = 0;
    double N = 0;
    Matrice A{};
    std::array<std::int16_t, MassimoIncognite + 2>
        Pivot{}; // Pivot[k]: row of column k's pivot, 0 if none
    int Rango = 0;
    double Det = 0;
    bool Compatibile = false;
    bool Quadrato = false;
};

// What a solve concluded: one of the three kinds of answer a system can
// have, or why no answer is shown. The exact layer and the pictures speak of
// the same three kinds.
enum class Verdetto {
    Unica,               // one solution: "Det(A)= ..." or "Sistema determinato"
    Infinite,            // "Sistema indeterminato"
    Nessuna,             // "Sistema incompatibile"
    DimensioneRifiutata, // the stored size is not one the program solves
    NumeriTroppoGrandi,  // the arithmetic or a shown value left the double range
};

// One solve: what it concluded, and its texts as the windows show them (a
// rendering of the conclusion; nothing reads them back to learn it).
struct Esito {
    Verdetto Conclusione = Verdetto::Unica;
    std::string TestoRango;
    std::string TestoEsito;
    std::optional<double> Det; // the determinant as shown, rounded, when A is square of full rank
    std::optional<std::vector<std::string>> TestiSoluzione; // header "   X", then X(1)..X(N)
    std::optional<std::string> Errore; // set instead of the texts when no solve could be shown

    // The general solution can be asked for.
    bool Indeterminato() const { return Conclusione == Verdetto::Infinite; }
};

// One row handled by the elimination, and the whole matrix right after it.
enum class TipoPasso { Pivot, NessunPivot, Incompatibile };
struct Passo {
    TipoPasso Tipo = TipoPasso::Pivot;
    int Riga = 0;     // the row handled, 1-based
    int Colonna = 0;  // the pivot's column, 0 when none
    double Pivot = 0; // its value before the division, 0 when none
    Matrice A{};      // the whole matrix right after the step
};

inline constexpr double Soglia = 0.00001;          // smallest pivot magnitude (exclusive)
inline constexpr double SogliaTermine = 0.0001;    // smallest shown coefficient (exclusive)
inline constexpr double Limite = MassimoEquazioni; // largest M and N, as the size check reads it

// A size the program solves: a whole number from 1 to Limite.
bool DimensioneAmmessa(double x);
// The message for a size that is not: "M ed N >1 e < 9".
std::string TestoDimensioneRifiutata();

// Rounds x half away from zero to four decimals, stores the result back
// into x and returns its text.
std::string Arrotonda(double& x);

// True when Arrotonda can take x without leaving the double range, that is
// when x / 0.0001 is finite. The quotient grows with |x|, so one comparison
// with the largest such |x| tells it: the solve checks every value it shows.
inline bool Arrotondabile(double x) {
    return std::fabs(x) <= 0x1.a36e2eb1c432cp+1010;
}

// Loads the cells that the stored M and N name, eliminates and classifies.
// testoCella(i, j) gives the text of equation i, column j (N + 1 is b).
// With passi, one Passo per row that the elimination handles is appended.
// An Errore stands for the texts when a value to show or round is beyond
// Arrotonda's range, or when the arithmetic left the double range.
Esito CalcolaEsito(Stato& s, const std::function<std::string(int i, int j)>& testoCella,
                   std::vector<Passo>* passi = nullptr);

// The cell texts by (i, j), in the layout of Stato::A; only the cells that
// the stored size names are read. The same solve as above, without a copy
// or an indirect call per cell.
using TestiCelle =
    std::array<std::array<std::string_view, MassimoIncognite + 2>, MassimoEquazioni + 1>;
Esito CalcolaEsito(Stato& s, const TestiCelle& celle, std::vector<Passo>* passi = nullptr);

// The general solution of the last solve, one line per basic unknown;
// each line is its list of pieces, shown one after the other.
std::vector<std::vector<std::string>> LineeSoluzione(Stato& s);

// The state that the windows of this run share.
Stato& Problema();

} // namespace Modulo
