// SPDX-License-Identifier: MIT
// NumeroInTesto and TestoInNumero: numbers as the windows show and read them.
#include "core/numero.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

bool Spazio(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Adds a decimal digit to a counter that saturates instead of overflowing:
// only the sign and rough size of an exponent matter once it is huge.
void AggiungiCifra(long long& n, char c) {
    if (n < 1'000'000'000) n = n * 10 + (c - '0');
}

std::string Intero(long long n) {
    std::array<char, 24> memoria{};
    const auto fine = std::to_chars(memoria.data(), memoria.data() + memoria.size(), n).ptr;
    return std::string(memoria.data(), fine);
}

} // namespace

Lettura::Parti Lettura::Scomponi(std::string_view testo) {
    Parti a;
    std::size_t p = 0;
    // The next character that counts, without taking it; '\0' at the end.
    const auto guarda = [&] {
        while (p < testo.size() && Spazio(testo[p]))
            ++p;
        return p < testo.size() ? testo[p] : '\0';
    };

    // The longest leading decimal number: sign, digits, point, digits, exponent.
    if (const char c = guarda(); c == '+' || c == '-') {
        a.Negativo = c == '-';
        ++p;
    }
    while (Cifra(guarda())) {
        a.Cifre += testo[p++];
        ++a.CifreIntere;
    }
    if (guarda() == '.') {
        ++p;
        while (Cifra(guarda()))
            a.Cifre += testo[p++];
    }
    if (a.Cifre.empty()) return a;
    a.Fine = p;

    // An exponent counts only with at least one digit; otherwise the reading
    // ends before its letter.
    if (const char e = guarda(); e == 'E' || e == 'e') {
        ++p;
        bool negativo = false;
        if (const char c = guarda(); c == '+' || c == '-') {
            negativo = c == '-';
            ++p;
        }
        if (Cifra(guarda())) {
            while (Cifra(guarda()))
                AggiungiCifra(a.Esponente, testo[p++]);
            if (negativo) a.Esponente = -a.Esponente;
            a.Fine = p;
        }
    }
    return a;
}

double Lettura::LetturaGenerale(std::string_view testo) {
    Parti a = Scomponi(testo);
    if (a.Cifre.empty()) return 0;
    const bool negativo = a.Negativo;
    std::string& cifre = a.Cifre;
    long long cifreIntere = a.CifreIntere;
    const long long esponente = a.Esponente;

    // Drop leading zeros: they change neither the value nor its magnitude.
    std::size_t inizio = cifre.find_first_not_of('0');
    if (inizio == std::string::npos) return negativo ? -0.0 : 0.0;
    cifreIntere -= static_cast<long long>(inizio);
    cifre.erase(0, inizio);

    // Rebuild a canonical "d...de±x" form that from_chars reads exactly,
    // with the exponent of the first significant digit kept small enough
    // to decide overflow against underflow by its sign.
    const long long grandezza = esponente + cifreIntere - 1; // decimal exponent of the first digit
    if (grandezza > 400)
        return negativo ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    if (grandezza < -400) return negativo ? -0.0 : 0.0;
    std::string canonica = cifre.substr(0, 1) + "." + cifre.substr(1) + "e" + Intero(grandezza);

    double valore = 0;
    const auto letto = std::from_chars(canonica.data(), canonica.data() + canonica.size(), valore,
                                       std::chars_format::scientific);
    if (letto.ec == std::errc::result_out_of_range)
        valore = grandezza > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negativo ? -valore : valore;
}

std::string NumeroInTesto(double x) {
    if (std::isnan(x)) return " ?";
    if (std::isinf(x)) return x > 0 ? " Overflow" : "-Overflow";

    std::string testo = x < 0 ? "-" : " ";
    if (x == 0) return " 0"; // a negative zero too
    // Whole numbers below 1E15 (ranks, sizes, unknowns' numbers) have at most
    // 15 digits: they are written exactly, without the rounding below.
    if (const double a = std::fabs(x); a < 1e15) {
        if (const auto n = static_cast<long long>(a); static_cast<double>(n) == a)
            return testo + Intero(n);
    }

    // Round to 15 significant digits: d.dddddddddddddde±x.
    std::array<char, 40> memoria{};
    const auto fine = std::to_chars(memoria.data(), memoria.data() + memoria.size(), std::fabs(x),
                                    std::chars_format::scientific, 14)
                          .ptr;
    const std::string scientifica(memoria.data(), fine);
    const std::size_t e = scientifica.find('e');
    std::string cifre = scientifica.substr(0, 1) + scientifica.substr(2, e - 2);
    int esponente = 0;
    std::from_chars(scientifica.data() + e + (scientifica[e + 1] == '+' ? 2 : 1),
                    scientifica.data() + scientifica.size(), esponente);
    while (cifre.size() > 1 && cifre.back() == '0')
        cifre.pop_back();

    if (esponente < -4 || esponente >= 15) {
        testo += cifre.substr(0, 1);
        if (cifre.size() > 1) testo.append(1, '.').append(cifre, 1);
        testo += esponente < 0 ? "E-" : "E+";
        const int a = esponente < 0 ? -esponente : esponente;
        if (a < 10) testo += '0';
        testo += Intero(a);
        return testo;
    }
    if (esponente < 0) {
        testo.append(1, '.').append(static_cast<std::size_t>(-esponente - 1), '0').append(cifre);
    } else {
        const auto lunghezzaIntera = static_cast<std::size_t>(esponente) + 1;
        if (cifre.size() <= lunghezzaIntera) {
            testo += cifre + std::string(lunghezzaIntera - cifre.size(), '0');
        } else {
            testo += cifre.substr(0, lunghezzaIntera) + "." + cifre.substr(lunghezzaIntera);
        }
    }
    return testo;
}
