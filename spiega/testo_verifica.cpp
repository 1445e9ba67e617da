// SPDX-License-Identifier: MIT
#include "spiega/testo_verifica.h"

#include "spiega/pezzi_testo.h"
#include "spiega/testo_numeri.h"

#include "core/numero.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace TestoVerifica {

namespace {

using Esatto::Certificato;
using Esatto::Tipo;
using PezziTesto::Intero;
using PezziTesto::Paragrafo;
using PezziTesto::Riquadro;
using PezziTesto::Titolo;
using Righe = std::vector<std::string>;

// A number as the program writes it, without the blank of its sign position.
std::string Numero(double x) {
    if (std::isinf(x)) return x < 0 ? "-∞" : "∞";
    if (std::isnan(x)) return "?";
    return SenzaSpazioSegno(NumeroInTesto(x));
}

std::string Incognita(int k) {
    return "X(" + Intero(k) + ")";
}

// Column N + 1 is b: its name says so.
std::string Colonna(int colonna, int n) {
    return "colonna " + Intero(colonna) + (colonna == n + 1 ? " (b)" : "");
}

double Letto(const std::vector<std::vector<std::string>>& celle, std::size_t i, std::size_t j) {
    return j < celle[i].size() ? TestoInNumero(celle[i][j]) : 0.0;
}

// Joins signed pieces into a sum: "2·X(1) - 3·X(2)", the first sign only when negative.
void Aggiungi(std::string& somma, bool negativo, const std::string& pezzo) {
    if (somma.empty())
        somma = negativo ? "-" + pezzo : pezzo;
    else
        somma += (negativo ? " - " : " + ") + pezzo;
}

std::string Equazione(const std::vector<std::vector<std::string>>& celle, std::size_t i, int n) {
    std::string somma;
    for (int j = 1; j <= n; ++j) {
        const double a = Letto(celle, i, static_cast<std::size_t>(j - 1));
        Aggiungi(somma, std::signbit(a) && a != 0, Numero(std::fabs(a)) + "·" + Incognita(j));
    }
    const double b = Letto(celle, i, static_cast<std::size_t>(n));
    return "riga " + Intero(static_cast<long long>(i) + 1) + ":  " + somma + " = " + Numero(b);
}

std::string Parziale(const Esatto::CellaParziale& c, int n) {
    return "riga " + Intero(c.Riga) + ", " + Colonna(c.Colonna, n) + ": \"" + c.Testo + "\" " +
           SuggerimentoCella(c);
}

// "il sistema ha una sola soluzione", "... non ha soluzioni"
std::string Soluzioni(Tipo t) {
    switch (t) {
    case Tipo::Unica:
        return "ha una sola soluzione";
    case Tipo::Infinite:
        return "ha infinite soluzioni";
    case Tipo::Nessuna:
        break;
    }
    return "non ha soluzioni";
}

// The same, said again of the exact answer: "ne ha una sola", "non ne ha".
std::string DiNuovo(Tipo t) {
    switch (t) {
    case Tipo::Unica:
        return "ne ha una sola";
    case Tipo::Infinite:
        return "ne ha infinite";
    case Tipo::Nessuna:
        break;
    }
    return "non ne ha";
}

std::string RoucheCapelli(const Certificato& c) {
    if (c.RangoA != c.RangoAb)
        return "rango(A) = " + Intero(c.RangoA) + " e rango(A|b) = " + Intero(c.RangoAb) +
               " sono diversi: per il teorema di Rouché–Capelli il sistema non ha soluzioni.";
    if (c.RangoA == c.N)
        return "rango(A) = rango(A|b) = N = " + Intero(c.N) +
               ": per il teorema di Rouché–Capelli il sistema ha una sola soluzione.";
    const int libere = c.N - c.RangoA;
    return "rango(A) = rango(A|b) = " + Intero(c.RangoA) + ", minore di N = " + Intero(c.N) +
           ": per il teorema di Rouché–Capelli il sistema ha infinite soluzioni, con N − rango = " +
           Intero(libere) + (libere == 1 ? " incognita libera." : " incognite libere.");
}

// A coefficient times a parameter: "t₁", "-t₁", "3·t₁", "(1/2)·t₁".
void AggiungiTermine(std::string& somma, const std::string& coefficiente,
                     const std::string& parametro) {
    if (coefficiente == "0") return;
    const bool negativo = !coefficiente.empty() && coefficiente.front() == '-';
    const std::string valore = negativo ? coefficiente.substr(1) : coefficiente;
    std::string pezzo = parametro;
    if (valore != "1")
        pezzo =
            (valore.find('/') != std::string::npos ? "(" + valore + ")" : valore) + "·" + parametro;
    Aggiungi(somma, negativo, pezzo);
}

Righe LineeGenerali(const Certificato& c) {
    Righe linee;
    for (int k = 1; k <= c.N; ++k) {
        const auto libera = std::find(c.Libere.begin(), c.Libere.end(), k);
        if (libera != c.Libere.end()) {
            const int p = static_cast<int>(libera - c.Libere.begin()) + 1;
            linee.push_back(Incognita(k) + " = " + Parametro(p) + " (libera)");
            continue;
        }
        const auto linea =
            std::find_if(c.Generale.begin(), c.Generale.end(),
                         [k](const Esatto::LineaGenerale& l) { return l.Incognita == k; });
        if (linea == c.Generale.end()) continue;
        std::string somma;
        if (linea->Costante != "0") {
            const bool negativo = !linea->Costante.empty() && linea->Costante.front() == '-';
            Aggiungi(somma, negativo, negativo ? linea->Costante.substr(1) : linea->Costante);
        }
        for (const auto& [incognita, coefficiente] : linea->Termini) {
            const auto posizione = std::find(c.Libere.begin(), c.Libere.end(), incognita);
            const std::string nome =
                posizione != c.Libere.end()
                    ? Parametro(static_cast<int>(posizione - c.Libere.begin()) + 1)
                    : Incognita(incognita);
            AggiungiTermine(somma, coefficiente, nome);
        }
        linee.push_back(Incognita(k) + " = " + (somma.empty() ? "0" : somma));
    }
    return linee;
}

std::string Elenco(const std::vector<int>& incognite) {
    Righe nomi;
    for (const int k : incognite)
        nomi.push_back(Incognita(k));
    return PezziTesto::Unisci(nomi, ", ");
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
// only that part was used.
std::string ComeScritto(const std::vector<std::vector<std::string>>& celle, const Certificato& c,
                        std::size_t i, std::size_t j) {
    const bool parziale = std::any_of(c.Parziali.begin(), c.Parziali.end(), [&](const auto& p) {
        return p.Riga == static_cast<int>(i) + 1 && p.Colonna == static_cast<int>(j) + 1;
    });
    if (parziale) return Numero(std::fabs(Letto(celle, i, j)));
    std::string testo = PezziTesto::SenzaSpazi(celle[i][j]);
    if (!testo.empty() && (testo.front() == '+' || testo.front() == '-')) testo.erase(0, 1);
    return testo;
}

Grandezze Misura(const std::vector<std::vector<std::string>>& celle, const Certificato& c) {
    Grandezze g;
    for (std::size_t i = 0; i < celle.size(); ++i)
        for (std::size_t j = 0; j <= static_cast<std::size_t>(c.N); ++j) {
            const double x = std::fabs(Letto(celle, i, j));
            if (x == 0 || !std::isfinite(x)) continue;
            const auto prendi = [&](Letta& l) { l = {x, ComeScritto(celle, c, i, j)}; };
            if (j < static_cast<std::size_t>(c.N) && x > g.massimoA.valore) prendi(g.massimoA);
            if (x > g.massimo.valore) prendi(g.massimo);
            if (g.minimo.valore == 0 || x < g.minimo.valore) prendi(g.minimo);
        }
    return g;
}

// What the shown answer has that the exact one has not.
std::string CheCosaDifferisce(const Certificato& c) {
    if (c.Mostrato != c.Esatto)
        return "Il programma ha concluso che il sistema " + Soluzioni(c.Mostrato) +
               ", ma esattamente " + DiNuovo(c.Esatto);
    if (c.RangoMostrato != c.RangoA && c.Esatto != Tipo::Nessuna)
        return "Il programma ha mostrato rango " + Intero(c.RangoMostrato) +
               ", ma esattamente il rango di A è " + Intero(c.RangoA);
    if (!c.ValoriDiversi.empty())
        return "I valori mostrati di " + Elenco(c.ValoriDiversi) +
               " non sono quelli esatti arrotondati a quattro decimali";
    if (c.DetDiverso)
        return "Il determinante mostrato non è quello esatto arrotondato a quattro decimali";
    return {};
}

std::string Perche(const Certificato& c, const Grandezze& g) {
    // The threshold as the program's designers wrote it, not in exponent notation.
    const std::string soglia = "0.00001";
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

// "Alcune celle ..." opening a sentence, "alcune celle ..." inside one.
std::string FraseParziali(const char* alcune) {
    return std::string(alcune) + " celle sono state lette solo in parte (vedi sotto): il "
                                 "programma, come il calcolo esatto, ha usato i valori letti, non "
                                 "quelli scritti.";
}

// The opening sentence: agreement, or what differs and why. A partly-read
// cell is told even when both results agree: they agree on what was read.
std::string Apertura(const std::vector<std::vector<std::string>>& celle, const Certificato& c) {
    if (c.Concorda)
        return c.Parziali.empty() ? "Il risultato esatto concorda con quello mostrato."
                                  : "Attenzione. Il risultato esatto concorda con quello "
                                    "mostrato, ma " +
                                        FraseParziali("alcune");
    const std::string differisce = CheCosaDifferisce(c);
    std::string frase = "Attenzione. ";
    if (!differisce.empty()) frase += differisce + ": " + Perche(c, Misura(celle, c));
    if (!c.Parziali.empty()) frase += (differisce.empty() ? "" : " ") + FraseParziali("Alcune");
    return frase;
}

std::string Parziali(const Certificato& c) {
    Righe parziali;
    for (const auto& p : c.Parziali)
        parziali.push_back(Parziale(p, c.N));
    return Paragrafo({"Celle lette solo in parte:"}) + Paragrafo(parziali);
}

Righe Mostrati(const Modulo::Esito& e) {
    if (e.Errore) return {*e.Errore};
    Righe r{e.TestoRango, e.TestoEsito};
    if (e.TestiSoluzione)
        for (std::size_t k = 1; k < e.TestiSoluzione->size(); ++k)
            r.push_back(Incognita(static_cast<int>(k)) + " = " +
                        PezziTesto::Rifilato((*e.TestiSoluzione)[k]));
    return r;
}

} // namespace

std::string Parametro(int k) {
    std::string nome = "t";
    // The subscript digits ₀..₉ are U+2080..U+2089: E2 82 80..89 in UTF-8.
    for (const char cifra : Intero(k))
        nome += std::string{'\xE2', '\x82', static_cast<char>('\x80' + (cifra - '0'))};
    return nome;
}

std::string SuggerimentoCella(const Esatto::CellaParziale& cella) {
    std::string testo =
        "letto come " + PezziTesto::Rifilato(cella.Letto) + ", ignorato \"" + cella.Ignorato + "\"";
    if (!cella.Ignorato.empty() && cella.Ignorato.front() == ',')
        testo += " — usa il punto come separatore decimale";
    return testo;
}

std::string Html(const std::vector<std::vector<std::string>>& celle, const Modulo::Esito& mostrato,
                 const Esatto::Certificato& c) {
    if (!c.Verificato) {
        std::string html = Riquadro("Non c'è niente da verificare: l'ultimo calcolo non ha "
                                    "mostrato un risultato.",
                                    "#e0e0e0");
        if (!c.Parziali.empty()) html += Parziali(c);
        return html;
    }

    std::string html =
        Riquadro(Apertura(celle, c), c.Concorda && c.Parziali.empty() ? "#c8f0c8" : "#ffd770");
    html += Titolo("Il sistema letto");
    Righe equazioni;
    for (std::size_t i = 0; i < celle.size(); ++i)
        equazioni.push_back(Equazione(celle, i, c.N));
    html += Paragrafo(equazioni);
    if (!c.Parziali.empty()) html += Parziali(c);

    html += Titolo("Il risultato mostrato");
    html += Paragrafo(Mostrati(mostrato));

    html += Titolo("Il calcolo esatto");
    html += Paragrafo({"Rango di A: " + Intero(c.RangoA) + ".  Rango di A|b: " + Intero(c.RangoAb) +
                           ".  Incognite: N = " + Intero(c.N) + ".",
                       RoucheCapelli(c)});
    if (c.Det) html += Paragrafo({"Determinante esatto: det(A) = " + *c.Det});
    if (c.RangoA != c.RangoAb) {
        html += Paragrafo({"Nessuna soluzione: combinando le equazioni se ne ottiene una del tipo "
                           "0 = c, con c diverso da 0."});
    } else if (c.RangoA == c.N) {
        Righe linee{"Soluzione esatta:"};
        for (std::size_t k = 0; k < c.Soluzione.size(); ++k)
            linee.push_back(Incognita(static_cast<int>(k) + 1) + " = " + c.Soluzione[k]);
        html += Paragrafo(linee);
    } else {
        Righe parametri;
        for (std::size_t p = 1; p <= c.Libere.size(); ++p)
            parametri.push_back(Parametro(static_cast<int>(p)));
        Righe linee{"Soluzione generale esatta, per ogni valore dei parametri " +
                    PezziTesto::Unisci(parametri, ", ") + ":"};
        for (std::string& l : LineeGenerali(c))
            linee.push_back(std::move(l));
        html += Paragrafo(linee);
    }

    if (!c.Residui.empty()) {
        html += Titolo("Residui della soluzione mostrata");
        Righe residui{"b − A·x per ogni equazione, calcolato esattamente sui valori mostrati:"};
        for (std::size_t i = 0; i < c.Residui.size(); ++i)
            residui.push_back("riga " + Intero(static_cast<long long>(i) + 1) + ":  " +
                              c.Residui[i]);
        html += Paragrafo(residui);
    }
    return html;
}

} // namespace TestoVerifica
