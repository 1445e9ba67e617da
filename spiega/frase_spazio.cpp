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

using Esatto::Tipo;

std::string Infinite() {
    return Didascalia::Verdetto(Tipo::Infinite);
}

std::string NessunPunto() {
    return Didascalia::Verdetto(Tipo::Nessuna, true);
}

// A clause after others: "I piani …" becomes "i piani …".
std::string Dopo(const std::string& prima, std::string frase) {
    // The first clause keeps its capital; each later one is lowercased and joined after "; ", so
    // an empty prima (as Coincidenze gives when nothing coincides) leaves the clause untouched.
    if (prima.empty()) return frase;
    frase[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(frase[0])));
    return prima + "; " + frase;
}

std::string Coincidenze(const Classe& k) {
    std::string testo;
    // Only distinct planes written by two or more rows give a clause, and gruppi already holds
    // 1-based rows, ready for Elenco.
    for (const auto& g : k.gruppi)
        if (g.size() > 1) testo = Dopo(testo, "I piani " + PezziTesto::Elenco(g) + " coincidono");
    return testo;
}

// Reads gruppi[0] and gruppi[1], so it needs at least two distinct planes. Frase calls it only for
// ranks 2 and 2.
std::string FraseRetta(const Classe& k) {
    const std::size_t n = k.piani.size();
    // With three or more distinct planes through one line, the coincidences come first, then one
    // sentence for all n rows.
    if (k.gruppi.size() > 2)
        return Dopo(Coincidenze(k), "I " + PezziTesto::InParole(static_cast<int>(n)) +
                                        " piani passano per una stessa retta: " + Infinite());
    const auto& g1 = k.gruppi[0];
    const auto& g2 = k.gruppi[1];
    if (g1.size() == 1 && g2.size() == 1)
        return "I due piani si tagliano lungo una retta: " + Infinite();
    if (g1.size() > 1 && g2.size() > 1)
        return "I piani " + PezziTesto::Elenco(g1) + " coincidono, e così i piani " +
               PezziTesto::Elenco(g2) + "; i due piani si tagliano lungo una retta: " + Infinite();
    // Exactly one of the two groups has several rows here: molti is that group, and uno is the
    // single plane that cuts it.
    const auto& molti = g1.size() > 1 ? g1 : g2;
    const auto& uno = g1.size() > 1 ? g2 : g1;
    return "I piani " + PezziTesto::Elenco(molti) + " coincidono; il piano " +
           std::to_string(uno[0]) + " li taglia lungo una retta: " + Infinite();
}

// The distinct planes (indices into k.gruppi) by direction: each set of two
// or more that are parallel.
std::vector<std::vector<std::size_t>> Fasci(const Classe& k, const std::vector<Equazione>& eq) {
    // Greedy grouping by position in diversi, which also indexes gruppi. Each unclaimed plane
    // collects every later unclaimed plane parallel to it. For example, 0∥2 and 0∥3 with 1 alone
    // give {0, 2, 3}.
    std::vector<std::vector<std::size_t>> fasci;
    std::vector<bool> preso(k.diversi.size());
    for (std::size_t g = 0; g < k.diversi.size(); ++g) {
        if (preso[g]) continue;
        std::vector<std::size_t> fascio{g};
        for (std::size_t h = g + 1; h < k.diversi.size(); ++h)
            if (!preso[h] && Paralleli(eq[k.diversi[g]], eq[k.diversi[h]])) {
                fascio.push_back(h);
                preso[h] = true;
            }
        // A plane parallel to no other is not a set and is dropped.
        if (fascio.size() > 1) fasci.push_back(std::move(fascio));
    }
    return fasci;
}

// One set of parallel planes, the coinciding ones named first: "I piani 1 e
// 2 coincidono; il piano 3 è parallelo a essi".
std::string FraseFascio(const Classe& k, const std::vector<std::size_t>& fascio) {
    // soli collects the 1-based rows of planes written once; molti collects the group indices of
    // planes written by several rows.
    std::vector<int> soli;
    std::vector<std::size_t> molti;
    for (std::size_t g : fascio)
        if (k.gruppi[g].size() == 1)
            soli.push_back(k.gruppi[g][0]);
        else
            molti.push_back(g);
    if (molti.empty()) return "I piani " + PezziTesto::Elenco(soli) + " sono paralleli";
    std::string testo = "I piani " + PezziTesto::Elenco(k.gruppi[molti[0]]) + " coincidono";
    for (std::size_t i = 1; i < molti.size(); ++i)
        testo += (i == 1 ? ", e così i piani " : ", e i piani ") +
                 PezziTesto::Elenco(k.gruppi[molti[i]]);
    // With two or more coinciding groups, the count is fascio.size(), the distinct planes and not
    // the rows.
    if (molti.size() > 1)
        return testo + "; i " + PezziTesto::InParole(static_cast<int>(fascio.size())) +
               " piani distinti sono paralleli";
    if (soli.size() == 1)
        return testo + "; il piano " + std::to_string(soli[0]) + " è parallelo a essi";
    return testo + "; i piani " + PezziTesto::Elenco(soli) + " sono paralleli a essi e tra loro";
}

