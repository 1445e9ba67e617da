// SPDX-License-Identifier: MIT
// The exact decimal of a cell's reading, from the scanner that TestoInNumero uses.
#include "esatto/lettura.h"

#include "core/numero.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Esatto {

std::size_t FineLettura(std::string_view testo) {
    return Lettura::Scomponi(testo).Fine;
}

Decimale LeggiDecimale(std::string_view testo) {
    Decimale d;
    // Zero and the infinities are settled by the double reading itself, which
    // bounds the exponent below: a finite non-zero reading has its first
    // significant digit within 10^-400..10^400.
    if (const double x = TestoInNumero(testo); x == 0 || !std::isfinite(x)) return d;

    const Lettura::Parti a = Lettura::Scomponi(testo);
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
