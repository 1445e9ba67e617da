// SPDX-License-Identifier: MIT
// The numbers of the story of the steps written so that each is itself.
#include "spiega/testo_passaggi_numeri.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Passaggi {

std::string QuattroCifre(double x) {
    std::array<char, 32> memoria{};
    const auto fine = std::to_chars(memoria.data(), memoria.data() + memoria.size(), x,
                                    std::chars_format::scientific, 3)
                          .ptr;
    const std::string scientifica(memoria.data(), fine); // "-1.220e-04"
    const std::size_t e = scientifica.find('e');
    int esponente = 0;
    std::from_chars(scientifica.data() + e + (scientifica[e + 1] == '+' ? 2 : 1),
                    scientifica.data() + scientifica.size(), esponente);
    if (esponente >= -3) {
        // Plain notation: the value rounded to four digits, written as the program writes.
        double arrotondato = 0;
        std::from_chars(scientifica.data(), scientifica.data() + scientifica.size(), arrotondato);
        return SenzaSpazioSegno(NumeroInTesto(arrotondato));
    }
    std::string mantissa = scientifica.substr(0, e);
    while (mantissa.back() == '0')
        mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
    const int a = esponente < 0 ? -esponente : esponente;
    return mantissa + (esponente < 0 ? "E-" : "E+") + (a < 10 ? "0" : "") + std::to_string(a);
}

namespace {

// The digits the program writes for x, before the style in use writes its point.
std::string Cifre(double x) {
    if (x == 0) return "0";
    if (!Modulo::Arrotondabile(x)) return SenzaSpazioSegno(NumeroInTesto(x));
    const std::string pieno = SenzaSpazioSegno(NumeroInTesto(x));
    double copia = x;
    const std::string arrotondato = SenzaSpazioSegno(Modulo::Arrotonda(copia));
    if (arrotondato == pieno) return pieno; // four decimals lose nothing
    // Rounded to 1 or -1, a pivot or factor would read as none at all.
    if (arrotondato == "1" || arrotondato == "-1") return pieno;
    if (std::fabs(x) >= 0.1) return arrotondato; // four decimals keep four digits
    return QuattroCifre(x);
}

} // namespace

std::string Decimale::Numero(double x) {
    return Notazione::Decimale(Cifre(x));
}

bool Decimale::ProdottoEsatto(const std::vector<std::string>& fattori,
                              const std::string& risultato) {
    // The values as the program reads them: a class's comma is its point.
    const auto valore = [](std::string t) {
        std::replace(t.begin(), t.end(), ',', '.');
        return Esatto::Valore(t);
    };
    mpq_class prodotto = 1;
    for (const auto& f : fattori)
        prodotto *= valore(f);
    return prodotto == valore(risultato);
}

} // namespace Passaggi
