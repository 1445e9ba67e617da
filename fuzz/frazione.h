// SPDX-License-Identifier: MIT
// A small exact rational, the fuzzers' reference for Gauss-Jordan.
#pragma once

#include <cstdlib>
#include <string>

// An exact rational for small systems; the values of Gauss-Jordan on entries
// of -9..9 up to 5 x 6 are ratios of minors, far inside 128 bits.
struct Frazione {
    __int128 num = 0;
    __int128 den = 1;

    Frazione() = default;
    Frazione(__int128 n, __int128 d = 1) : num(n), den(d) { Riduci(); }

    static __int128 Abs(__int128 x) { return x < 0 ? -x : x; }
    static __int128 Mcd(__int128 a, __int128 b) {
        a = Abs(a), b = Abs(b);
        while (b != 0) {
            const __int128 r = a % b;
            a = b, b = r;
        }
        return a;
    }
    void Riduci() {
        if (den < 0) num = -num, den = -den;
        const __int128 g = Mcd(num, den);
        if (g > 1) num /= g, den /= g;
        if (Abs(num) > Tetto || den > Tetto) std::abort(); // would leave exact arithmetic
    }
    static constexpr __int128 Tetto = __int128(1) << 60; // products of two stay in range

    bool Zero() const { return num == 0; }
    Frazione Modulo() const { return {Abs(num), den}; }
    friend Frazione operator-(Frazione a, Frazione b) {
        return {a.num * b.den - b.num * a.den, a.den * b.den};
    }
    friend Frazione operator*(Frazione a, Frazione b) { return {a.num * b.num, a.den * b.den}; }
    friend Frazione operator/(Frazione a, Frazione b) { return {a.num * b.den, a.den * b.num}; }
    friend bool operator==(Frazione a, Frazione b) { return a.num == b.num && a.den == b.den; }
    friend bool operator<(Frazione a, Frazione b) { return a.num * b.den < b.num * a.den; }
    friend bool operator>(Frazione a, Frazione b) { return b < a; }
    // |this| compared with p / q, both positive integers.
    bool ModuloSotto(__int128 p, __int128 q) const { return Abs(num) * q < p * den; }
    double Double() const { return double(num) / double(den); }
};

// Exact rounding half away from zero to four decimals, written as the program
// writes numbers; `vicino` tells whether the value lies within 1e-9 of a
// boundary between two results.
struct Arrotondato {
    std::string testo;
    bool vicino = false;
};

inline Arrotondato ArrotondaEsatto(Frazione v) {
    const __int128 scalato = Frazione::Abs(v.num) * 10000;
    __int128 k = scalato / v.den;
    const __int128 resto = scalato % v.den;                   // fraction of a step: resto / den
    const __int128 scarto = Frazione::Abs(2 * resto - v.den); // distance to the half step, * 2den
    Arrotondato a;
    // |v - boundary| = scarto / (2 den 10^4) < 1e-9
    a.vicino = scarto * 100000 < 2 * v.den;
    if (2 * resto >= v.den) ++k;
    const bool negativo = v.num < 0 && k != 0;
    std::string intera = std::to_string(static_cast<long long>(k / 10000));
    std::string fraz = std::to_string(static_cast<long long>(k % 10000 + 10000)).substr(1);
    while (!fraz.empty() && fraz.back() == '0')
        fraz.pop_back();
    if (intera == "0" && !fraz.empty()) intera.clear();
    a.testo = (negativo ? "-" : " ") + intera + (fraz.empty() ? "" : "." + fraz);
    return a;
}
