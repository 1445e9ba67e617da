// SPDX-License-Identifier: MIT
// The story of the steps written three ways: plain text, LaTeX, rich text.
#include "spiega/testo_passaggi.h"

#include "spiega/testo_numeri.h"

#include <algorithm>
#include <string_view>

namespace Passaggi {

namespace {

struct Pezzo {
    std::string Testo; // padded to its column's width
    bool Pivot = false;
};

// Right-aligned columns; the pivot in brackets, every other cell with a blank
// on each side, so the digits stand in line either way.
std::vector<std::vector<Pezzo>> Allinea(const Matrice& m) {
    std::vector<std::size_t> larghezza;
    auto marcato = [&m](std::size_t i, std::size_t j) {
        return static_cast<int>(i) + 1 == m.RigaPivot && static_cast<int>(j) + 1 == m.ColonnaPivot;
    };
    std::vector<std::vector<Pezzo>> righe;
    for (std::size_t i = 0; i < m.Celle.size(); ++i) {
        auto& r = righe.emplace_back();
        for (std::size_t j = 0; j < m.Celle[i].size(); ++j) {
            const bool p = marcato(i, j);
            r.push_back({(p ? "[" : " ") + m.Celle[i][j] + (p ? "]" : " "), p});
            if (larghezza.size() <= j) larghezza.push_back(0);
            larghezza[j] = std::max(larghezza[j], r.back().Testo.size());
        }
    }
    for (auto& r : righe)
        for (std::size_t j = 0; j < r.size(); ++j)
            r[j].Testo.insert(0, larghezza[j] - r[j].Testo.size(), ' ');
    return righe;
}

// One line of the matrix; the bar stands before b. testo writes each piece.
template <class F> std::string Linea(const std::vector<Pezzo>& riga, F testo) {
    std::string linea;
    for (std::size_t j = 0; j < riga.size(); ++j) {
        if (j > 0) linea += j + 1 == riga.size() ? " |" : "";
        linea += testo(riga[j]);
    }
    return linea;
}

void TogliCoda(std::string& t) {
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
}

std::string OperazioneSemplice(const Operazione& o) {
    std::string r(1, 'R');
    r += std::to_string(o.Riga);
    std::string t = r;
    t.append(" ← ").append(r).append(o.Divisione ? " / " : " − ");
    if (o.Valore.find_first_of("-/E") != std::string::npos)
        t.append("(").append(o.Valore).append(")");
    else
        t.append(o.Valore);
    if (!o.Divisione) t.append("·R").append(std::to_string(o.RigaPivot));
    return t;
}

std::string Operazioni(const Blocco& b) {
    std::string t;
    for (const auto& o : b.Operazioni) {
        if (!t.empty()) t.append("; ");
        t.append(OperazioneSemplice(o));
    }
    return t;
}

std::string Html(std::string_view t) {
    std::string r;
    for (char c : t) {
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

// Text of a sentence in LaTeX: its few symbols in math mode, the characters
// LaTeX reserves escaped; accented letters stay as UTF-8.
std::string LatexTesto(std::string_view t) {
    static const std::pair<std::string_view, std::string_view> simboli[] = {
        {"←", "$\\leftarrow$"}, {"−", "$-$"},   {"·", "$\\cdot$"},
        {"<", "$<$"},           {">", "$>$"},   {"&", "\\&"},
        {"%", "\\%"},           {"#", "\\#"},   {"_", "\\_"},
        {"$", "\\$"},           {"{", "\\{"},   {"}", "\\}"},
        {"^", "\\^{}"},         {"~", "\\~{}"}, {"\\", "\\textbackslash{}"}};
    std::string r;
    for (std::size_t p = 0; p < t.size();) {
        bool fatto = false;
        for (const auto& [da, a] : simboli)
            if (t.substr(p).starts_with(da)) {
                r += a;
                p += da.size();
                fatto = true;
                break;
            }
        if (!fatto) r += t[p++];
    }
    return r;
}

// A number as the program writes it, in math mode: "9/2" as a fraction,
// " 1E-05" as a power of ten.
std::string LatexNumero(std::string t) {
    t = SenzaSpazioSegno(std::move(t));
    std::string segno;
    if (!t.empty() && t.front() == '-') {
        segno = "-";
        t.erase(0, 1);
    }
    if (auto barra = t.find('/'); barra != std::string::npos)
        return segno + "\\frac{" + t.substr(0, barra) + "}{" + t.substr(barra + 1) + "}";
    if (auto e = t.find('E'); e != std::string::npos) {
        std::string esponente = t.substr(e + 1);
        if (!esponente.empty() && esponente.front() == '+') esponente.erase(0, 1);
        return segno + t.substr(0, e) + " \\cdot 10^{" + esponente + "}";
    }
    return segno + t;
}

std::string LatexOperazione(const Operazione& o) {
    const std::string r = "R_{" + std::to_string(o.Riga) + "}";
    std::string v = LatexNumero(o.Valore);
    if (o.Valore.find_first_of("-/E") != std::string::npos) v = "\\left(" + v + "\\right)";
    if (o.Divisione) return r + " \\leftarrow " + r + " / " + v;
    return r + " \\leftarrow " + r + " - " + v + " \\cdot R_{" + std::to_string(o.RigaPivot) + "}";
}

std::string LatexMatrice(const Matrice& m) {
    const std::size_t colonne = m.Celle.empty() ? 0 : m.Celle[0].size();
    std::string t = "\\left(\\begin{array}{";
    for (std::size_t j = 0; j < colonne; ++j)
        t += j + 1 == colonne && j > 0 ? "|r" : "r";
    t += "}\n";
    for (std::size_t i = 0; i < m.Celle.size(); ++i) {
        for (std::size_t j = 0; j < colonne; ++j) {
            std::string c = LatexNumero(m.Celle[i][j]);
            if (static_cast<int>(i) + 1 == m.RigaPivot && static_cast<int>(j) + 1 == m.ColonnaPivot)
                c = "\\boxed{" + c + "}";
            t += (j > 0 ? " & " : "") + c;
        }
        t += i + 1 < m.Celle.size() ? " \\\\\n" : "\n";
    }
    return t + "\\end{array}\\right)";
}

// The matrix in columns, indented under its sentence.
std::string SempliceMatrice(const Matrice& m) {
    std::string t;
    for (const auto& riga : Allinea(m)) {
        std::string linea = "   " + Linea(riga, [](const Pezzo& p) { return p.Testo; });
        TogliCoda(linea);
        t += linea + "\n";
    }
    return t;
}

// The row operations beside the matrix, one under the other.
std::string LatexOperazioni(const Blocco& b) {
    if (b.Operazioni.empty()) return "";
    std::string t = "\n\\qquad\n\\begin{array}{l}\n";
    for (std::size_t o = 0; o < b.Operazioni.size(); ++o)
        t += LatexOperazione(b.Operazioni[o]) + (o + 1 < b.Operazioni.size() ? " \\\\\n" : "\n");
    return t + "\\end{array}";
}

std::string RiccoRighe(const std::vector<std::string>& righe) {
    std::string t = "<p style=\"margin-left:24px\">";
    for (std::size_t i = 0; i < righe.size(); ++i)
        t += (i > 0 ? "<br>" : "") + Html(righe[i]);
    return t + "</p>\n";
}

// The matrix in a fixed-width block, the pivot in bold.
std::string RiccoMatrice(const Matrice& m) {
    std::string t = "<pre>";
    for (const auto& riga : Allinea(m)) {
        std::string linea = "   " + Linea(riga, [](const Pezzo& p) {
                                return p.Pivot ? "<b>" + Html(p.Testo) + "</b>" : Html(p.Testo);
                            });
        TogliCoda(linea);
        t += linea + "\n";
    }
    return t + "</pre>\n";
}

} // namespace

std::string TestoSemplice(const Racconto& r) {
    std::string t;
    for (const auto& b : r) {
        t += b.Frase;
        if (!b.Operazioni.empty()) t.append(" ").append(Operazioni(b)).append(".");
        if (!b.Nota.empty()) t.append(" ").append(b.Nota);
        t += "\n";
        for (const auto& riga : b.Righe)
            t += "    " + riga + "\n";
        if (b.Dopo) t += SempliceMatrice(*b.Dopo);
        t += "\n";
    }
    return t;
}

std::string TestoLatex(const Racconto& r) {
    std::string t;
    for (const auto& b : r) {
        t += LatexTesto(b.Frase) + (b.Nota.empty() ? "" : " " + LatexTesto(b.Nota)) + "\n";
        for (const auto& riga : b.Righe)
            t += "\n\\quad " + LatexTesto(riga) + "\n";
        if (b.Dopo) t += "\\[\n" + LatexMatrice(*b.Dopo) + LatexOperazioni(b) + "\n\\]\n";
        t += "\n";
    }
    return t;
}

std::string TestoRicco(const Racconto& r) {
    std::string t;
    for (const auto& b : r) {
        t += "<p>" + Html(b.Frase);
        if (!b.Operazioni.empty()) t.append("<br><i>").append(Html(Operazioni(b))).append(".</i>");
        if (!b.Nota.empty()) t.append(" ").append(Html(b.Nota));
        t += "</p>\n";
        if (!b.Righe.empty()) t += RiccoRighe(b.Righe);
        if (b.Dopo) t += RiccoMatrice(*b.Dopo);
    }
    return t;
}

} // namespace Passaggi