// Each set of parallel planes; the one plane left, when it cuts them, or the
// coincidences of those left.
std::string FraseFasci(const Classe& k, const std::vector<std::vector<std::size_t>>& fasci) {
    std::string testo;
    // dentro marks the groups already named in some set, so fuori holds only planes parallel to no
    // other.
    std::vector<bool> dentro(k.gruppi.size());
    for (const auto& fascio : fasci) {
        testo = Dopo(testo, FraseFascio(k, fascio));
        for (std::size_t g : fascio)
            dentro[g] = true;
    }
    std::vector<std::size_t> fuori;
    for (std::size_t g = 0; g < k.gruppi.size(); ++g)
        if (!dentro[g]) fuori.push_back(g);
    // One set plus one plane outside it: that plane is not parallel to the set, so it cuts it.
    // Otherwise only coincidences among the planes outside are added.
    if (fasci.size() == 1 && fuori.size() == 1) {
        const auto& g = k.gruppi[fuori[0]];
        return testo + (g.size() == 1
                            ? "; il piano " + std::to_string(g[0]) + " li taglia"
                            : "; i piani " + PezziTesto::Elenco(g) + " coincidono e li tagliano");
    }
    for (std::size_t g : fuori)
        if (k.gruppi[g].size() > 1)
            testo = Dopo(testo, "I piani " + PezziTesto::Elenco(k.gruppi[g]) + " coincidono");
    return testo;
}

std::string FraseNessuna(const Classe& k, const std::vector<Equazione>& eq, int rangoA) {
    const std::size_t n = k.piani.size();
    const auto& d = k.diversi;
    // Rank 1 and every plane written by one row: all the planes are distinct and parallel.
    if (rangoA == 1 && k.gruppi.size() == n)
        return "I " + PezziTesto::InParole(static_cast<int>(n)) +
               " piani sono paralleli: " + NessunPunto();
    // Any set of parallel, distinct planes is enough to explain the empty solution.
    if (const auto fasci = Fasci(k, eq); !fasci.empty())
        return FraseFasci(k, fasci) + ": " + NessunPunto();
    // Rank 2 with no parallel pair: the planes meet two by two in parallel lines. The count "tre"
    // is used only when there are exactly three distinct planes.
    if (rangoA == 2)
        return Dopo(Coincidenze(k), (d.size() == 3 ? "I piani si tagliano a due a due lungo tre "
                                                     "rette parallele: "
                                                   : "I piani si tagliano a due a due lungo rette "
                                                     "parallele: ") +
                                        NessunPunto());
    // Three that meet in one point, and one that misses it. The first three
    // that meet will do: were every plane through their point, A|b would not
    // have the greater rank.
    if (const auto t = PrimoIncontro(eq, d))
        for (int r : d)
            if (!Passa(eq[r], t->Posizione))
                return "I piani " +
                       PezziTesto::Elenco({t->Righe[0] + 1, t->Righe[1] + 1, t->Righe[2] + 1}) +
                       " si incontrano nel punto " + TestoPunto(t->Posizione) + "; il piano " +
                       std::to_string(r + 1) + " non vi passa: " + NessunPunto();
    // Reached when no three planes meet in one point, or when none misses it.
    return "I " + PezziTesto::InParole(static_cast<int>(n)) +
           " piani non passano per uno stesso punto: " + NessunPunto();
}

} // namespace

// uguale is the 1-based row of an earlier row with the same plane; 0 or less adds nothing.
// Coefficients are written from the doubles as read, and a term is left out only when it is
// exactly 0.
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
        t += Grafico::Coordinata(j + 1, 3, x[j]);
    }
    return t;
}

std::string Frase(const Classe& k, const std::vector<Equazione>& eq, int rangoA, int rangoAb,
                  std::optional<int> vuota, const std::string& testoSoluzione) {
    const std::size_t n = k.piani.size();
    // A row 0 = b with b not 0 decides alone, before any rank is looked at.
    if (vuota) return Didascalia::RigaImpossibile(*vuota + 1, eq[*vuota].db);
    // No planes means every row reads 0 = 0.
    if (n == 0) return "Ogni punto dello spazio è soluzione: " + Infinite();
    if (rangoA != rangoAb) return FraseNessuna(k, eq, rangoA);
    if (rangoA == 3)
        return Dopo(Coincidenze(k), "I " + PezziTesto::InParole(static_cast<int>(n)) +
                                        " piani si incontrano nel punto " + testoSoluzione);
    if (rangoA == 2) return FraseRetta(k);
    // Rank 1 with equal ranks: a single plane, or several rows that are all one plane. k.piani is
    // 0-based, hence the +1.
    if (n == 1)
        return "Ogni punto del piano " + std::to_string(k.piani[0] + 1) +
               " è soluzione: " + Infinite();
    return "I " + PezziTesto::InParole(static_cast<int>(n)) + " piani coincidono: " + Infinite();
}

} // namespace Spazio
