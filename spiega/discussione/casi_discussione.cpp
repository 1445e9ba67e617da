// SPDX-License-Identifier: MIT
// The lines of a discussion's cases and of where a determinant or minor vanishes.
#include "spiega/discussione/casi_discussione.h"

#include "spiega/notazione.h"
#include "spiega/pezzi_testo.h"

#include <algorithm>

namespace TestoDiscussione {

namespace {

using ScriviK::Scritto;

// The letter as the same characters in both writings, for use inside a formula.
Scritto Lettera(char k) {
    return ScriviK::Uguale(std::string(1, k));
}

// "per k = 2", or for a case that covers every value outside the special ones
// "per k ≠ 2 e k ≠ 3", or "per ogni k".
Scritto Condizione(const Parametro::Discussione& d, const Parametro::Caso& c) {
    const char k = d.Sistema.Lettera;
    // A case tied to one special value says "k = value".
    if (c.Valore) return Formula(ScriviK::Speciale(*c.Valore, k));
    Scritto t;
    // The generic case negates every other case's special value and joins them with " e ". When no
    // case has a value, it reads "per ogni k".
    for (const auto& altro : d.Casi) {
        if (!altro.Valore) continue;
        if (!t.Testo.empty()) t += Parole(" e ");
        t += Formula(ScriviK::Diverso(*altro.Valore, k));
    }
    return t.Testo.empty() ? Parole("ogni ") + Formula(Lettera(k)) : t;
}

Scritto Ranghi(const Parametro::Caso& c) {
    const std::string a = PezziTesto::Intero(c.RangoA), ab = PezziTesto::Intero(c.RangoAb);
    // The LaTeX uses \operatorname because Formula later sets the whole piece in math mode between
    // dollars.
    return Formula({"rango(A) = " + a, "\\operatorname{rango}(A) = " + a}) + Parole(", ") +
           Formula({"rango(A|b) = " + ab, "\\operatorname{rango}(A \\mid b) = " + ab});
}

// Unknown j in terms of the free unknowns, as the general-solution window
// takes them; n is the number of unknowns.
Scritto Linea(const Parametro::SoluzioneK& s, int j, int n, char k) {
    // u is the zero-based index of unknown j. Termini[u][f] is its coefficient on the f-th free
    // unknown.
    const auto u = static_cast<std::size_t>(j - 1);
    // The constant comes first and has an empty name, so Somma writes it alone as a ratio in the
    // parameter.
    std::vector<ScriviK::Termine> termini{{s.Costante[u], {}}};
    for (std::size_t f = 0; f < s.Libere.size(); ++f)
        termini.push_back({s.Termini[u][f], ScriviK::Incognita(s.Libere[f], n)});
    return Formula(ScriviK::Incognita(j, n) + ScriviK::Uguale(" = ") + ScriviK::Somma(termini, k));
}

Scritto Soluzione(const Parametro::Discussione& d, const Parametro::SoluzioneK& s) {
    const int n = d.Sistema.N;
    const Scritto libere = ScriviK::ElencoIncognite(s.Libere, n);
    // When every unknown is free there is no equation left to write.
    if (static_cast<int>(s.Libere.size()) == n)
        return Parole("ogni valore di ") + libere + Parole(" risolve il sistema");
    Scritto t;
    for (int j = 1; j <= n; ++j) {
        // Free unknowns get no line of their own. For example, with n = 3 and Libere = {3} the
        // text is "x = ..., y = ..., per ogni valore di z".
        if (std::ranges::find(s.Libere, j) != s.Libere.end()) continue;
        if (!t.Testo.empty()) t += Parole(", ");
        t += Linea(s, j, n, d.Sistema.Lettera);
    }
    if (!s.Libere.empty()) t += Parole(", per ogni valore di ") + libere;
    return t;
}

Scritto Infinito(int libere) {
    const std::string n = PezziTesto::Intero(libere);
    return Formula({"∞" + PezziTesto::Apice(libere), "\\infty^{" + n + "}"});
}

// The special value of a factor, when the discussion lists one.
const Parametro::ValoreSpeciale* Valore(const Parametro::Discussione& d,
                                        const Parametro::Polinomio& fattore) {
    // The match is by factor. The returned pointer points into d.Casi, so it is valid only while d
    // is.
    for (const auto& c : d.Casi)
        if (c.Valore && c.Valore->Fattore == fattore) return &*c.Valore;
    return nullptr;
}

} // namespace

std::string Impossibile() {
    // The same choice of words by style is used both here and in al_valore.cpp's verdict.
    return Notazione::InUso() == Notazione::Stile::Calcolo ? "sistema incompatibile"
                                                           : "sistema impossibile";
}

Scritto Parole(const std::string& testo) {
    return ScriviK::Uguale(testo);
}

Scritto Formula(const Scritto& matematica) {
    // Only the LaTeX is set between dollars. The plain text stays as it was.
    return {matematica.Testo, "$" + matematica.Latex + "$"};
}

Scritto Caso(const Parametro::Discussione& d, const Parametro::Caso& c) {
    Scritto t = Parole("Per ") + Condizione(d, c) + Parole(": ") + Ranghi(c);
    if (c.SoloSoluzione) t += Parole(" come per gli altri valori");
    // libere is only used in the indeterminate branch.
    const int libere = d.Sistema.N - c.RangoA;
    // With no solution the line ends here, with no solution or root remark.
    if (c.Verdetto == Modulo::Verdetto::Nessuna) return t + Parole(", " + Impossibile() + ".");
    if (c.Verdetto == Modulo::Verdetto::Unica)
        t += Parole(", sistema determinato");
    else
        t += Parole(", sistema indeterminato con ") + Infinito(libere) + Parole(" soluzioni");
    if (c.SoloSoluzione)
        t += Parole("; la soluzione però va scritta con un'altra incognita libera");
    if (c.Soluzione) t += Parole(": ") + Soluzione(d, *c.Soluzione);
    // A special value that is not rational stands for its real roots. The solution formula holds
    // for each of them, and the wording follows how many roots there are.
    if (c.Valore && !c.Valore->Razionale && c.Soluzione) {
        const std::string k(1, d.Sistema.Lettera);
        t += Parole(c.Valore->Radici.size() == 1
                        ? ", con " + k + " uguale alla radice"
                        : ", con " + k + " uguale a una qualsiasi delle radici");
    }
    return t + Parole(".");
}

Scritto DoveSiAnnulla(const Parametro::Discussione& d, const Parametro::Fattorizzazione& f) {
    const char k = d.Sistema.Lettera;
    Scritto t;
    for (const auto& [fattore, molteplicita] : f.Fattori) {
        Scritto radice;
        // A factor with a special value listed in the discussion uses that value's wording, which
        // can be a rational, a quadratic in closed form or decimal roots.
        if (const auto* v = Valore(d, fattore))
            radice = Formula(ScriviK::Speciale(*v, k));
        else if (fattore.Grado() == 1)
            radice = Formula(ScriviK::Speciale(
                {fattore, mpq_class(-fattore.Coefficienti[0] / fattore.Coefficienti[1]), {}}, k));
        else
            continue; // no real root
        // The first root is introduced by "per" and each later one by " e per".
        t += Parole(t.Testo.empty() ? "per " : " e per ") + radice;
    }
    return t;
}

} // namespace TestoDiscussione
