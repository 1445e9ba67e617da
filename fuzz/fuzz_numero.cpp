// SPDX-License-Identifier: MIT
// Number texts: reading against the C library's exact conversion, the shape
// and stability of every written value, and idempotent rounding.
#include "verifica.h"

#include "core/modulo.h"
#include "core/numero.h"

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <locale.h>
#include <string>

namespace {

locale_t localeC;

// The longest leading decimal number once blanks, tabs and line feeds are
// gone, read by strtod under the C locale (the program itself may not use it).
double Riferimento(std::string_view testo) {
    std::string s;
    for (char c : testo)
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    std::size_t p = 0;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
    std::size_t cifre = 0;
    while (p < s.size() && Cifra(s[p]))
        ++p, ++cifre;
    if (p < s.size() && s[p] == '.') {
        ++p;
        while (p < s.size() && Cifra(s[p]))
            ++p, ++cifre;
    }
    if (cifre == 0) return 0;
    if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
        std::size_t q = p + 1;
        if (q < s.size() && (s[q] == '+' || s[q] == '-')) ++q;
        if (q < s.size() && Cifra(s[q])) {
            while (q < s.size() && Cifra(s[q]))
                ++q;
            p = q;
        }
    }
    return strtod_l(s.substr(0, p).c_str(), nullptr, localeC);
}

// The rounding's steps as written, in doubles: the division, the half step,
// the truncation, the product.
double Passi(double x) {
    const double q = x / 0.0001 + (x < 0 ? -0.5 : 0.5);
    return 0.0001 * std::trunc(q);
}

void VerificaValore(double x) {
    if (!std::isfinite(x)) return;
    const std::string t = NumeroInTesto(x);
    const std::string d = "x = " + Numero(x) + " text " + Virgolette(t);
    Verifica(!ContieneInfNan(t) && TestoNumeroValido(t), "shape of NumeroInTesto", d);
    // Every value shown has passed Arrotonda; near the double limit the
    // 15-digit text may round beyond it and read back as an infinity.
    if (!Modulo::Arrotondabile(x)) {
        Verifica(std::fabs(x) > 1e300, "Arrotondabile for every moderate value", d);
        return;
    }
    const double letto = TestoInNumero(t);
    Verifica(NumeroInTesto(letto) == t, "NumeroInTesto(TestoInNumero(t)) == t", d);
    // Half a unit of the 15th digit, plus the half step of the double that
    // the text reads back as.
    Verifica(std::fabs(letto - x) <= std::fabs(x) * (5e-15 + 0x1p-52) || std::fabs(x) < 1e-300,
             "the text holds the value to 15 digits", d);
    Verifica((t.find('E') == std::string::npos) ==
                 (x == 0 || (std::fabs(letto) >= 0.0001 && std::fabs(letto) < 1e15)),
             "plain notation exactly from 0.0001 up to 1E15", d);

    double y = x;
    const std::string a1 = Modulo::Arrotonda(y);
    const std::string da = d + " rounded " + Virgolette(a1);
    Verifica(a1 == NumeroInTesto(y), "Arrotonda returns the text of what it stores", da);
    Verifica(TestoNumeroValido(a1) && !ContieneInfNan(a1), "shape of Arrotonda's text", da);
    Verifica(NumeroInTesto(TestoInNumero(a1)) == a1, "rounded text reads back to itself", da);
    Verifica(std::fabs(y - x) <= 0.00005 + std::fabs(x) * 1e-15, "rounds to the nearest step", da);
    if (std::fabs(x) < 1e10) {
        const std::size_t punto = a1.find('.');
        Verifica(punto == std::string::npos || a1.size() - punto - 1 <= 4, "at most 4 decimals",
                 da);
    }
    double z = y;
    const std::string a2 = Modulo::Arrotonda(z);
    Verifica(a2 == a1 && z == y, "Arrotonda is idempotent", da + " then " + Virgolette(a2));
    // The written steps decide every value, except that a value they produced
    // stays put where they would move it again (from 2^50 steps of 0.0001 on).
    Verifica(y == Passi(x) || (y == x && std::fabs(x) >= 0x1p50 * 0.0001),
             "Arrotonda takes the written steps", da);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    localeC = newlocale(LC_ALL_MASK, "C", nullptr);
    // The program runs under the user's locale: an Italian one writes "2,5".
    if (!std::setlocale(LC_ALL, "it_IT.UTF-8")) std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view testo(reinterpret_cast<const char*>(data), size);
    const double x = TestoInNumero(testo);
    const double r = Riferimento(testo);
    Verifica(x == r && std::signbit(x) == std::signbit(r), "TestoInNumero reads the number",
             Virgolette(testo) + " read " + Numero(x) + " expected " + Numero(r));
    VerificaValore(x);
    // Every double, as a bit pattern, and values with a fraction in the shown range.
    if (size >= 8) {
        std::uint64_t bit;
        std::memcpy(&bit, data, 8);
        const double b = std::bit_cast<double>(bit);
        VerificaValore(b);
        if (std::isfinite(b)) VerificaValore(std::fmod(b, 1e6));
    }
    return 0;
}
