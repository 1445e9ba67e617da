// SPDX-License-Identifier: MIT
// Small pieces of the explaining texts, without Qt and without the locale.
#include "spiega/pezzi_testo.h"

#include <array>
#include <charconv>

namespace PezziTesto {

namespace {

// The blanks are the six ASCII whitespace characters. SenzaSpazi drops them everywhere and
// Rifilato only at the ends; any byte outside this set, including every byte of a UTF-8 character,
// is kept.
constexpr std::string_view spazi = " \t\n\r\v\f";

} // namespace

std::string Intero(long long k) {
    // A long long has at most 19 digits plus a sign, so 24 chars always suffice and to_chars
    // cannot run out of room. The string is built from [cifre, fine), so no terminating zero is
    // needed.
    char cifre[24];
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, k).ptr;
    return std::string(cifre, fine);
}

std::string Apice(long long k) {
    static constexpr std::array<const char*, 10> apici{"⁰", "¹", "²", "³", "⁴",
                                                       "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string r;
    // Each character of the plain digits is mapped one by one, with '-' becoming the raised minus.
    // For example, -12 becomes "⁻" "¹" "²".
    for (const char c : Intero(k))
        r += c == '-' ? "⁻" : apici[static_cast<std::size_t>(c - '0')];
    return r;
}

std::string InParole(int n) {
    static constexpr std::array<const char*, 11> parole{
        "zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "dieci"};
    // Only 0 to 10 have words. Negatives and anything above ten fall back to digits: -1 gives "-1"
    // and 11 gives "11".
    return n >= 0 && n <= 10 ? parole[static_cast<std::size_t>(n)] : Intero(n);
}

std::string Incognita(int k) {
    return "X(" + Intero(k) + ")";
}

// The caller passes the piece without its sign. The first piece gets a bare "-" only when
// negative, as in "-2·X(1)". Every later piece is joined with " - " or " + ", as in "-2·X(1) +
// X(2)".
void Aggiungi(std::string& somma, bool negativo, const std::string& pezzo) {
    if (somma.empty())
        somma = negativo ? "-" + pezzo : pezzo;
    else
        somma += (negativo ? " - " : " + ") + pezzo;
}

std::string SenzaSpazi(std::string_view testo) {
    std::string r;
    for (const char c : testo)
        if (spazi.find(c) == std::string_view::npos) r += c;
    return r;
}

std::string Rifilato(std::string_view testo) {
    const std::size_t inizio = testo.find_first_not_of(spazi);
    // An empty or all-blank text returns empty here. Past this check, fine is at or after inizio,
    // so the length below is at least 1.
    if (inizio == std::string_view::npos) return {};
    const std::size_t fine = testo.find_last_not_of(spazi);
    return std::string(testo.substr(inizio, fine - inizio + 1));
}

std::string Unisci(const std::vector<std::string>& pezzi, std::string_view separatore) {
    std::string r;
    for (std::size_t k = 0; k < pezzi.size(); ++k) {
        if (k > 0) r += separatore;
        r += pezzi[k];
    }
    return r;
}

std::string Elenco(const std::vector<std::string>& voci) {
    std::string testo;
    for (std::size_t k = 0; k < voci.size(); ++k) {
        // A comma goes between items and " e " before the last, with no comma before it: one item
        // gives "a", two give "a e b", three give "a, b e c". No items give an empty string.
        if (k > 0) testo += k + 1 == voci.size() ? " e " : ", ";
        testo += voci[k];
    }
    return testo;
}

std::string Elenco(const std::vector<int>& numeri) {
    std::vector<std::string> voci;
    for (const int k : numeri)
        voci.push_back(std::to_string(k));
    return Elenco(voci);
}

std::string Protetto(std::string_view testo) {
    std::string r;
    r.reserve(testo.size());
    for (const char c : testo) {
        // Only & < > and the double quote are replaced. The attributes written in this file are
        // all in double quotes, which is why the double quote is escaped.
        switch (c) {
        case '&':
            r += "&amp;";
            break;
        case '<':
            r += "&lt;";
            break;
        case '>':
            r += "&gt;";
            break;
        case '"':
            r += "&quot;";
            break;
        default:
            r += c;
        }
    }
    return r;
}

std::string Titolo(std::string_view testo) {
    return "<h3>" + Protetto(testo) + "</h3>";
}

std::string Paragrafo(const std::vector<std::string>& righe) {
    std::vector<std::string> protette;
    protette.reserve(righe.size());
    for (const std::string& r : righe)
        protette.push_back(Protetto(r));
    // Each line is escaped before the <br> separators are added, so the separators stay markup.
    // pre-wrap keeps runs of spaces such as the two in "Rango(A)=  2".
    return "<p style=\"white-space:pre-wrap\">" + Unisci(protette, "<br>") + "</p>";
}

std::string Riquadro(std::string_view testo, std::string_view sfondo) {
    // Only testo passes through Protetto; sfondo goes into the bgcolor attribute as given.
    return "<table width=\"100%\" cellpadding=\"6\"><tr><td bgcolor=\"" + std::string(sfondo) +
           "\" style=\"white-space:pre-wrap\">" + Protetto(testo) + "</td></tr></table>";
}

} // namespace PezziTesto
