// SPDX-License-Identifier: MIT
// How the added windows write unknowns and decimals: as a class writes them
// (x, y, z; "0,5"), or as Calcolo does (X(1), X(2); ".5").
#pragma once

#include <string>
#include <string_view>

namespace Notazione {

enum class Stile {
    Classe,  // x, y, z (t for a fourth, x₁ … x₉ beyond); "0,333333", "-2,5"
    Calcolo, // X(1), X(2) …; ".333333", "-2.5", as the designed windows write
};

// The style of every text written from now on, for the whole program; the
// window layer sets the one the user chose. Classe until told otherwise.
void Imposta(Stile stile);
Stile InUso();

// Unknown k (from 1) of a system of n unknowns: "x", "y", "z", "t", "x₇";
// "X(3)" in Calcolo's style.
std::string Incognita(int k, int n);

// The line that ties the unknowns to Calcolo's columns: "Le incognite: x =
// X(1), y = X(2) (le colonne di Calcolo)."; empty in Calcolo's style, where
// they are the same names.
std::string Legame(int n);

// A decimal as the program writes it (".5", "-2.5", " 1.142857",
// "3.333333E-07") in the style in use: "0,5", "-2,5", " 1,142857",
// "3,333333E-07". A fraction or a whole number is left as it is.
std::string Decimale(std::string testo);

} // namespace Notazione
