// SPDX-License-Identifier: MIT
// NumeroInTesto and TestoInNumero: numbers as the windows show and read them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The two readings behind TestoInNumero.
namespace Lettura {

// What TestoInNumero reads from a text, taken apart, with positions in the
// text as typed: blanks, tabs and line feeds are skipped wherever they stand.
// The exact layer reads the same parts, so both readings are one grammar.
struct Parti {
    std::size_t Fine = 0; // just past the last character read; 0 when no digit is
    bool Negativo = false;
    std::string Cifre; // integer and fraction digits, without the point
    long long CifreIntere = 0;
    long long Esponente = 0; // saturated: once huge, only its sign matters
};
Parti Scomponi(std::string_view testo);

// Any text, by the rules of TestoInNumero below.
double LetturaGenerale(std::string_view testo);

inline constexpr std::array<double, 16> Potenze{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// What the cells hold nearly always: a short decimal without blanks, read in
// one pass (the solve reads 90 of them) without building texts. At most 15
// digits make an exact integer w below 2^53 and 10^f is exact, so w / 10^f is
// the correctly rounded value, the one the general reading gives too. False on
// anything else (blanks, more digits, an exponent), for the general reading.
// Inline in this header only for speed: the solve's loading loop reads a cell
// without a call.
inline bool LeggiDecimaleSemplice(std::string_view testo, double& valore) {
    // Empty reads 0; more than a sign, 15 digits and a point is not simple.
    if (testo.size() - 1 >= 17) {
        valore = 0;
        return testo.empty();
    }
    const char* p = testo.data();
    const char* const fine = p + testo.size();
    const bool negativo = *p == '-';
    p += negativo || *p == '+';
    const char* const inizio = p;
    std::int64_t w = 0; // below 10^17: no wrap, and one instruction to convert
    // The integer digits, then after a point the fraction's: two plain loops,
    // without asking at every character whether a point came already.
    for (; p != fine; ++p) {
        const unsigned d = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (d > 9) break;
        w = w * 10 + d;
    }
    std::size_t cifreDecimali = 0;
    bool punto = false;
    if (p != fine) {
        if (*p != '.') return false;
        punto = true;
        const char* const frazione = ++p;
        for (; p != fine; ++p) {
            const unsigned d = static_cast<unsigned char>(*p) - unsigned{'0'};
            if (d > 9) return false;
            w = w * 10 + d;
        }
        cifreDecimali = static_cast<std::size_t>(fine - frazione);
    }
    // From 1 to 15 digits; a lone sign or point reads as zero, never as -0.
    // Only texts of under three or over 15 characters need the count.
    if (testo.size() - 3 > 12) {
        if (const auto cifre = static_cast<std::size_t>(fine - inizio) - punto; cifre - 1 >= 15) {
            valore = 0;
            return cifre == 0;
        }
    }
    // A whole number is divided by 10^0, which is exact and spares a branch.
    const double v = static_cast<double>(w) / Potenze[cifreDecimali];
    valore = negativo ? -v : v;
    return true;
}

} // namespace Lettura

// Reads a typed number: blanks, tabs and line feeds are ignored, then the
// longest leading decimal number is taken ("2,5" reads 2, "abc" reads 0).
// Only "." is a decimal point, whatever the locale. Never fails: a value
// beyond the double range reads as an infinity, one too small as 0.
inline double TestoInNumero(std::string_view testo) {
    if (double valore = 0; Lettura::LeggiDecimaleSemplice(testo, valore)) return valore;
    return Lettura::LetturaGenerale(testo);
}

// Writes a number as the program shows it: a blank in the sign position of
// non-negative values, at most 15 significant digits, no zero ahead of the
// point (" .5"), and exponent notation (" 1E+15") outside 0.0001..1E15.
std::string NumeroInTesto(double x);
