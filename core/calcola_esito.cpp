// SPDX-License-Identifier: MIT
// CalcolaEsito: the Gauss-Jordan solve of the problem state and its texts.
#include "core/arrotonda.h"
#include "core/modulo.h"
#include "core/numero.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace Modulo {

namespace {

Esito Errore(Stato& s, Verdetto perche) {
    s.Rango = 0; // nothing of this run may reach the general solution
    Esito e;
    e.Conclusione = perche;
    e.Errore = perche == Verdetto::DimensioneRifiutata ? TestoDimensioneRifiutata()
                                                       : "Errore: numeri troppo grandi";
    return e;
}

// An infinity or a NaN anywhere in the equations' rows means the arithmetic
// (or the reading of a cell) left the double range: nothing after it holds.
// Tested on the bits: an all-ones exponent, carried into the top bit by one
// unit of the exponent's lowest bit, marks it; whole words, no comparisons.
// For speed only: std::isfinite on each entry says the same.
bool Finita(const Stato& s, int m, int n) {
    constexpr std::uint64_t esponente = 0x7ff0'0000'0000'0000;
    constexpr std::uint64_t unita = 0x0010'0000'0000'0000;
    std::uint64_t segni = 0;
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n + 1; ++j)
            segni |= (std::bit_cast<std::uint64_t>(s.A[i][j]) & esponente) + unita;
    return (segni >> 63) == 0;
}

// Whether every value that this solve shows or rounds survives Arrotonda:
// the determinant of a square system, the solution values, and for an
// indeterminate system what LineeSoluzione rounds (the constants of the pivot
// rows, and copies of the coefficients of their free unknowns above the term
// threshold). Any other entry may be as large as the doubles allow. (With
// finite arithmetic those coefficients stay within 2^8: each is at most 1
// after its row's division and each later pivot at most doubles it; the
// check keeps the rule whole all the same.)
bool Arrotondabili(const Stato& s, int n, bool quadrato, bool determinato) {
    if (quadrato && !Arrotondabile(s.Det)) return false;
    if (!s.Compatibile) return true;
    for (int k = 1; k <= n; ++k) {
        const int r = s.Pivot[k];
        if (r < 1) continue;
        const auto& riga = s.A[r];
        if (!Arrotondabile(riga[n + 1])) return false;
        if (determinato) continue;
        for (int j = 1; j <= n; ++j)
            if (std::fabs(riga[j]) > SogliaTermine && !Arrotondabile(riga[j])) return false;
    }
    return true;
}

// Whether the pivot rows of columns 1..rango, distinct rows from 1 to 9, make
// an odd number of inversions (pairs a < c with Pivot[a] > Pivot[c]). From the
// right, the rows already seen that lie below Pivot[a] are its inversions: a
// mask of ten bits and its parity instead of a loop over every pair, for speed.
bool InversioniDispari(const std::array<std::int16_t, MassimoIncognite + 2>& pivot, int rango) {
    unsigned visti = 0;
    unsigned dispari = 0;
    for (int a = rango; a >= 1; --a) {
        const unsigned bit = 1u << pivot[a];
        dispari ^= static_cast<unsigned>(std::popcount(visti & (bit - 1)) & 1);
        visti |= bit;
    }
    return dispari != 0;
}

// One step as the record takes it: converted into the Passo that
// emplace_back builds in place, so the matrix is copied once.
struct NuovoPasso {
    TipoPasso tipo;
    int riga;
    int colonna;
    double pivot;
    const Matrice& a;
    operator Passo() const { return {tipo, riga, colonna, pivot, a}; }
};

void Registra(std::vector<Passo>& passi, TipoPasso tipo, int riga, int colonna, double pivot,
              const Matrice& a) {
    passi.emplace_back(NuovoPasso{tipo, riga, colonna, pivot, a});
}

void Elimina(Stato& s, int m, int n, std::vector<Passo>* passi) {
    if (passi) passi->reserve(passi->size() + static_cast<std::size_t>(m));
    // Rank and product kept in locals: no store and reload per pivot.
    int rango = 0;
    double det = 1;
    int i = 0;
    while (s.Compatibile && i < m) {
        ++i;
        auto& riga = s.A[i];
        int k = 1;
        double p = riga[1];
        for (int j = 2; j <= n; ++j) {
            if (std::fabs(riga[j]) > std::fabs(p)) {
                k = j;
                p = riga[j];
            }
        }
        if (std::fabs(p) > Soglia) {
            ++rango;
            det = p * det;
            s.Pivot[k] = static_cast<std::int16_t>(i);
            for (int j = 1; j <= n + 1; ++j)
                riga[j] = riga[j] / p;
            for (int l = 1; l <= m; ++l) {
                if (l == i) continue;
                const double f = s.A[l][k];
                // Product, then subtraction, each rounded: the shown values
                // depend on exactly this order.
                for (int j = 1; j <= n + 1; ++j) {
                    const double prodotto = riga[j] * f;
                    s.A[l][j] = s.A[l][j] - prodotto;
                }
            }
            if (passi) Registra(*passi, TipoPasso::Pivot, i, k, p, s.A);
        } else if (std::fabs(riga[n + 1]) > Soglia) {
            s.Compatibile = false;
            if (passi) Registra(*passi, TipoPasso::Incompatibile, i, 0, 0, s.A);
        } else if (passi) {
            Registra(*passi, TipoPasso::NessunPivot, i, 0, 0, s.A);
        }
    }
    s.Rango = rango;
    s.Det = det;
}

