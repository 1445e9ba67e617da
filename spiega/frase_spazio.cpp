// SPDX-License-Identifier: MIT
// The sentence that says what the planes do, and the legend's lines.
#include "spiega/frase_spazio.h"

#include "spiega/didascalia.h"
#include "spiega/geometria_grafico.h"
#include "spiega/pezzi_testo.h"

#include <cctype>
#include <cmath>

namespace Spazio {

namespace {

// A clause after others: "I piani …" becomes "i piani …".
std::string Dopo(const std::string& prima, std::string frase) {
    if (prima.empty()) return frase;
    frase[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(frase[0])));
    return prima + "; " + frase;
}

std::string Coincidenze(const Classe& k) {
    std::string testo;
    for (const auto& g : k.gruppi)
        if (g.size() > 1) testo = Dopo(testo, "I piani " + PezziTesto::Elenco(g) + " coincidono");
    return testo;
}

std::string FraseRetta(const Classe& k) {
    const std::size_t n = k.piani.size();
    if (k.gruppi.size() > 2)
        return Dopo(Coincidenze(k), "I " + PezziTesto::InParole(static_cast<int>(n)) +
                                        " piani passano per una stessa retta: infinite soluzioni");
    const auto& g1 = k.gruppi[0];
    const auto& g2 = k.gruppi[1];
    if (g1.size() == 1 && g2.size() == 1)
        return "I due piani si tagliano lungo una retta: infinite soluzioni";
    if (g1.size() > 1 && g2.size() > 1)
        return "I piani " + PezziTesto::Elenco(g1) + " coincidono, e così i piani " +
               PezziTesto::Elenco(g2) +
               "; i due piani si tagliano lungo una retta: infinite soluzioni";
    const auto& molti = g1.size() > 1 ? g1 : g2;
    const auto& uno = g1.size() > 1 ? g2 : g1;
    return "I piani " + PezziTesto::Elenco(molti) + " coincidono; il piano " +
           std::to_string(uno[0]) + " li taglia lungo una retta: infinite soluzioni";
}

std::string FraseNessuna(const Classe& k, const std::vector<Equazione>& eq, int rangoA) {
    const std::size_t n = k.piani.size();
    const auto& d = k.diversi;
    if (rangoA == 1)
        return k.gruppi.size() == n
                   ? "I " + PezziTesto::InParole(static_cast<int>(n)) +
                         " piani sono paralleli: nessun punto comune"
                   : Dopo(Coincidenze(k), "I piani sono paralleli: nessun punto comune");
    for (std::size_t p = 0; p < d.size(); ++p)
        for (std::size_t q = p + 1; q < d.size(); ++q) {
            if (!Paralleli(eq[d[p]], eq[d[q]])) continue;
            std::string frase =
                "I piani " + PezziTesto::Elenco({d[p] + 1, d[q] + 1}) + " sono paralleli";
            if (n == 3 && d.size() == 3) {
                const int terzo = d[3 - p - q];
                return frase + "; il piano " + std::to_string(terzo + 1) +
                       " li taglia: nessun punto comune";
            }
            return frase + ": nessun punto comune";
        }
    if (rangoA == 2)
        return Dopo(Coincidenze(k), d.size() == 3 ? "I piani si tagliano a due a due lungo tre "
                                                    "rette parallele: nessun punto comune"
                                                  : "I piani si tagliano a due a due lungo rette "
                                                    "parallele: nessun punto comune");
    // Three that meet in one point, and one that misses it. The first three
    // that meet will do: were every plane through their point, A|b would not
    // have the greater rank.
    if (const auto t = PrimoIncontro(eq, d))
        for (int r : d)
            if (!Passa(eq[r], t->Posizione))
                return "I piani " +
                       PezziTesto::Elenco({t->Righe[0] + 1, t->Righe[1] + 1, t->Righe[2] + 1}) +
                       " si incontrano nel punto " + TestoPunto(t->Posizione) + "; il piano " +
                       std::to_string(r + 1) + " non vi passa: nessun punto comune";
    return "I " + PezziTesto::InParole(static_cast<int>(n)) +
           " piani non passano per uno stesso punto: nessun punto comune";
}

} // namespace

std::string Legenda(int numero, const Equazione& e, Grafico::Genere tipo, int uguale) {
    std::vector<Grafico::Termine> termini;
    for (int j = 0; j < 3; ++j)
        termini.push_back({e.d[j], sgn(e.a[j]) == 0});
    std::string testo = Grafico::RigaLegenda(numero, termini, e.db, tipo);
    if (uguale > 0) {
        testo += ", stesso piano della riga ";
        testo += std::to_string(uguale);
    }
    return testo;
}

std::string TestoPunto(const Vettore& x) {
    std::string t;
    for (int j = 0; j < 3; ++j) {
        if (j > 0) t += ", ";
        t += "X(" + std::to_string(j + 1) + ") = " + Grafico::NumeroArrotondato(x[j]);
    }
    return t;
}

std::string Frase(const Classe& k, const std::vector<Equazione>& eq, int rangoA, int rangoAb,
                  std::optional<int> vuota, const std::string& testoSoluzione) {
    const std::size_t n = k.piani.size();
    if (vuota) return Didascalia::RigaImpossibile(*vuota + 1, eq[*vuota].db);
    if (n == 0) return "Ogni punto dello spazio è soluzione: infinite soluzioni";
    if (rangoA != rangoAb) return FraseNessuna(k, eq, rangoA);
    if (rangoA == 3)
        return Dopo(Coincidenze(k), "I " + PezziTesto::InParole(static_cast<int>(n)) +
                                        " piani si incontrano nel punto " + testoSoluzione);
    if (rangoA == 2) return FraseRetta(k);
    if (n == 1)
        return "Ogni punto del piano " + std::to_string(k.piani[0] + 1) +
               " è soluzione: infinite soluzioni";
    return "I " + PezziTesto::InParole(static_cast<int>(n)) +
           " piani coincidono: infinite soluzioni";
}

} // namespace Spazio
