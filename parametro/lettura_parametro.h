// SPDX-License-Identifier: MIT
// Reading cells that hold a polynomial in one parameter, as students write it.
#pragma once

#include "parametro/polinomio.h"

#include "core/celle.h"

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace Parametro {

// Why a cell with a letter cannot be read. Nothing is ever guessed.
enum class Difetto {
    DueLettere,            // "k + h": Altra is the second letter
    PotenzaVuota,          // "k^"
    DivisionePerZero,      // "k/0"
    LetteraAlDenominatore, // "1/k", "2/(k+1)"
    GradoOltreNove,        // "k^10", "(k^5)^2"
    Illeggibile,           // anything else: "k+", "2k)", "k.5", "2^1000", a number
                           // beyond 65536 bits, brackets nested over 200 deep
};

// The parameter's letter in a text: any Latin letter other than e and E
// (which a number takes as its exponent); 0 when there is none. The first
// one met, so a cheap test for whether a cell holds a parameter.
char LetteraIn(std::string_view testo);

// One cell: a polynomial of degree at most 9 with rational coefficients.
// "k", "2k", "-k+1", "3(k-1)", "k^2-1", "k²", "k³", "(k+1)/2", "k/2",
// "1/2k" (k/2), "0,5k", "2·k", "2*k"; blanks anywhere; an empty text is 0.
// A text with no letter is a number written the same way ("2,5", "1/3").
struct CellaLetta {
    Polinomio Valore;
    char Lettera = 0; // 0 when the text holds no letter
};
struct ErroreCella {
    Difetto Motivo = Difetto::Illeggibile;
    char Altra = 0; // the second letter, for DueLettere
};
std::variant<CellaLetta, ErroreCella> LeggiCella(std::string_view testo);

// A system with a parameter: M rows of N coefficients and b, each a polynomial.
struct SistemaParametrico {
    char Lettera = 'k';
    int M = 0;
    int N = 0;
    std::vector<std::vector<Polinomio>> Righe; // [i-1][j-1], b in column N + 1
};

// The first cell, in reading order, that cannot be read, and why; also used
// when two cells use different letters (Motivo DueLettere, Altra the new one).
struct ErroreSistema {
    int Riga = 0; // 1-based, as the grid counts
    int Colonna = 0;
    ErroreCella Errore;
};

// All the cells with one parameter; nothing when no cell holds a letter, so a
// system without a parameter goes on exactly as before.
std::optional<std::variant<SistemaParametrico, ErroreSistema>>
LeggiSistemaParametrico(const Modulo::Celle& celle);

// The system at a rational value of the parameter: M rows of N + 1 rationals.
std::vector<std::vector<mpq_class>> Valuta(const SistemaParametrico& s, const mpq_class& k);

} // namespace Parametro
