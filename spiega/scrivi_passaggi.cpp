// SPDX-License-Identifier: MIT
// The story of the steps written three ways: plain text, LaTeX, rich text.
#include "spiega/testo_passaggi.h"

#include "spiega/pezzi_testo.h"
#include "spiega/testo_numeri.h"

#include <algorithm>
#include <cctype>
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

// One line of the matrix; the bar stands before b, or around a
// determinant's columns. testo writes each piece.
template <class F> std::string Linea(const Matrice& m, const std::vector<Pezzo>& riga, F testo) {
    std::string linea;
    const std::size_t chiusa = riga.size() - static_cast<std::size_t>(m.Ripetute);
    if (m.Determinante) linea += "|";
    for (std::size_t j = 0; j < riga.size(); ++j) {
        if (m.Determinante ? j == chiusa : j > 0 && j + 1 == riga.size())
            linea += m.Determinante ? "|" : " |";
        linea += testo(riga[j]);
    }
    if (m.Determinante && chiusa == riga.size()) linea += "|";
    return linea;
}

void TogliCoda(std::string& t) {
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
}

// An operation as a student writes it: "R2 ← R2 / (-2)", "R1 ← R1 + .5·R2",
// "R3 ← R3 − R1". forma gives the factor's text and the pieces between.
struct FormaOperazione {
    std::string riga;    // "R1"
    std::string segno;   // " / ", " − " or " + "
    std::string fattore; // "", when the factor is 1
    std::string pivot;   // "R2", or "" for a division
};

FormaOperazione Forma(const Operazione& o) {
    FormaOperazione f{"R" + std::to_string(o.Riga), " / ", o.Valore, ""};
    if (o.Divisione) return f;
    const bool negativo = o.Valore.starts_with('-');
    f.segno = negativo ? " + " : " − ";
    if (negativo) f.fattore.erase(0, 1);
    if (f.fattore == "1") f.fattore.clear();
    f.pivot = "R" + std::to_string(o.RigaPivot);
    return f;
}

// In parentheses when it would otherwise read as two operators, or not as one number.
bool TraParentesi(const std::string& fattore) {
    return fattore.find_first_of("-/E") != std::string::npos;
}

std::string OperazioneSemplice(const Operazione& o) {
    const FormaOperazione f = Forma(o);
    std::string t = f.riga + " ← " + f.riga + f.segno;
    if (!f.fattore.empty()) t += TraParentesi(f.fattore) ? "(" + f.fattore + ")" : f.fattore;
    if (!f.pivot.empty()) t += (f.fattore.empty() ? "" : "·") + f.pivot;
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

// A number as the program writes it, in math mode: "9/2" as a fraction,
// " 1E-05" as a power of ten, the comma of "0,5" as a decimal comma.
std::string LatexNumero(std::string t) {
    t = SenzaSpazioSegno(std::move(t));
    if (const auto virgola = t.find(','); virgola != std::string::npos)
        t.replace(virgola, 1, "{,}");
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
        const std::size_t cifre = esponente.starts_with('-') ? 1 : 0;
        while (esponente.size() > cifre + 1 && esponente[cifre] == '0')
            esponente.erase(cifre, 1);
        return segno + t.substr(0, e) + " \\cdot 10^{" + esponente + "}";
    }
    return segno + t;
}

bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

// Moves q past the digits there; true when there was one.
bool Cifre(std::string_view t, std::size_t& q) {
    const std::size_t inizio = q;
    while (q < t.size() && Cifra(t[q]))
        ++q;
    return q > inizio;
}

// Moves q past what follows a mantissa: "E-04", "/3".
void Coda(std::string_view t, std::size_t& q) {
    if (q + 1 < t.size() && t[q] == 'E') {
        std::size_t e = q + 1;
        if (t[e] == '-' || t[e] == '+') ++e;
        if (e < t.size() && Cifra(t[e])) {
            q = e;
            Cifre(t, q);
        }
    }
    if (q + 1 < t.size() && t[q] == '/' && Cifra(t[q + 1])) {
        ++q;
        Cifre(t, q);
    }
}

