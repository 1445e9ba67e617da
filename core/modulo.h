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

// One linear system A x = b and what its last solve left. Row 0 and
// column 0 of A are never used; b stands in column N + 1.
struct Stato {
    double M = 0;
    double N = 0;
    std::array<std::array<double, 11>, 10> A{};
    std::array<std::int16_t, 11> Pivot{}; // Pivot[k]: row of column k's pivot, 0 if none
    int Rango = 0;
    double Det = 0;
    bool Compatibile = false;
    bool Quadrato = false;
};

// The texts of one solve, as the windows show them.
struct Esito {
    std::string TestoRango;
    std::string TestoEsito;
    std::optional<std::vector<std::string>> TestiSoluzione; // header "   X", then X(1)..X(N)
    bool Indeterminato = false;
    std::optional<std::string> Errore; // set instead of the texts when no solve could be shown
};

// One row handled by the elimination, and the whole matrix right after it.
enum class TipoPasso { Pivot, NessunPivot, Incompatibile };
struct Passo {
    TipoPasso Tipo = TipoPasso::Pivot;
    int Riga = 0;                               // the row handled, 1-based
    int Colonna = 0;                            // the pivot's column, 0 when none
    double Pivot = 0;                           // its value before the division, 0 when none
    std::array<std::array<double, 11>, 10> A{}; // same layout as Stato::A
};

inline constexpr double Soglia = 0.00001;       // smallest pivot magnitude (exclusive)
inline constexpr double SogliaTermine = 0.0001; // smallest shown coefficient (exclusive)
inline constexpr double Limite = 9;             // largest M and N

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
using TestiCelle = std::array<std::array<std::string_view, 11>, 10>;
Esito CalcolaEsito(Stato& s, const TestiCelle& celle, std::vector<Passo>* passi = nullptr);

// The general solution of the last solve, one line per basic unknown;
// each line is its list of pieces, shown one after the other.
std::vector<std::vector<std::string>> LineeSoluzione(Stato& s);

// The state that the windows of this run share.
Stato& Problema();

} // namespace Modulo