// Everything after the loading: reset, elimination, classification, texts.
Esito RisolviCaricato(Stato& s, int m, int n, std::vector<Passo>* passi) {
    s.Compatibile = true;
    s.Quadrato = false;
    for (int k = 1; k <= MassimoIncognite + 1; ++k)
        s.Pivot[k] = 0;
    s.Rango = 0;
    s.Det = 1;

    Elimina(s, m, n, passi);
    if (!Finita(s, m, n)) return Errore(s, Verdetto::NumeriTroppoGrandi);

    const bool quadrato = s.Rango == s.M && s.Rango == s.N;
    const bool determinato = s.Compatibile && s.Rango == s.N;
    if (!Arrotondabili(s, n, quadrato, determinato)) return Errore(s, Verdetto::NumeriTroppoGrandi);

    if (quadrato) {
        s.Quadrato = true;
        // One sign change per inversion of the pivot rows, applied once.
        if (InversioniDispari(s.Pivot, s.Rango)) s.Det = -s.Det;
    }

    Esito e;
    e.Conclusione = determinato     ? Verdetto::Unica
                    : s.Compatibile ? Verdetto::Infinite
                                    : Verdetto::Nessuna;
    // NumeroInTesto of a rank (0 to 9) is a blank and one digit.
    e.TestoRango = "Rango(A)=  0";
    e.TestoRango.back() = static_cast<char>('0' + s.Rango);
    if (determinato && !s.Quadrato)
        e.TestoEsito = "Sistema determinato";
    else if (s.Quadrato) {
        ArrotondaIn(s.Det, "Det(A)= ", e.TestoEsito);
        e.Det = s.Det; // rounded by the line above, as shown
    } else if (s.Compatibile)
        e.TestoEsito = "Sistema indeterminato";
    else
        e.TestoEsito = "Sistema incompatibile";

    if (determinato) {
        std::vector<std::string> testi;
        testi.reserve(static_cast<std::size_t>(s.Rango) + 1);
        testi.emplace_back("   X");
        // Each text written on the stack behind its blank, then made once.
        std::array<char, 1 + LunghezzaArrotondato> memoria;
        memoria[0] = ' ';
        for (int i = 1; i <= s.Rango; ++i)
            testi.emplace_back(memoria.data(),
                               ScriviArrotondato(s.A[s.Pivot[i]][n + 1], memoria.data() + 1));
        e.TestiSoluzione = std::move(testi);
    }
    return e;
}

// The one solve behind both ways of handing over the cells: testo(i, j) gives
// what TestoInNumero reads for equation i, column j.
template <class Testo> Esito Calcola(Stato& s, const Testo& testo, std::vector<Passo>* passi) {
    // A stored size that failed the check is solved only when it names no row
    // (M <= 0); any other would read or write beyond the table and the matrix.
    if (s.M > 0 && !(DimensioneAmmessa(s.M) && DimensioneAmmessa(s.N)))
        return Errore(s, Verdetto::DimensioneRifiutata);

    const int m = s.M > 0 ? static_cast<int>(s.M) : 0;
    const int n = m > 0 ? static_cast<int>(s.N) : 0;

    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n + 1; ++j)
            s.A[i][j] = TestoInNumero(testo(i, j));
    return RisolviCaricato(s, m, n, passi);
}

} // namespace

bool DimensioneAmmessa(double x) {
    return x >= 1 && x <= Limite && x == std::floor(x);
}

std::string TestoDimensioneRifiutata() {
    return "M ed N >1 e <" + NumeroInTesto(Limite);
}

Esito CalcolaEsito(Stato& s, const std::function<std::string(int i, int j)>& testoCella,
                   std::vector<Passo>* passi) {
    return Calcola(s, testoCella, passi);
}

Esito CalcolaEsito(Stato& s, const TestiCelle& celle, std::vector<Passo>* passi) {
    return Calcola(
        s, [&celle](int i, int j) { return celle[i][j]; }, passi);
}

} // namespace Modulo
