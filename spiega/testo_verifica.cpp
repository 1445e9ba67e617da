// SPDX-License-Identifier: MIT
// The text of the window "Verifica esatta", as HTML.
#include "spiega/testo_verifica.h"

#include "spiega/differenze.h"
#include "spiega/notazione.h"
#include "spiega/pezzi_testo.h"
#include "spiega/scrivi_esatto.h"
#include "spiega/testo_inteso.h"
#include "spiega/testo_numeri.h"

#include "core/numero.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <tuple>

namespace TestoVerifica {

namespace {

using Esatto::Certificato;
using Esatto::Tipo;
using PezziTesto::Intero;
using PezziTesto::Paragrafo;
using PezziTesto::Riquadro;
using PezziTesto::Titolo;
using namespace Differenze;
using Righe = std::vector<std::string>;

// A number as the program writes it, without the blank of its sign position.
std::string Numero(double x) {
    if (std::isinf(x)) return x < 0 ? "-∞" : "∞";
    if (std::isnan(x)) return "?";
    return SenzaSpazioSegno(NumeroInTesto(x));
}

using PezziTesto::Aggiungi;

// An unknown in the window's own words: "y" in the class's style.
std::string Incognita(int k, int n) {
    return Notazione::Incognita(k, n);
}

// A number the window writes in its own words: "0,5" in the class's style.
std::string Decimale(double x) {
    return Notazione::Decimale(Numero(x));
}

// Column N + 1 is b: its name says so.
std::string Colonna(int colonna, int n) {
    return "colonna " + Intero(colonna) + (colonna == n + 1 ? " (b)" : "");
}

// What the solve computed with, from the record: the cells are not read again.
double Letto(const Esatto::SistemaEsatto& letto, int i, int j) {
    return letto.Numeri[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
}

std::string Equazione(const Esatto::SistemaEsatto& letto, int n, int i) {
    std::string somma;
    for (int j = 1; j <= n; ++j) {
        const double a = Letto(letto, i, j);
        Aggiungi(somma, std::signbit(a) && a != 0, Decimale(std::fabs(a)) + "·" + Incognita(j, n));
    }
    const double b = Letto(letto, i, n + 1);
    return "riga " + Intero(i) + ":  " + somma + " = " + Decimale(b);
}

std::string Parziale(const Esatto::CellaParziale& c, int n) {
    return "riga " + Intero(c.Riga) + ", " + Colonna(c.Colonna, n) + ": \"" + c.Testo + "\" " +
           SuggerimentoCella(c);
}

// One number read, with the text that a student recognises it by.
struct Letta {
    double valore = 0;
    std::string testo;
};

// Largest and smallest non-zero magnitude among what was read.
struct Grandezze {
    Letta massimoA; // among the coefficients
    Letta massimo;
    Letta minimo;
};

// A number as typed, blanks dropped; a partly-read cell as read instead, since
// only that part was used. A sentence states it as a value, not a quotation:
// "0,000004" in the class's style.
std::string ComeScritto(const Esatto::Registro& registro, int i, int j) {
    const Certificato& c = registro.Certificato;
    const bool parziale = std::any_of(c.Parziali.begin(), c.Parziali.end(),
                                      [&](const auto& p) { return p.Riga == i && p.Colonna == j; });
    if (parziale) return Decimale(std::fabs(Letto(registro.Letto, i, j)));
    std::string testo = PezziTesto::SenzaSpazi(registro.Celle.Cella(i, j));
    if (!testo.empty() && (testo.front() == '+' || testo.front() == '-')) testo.erase(0, 1);
    return Notazione::Decimale(testo);
}

Grandezze Misura(const Esatto::Registro& registro) {
    const Modulo::Celle& celle = registro.Celle;
    Grandezze g;
    for (int i = 1; i <= celle.M(); ++i)
        for (int j = 1; j <= celle.N() + 1; ++j) {
            const double x = std::fabs(Letto(registro.Letto, i, j));
            if (x == 0 || !std::isfinite(x)) continue;
            const auto prendi = [&](Letta& l) { l = {x, ComeScritto(registro, i, j)}; };
            if (j <= celle.N() && x > g.massimoA.valore) prendi(g.massimoA);
            if (x > g.massimo.valore) prendi(g.massimo);
            if (g.minimo.valore == 0 || x < g.minimo.valore) prendi(g.minimo);
        }
    return g;
}

// "infinite", as a cell of the table of differences.
std::string Quante(Tipo t) {
    switch (t) {
    case Tipo::Unica:
        return "una sola";
    case Tipo::Infinite:
        return "infinite";
    default:
        break;
    }
    return "nessuna";
}

// Every shown item that differs from the exact one, decimals beside decimals:
// what Calcolo shows exactly as it shows it, the exact value in the window's
// words. A row is named in the window's words too ("det(A)", "y"), as the
// sentence above the table names it.
std::string Differenze(const Modulo::Esito& e, const Certificato& c) {
    std::vector<std::array<std::string, 3>> righe;
    if (c.Mostrato != c.Esatto)
        righe.push_back({"soluzioni", Quante(c.Mostrato), Quante(c.Esatto)});
    if (c.RangoMostrato != c.RangoA)
        righe.push_back({"rango di A", Intero(c.RangoMostrato), Intero(c.RangoA)});
    if ((c.DetDiverso || c.DetNulloDiverso) && c.Det && e.Det)
        righe.push_back({"det(A)", Numero(*e.Det), ScriviEsatto::Decimale(*c.Det)});
    for (const int k : c.ValoriDiversi) {
        const auto j = static_cast<std::size_t>(k);
        if (!e.TestiSoluzione || j >= e.TestiSoluzione->size() || j > c.Soluzione.size()) continue;
        righe.push_back({Incognita(k, c.N), PezziTesto::Rifilato((*e.TestiSoluzione)[j]),
                         ScriviEsatto::Decimale(c.Soluzione[j - 1])});
    }
    if (righe.empty()) return {};
    std::string html = "<table cellspacing=\"0\" cellpadding=\"4\" border=\"1\">"
                       "<tr><th></th><th align=\"left\">mostrato</th>"
                       "<th align=\"left\">esatto</th></tr>";
    for (const auto& [cosa, mostrato, esatto] : righe)
        html += "<tr><td>" + PezziTesto::Protetto(cosa) + "</td><td>" +
                PezziTesto::Protetto(mostrato) + "</td><td>" + PezziTesto::Protetto(esatto) +
                "</td></tr>";
    return html + "</table>";
}

std::string Perche(const Certificato& c, const Grandezze& g) {
    // The threshold as the program's designers wrote it, not in exponent notation.
    const std::string soglia = Notazione::Decimale("0.00001");
    if (g.massimoA.valore > 0 && g.massimoA.valore <= Modulo::Soglia)
        return "il numero più grande in valore assoluto tra i coefficienti è " + g.massimoA.testo +
               ": ogni coefficiente sta sotto la soglia fissa " + soglia +
               " che un pivot deve superare, quindi il programma " +
               (c.Mostrato == Tipo::Nessuna
                    ? "ha preso i coefficienti come nulli e una riga come contraddittoria (0 = b, "
                      "con b sopra la soglia)"
                    : "ha preso le righe come nulle") +
               ".";
    const bool sottovalutato = (c.Mostrato != Tipo::Nessuna && c.RangoMostrato < c.RangoA) ||
                               (c.Mostrato != Tipo::Nessuna && c.Esatto == Tipo::Nessuna);
    // Every number read above the threshold: the small one came out of a subtraction.
    if (sottovalutato && g.minimo.valore > Modulo::Soglia)
        return "durante l'eliminazione, sottraendo numeri quasi uguali (fino a " + g.massimo.testo +
               " in valore assoluto), è rimasto un numero diverso da zero ma non più grande della "
               "soglia fissa " +
               soglia + ", e il programma l'ha preso come zero.";
    if (sottovalutato)
        return "durante l'eliminazione è rimasto un numero diverso da zero ma non più grande, in "
               "valore assoluto, della soglia fissa " +
               soglia +
               ", e il programma l'ha preso come zero (il più piccolo numero letto diverso da "
               "zero è " +
               g.minimo.testo + ").";
    const std::string dove = c.Mostrato != c.Esatto || c.RangoMostrato != c.RangoA
                                 ? "supera la soglia fissa " + soglia +
                                       " e il programma ha visto un numero diverso da zero dove "
                                       "esattamente c'è zero."
                                 : "supera le quattro decimali mostrate.";
    return "i calcoli in doppia precisione tengono circa 16 cifre: con numeri fino a " +
           g.massimo.testo + " in valore assoluto che si sottraggono, l'errore d'arrotondamento " +
           dove;
}

// What the program read of a partly-read cell: "2", "0,5" in the class's style.
std::string LettoDa(const Esatto::CellaParziale& p) {
    return Notazione::Decimale(PezziTesto::Rifilato(p.Letto));
}

// "2,5" come 2
std::string LettaCome(const Esatto::CellaParziale& p) {
    return "\"" + p.Testo + "\" come " + LettoDa(p);
}

// "ha una sola soluzione (x = 5/2)": the values of a single solution.
std::string ConSoluzione(const Esatto::RisultatoEsatto& r, const std::string& quante) {
    if (r.Esatto != Tipo::Unica) return quante;
    Righe valori;
    for (std::size_t k = 0; k < r.Soluzione.size(); ++k)
        valori.push_back(
            ScriviEsatto::Valore(Incognita(static_cast<int>(k) + 1, r.N), r.Soluzione[k]));
    return quante + " (" + PezziTesto::Elenco(valori) + ")";
}

// What was solved is not what was written: which cells were read otherwise,
// and what each system's answer is, before anything is said of the solve.
std::string Scritto(const Certificato& c) {
    Righe letture;
    for (const auto& p : c.Parziali)
        letture.push_back(LettaCome(p));
    std::string frase = "Celle lette solo in parte: il sistema risolto non è quello scritto. Il "
                        "programma, come il calcolo esatto, ha letto " +
                        PezziTesto::Elenco(letture) + " (vedi sotto).";
    if (c.Inteso && c.Inteso->Risolto)
        frase += " Come è scritto, il sistema " +
                 ConSoluzione(*c.Inteso, Soluzioni(c.Inteso->Esatto)) + "; quello risolto " +
                 ConSoluzione(c, DiNuovo(c.Esatto)) +
                 ". Il sistema come è scritto è risolto in fondo.";
    else
        frase += " Il sistema risolto " + ConSoluzione(c, Soluzioni(c.Esatto)) + ".";
    return frase;
}

// The opening sentence: agreement, or what differs and why. A partly-read
// cell comes first, even when both results agree: they agree on what was
// read, not on what was written.
std::string Apertura(const Esatto::Registro& registro) {
    const auto& [e, c] = std::tie(registro.Mostrato, registro.Certificato);
    const std::string scritto = c.Parziali.empty() ? "" : Scritto(c) + " ";
    if (c.Concorda)
        return c.Parziali.empty() ? "Il risultato esatto concorda con quello mostrato."
                                  : "Attenzione. " + scritto +
                                        "Risolto esattamente, il sistema letto dà il risultato "
                                        "mostrato.";
    std::string frase = "Attenzione. " + scritto;
    if (RangoFermatoAllaContraddizione(c)) return frase + RangoAllaContraddizione(c) + ".";
    if (SoloDetArrotondato(c)) return frase + DetArrotondato(e, c) + ".";
    if (const std::string differisce = CheCosaDifferisce(c); !differisce.empty())
        frase += differisce + ": " + Perche(c, Misura(registro));
    return frase;
}

// The window of the general solution may take other unknowns as free: the
// same solutions, written otherwise, and the student is told why.
std::string AltreLibere(const Certificato& c) {
    if (c.Mostrato != Tipo::Infinite || c.Esatto != Tipo::Infinite || c.RangoMostrato != c.RangoA ||
        c.LibereMostrate == c.Libere || c.LibereMostrate.empty())
        return {};
    const bool una = c.LibereMostrate.size() == 1;
    return std::string("La finestra della soluzione generale prende come ") +
           (una ? "libera " : "libere ") + ScriviEsatto::ElencoIncognite(c.LibereMostrate, c.N) +
           ": sono le stesse soluzioni scritte in un altro modo, perché il programma prende come "
           "pivot il numero più grande in valore assoluto della riga, qui invece il primo da "
           "sinistra.";
}

std::string Parziali(const Certificato& c) {
    Righe parziali;
    for (const auto& p : c.Parziali)
        parziali.push_back(Parziale(p, c.N));
    return Paragrafo({"Celle lette solo in parte:"}) + Paragrafo(parziali);
}

// What Calcolo shows, in its own names and numbers: "X(1) = 1.1429" is its
// column X, row 1, in either style.
Righe Mostrati(const Modulo::Esito& e) {
    if (e.Errore) return {*e.Errore};
    Righe r{e.TestoRango, e.TestoEsito};
    if (e.TestiSoluzione)
        for (std::size_t k = 1; k < e.TestiSoluzione->size(); ++k)
            r.push_back(PezziTesto::Incognita(static_cast<int>(k)) + " = " +
                        PezziTesto::Rifilato((*e.TestiSoluzione)[k]));
    return r;
}

// The opening box or the table below it names an unknown in the window's
// words: the single solution of a system read in part, or a shown value that
// is off. The line that ties the names to Calcolo's columns must come first.
bool IncogniteInApertura(const Certificato& c) {
    if (!c.ValoriDiversi.empty()) return true;
    if (c.Parziali.empty()) return false;
    const bool intesoUnico = c.Inteso && c.Inteso->Risolto && c.Inteso->Esatto == Tipo::Unica;
    return c.Esatto == Tipo::Unica || intesoUnico;
}

// The tie of the names to Calcolo's columns, as a paragraph; nothing in
// Calcolo's style, where the names are the same.
std::string Legame(int n) {
    const std::string legame = Notazione::Legame(n);
    return legame.empty() ? "" : Paragrafo({legame});
}

// What the residuals are. "A·x" would read as A times the unknown x where the
// unknowns are x, y, z: the class's style says it in words.
std::string CheCosaSonoIResidui() {
    if (Notazione::InUso() == Notazione::Stile::Calcolo)
        return "b − A·x per ogni equazione, calcolato esattamente sui valori mostrati, come sono "
               "scritti:";
    return "Per ogni riga, il termine noto meno il primo membro calcolato con i valori mostrati, "
           "come sono scritti, al posto delle incognite (in aritmetica esatta):";
}

} // namespace

std::string SuggerimentoCella(const Esatto::CellaParziale& cella) {
    std::string testo = "letto come " + LettoDa(cella) + ", ignorato \"" + cella.Ignorato + "\"";
    if (const std::string consiglio = TestoInteso::Consiglio(cella); !consiglio.empty())
        testo += " — " + consiglio;
    return testo;
}

std::string Html(const Esatto::Registro& registro) {
    const auto& [celle, mostrato, c] =
        std::tie(registro.Celle, registro.Mostrato, registro.Certificato);
    if (!c.Verificato) {
        std::string html = Riquadro("Non c'è niente da verificare: l'ultimo calcolo non ha "
                                    "mostrato un risultato.",
                                    "#e0e0e0");
        if (!c.Parziali.empty()) html += Parziali(c);
        return html;
    }

    // Once, before the first unknown named: above the box when it names one,
    // else opening the system, whose rows are Calcolo's.
    const bool legameInCima = IncogniteInApertura(c);
    std::string html = legameInCima ? Legame(c.N) : "";
    html += Riquadro(Apertura(registro), c.Concorda && c.Parziali.empty() ? "#c8f0c8" : "#ffd770");
    if (!c.Concorda) html += Differenze(mostrato, c);
    html += Titolo("Il sistema letto");
    if (!legameInCima) html += Legame(c.N);
    Righe equazioni;
    for (int i = 1; i <= celle.M(); ++i)
        equazioni.push_back(Equazione(registro.Letto, celle.N(), i));
    html += Paragrafo(equazioni);
    if (!c.Parziali.empty()) html += Parziali(c);

    html += Titolo("Il risultato mostrato");
    html += Paragrafo(Mostrati(mostrato));

    html += Titolo("Il calcolo esatto");
    html += Paragrafo(ScriviEsatto::RanghiConVerdetto(c));
    if (c.Det)
        html += Paragrafo({"Determinante esatto: " + ScriviEsatto::Valore("det(A)", *c.Det)});
    html += Paragrafo(ScriviEsatto::Soluzione(c));
    if (const std::string altre = AltreLibere(c); !altre.empty()) html += Paragrafo({altre});

    if (!c.Residui.empty()) {
        html += Titolo("Residui della soluzione mostrata");
        Righe residui{CheCosaSonoIResidui()};
        for (std::size_t i = 0; i < c.Residui.size(); ++i)
            residui.push_back("riga " + Intero(static_cast<long long>(i) + 1) + ": " +
                              ScriviEsatto::Decimale(c.Residui[i]));
        html += Paragrafo(residui);
    }
    // With a parameter, the cells make a family of systems, not one to solve here.
    const std::string parametro = TestoInteso::HtmlParametro(celle);
    return html + (parametro.empty() ? TestoInteso::Html(c) : parametro);
}

} // namespace TestoVerifica
