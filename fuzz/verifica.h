// SPDX-License-Identifier: MIT
// The fuzzers' check of a property: a broken one ends the run.
#pragma once

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// A broken property ends the run like a crash does, so libFuzzer keeps the input.
[[noreturn]] inline void Fallisce(std::string_view proprieta, std::string_view dettaglio = {}) {
    std::fprintf(stderr, "\n*** property failed: %.*s\n%.*s\n", int(proprieta.size()),
                 proprieta.data(), int(dettaglio.size()), dettaglio.data());
    std::abort();
}

inline void Verifica(bool ok, std::string_view proprieta, std::string_view dettaglio = {}) {
    if (!ok) Fallisce(proprieta, dettaglio);
}

// A double in its shortest exact form, whatever the locale (to_string would
// write "1,000000" under an Italian one).
inline std::string Numero(double x) {
    std::array<char, 32> memoria{};
    const auto r = std::to_chars(memoria.data(), memoria.data() + memoria.size(), x);
    return std::string(memoria.data(), r.ptr);
}

inline std::string Virgolette(std::string_view t) {
    return "\"" + std::string(t) + "\"";
}

// A text in quotes, its unprintable bytes as \xNN, so a log shows it whole.
inline std::string Citato(std::string_view t) {
    std::string r = "\"";
    for (unsigned char c : t) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            r += char(c);
        } else {
            static const char* esadecimali = "0123456789abcdef";
            r += "\\x";
            r += esadecimali[c >> 4];
            r += esadecimali[c & 15];
        }
    }
    return r + "\"";
}

inline bool ContieneInfNan(std::string_view t) {
    for (std::size_t i = 0; i + 3 <= t.size(); ++i) {
        std::string tre;
        for (std::size_t k = 0; k < 3; ++k)
            tre += char(t[i + k] | 0x20); // ASCII lower case; other bytes never match
        if (tre == "inf" || tre == "nan") return true;
    }
    return false;
}

inline bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

// The shape of every number the program shows: sign position, then either plain
// digits with at most 15 significant ones, no zero ahead of the point and no
// trailing zero after it, or d.ddd followed by E, a sign and two or three digits.
inline bool TestoNumeroValido(std::string_view t) {
    if (t.size() < 2 || (t[0] != ' ' && t[0] != '-')) return false;
    std::string_view r = t.substr(1);
    if (r == "0") return t[0] == ' ';
    const std::size_t e = r.find('E');
    std::string_view mantissa = r.substr(0, e);
    if (e != std::string_view::npos) {
        std::string_view esp = r.substr(e + 1);
        if (esp.size() < 3 || esp.size() > 4 || (esp[0] != '+' && esp[0] != '-')) return false;
        for (char c : esp.substr(1))
            if (!Cifra(c)) return false;
        if (mantissa.empty() || !Cifra(mantissa[0]) || mantissa[0] == '0') return false;
        if (mantissa.size() > 1 && mantissa[1] != '.') return false;
    }
    const std::size_t punto = mantissa.find('.');
    std::string_view intera = mantissa.substr(0, punto);
    std::string_view fraz =
        punto == std::string_view::npos ? std::string_view{} : mantissa.substr(punto + 1);
    if (punto != std::string_view::npos && (fraz.empty() || fraz.back() == '0')) return false;
    if (intera.empty() && fraz.empty()) return false;
    if (!intera.empty() && intera[0] == '0') return false;
    int significative = 0;
    bool iniziate = false;
    for (std::string_view parte : {intera, fraz})
        for (char c : parte) {
            if (!Cifra(c)) return false;
            iniziate = iniziate || c != '0';
            significative += iniziate;
        }
    return significative >= 1 && significative <= 15;
}
