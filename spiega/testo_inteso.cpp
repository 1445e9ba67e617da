// SPDX-License-Identifier: MIT
// "Il sistema come è scritto": the meanings of the partly-read cells and the
// exact answer of the system they make.
#include "spiega/testo_inteso.h"

#include "spiega/discussione/al_valore.h"
#include "spiega/notazione.h"
#include "spiega/pezzi_testo.h"
#include "spiega/scrivi_esatto.h"

#include <algorithm>

namespace TestoInteso {

namespace {

using PezziTesto::Intero;
using PezziTesto::Paragrafo;

// Column n + 1 is b, so with n = 2 a cell in column 3 reads "riga 1, colonna 3 (b): "…"", quoting
// the text as typed.
std::string Cella(int riga, int colonna, int n, const std::string& testo) {
    return "riga " + Intero(riga) + ", colonna " + Intero(colonna) +
           (colonna == n + 1 ? " (b)" : "") + ": \"" + testo + "\"";
}

// "riga 1, colonna 1: 2,5 = 5/2"; a fraction already in lowest terms is
// its own reading: "riga 2, colonna 2: 1/3".
std::string Lettura(const Esatto::CellaIntesa& l, int n) {
    // The trimmed text is compared with the exact value's own writing, so " = value" is added only
    // when the two differ.
    const std::string scritto = PezziTesto::Rifilato(l.Testo);
    const std::string valore = Esatto::TestoFrazione(l.Valore);
    return "riga " + Intero(l.Riga) + ", colonna " + Intero(l.Colonna) +
           (l.Colonna == n + 1 ? " (b)" : "") + ": " + scritto +
           (scritto == valore ? "" : " = " + valore);
}

// One sentence naming the cells whose text means nothing clear.
std::string Oscure(const Esatto::SistemaInteso& s, int n) {
    // The number of cells decides singular or plural agreement in the sentence: "La cella … non
    // dice" or "Le celle … non dicono".
    std::vector<std::string> celle;
    for (const auto& c : s.Oscure)
        celle.push_back(Cella(c.Riga, c.Colonna, n, c.Testo));
    const bool una = celle.size() == 1;
    return std::string(una ? "La cella " : "Le celle ") + PezziTesto::Elenco(celle) +
           (una ? " non dice" : " non dicono") +
           " chiaramente un numero: non si fa nessuna ipotesi su che cosa volesse dire, e il "
           "sistema come è scritto non si risolve.";
}

} // namespace

// Returns empty when the cells are not read as a parametric system, so no section is shown at all.
std::string HtmlParametro(const Modulo::Celle& celle) {
    const auto letto = Parametro::LeggiSistemaParametrico(celle);
    if (!letto) return {};
    std::string html = PezziTesto::Titolo("Il sistema come è scritto");
    if (const auto* e = std::get_if<Parametro::ErroreSistema>(&*letto)) {
        // On an error, the cells are scanned row by row over columns 1..N+1 up to the first letter
        // LetteraIn finds; that letter is 0 when there is none, and it is passed to Errore as is.
        char lettera = 0;
        for (int i = 1; i <= celle.M() && !lettera; ++i)
            for (int j = 1; j <= celle.N() + 1 && !lettera; ++j)
                lettera = Parametro::LetteraIn(celle.Cella(i, j));
        return html + Paragrafo({TestoDiscussione::Errore(*e, celle.N(), lettera)});
    }
    // Otherwise the variant holds the system, and its letter names the parameter throughout the
    // sentence.
    const std::string k(1, std::get<Parametro::SistemaParametrico>(*letto).Lettera);
    return html + Paragrafo({"Le celle contengono il parametro " + k +
                             ": come è scritto, è un sistema per ogni valore di " + k +
                             ", e il calcolo qui sopra è quello delle celle lette come numeri. "
                             "Il sistema al variare di " +
                             k +
                             " si discute nella finestra Discussione (il pulsante Discussione "
                             "di Calcolo)."});
}

// The checks run in order: a parameter is tested first, then a cell that Inteso cannot read gets
// no hint, then a fraction is sent to Verifica because Calcolo cannot take it.
std::string Consiglio(const Esatto::CellaParziale& cella) {
    const auto letta = Parametro::LeggiCella(cella.Testo);
    if (const auto* p = std::get_if<Parametro::CellaLetta>(&letta); p && p->Lettera != 0)
        // No pointer to Discussione here: another cell may keep the system from being read.
        return "contiene il parametro " + std::string(1, p->Lettera);
    if (!Esatto::Inteso(cella.Testo)) return {};
    if (cella.Testo.find('/') != std::string::npos)
        return "il programma legge solo numeri decimali; Verifica risolve anche il sistema come è "
               "scritto";
    // A cell holding "2,5" yields "scrivi 2.5", and in the class's style ", con il punto" is
    // added.
    std::string scritto = PezziTesto::Rifilato(cella.Testo);
    std::replace(scritto.begin(), scritto.end(), ',', '.');
    // What to type in Calcolo, so with its point; where every other decimal
    // has a comma, the reason is said.
    return "scrivi " + scritto +
           (Notazione::InUso() == Notazione::Stile::Classe ? ", con il punto" : "");
}

// Without Inteso nothing is shown. An unsolved system shows only the sentence on its unclear
// cells. Otherwise it shows the readings, the ranks with the verdict, the solution, and a note
// that the program solved a different system.
std::string Html(const Esatto::Certificato& c) {
    if (!c.Inteso) return {};
    const Esatto::SistemaInteso& s = *c.Inteso;
    std::string html = PezziTesto::Titolo("Il sistema come è scritto");
    if (!s.Risolto) return html + Paragrafo({Oscure(s, c.N)});

    std::vector<std::string> letture{
        "Il programma legge i numeri solo fino al primo carattere che non sa leggere. Lette come "
        "sono scritte, le celle dicono:"};
    for (const auto& l : s.Letture)
        letture.push_back(Lettura(l, c.N));
    html += Paragrafo(letture);
    html += Paragrafo(ScriviEsatto::RanghiConVerdetto(s));
    html += Paragrafo(ScriviEsatto::Soluzione(s));
    html += Paragrafo({"Questo risultato non viene dal programma, che ha risolto il sistema letto: "
                       "per fargli risolvere questo, scrivi i decimali con il punto e le frazioni "
                       "come decimali."});
    return html;
}

} // namespace TestoInteso
