// SPDX-License-Identifier: MIT
// Arrotonda: a value rounded to four decimals in place, and its text.
#include "core/arrotonda.h"
#include "core/modulo.h"
#include "core/numero.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace Modulo {

namespace {

constexpr double Decimillesimo = 0.0001;

// The text NumeroInTesto gives for Decimillesimo * t, written from the whole number t
// (|t| < 1E15) without its rounding: the product lies within 2.3e-16 of
// t / 10^4, relatively, well inside half a step of the 15 significant digits
// it is written with (over 5e-16), and t / 10^4 has at most 15 of them.
// Written at p (at most 17 characters); returns the end.
char* ScriviDecimillesimi(double t, char* p) {
    const auto n = static_cast<unsigned long long>(std::fabs(t));
    *p++ = t < 0 && n != 0 ? '-' : ' ';
    if (n == 0) *p++ = '0';
    // The whole part: one digit, as most shown values have, without to_chars.
    if (const auto intera = n / 10000; intera >= 10)
        p = std::to_chars(p, p + 20, intera).ptr;
    else if (intera != 0)
        *p++ = static_cast<char>('0' + intera);
    if (const auto frazione = static_cast<unsigned>(n % 10000); frazione != 0) {
        // Four digits by constant divisors, then the trailing zeros dropped.
        const std::array<unsigned, 4> cifre{frazione / 1000, frazione / 100 % 10,
                                            frazione / 10 % 10, frazione % 10};
        std::size_t quante = 4;
        while (cifre[quante - 1] == 0)
            --quante;
        *p++ = '.';
        for (std::size_t k = 0; k < quante; ++k)
            *p++ = static_cast<char>('0' + cifre[k]);
    }
    return p;
}

// The nearest whole number, ties to even, as std::nearbyint gives it in the
// default rounding mode: below 2^51, adding and taking away 1.5 * 2^52 leaves
// no fraction, and spares a library call. For speed only.
double Vicino(double v) {
    constexpr double magia = 0x1.8p52;
    return std::fabs(v) < 0x1p51 ? (v + magia) - magia : std::nearbyint(v);
}

// The whole number t of steps that a rounding stored as x = Decimillesimo * t, if x is
// one: from 2^50 steps on, x / Decimillesimo can miss t by up to two units in its last
// place, and the steps of Arrotonda would then move x at every new call.
// quoziente is x / Decimillesimo.
std::optional<double> PassiGiaArrotondati(double x, double quoziente) {
    const double c = Vicino(quoziente);
    if (std::fabs(c) < 0x1p50) return Decimillesimo * c == x ? std::optional(c) : std::nullopt;
    const double giu = std::nextafter(c, -INFINITY), su = std::nextafter(c, INFINITY);
    for (const double t : {c, c - 1, c + 1, c - 2, c + 2, giu, su, std::nextafter(giu, -INFINITY),
                           std::nextafter(su, INFINITY)})
        if (t == std::trunc(t) && Decimillesimo * t == x) return t;
    return std::nullopt;
}

} // namespace

std::string Arrotonda(double& x) {
    std::string testo;
    ArrotondaIn(x, {}, testo);
    return testo;
}

char* ScriviArrotondato(double& x, char* dove) {
    const double quoziente = x / Decimillesimo;
    // A rounded value stays as it is, so rounding again changes nothing. Below
    // 2^50 steps the steps below would leave it unchanged anyway.
    double t = 0;
    if (const auto passi = PassiGiaArrotondati(x, quoziente)) {
        t = *passi;
    } else {
        // The division first, then the half step, then the truncation: this
        // exact order decides the last digit (2.00005 becomes 2, not 2.0001).
        const double h = x < 0 ? -0.5 : 0.5;
        const double q = quoziente + h;
        t = std::trunc(q);
        x = Decimillesimo * t;
    }
    if (std::fabs(t) < 1e15) return ScriviDecimillesimi(t, dove);
    // Exponent form or over 1E11: at most a sign, 15 digits, a point and "E+308".
    const std::string testo = NumeroInTesto(x);
    return std::copy(testo.begin(), testo.end(), dove);
}

void ArrotondaIn(double& x, std::string_view prima, std::string& dove) {
    std::array<char, 16 + LunghezzaArrotondato> memoria; // only the written part is read
    char* const inizio = std::copy(
        prima.begin(), prima.begin() + std::min<std::size_t>(prima.size(), 16), memoria.data());
    dove.assign(memoria.data(), ScriviArrotondato(x, inizio));
}

} // namespace Modulo
