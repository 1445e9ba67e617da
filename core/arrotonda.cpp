// SPDX-License-Identifier: MIT
#include "core/modulo.h"
#include "core/numero.h"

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
std::string TestoDiDecimillesimi(double t) {
    const auto n = static_cast<unsigned long long>(std::fabs(t));
    if (n == 0) return " 0";
    std::array<char, 32> memoria{};
    char* p = memoria.data();
    *p++ = t < 0 ? '-' : ' ';
    if (n >= 10000) p = std::to_chars(p, memoria.data() + memoria.size(), n / 10000).ptr;
    if (auto frazione = n % 10000; frazione != 0) {
        *p++ = '.';
        for (unsigned long long peso = 1000; frazione != 0; peso /= 10) {
            *p++ = static_cast<char>('0' + frazione / peso);
            frazione %= peso;
        }
    }
    return std::string(memoria.data(), p);
}

// The whole number t of steps that a rounding stored as x = Decimillesimo * t, if x is
// one: from 2^50 steps on, x / Decimillesimo can miss t by up to two units in its last
// place, and the steps of Arrotonda would then move x at every new call.
std::optional<double> PassiGiaArrotondati(double x) {
    const double c = std::nearbyint(x / Decimillesimo);
    if (std::fabs(c) < 0x1p50) return Decimillesimo * c == x ? std::optional(c) : std::nullopt;
    const double giu = std::nextafter(c, -INFINITY), su = std::nextafter(c, INFINITY);
    for (const double t : {c, c - 1, c + 1, c - 2, c + 2, giu, su, std::nextafter(giu, -INFINITY),
                           std::nextafter(su, INFINITY)})
        if (t == std::trunc(t) && Decimillesimo * t == x) return t;
    return std::nullopt;
}

} // namespace

std::string Arrotonda(double& x) {
    // A rounded value stays as it is, so rounding again changes nothing. Below
    // 2^50 steps the steps below would leave it unchanged anyway.
    double t = 0;
    if (const auto passi = PassiGiaArrotondati(x)) {
        t = *passi;
    } else {
        // The division first, then the half step, then the truncation: this
        // exact order decides the last digit (2.00005 becomes 2, not 2.0001).
        const double h = x < 0 ? -0.5 : 0.5;
        const double q = x / Decimillesimo + h;
        t = std::trunc(q);
        x = Decimillesimo * t;
    }
    return std::fabs(t) < 1e15 ? TestoDiDecimillesimi(t) : NumeroInTesto(x);
}

} // namespace Modulo
