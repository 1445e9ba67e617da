// SPDX-License-Identifier: MIT
// Small pieces of the explaining texts: HTML escaping and blocks, joining,
// whole numbers and blanks, all without the locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace PezziTesto {

// A whole number in plain digits: never grouped, never the locale's.
std::string Intero(long long k);
// The same number as an exponent, every digit raised: 10 is "¹⁰", -2 "⁻²".
std::string Apice(long long k);

// The text with every blank (space, tab, line end) removed, or only those at
// its two ends.
std::string SenzaSpazi(std::string_view testo);
std::string Rifilato(std::string_view testo);

// The pieces one after the other, with separatore between them.
std::string Unisci(const std::vector<std::string>& pezzi, std::string_view separatore);
// 0 to 10 in words, for counting ("zero", "uno", "due", ... "dieci"); larger as digits.
std::string InParole(int n);

// The program's name of an unknown: "X(3)".
std::string Incognita(int k);

// Joins signed pieces into a sum: "2·X(1) - 3·X(2)", the first sign only when negative.
void Aggiungi(std::string& somma, bool negativo, const std::string& pezzo);

// Items and numbers listed as a sentence lists them: "X(1)", "1 e 3", "1, 2 e 3".
std::string Elenco(const std::vector<std::string>& voci);
std::string Elenco(const std::vector<int>& numeri);

// Text made safe inside HTML: & < > " written as entities.
std::string Protetto(std::string_view testo);

// Blocks of the window's HTML, each from plain text that they escape.
std::string Titolo(std::string_view testo);
// Lines kept with their own blanks ("Rango(A)=  2"), one under the other.
std::string Paragrafo(const std::vector<std::string>& righe);
// A full-width box on a background colour such as "#ffd770".
std::string Riquadro(std::string_view testo, std::string_view sfondo);

} // namespace PezziTesto
