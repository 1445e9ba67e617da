// SPDX-License-Identifier: MIT
// The two ways the story of the steps writes its numbers, decimals as the
// program shows them or exact fractions, and the small words both share.
#pragma once

#include "spiega/notazione.h"
#include "spiega/pezzi_testo.h"
#include "spiega/testo_numeri.h"
#include "spiega/testo_passaggi.h"

#include "core/modulo.h"
#include "core/numero.h"
#include "esatto/esatto.h"

#include <gmpxx.h>

#include <cmath>
#include <string>
#include <vector>

namespace Passaggi {

template <class T> using Tabella = std::vector<std::vector<T>>; // [i-1][j-1], b in column N + 1

inline std::string Intero(int x) {
    return SenzaSpazioSegno(NumeroInTesto(x));
}

// x with four significant digits, without the sign blank: ".01235" from
// 0.012345, "-1.22E-04" from -0.000122; E notation below 0.001.
std::string QuattroCifre(double x);

// Numbers as the program computed them, written in the style in use (".5" or
// "0,5"). A cell, pivot or factor keeps enough digits to be itself: four
// decimals as the program shows its results, or four significant digits where
// the four decimals would keep fewer.
struct Decimale {
    using T = double;
    static std::string Numero(double x);
    static std::string Cella(double x) {
        const std::string t = Numero(x);
        return t.starts_with('-') ? t : " " + t;
    }
    // A result rounded as Calcolo rounds it: four decimals, without the sign blank.
    static std::string Mostrato(double x) {
        return Notazione::Decimale(SenzaSpazioSegno(TestoArrotondato(x)));
    }
    static double Soglia() { return Modulo::Soglia; }
    static bool Nullo(double x) { return x == 0; }
    static bool Uno(double x) { return x == 1; }
    static int Segno(double x) { return (x > 0) - (x < 0); }
    static double Assoluto(double x) { return std::fabs(x); }
    // The general solution window leaves out what it would round away.
    static bool Termine(double a) { return std::fabs(a) > Modulo::SogliaTermine; }
    // Whether the numbers as written multiply to the result as written.
    static bool ProdottoEsatto(const std::vector<std::string>& fattori,
                               const std::string& risultato);
};

struct Frazione {
    using T = mpq_class;
    static std::string Cella(const mpq_class& x) {
        std::string t = Esatto::TestoFrazione(x);
        if (sgn(x) >= 0) t.insert(0, 1, ' ');
        return t;
    }
    static std::string Numero(const mpq_class& x) { return Esatto::TestoFrazione(x); }
    static std::string Mostrato(const mpq_class& x) { return Numero(x); }
    static mpq_class Soglia() { return {1, 100000}; }
    static bool Nullo(const mpq_class& x) { return sgn(x) == 0; }
    static bool Uno(const mpq_class& x) { return x == 1; }
    static int Segno(const mpq_class& x) { return sgn(x); }
    static mpq_class Assoluto(const mpq_class& x) { return abs(x); }
    static bool Termine(const mpq_class& a) { return sgn(a) != 0; }
    static bool ProdottoEsatto(const std::vector<std::string>&, const std::string&) { return true; }
};

// A result as the story writes it: as Calcolo shows it, unless that reads 0
// for a value that is not, which then keeps its digits.
template <class Ar> std::string Risultato(const typename Ar::T& x) {
    const std::string t = Ar::Mostrato(x);
    return t == "0" && !Ar::Nullo(x) ? Ar::Numero(x) : t;
}

using PezziTesto::Elenco;
using PezziTesto::InParole;

// Unknown k of a system of n in the style in use: "y", or "X(2)".
inline std::string Incognita(int k, int n) {
    return Notazione::Incognita(k, n);
}

// The line that ties the class's names to Calcolo's columns, as the first
// block of a story of n unknowns; nothing where there is none to say.
inline Racconto Legame(int n) {
    std::string frase = Notazione::Legame(n);
    if (frase.empty()) return {};
    Blocco b;
    b.Frase = std::move(frase);
    return {std::move(b)};
}

// A number the story states in its own words, such as a threshold: "0.00001"
// or "0,00001".
inline std::string Limite(const char* testo) {
    return Notazione::Decimale(testo);
}

inline Blocco Solo(std::string frase) {
    Blocco b;
    b.Frase = std::move(frase);
    return b;
}

// The blocks of dopo told after those of prima.
inline Racconto Insieme(Racconto prima, Racconto dopo) {
    for (auto& b : dopo)
        prima.push_back(std::move(b));
    return prima;
}

// In parentheses when it would otherwise read as two operators, or not as one number.
inline std::string Fattore(const std::string& t) {
    return t.find_first_of("-/E") != std::string::npos ? "(" + t + ")" : t;
}

template <class Ar>
Matrice Scrivi(const Tabella<typename Ar::T>& t, int riga = 0, int colonna = 0) {
    Matrice m;
    m.RigaPivot = riga;
    m.ColonnaPivot = colonna;
    for (const auto& r : t) {
        auto& celle = m.Celle.emplace_back();
        for (const auto& x : r)
            celle.push_back(Ar::Cella(x));
    }
    return m;
}

} // namespace Passaggi
