// SPDX-License-Identifier: MIT
#include "esatto/lettura.h"

#include "core/numero.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Esatto {

namespace {

bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

// The characters that TestoInNumero drops wherever they stand.
bool Bianco(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// TestoInNumero's grammar walked over the text as typed: blanks are skipped
// between any two characters, as if they had been removed first.
struct Scorritore {
    std::string_view testo;
    std::size_t p = 0;

    // The next character that counts, without taking it; '\0' at the end.
    char Guarda() {
        while (p < testo.size() && Bianco(testo[p]))
            ++p;
        return p < testo.size() ? testo[p] : '\0';
    }
};

struct Analisi {
    std::size_t Fine = 0; // 0 while no digit is read
    bool Negativo = false;
    std::string Cifre; // integer and fraction digits, without the point
    long long CifreIntere = 0;
    long long Esponente = 0; // saturated as TestoInNumero saturates it
};

Analisi Analizza(std::string_view testo) {
    Analisi a;
    Scorritore s{testo};
    if (const char c = s.Guarda(); c == '+' || c == '-') {
        a.Negativo = c == '-';
        ++s.p;
    }
    while (Cifra(s.Guarda())) {
        a.Cifre += testo[s.p++];
        ++a.CifreIntere;
    }
    if (s.Guarda() == '.') {
        ++s.p;
        while (Cifra(s.Guarda()))
            a.Cifre += testo[s.p++];
    }
    if (a.Cifre.empty()) return a;
    a.Fine = s.p;

    // An exponent counts only with at least one digit; otherwise the reading
    // ends before its letter.
    if (const char e = s.Guarda(); e == 'E' || e == 'e') {
        ++s.p;
        bool negativo = false;
        if (const char c = s.Guarda(); c == '+' || c == '-') {
            negativo = c == '-';
            ++s.p;
        }
        if (Cifra(s.Guarda())) {
            while (Cifra(s.Guarda())) {
                // The same saturation as TestoInNumero: past it only the sign
                // matters, and the value is then 0 or infinite anyway.
                if (a.Esponente < 1'000'000'000)
                    a.Esponente = a.Esponente * 10 + (testo[s.p] - '0');
                ++s.p;
            }
            if (negativo) a.Esponente = -a.Esponente;
            a.Fine = s.p;
        }
    }
    return a;
}

} // namespace

std::size_t FineLettura(std::string_view testo) {
    return Analizza(testo).Fine;
}

Decimale LeggiDecimale(std::string_view testo) {
    Decimale d;
    // Zero and the infinities are settled by the double reading itself, which
    // bounds the exponent below: a finite non-zero reading has its first
    // significant digit within 10^-400..10^400.
    if (const double x = TestoInNumero(testo); x == 0 || !std::isfinite(x)) return d;

    const Analisi a = Analizza(testo);
    const std::size_t primo = a.Cifre.find_first_not_of('0');
    const std::size_t ultimo = a.Cifre.find_last_not_of('0');
    // The value is 0.d1d2... * 10^(CifreIntere - primo + Esponente) once the
    // leading zeros are gone; trailing zeros only lengthen the mantissa.
    const std::string_view significative =
        std::string_view(a.Cifre).substr(primo, ultimo - primo + 1);
    const long long unita =
        a.CifreIntere - static_cast<long long>(ultimo) - 1; // exponent of the last digit
    d.Esponente = static_cast<long>(a.Esponente + unita);

    if (significative.size() <= 19) {
        std::uint64_t w = 0;
        for (const char c : significative)
            w = w * 10 + static_cast<std::uint64_t>(c - '0');
        d.Mantissa = mpz_class(static_cast<unsigned long>(w));
    } else {
        d.Mantissa.set_str(std::string(significative), 10);
    }
    if (a.Negativo) d.Mantissa = -d.Mantissa;
    return d;
}

} // namespace Esatto
