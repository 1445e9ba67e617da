// SPDX-License-Identifier: MIT
// The pieces of the methods' stories.
#include "spiega/metodi/pezzi_metodi.h"

#include "spiega/metodi/equazione.h"
#include "spiega/notazione.h"
#include "spiega/premessa_passaggi.h"
#include "spiega/scrivi_esatto.h"
#include "spiega/testo_passaggi_numeri.h"

#include <algorithm>
#include <array>

namespace Metodi {

namespace {

// Each number becomes "la " followed by its ordinal, and PezziTesto::Elenco joins the pieces; {2,
// 3} gives the items "la seconda" and "la terza".
std::string Numerate(const std::vector<int>& numeri) {
    std::vector<std::string> nomi;
    for (const int i : numeri)
        nomi.push_back("la " + Ordinale(i));
    return PezziTesto::Elenco(nomi);
}

} // namespace

Passaggi::Racconto SulRegistro(const Esatto::Registro& registro, Narrazione racconta) {
    Passaggi::Racconto r = Passaggi::PremessaMetodo(registro);
    const Modulo::Celle& celle = registro.Celle;
    // With no rows or no columns read, the story ends after the premise with one sentence, and
    // racconta is never called.
    if (celle.M() < 1 || celle.N() < 1) {
        r.push_back(
            Passaggi::Solo("Non c'è un sistema da risolvere: nessuna cella è stata letta."));
        return r;
    }
    // racconta works on the values of DaRisolvere, with the column count as the number of unknowns
    // and the heading from Intestazione; Insieme appends its blocks after the method's premise.
    return Passaggi::Insieme(std::move(r), racconta(InEquazioni(registro.DaRisolvere().Valori),
                                                    celle.N(), Intestazione(registro)));
}

std::string Intestazione(const Esatto::Registro& registro) {
    // Cells read in part are not what the cells write, unless the method
    // works on what they write.
    const bool scritto = registro.Scritto || registro.Certificato.Parziali.empty();
    return std::string("Il sistema in frazioni esatte, ") +
           (scritto ? "come le celle lo scrivono" : "come il programma lo legge dalle celle");
}

Passaggi::Blocco Equazioni(std::string frase, const Sistema& s, bool matrice) {
    Passaggi::Blocco b = Passaggi::Solo(std::move(frase));
    for (const auto& riga : s)
        b.Righe.push_back(Scritta(riga));
    // The augmented matrix goes after the lines only when asked and only for a non-empty system.
    if (matrice && !s.empty()) b.Dopo = Matrice(s);
    return b;
}

// Each row is A with b appended, so the last column is the right-hand side; a pivot of 0, 0 is the
// default.
Passaggi::Matrice Matrice(const Sistema& s, int rigaPivot, int colonnaPivot) {
    Passaggi::Tabella<mpq_class> t;
    for (const auto& riga : s) {
        auto& r = t.emplace_back(riga.A);
        r.push_back(riga.b);
    }
    return Passaggi::Scrivi<Passaggi::Frazione>(t, rigaPivot, colonnaPivot);
}

std::string IncognitaDi(int k, const Espressione& x) {
    return Notazione::Incognita(k, static_cast<int>(x.Termini.size()));
}

std::string Uguale(int k, const Espressione& x) {
    const std::string nome = IncognitaDi(k, x);
    // A pure number goes through ScriviEsatto::Valore, which writes it as Verifica writes values;
    // any other expression is written as "name = " followed by its text.
    if (SoloNumero(x)) return ScriviEsatto::Valore(nome, x.Costante);
    return nome + " = " + Testo(x);
}

void AggiungiRiga(std::vector<std::string>& righe, std::string riga) {
    // Only a repeat of the very last line is dropped; an equal line further up is kept.
    if (righe.empty() || righe.back() != riga) righe.push_back(std::move(riga));
}

void AggiungiValore(std::vector<std::string>& righe, int k, const Espressione& x) {
    // A bare "name = text" just written is removed, so the fuller line from Uguale takes its place
    // instead of following it.
    if (!righe.empty() && righe.back() == IncognitaDi(k, x) + " = " + Testo(x)) righe.pop_back();
    AggiungiRiga(righe, Uguale(k, x));
}

void Dici(Passaggi::Racconto& r, Passaggi::Blocco b) {
    // Blocks that only hold a sentence are skipped; the comparison is with the last line of the
    // latest block that has lines.
    const auto detta = std::find_if(r.rbegin(), r.rend(),
                                    [](const Passaggi::Blocco& p) { return !p.Righe.empty(); });
    if (detta != r.rend()) {
        // The same line, or the same value with its decimals after it.
        const std::string& ultima = detta->Righe.back();
        // Leading lines of b are dropped while each equals ultima or extends it with " = " or " ≈
        // ". The first line that does neither stops the drop. With ultima "y = 1/2", the lines "y
        // = 1/2 = 0,5" then "x = 3" keep only "x = 3".
        const auto nuove = std::find_if(b.Righe.begin(), b.Righe.end(), [&ultima](const auto& t) {
            return t != ultima && !t.starts_with(ultima + " = ") && !t.starts_with(ultima + " ≈ ");
        });
        b.Righe.erase(b.Righe.begin(), nuove);
    }
    // A sentence that announced lines with a colon but lost all of them ends with a full stop
    // instead.
    if (b.Righe.empty() && !b.Frase.empty() && b.Frase.back() == ':') b.Frase.back() = '.';
    r.push_back(std::move(b));
}

Passaggi::Blocco Conclusione(const Risposta& r, int n) {
    // The first line from RigheRisposta becomes the block's sentence and the remaining ones its
    // lines.
    const std::vector<std::string> righe = RigheRisposta(r, n);
    Passaggi::Blocco b = Passaggi::Solo(righe.front());
    b.Righe.assign(righe.begin() + 1, righe.end());
    return b;
}

std::string Ordinale(int i) {
    static constexpr std::array<const char*, 9> nomi{
        "prima", "seconda", "terza", "quarta", "quinta", "sesta", "settima", "ottava", "nona"};
    // 1 to 9 give the feminine ordinal words; any other value gives "numero " followed by the
    // number as PezziTesto::Intero writes it.
    return i >= 1 && i <= 9 ? nomi[static_cast<std::size_t>(i - 1)]
                            : "numero " + PezziTesto::Intero(i);
}

Passaggi::Blocco Tolte(const std::vector<int>& numeri, const std::string& dove) {
    const bool una = numeri.size() == 1;
    std::string frase =
        Numerate(numeri) + " equazione" + dove + (una ? " dice" : " dicono") +
        " 0 = 0, che è sempre vero: " +
        (una ? "non aggiunge nulla, e la tolgo." : "non aggiungono nulla, e le tolgo.");
    // Numerate begins with "la", so the first letter is raised to start the sentence.
    frase[0] = 'L';
    return Passaggi::Solo(std::move(frase));
}

Passaggi::Blocco NessunaResta() {
    return Passaggi::Solo(
        "Non resta nessuna equazione: ogni valore delle incognite risolve il sistema.");
}

Passaggi::Blocco Impossibile(int i, const Riga& r, const std::string& dove) {
    return Passaggi::Solo("La " + Ordinale(i) + " equazione" + dove +
                          " dice 0 = " + Esatto::TestoFrazione(r.b) +
                          ", che nessun valore delle incognite soddisfa: sistema impossibile.");
}

// destra is b minus every other coefficient times its unknown; the term of unknown k is set to 0,
// so the right side carries only the other unknowns.
std::vector<std::string> RigheRicavo(const Riga& e, int k, const Espressione& x) {
    const mpq_class& a = e.A[k - 1];
    std::vector<std::string> righe{Scritta(e)};
    Espressione destra{e.b, {}};
    for (std::size_t j = 0; j < e.A.size(); ++j)
        destra.Termini.push_back(static_cast<int>(j) + 1 == k ? mpq_class(0) : mpq_class(-e.A[j]));
    // With coefficient 1 the equation already isolates X(k), so the intermediate line is skipped.
    // Otherwise a line with a·X(k) alone on the left is written before the division gives the
    // value.
    if (a != 1) {
        std::vector<mpq_class> sinistra(e.A.size()); // X(k) alone, written as in the equation
        sinistra[k - 1] = a;
        AggiungiRiga(righe, Primo(sinistra) + " = " + Testo(destra));
    }
    AggiungiValore(righe, k, x);
    return righe;
}

} // namespace Metodi
