// SPDX-License-Identifier: MIT
// Rationals written as rounded decimals, with GMP's digits only: never the
// locale's.
#include "esatto/approssima.h"

#include "esatto/potenze.h"

#include <cstdlib>

namespace Esatto {

namespace {

constexpr int DecimaliBrevi = 6;
constexpr int CifreLunghe = 10;
constexpr int CifreLeggibili = 12;

int Cifre(const mpz_class& k) {
    return k == 0 ? 1 : static_cast<int>(mpz_class(abs(k)).get_str(10).size());
}

// x * 10^decimali rounded half away from zero.
mpz_class Arrotondato(const mpq_class& x, int decimali) {
    const mpq_class scalato = abs(x) * Potenza(decimali);
    mpz_class q = (2 * scalato.get_num() + scalato.get_den()) / (2 * scalato.get_den());
    return x < 0 ? mpz_class(-q) : q;
}

// k / 10^decimali in the program's way: no 0 before the point.
std::string ConDecimali(const mpz_class& k, int decimali) {
    std::string cifre = mpz_class(abs(k)).get_str(10);
    std::string testo;
    if (decimali <= 0) {
        testo = cifre;
    } else {
        if (static_cast<int>(cifre.size()) <= decimali)
            cifre.insert(0, static_cast<std::size_t>(decimali) + 1 - cifre.size(), '0');
        testo = cifre.substr(0, cifre.size() - static_cast<std::size_t>(decimali)) + "." +
                cifre.substr(cifre.size() - static_cast<std::size_t>(decimali));
        if (testo.front() == '0') testo.erase(0, 1);
    }
    return (k < 0 ? "-" : "") + testo;
}

// The exponent e with 10^e <= |x| < 10^(e+1), x not 0.
long Esponente(const mpq_class& x) {
    const mpq_class a = abs(x);
    long e = static_cast<long>(Cifre(a.get_num())) - static_cast<long>(Cifre(a.get_den()));
    while (a < Potenza(e))
        --e;
    while (a >= Potenza(e + 1))
        ++e;
    return e;
}

// "3.333333E-07": a mantissa of 1..9.99 with the given decimals; "2E-12"
// when fewer decimals hold it exactly (then esatta is set).
std::string InNotazioneE(const mpq_class& x, int decimali, bool& esatta) {
    long e = Esponente(x);
    mpz_class m = Arrotondato(x / Potenza(e), decimali);
    if (abs(m) >= PotenzaDiDieci(decimali + 1)) { // 9.9999996 rounds up to 10
        ++e;
        m = Arrotondato(x / Potenza(e), decimali);
    }
    esatta = mpq_class(m) * Potenza(e - decimali) == x;
    while (esatta && decimali > 0 && m % 10 == 0) {
        m /= 10;
        --decimali;
    }
    std::string testo = mpz_class(abs(m)).get_str(10);
    if (decimali > 0) testo.insert(1, ".");
    const std::string esponente = mpz_class(std::labs(e)).get_str(10);
    return (m < 0 ? "-" : "") + testo + "E" + (e < 0 ? "-" : "+") +
           (esponente.size() < 2 ? "0" : "") + esponente;
}

} // namespace

ScritturaDecimale Approssima(const mpq_class& x) {
    ScritturaDecimale s;
    s.CifreSopra = Cifre(x.get_num());
    s.CifreSotto = Cifre(x.get_den());
    s.Lunga = s.CifreSopra > CifreLeggibili || s.CifreSotto > CifreLeggibili;

    // Six decimals or fewer hold it: written whole, without trailing zeros.
    const mpq_class scalato = x * Potenza(DecimaliBrevi);
    if (scalato.get_den() == 1) {
        int decimali = DecimaliBrevi;
        mpz_class k = scalato.get_num();
        while (decimali > 0 && k % 10 == 0) {
            k /= 10;
            --decimali;
        }
        s.Testo = ConDecimali(k, decimali);
        s.Esatta = true;
        return s;
    }
    if (s.Lunga) {
        const long e = Esponente(x);
        s.Testo = e >= CifreLunghe || e < -5
                      ? InNotazioneE(x, CifreLunghe - 1, s.Esatta)
                      : ConDecimali(Arrotondato(x, static_cast<int>(CifreLunghe - 1 - e)),
                                    static_cast<int>(CifreLunghe - 1 - e));
        return s;
    }
    const mpz_class k = Arrotondato(x, DecimaliBrevi);
    s.Testo = k == 0 ? InNotazioneE(x, DecimaliBrevi, s.Esatta) : ConDecimali(k, DecimaliBrevi);
    return s;
}

} // namespace Esatto