// The length of the number that starts at p in t, or 0: "-1.22E-04", ".5",
// "5/3". A minus counts only where it cannot be a hyphen.
std::size_t LunghezzaNumero(std::string_view t, std::size_t p) {
    const bool dopoParola = p > 0 && (std::isalnum(static_cast<unsigned char>(t[p - 1])) ||
                                      t[p - 1] == '.' || t[p - 1] == '-');
    if (dopoParola && !Cifra(t[p])) return 0;
    std::size_t q = p + (t[p] == '-');
    const bool intere = Cifre(t, q);
    bool decimali = false;
    // A class's decimal comma joins digits as the point does: "0,5".
    if (q + 1 < t.size() && Cifra(t[q + 1]) && (t[q] == '.' || (t[q] == ',' && intere)))
        decimali = Cifre(t, ++q);
    if (!intere && !decimali) return 0;
    Coda(t, q);
    return q - p;
}

// Part of a word: a letter, a digit, or a byte of a character beyond ASCII.
bool DiParola(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

// A determinant named after its unknown at p, as Cramer's rule names it in
// a class ("Dx", "Dy", "Dz", "Dt"): a word of its own. Its letter goes below.
bool DeterminanteDi(std::string_view t, std::size_t p) {
    if (t[p] != 'D' || p + 1 >= t.size() || std::string_view("xyzt").find(t[p + 1]) == t.npos)
        return false;
    return (p == 0 || !DiParola(t[p - 1])) && (p + 2 == t.size() || !DiParola(t[p + 2]));
}

using Voce = std::pair<std::string_view, std::string_view>;

// Symbols set in math mode, without their dollars. The default text font has
// no < > | (it prints ¡ ¿ —), nor these signs; an Enter typed in a cell shows
// as the arrow the grid draws for it.
constexpr Voce Matematica[] = {{"(A | b)", "(A \\mid b)"},
                               {"←", "\\leftarrow"},
                               {"−", "-"},
                               {"·", "\\cdot"},
                               {"≈", "\\approx"},
                               {"<", "<"},
                               {">", ">"},
                               {"|", "|"},
                               {"∞", "\\infty"},
                               {"≤", "\\leq"},
                               {"≥", "\\geq"},
                               {"≠", "\\neq"},
                               {"±", "\\pm"},
                               {"×", "\\times"},
                               {"÷", "\\div"},
                               {"°", "^{\\circ}"},
                               {"½", "\\frac{1}{2}"},
                               {"₁", "_{1}"},
                               {"₂", "_{2}"},
                               {"₃", "_{3}"},
                               {"₄", "_{4}"},
                               {"₅", "_{5}"},
                               {"₆", "_{6}"},
                               {"₇", "_{7}"},
                               {"₈", "_{8}"},
                               {"₉", "_{9}"},
                               {"⏎", "\\hookleftarrow"},
                               {"\r", "\\hookleftarrow"},
                               {"\n", "\\hookleftarrow"}};
// Characters LaTeX reserves, escaped; quotes and dashes the default font
// encoding lacks (« » stop pdflatex), in the ASCII forms every LaTeX reads.
constexpr Voce Riservati[] = {
    {"&", "\\&"}, {"%", "\\%"},       {"#", "\\#"},   {"_", "\\_"},   {"$", "\\$"},
    {"{", "\\{"}, {"}", "\\}"},       {"^", "\\^{}"}, {"~", "\\~{}"}, {"\\", "\\textbackslash{}"},
    {"«", "``"},  {"»", "''"},        {"“", "``"},    {"”", "''"},    {"‘", "`"},
    {"’", "'"},   {"…", "\\ldots{}"}, {"–", "--"},    {"—", "---"},   {"\t", " "},
    {"\"", "''"}};

template <std::size_t N> const Voce* Trova(const Voce (&tabella)[N], std::string_view resto) {
    for (const auto& voce : tabella)
        if (resto.starts_with(voce.first)) return &voce;
    return nullptr;
}

// A sentence written out in LaTeX; math next to math makes one formula.
struct Frase {
    std::string testo;
    std::size_t fineFormula = std::string::npos; // testo's size when it ends a formula

    void Formula(const std::string& f) {
        if (fineFormula == testo.size())
            testo.pop_back();
        else
            testo += '$';
        testo += f + "$";
        fineFormula = testo.size();
    }
};

// The length of the UTF-8 character that starts at p in t, 1 for a stray byte.
std::size_t LunghezzaCarattere(std::string_view t, std::size_t p) {
    const auto c = static_cast<unsigned char>(t[p]);
    const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (p + n > t.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(t[p + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// Printable ASCII, and the accented letters of Latin-1 ("è", "ù"), which
// pdflatex's default UTF-8 input builds from accents; "Ð", "Þ", "ð", "þ" it cannot.
bool Leggibile(std::string_view c) {
    if (c.size() == 1) return c[0] >= ' ' && c[0] < 0x7F;
    if (c.size() != 2 || static_cast<unsigned char>(c[0]) != 0xC3) return false;
    const auto b = static_cast<unsigned char>(c[1]);
    return b != 0x90 && b != 0x97 && b != 0x9E && b != 0xB0 && b != 0xB7 && b != 0xBE;
}

// Text of a sentence in LaTeX: numbers and its few symbols in math mode, so
// minus signs and bars print as such with any preamble; the characters LaTeX
// reserves escaped; accented letters stay as UTF-8. Any other character a
// cell may hold becomes a boxed "?", so the fragment always compiles with
// amsmath alone.
std::string LatexTesto(std::string_view t) {
    Frase r;
    for (std::size_t p = 0; p < t.size();) {
        if (const std::size_t n = LunghezzaNumero(t, p); n > 0) {
            r.Formula(LatexNumero(std::string(t.substr(p, n))));
            p += n;
        } else if (DeterminanteDi(t, p)) {
            r.testo += 'D';
            r.Formula("_{" + std::string(1, t[p + 1]) + "}");
            p += 2;
        } else if (const Voce* m = Trova(Matematica, t.substr(p))) {
            r.Formula(std::string(m->second));
            p += m->first.size();
        } else if (const Voce* e = Trova(Riservati, t.substr(p))) {
            r.testo += e->second;
            p += e->first.size();
        } else {
            const std::string_view c = t.substr(p, LunghezzaCarattere(t, p));
            r.testo += Leggibile(c) ? std::string(c) : "\\fbox{?}";
            p += c.size();
        }
    }
    return r.testo;
}

std::string LatexOperazione(const Operazione& o) {
    const FormaOperazione f = Forma(o);
    const auto riga = [](const std::string& r) { return "R_{" + r.substr(1) + "}"; };
    std::string t = riga(f.riga) + " \\leftarrow " + riga(f.riga) +
                    (f.segno == " / "   ? " / "
                     : f.segno == " + " ? " + "
                                        : " - ");
    if (!f.fattore.empty()) {
        const std::string v = LatexNumero(f.fattore);
        t += TraParentesi(f.fattore) ? "\\left(" + v + "\\right)" : v;
    }
    if (!f.pivot.empty()) t += (f.fattore.empty() ? "" : " \\cdot ") + riga(f.pivot);
    return t;
}

// The columns of an array: "rr|r" for A | b, "|rrr|rr" for Sarrus' rule.
std::string LatexColonne(const Matrice& m, std::size_t colonne) {
    if (!m.Determinante) {
        std::string t;
        for (std::size_t j = 0; j < colonne; ++j)
            t += j + 1 == colonne && j > 0 ? "|r" : "r";
        return t;
    }
    const std::size_t chiusa = colonne - static_cast<std::size_t>(m.Ripetute);
    return "|" + std::string(chiusa, 'r') + "|" + std::string(colonne - chiusa, 'r');
}

std::string LatexMatrice(const Matrice& m) {
    const std::size_t colonne = m.Celle.empty() ? 0 : m.Celle[0].size();
    std::string t = m.Determinante ? "\\begin{array}{" : "\\left(\\begin{array}{";
    t += LatexColonne(m, colonne) + "}\n";
    for (std::size_t i = 0; i < m.Celle.size(); ++i) {
        for (std::size_t j = 0; j < colonne; ++j) {
            std::string c = LatexNumero(m.Celle[i][j]);
            if (static_cast<int>(i) + 1 == m.RigaPivot && static_cast<int>(j) + 1 == m.ColonnaPivot)
                c = "\\boxed{" + c + "}";
            t += (j > 0 ? " & " : "") + c;
        }
        t += i + 1 < m.Celle.size() ? " \\\\\n" : "\n";
    }
    return t + (m.Determinante ? "\\end{array}" : "\\end{array}\\right)");
}

// The matrix in columns, indented under its sentence.
std::string SempliceMatrice(const Matrice& m) {
    std::string t;
    for (const auto& riga : Allinea(m)) {
        std::string linea = "   " + Linea(m, riga, [](const Pezzo& p) { return p.Testo; });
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

// The lines below a sentence: each its own paragraph, or the items of a list.
std::string LatexRighe(const Blocco& b) {
    const bool proprie = b.RigheLatex.size() == b.Righe.size();
    std::string t = b.Elenco && !b.Righe.empty() ? "\\begin{itemize}\n" : "";
    for (std::size_t i = 0; i < b.Righe.size(); ++i) {
        const std::string riga = proprie ? b.RigheLatex[i] : LatexTesto(b.Righe[i]);
        t += b.Elenco ? "\\item " + riga + "\n" : "\n\\quad " + riga + "\n";
    }
    return t + (b.Elenco && !b.Righe.empty() ? "\\end{itemize}\n" : "");
}

// Text made safe for HTML, each determinant's letter set below it: "D<sub>x</sub>".
std::string Ricco(std::string_view testo) {
    const std::string protetto = PezziTesto::Protetto(testo);
    std::string t;
    for (std::size_t p = 0; p < protetto.size(); ++p) {
        if (DeterminanteDi(protetto, p)) {
            t += "D<sub>" + std::string(1, protetto[p + 1]) + "</sub>";
            ++p;
        } else {
            t += protetto[p];
        }
    }
    return t;
}

std::string RiccoElenco(const std::vector<std::string>& righe) {
    std::string t = "<ul>";
    for (const auto& riga : righe)
        t += "<li>" + Ricco(riga) + "</li>";
    return t + "</ul>\n";
}

std::string RiccoRighe(const std::vector<std::string>& righe) {
    std::string t = "<p style=\"margin-left:24px\">";
    for (std::size_t i = 0; i < righe.size(); ++i)
        t += (i > 0 ? "<br>" : "") + Ricco(righe[i]);
    return t + "</p>\n";
}

// The matrix in a fixed-width block, the pivot in bold.
std::string RiccoMatrice(const Matrice& m) {
    std::string t = "<pre>";
    for (const auto& riga : Allinea(m)) {
        std::string linea = "   " + Linea(m, riga, [](const Pezzo& p) {
                                return p.Pivot ? "<b>" + PezziTesto::Protetto(p.Testo) + "</b>"
                                               : PezziTesto::Protetto(p.Testo);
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
    std::string t = "% richiede \\usepackage{amsmath}\n\n";
    for (const auto& b : r) {
        t += LatexTesto(b.Frase) + (b.Nota.empty() ? "" : " " + LatexTesto(b.Nota)) + "\n";
        t += LatexRighe(b);
        if (b.Dopo) t += "\\[\n" + LatexMatrice(*b.Dopo) + LatexOperazioni(b) + "\n\\]\n";
        t += "\n";
    }
    return t;
}

std::string TestoRicco(const Racconto& r) {
    std::string t;
    for (const auto& b : r) {
        t += "<p>" + Ricco(b.Frase);
        if (!b.Operazioni.empty())
            t.append("<br><i>").append(PezziTesto::Protetto(Operazioni(b))).append(".</i>");
        if (!b.Nota.empty()) t.append(" ").append(Ricco(b.Nota));
        t += "</p>\n";
        if (!b.Righe.empty()) t += b.Elenco ? RiccoElenco(b.Righe) : RiccoRighe(b.Righe);
        if (b.Dopo) t += RiccoMatrice(*b.Dopo);
    }
    return t;
}

} // namespace Passaggi
