// SPDX-License-Identifier: MIT
// The discussion of a system with a parameter as a story of blocks.
#include "spiega/discussione/testo_discussione.h"

#include "spiega/discussione/casi_discussione.h"
#include "spiega/notazione.h"
#include "spiega/pezzi_testo.h"

namespace TestoDiscussione {

namespace {

using ScriviK::Scritto;

Passaggi::Blocco Nuovo(std::string frase) {
    // A block starts with its sentence and no rows.
    Passaggi::Blocco b;
    b.Frase = std::move(frase);
    return b;
}

void Aggiungi(Passaggi::Blocco& b, const Scritto& riga) {
    // Text and LaTeX rows are pushed together, so the same index gives the same row in both
    // writings.
    b.Righe.push_back(riga.Testo);
    b.RigheLatex.push_back(riga.Latex);
}

std::string Lettera(const Parametro::Discussione& d) {
    return std::string(1, d.Sistema.Lettera);
}

Passaggi::Blocco BloccoSistema(const Parametro::Discussione& d) {
    Passaggi::Blocco b = Nuovo("Il sistema, con il parametro " + Lettera(d) + ":");
    const auto& s = d.Sistema;
    // One row per equation, numbered from 1, with the equation as a formula.
    for (int i = 0; i < s.M; ++i)
        Aggiungi(b,
                 Parole("riga " + PezziTesto::Intero(i + 1) + ": ") +
                     Formula(ScriviK::Equazione(s.Righe[static_cast<std::size_t>(i)], s.Lettera)));
    return b;
}

Passaggi::Blocco BloccoDeterminante(const Parametro::Discussione& d,
                                    const Parametro::Fattorizzazione& f) {
    const std::string n = PezziTesto::Intero(d.Sistema.N);
    Passaggi::Blocco b = Nuovo("A è quadrata: il suo determinante, scomposto in fattori, dice "
                               "dove rango(A) scende sotto " +
                               n + ".");
    const Scritto detL{"det(A)", "\\det(A)"};
    Aggiungi(b, Formula(Scritto{"det(A) = ", "\\det(A) = "} +
                        ScriviK::Fattorizzato(f, d.Sistema.Lettera)));
    // A constant of zero means the determinant is identically zero. rank(A) < n for every value,
    // and the block ends without looking for roots.
    if (f.Costante == 0) {
        Aggiungi(b, Formula(detL + ScriviK::Uguale(" = 0")) +
                        Parole(" per ogni " + Lettera(d) + ": rango(A) < " + n + " qualunque sia " +
                               Lettera(d) + "."));
        return b;
    }
    const Scritto dove = DoveSiAnnulla(d, f);
    // No real root means the determinant never vanishes, so rank(A) = n for every real value.
    if (dove.Testo.empty())
        Aggiungi(b, Formula(detL + Scritto{" ≠ 0", " \\neq 0"}) +
                        Parole(" per ogni " + Lettera(d) + " reale: rango(A) = " + n + " sempre."));
    else
        Aggiungi(b, Formula(detL + ScriviK::Uguale(" = 0")) + Parole(" ") + dove + Parole("."));
    return b;
}

// "righe 1 e 2, colonne 1 e b".
std::string Posto(const Parametro::Minore& m, int n) {
    std::vector<std::string> colonne;
    for (const int j : m.Colonne)
        colonne.push_back(j == n + 1 ? "b" : PezziTesto::Intero(j));
    return (m.Righe.size() == 1 ? "riga " : "righe ") + PezziTesto::Elenco(m.Righe) +
           (m.Colonne.size() == 1 ? ", colonna " : ", colonne ") + PezziTesto::Elenco(colonne);
}

Passaggi::Blocco BloccoMinori(const Parametro::Discussione& d) {
    Passaggi::Blocco b = Nuovo("I minori che decidono i ranghi di A e di A|b:");
    for (const auto& m : d.Minori) {
        Scritto riga = Parole("il minore di " + Posto(m, d.Sistema.N) + " vale ") +
                       Formula(ScriviK::Fattorizzato(m.Fattori, d.Sistema.Lettera));
        const Scritto dove = DoveSiAnnulla(d, m.Fattori);
        // A minor is reported in the same three ways as the determinant: zero for every value,
        // never zero, or zero at the listed values.
        if (m.Fattori.Costante == 0)
            riga += Parole(" per ogni " + Lettera(d));
        else if (dove.Testo.empty())
            riga += Parole(", mai nullo");
        else
            riga += Parole(", nullo ") + dove;
        Aggiungi(b, riga + Parole("."));
    }
    return b;
}

} // namespace

std::vector<std::string> Sistema(const Parametro::SistemaParametrico& s) {
    Parametro::Discussione d;
    // The system is wrapped in an otherwise empty discussion so that BloccoSistema can be reused.
    // Only the plain-text rows are returned.
    d.Sistema = s;
    return BloccoSistema(d).Righe;
}

std::vector<std::string> Casi(const Parametro::Discussione& d) {
    std::vector<std::string> righe;
    for (const auto& c : d.Casi)
        righe.push_back(Caso(d, c).Testo);
    return righe;
}

Passaggi::Racconto Racconta(const Parametro::Discussione& d) {
    Passaggi::Racconto r;
    // Before the system names x, y, z: which of Calcolo's columns each is.
    if (std::string legame = Notazione::Legame(d.Sistema.N); !legame.empty())
        r.push_back(Nuovo(std::move(legame)));
    r.push_back(BloccoSistema(d));
    if (d.Determinante) r.push_back(BloccoDeterminante(d, *d.Determinante));
    if (!d.Minori.empty()) r.push_back(BloccoMinori(d));
    Passaggi::Blocco casi = Nuovo("I casi, per il teorema di Rouché–Capelli:");
    // The cases block is marked as a list.
    casi.Elenco = true;
    for (const auto& c : d.Casi)
        Aggiungi(casi, Caso(d, c));
    r.push_back(casi);
    return r;
}

} // namespace TestoDiscussione
