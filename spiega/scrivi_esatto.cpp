// SPDX-License-Identifier: MIT
// Exact results in the words of the window "Verifica esatta".
#include "spiega/scrivi_esatto.h"

#include "spiega/notazione.h"
#include "spiega/pezzi_testo.h"

#include "esatto/approssima.h"

#include <algorithm>
#include <array>

namespace ScriviEsatto {

namespace {

using PezziTesto::Aggiungi;
using PezziTesto::Elenco;
using PezziTesto::InParole;
using PezziTesto::Intero;

// A coefficient times an unknown: "X(3)", "-X(3)", "3·X(3)", "(1/2)·X(3)".
void AggiungiTermine(std::string& somma, const mpq_class& coefficiente, const std::string& nome) {
    // A zero coefficient adds nothing, so a general line never carries a term like "+ 0·z".
    if (coefficiente == 0) return;
    // The sign goes to Aggiungi, so the piece is built from the absolute value. For -3/2 and "z"
    // the piece is "(3/2)·z" and Aggiungi gets negative = true. For ±1 the piece is only the name.
    // Fractions go in parentheses so "1/2·z" is not read as 1 over 2z.
    const mpq_class valore = abs(coefficiente);
    const std::string testo = Esatto::TestoFrazione(valore);
    std::string pezzo = nome;
    if (valore != 1) pezzo = (valore.get_den() != 1 ? "(" + testo + ")" : testo) + "·" + nome;
    Aggiungi(somma, coefficiente < 0, pezzo);
}

// Writes one basic unknown as its constant followed by each term of Termini, in their stored
// order. When both are zero or empty, the sum is "0", so the line never ends at "=".
std::string LineaGenerale(const Esatto::LineaGenerale& linea, int n) {
    const auto Incognita = [n](int k) { return Notazione::Incognita(k, n); };
    std::string somma;
    if (linea.Costante != 0)
        Aggiungi(somma, linea.Costante < 0, Esatto::TestoFrazione(abs(linea.Costante)));
    for (const auto& [libera, coefficiente] : linea.Termini)
        AggiungiTermine(somma, coefficiente, Incognita(libera));
    return Incognita(linea.Incognita) + " = " + (somma.empty() ? "0" : somma);
}

// "per ogni valore dell'incognita libera z:", "... di y e z, entrambe libere:"
std::string PerOgniValore(const std::vector<int>& libere, int n) {
    // One, two and more free unknowns each get their own wording. Both lists go through
    // ElencoIncognite, so they are named in the style in use.
    if (libere.size() == 1)
        return "per ogni valore dell'incognita libera " + Notazione::Incognita(libere.front(), n) +
               ":";
    if (libere.size() == 2)
        return "per ogni valore di " + ElencoIncognite(libere, n) + ", entrambe libere:";
    return "per ogni valore delle incognite libere " + ElencoIncognite(libere, n) + ":";
}

// "il sistema ha una sola soluzione", or with the verdict's own word "il
// sistema è determinato, con una sola soluzione".
std::string IlSistema(Esatto::Tipo tipo, bool verdetto) {
    // Only Unica and Infinite have their own wording. Every other Tipo, Nessuna included, falls
    // through to the no-solution sentence after the switch.
    switch (tipo) {
    case Esatto::Tipo::Unica:
        return verdetto ? "il sistema è determinato, con una sola soluzione"
                        : "il sistema ha una sola soluzione";
    case Esatto::Tipo::Infinite:
        return verdetto ? "il sistema è indeterminato, con infinite soluzioni"
                        : "il sistema ha infinite soluzioni";
    default:
        break;
    }
    return verdetto ? "il sistema è impossibile, senza soluzioni" : "il sistema non ha soluzioni";
}

// The ranks and what Rouché–Capelli's theorem concludes from them.
std::vector<std::string> RanghiEConclusione(const Esatto::RisultatoEsatto& r, bool verdetto) {
    // Starts with a colon so the theorem follows the ranks in the same sentence.
    const std::string teorema = ": per il teorema di Rouché–Capelli ";
    std::string conclusione;
    // The Rouché–Capelli cases are tried in order: ranks that differ mean no solution, equal ranks
    // equal to N mean one solution, and anything else leaves N − rank free unknowns.
    if (r.RangoA != r.RangoAb) {
        conclusione = "rango(A) = " + Intero(r.RangoA) + " e rango(A|b) = " + Intero(r.RangoAb) +
                      " sono diversi" + teorema + IlSistema(Esatto::Tipo::Nessuna, verdetto) + ".";
    } else if (r.RangoA == r.N) {
        conclusione = "rango(A) = rango(A|b) = N = " + Intero(r.N) + teorema +
                      IlSistema(Esatto::Tipo::Unica, verdetto) + ".";
    } else {
        // With N = 3 and both ranks 2, libere is 1 and the sentence ends "cioè un'incognita
        // libera". With N = 5 and rank 2, the count 3 is written by InParole.
        const int libere = r.N - r.RangoA;
        conclusione = "rango(A) = rango(A|b) = " + Intero(r.RangoA) +
                      ", minore di N = " + Intero(r.N) + teorema +
                      IlSistema(Esatto::Tipo::Infinite, verdetto) +
                      (verdetto ? " e N − rango = " : ", con N − rango = ") + Intero(libere) +
                      (libere == 1 ? ", cioè un'incognita libera."
                                   : ", cioè " + InParole(libere) + " incognite libere.");
    }
    // The first line always gives the three counts; the second is the conclusion built above.
    return {"Rango di A: " + Intero(r.RangoA) + ".  Rango di A|b: " + Intero(r.RangoAb) +
                ".  Incognite: N = " + Intero(r.N) + ".",
            conclusione};
}

} // namespace

std::string ElencoIncognite(const std::vector<int>& incognite, int n) {
    std::vector<std::string> nomi;
    for (const int k : incognite)
        nomi.push_back(Notazione::Incognita(k, n));
    return Elenco(nomi);
}

// Only a decimal that Approssima marks as not exact gets the "≈ " prefix.
std::string Decimale(const mpq_class& x) {
    const Esatto::ScritturaDecimale d = Esatto::Approssima(x);
    return (d.Esatta ? "" : "≈ ") + Notazione::Decimale(d.Testo);
}

std::string Valore(const std::string& nome, const mpq_class& x) {
    const std::string frazione = Esatto::TestoFrazione(x);
    // An integer is its own decimal, so nothing follows the fraction.
    if (x.get_den() == 1) return nome + " = " + frazione;
    const Esatto::ScritturaDecimale d = Esatto::Approssima(x);
    // When Approssima flags the fraction as Lunga, the rounded decimal leads, then the digit
    // counts of numerator and denominator, then the full fraction.
    if (d.Lunga)
        return nome + " ≈ " + Notazione::Decimale(d.Testo) + " (la frazione esatta ha " +
               Intero(d.CifreSopra) + " cifre sopra e " + Intero(d.CifreSotto) +
               " sotto: " + frazione + ")";
    // With 9/2 the line reads "= 9/2 = 4,5" and with 8/7 it reads "≈ 1,142857", in the style in
    // use.
    return nome + " = " + frazione + (d.Esatta ? " = " : " ≈ ") + Notazione::Decimale(d.Testo);
}

std::vector<std::string> Ranghi(const Esatto::RisultatoEsatto& r) {
    return RanghiEConclusione(r, false);
}

std::vector<std::string> RanghiConVerdetto(const Esatto::RisultatoEsatto& r) {
    // The verdict's wording is asked for only in the class's style, so Calcolo's style reads
    // exactly as Ranghi.
    return RanghiEConclusione(r, Notazione::InUso() == Notazione::Stile::Classe);
}

std::vector<std::string> Soluzione(const Esatto::RisultatoEsatto& r) {
    // This is the same rank test as RanghiEConclusione, so this sentence and the conclusion never
    // disagree.
    if (r.RangoA != r.RangoAb)
        return {"Nessuna soluzione: combinando le equazioni se ne ottiene una del tipo 0 = c, con "
                "c diverso da 0."};
    if (r.RangoA == r.N) {
        std::vector<std::string> linee{"Soluzione esatta:"};
        // Soluzione is indexed from 0 while unknowns are named from 1, hence the k + 1.
        for (std::size_t k = 0; k < r.Soluzione.size(); ++k)
            linee.push_back(
                Valore(Notazione::Incognita(static_cast<int>(k) + 1, r.N), r.Soluzione[k]));
        return linee;
    }
    // When every unknown is free there is no basic unknown to express, so a single sentence stands
    // for the whole solution.
    if (r.Libere.size() == static_cast<std::size_t>(r.N))
        return {"Soluzione generale esatta: ogni valore di " + ElencoIncognite(r.Libere, r.N) +
                " risolve il sistema."};
    std::vector<std::string> linee{"Soluzione generale esatta, " + PerOgniValore(r.Libere, r.N)};
    // Lines follow the unknowns' order 1..N whatever order Generale holds. An index with no entry
    // in Generale gets no line.
    for (int k = 1; k <= r.N; ++k) {
        const auto linea = std::find_if(r.Generale.begin(), r.Generale.end(),
                                        [k](const auto& l) { return l.Incognita == k; });
        if (linea != r.Generale.end()) linee.push_back(LineaGenerale(*linea, r.N));
    }
    return linee;
}

} // namespace ScriviEsatto
