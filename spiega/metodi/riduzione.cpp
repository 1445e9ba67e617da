// SPDX-License-Identifier: MIT
// The method Riduzione, worked out exactly: the derivation told as a story.
#include "spiega/metodi/derivazione_riduzione.h"
#include "spiega/metodi/equazione.h"
#include "spiega/metodi/metodi.h"
#include "spiega/metodi/pezzi_metodi.h"
#include "spiega/notazione.h"
#include "spiega/pezzi_testo.h"
#include "spiega/testo_passaggi_numeri.h"

#include <algorithm>

namespace Metodi {

namespace {

using Passaggi::Blocco;
using Passaggi::Racconto;
using Passaggi::Solo;
using PezziTesto::Elenco;

// Only an ASCII lowercase first letter is raised; empty text and any other first character are
// returned unchanged.
std::string Maiuscola(std::string frase) {
    if (!frase.empty() && frase[0] >= 'a' && frase[0] <= 'z')
        frase[0] = static_cast<char>(frase[0] - 'a' + 'A');
    return frase;
}

// Removes every round bracket, so two renderings can be compared while ignoring parentheses.
std::string SenzaParentesi(std::string t) {
    std::erase_if(t, [](char c) { return c == '(' || c == ')'; });
    return t;
}

// How unknown k is isolated from e: ", dividendo entrambi i membri per 5".
std::string Isolando(const Riga& e, int k) {
    // altri is true when any other unknown has a non-zero coefficient. For 5·x + 2·y = 3 and k = 1
    // the result is ", portando gli altri termini a destra e dividendo entrambi i membri per 5". A
    // coefficient of -1 changes sign instead of dividing. A lone coefficient 1 gives "".
    const mpq_class& a = e.A[k - 1];
    bool altri = false;
    for (std::size_t j = 0; j < e.A.size(); ++j)
        altri = altri || (static_cast<int>(j) + 1 != k && sgn(e.A[j]) != 0);
    const std::string porto = altri ? "portando gli altri termini a destra" : "";
    if (a == 1) return altri ? ", " + porto : "";
    const std::string divido =
        a == -1 ? "cambiando segno a entrambi i membri"
                : "dividendo entrambi i membri per " + Passaggi::Fattore(Esatto::TestoFrazione(a));
    return ", " + (altri ? porto + " e " : "") + divido;
}

// Tells a DerivazioneRiduzione as a story. It holds a reference to the derivation, which must
// outlive it, and builds r block by block in the order Racconta calls its methods.
struct Narratore {
    const DerivazioneRiduzione& d;
    int n = 0;
    std::vector<std::string> nomi; // by equation: "(2)", "(2')", "(4)"
    Racconto r;

    Narratore(const DerivazioneRiduzione& derivazione, int incognite)
        : d(derivazione), n(incognite) {
        // The system's own by their number, one written again in whole
        // numbers with a prime, a combination by the next number.
        const int m = static_cast<int>(d.Partenza.size());
        for (int i = 1; i <= m; ++i)
            nomi.push_back("(" + PezziTesto::Intero(i) + ")");
        // prossimo counts the numbers handed out to combinations. A later equation found as the
        // Risultato of an entry in d.Intere rewrites its first term's equation: it takes that name
        // with a prime and uses no number. With m = 2, a rewrite of (2) as equation 3 and a
        // combination as equation 4, the names are "(2')" and "(3)".
        int prossimo = m;
        for (std::size_t i = nomi.size(); i < d.Equazioni.size(); ++i) {
            const auto intera =
                std::find_if(d.Intere.begin(), d.Intere.end(), [i](const Combinazione& c) {
                    return c.Risultato == static_cast<int>(i) + 1;
                });
            std::string nome = "(" + PezziTesto::Intero(++prossimo) + ")";
            if (intera != d.Intere.end()) {
                --prossimo;
                nome = Nome(intera->Termini[0].Equazione);
                nome.insert(nome.size() - 1, "'");
            }
            nomi.push_back(std::move(nome));
        }
    }

    // Equation numbers are 1-based throughout, as in the derivation's indices.
    const std::string& Nome(int i) const { return nomi[static_cast<std::size_t>(i - 1)]; }
    std::string Incognita(int k) const { return Notazione::Incognita(k, n); }
    const Riga& E(int i) const { return d.Equazioni[static_cast<std::size_t>(i - 1)]; }
    std::string Numerata(int i) const { return Nome(i) + ": " + Scritta(E(i)); }

    // "2·(2): 2·x - 2·y = -2": an equation times the size of its multiplier.
    std::string Moltiplicata(const Multiplo& m) const {
        // Only the size of the multiplier is written; Come tells whether the equation is added or
        // subtracted. With Per = -2 the line reads "2·(2): " followed by the equation doubled.
        const mpq_class per = abs(m.Per);
        if (per == 1) return Numerata(m.Equazione);
        Riga e = E(m.Equazione);
        for (auto& a : e.A)
            a *= per;
        e.b *= per;
        return Fattore(per) + "·" + Nome(m.Equazione) + ": " + Scritta(e);
    }

    // "moltiplico la (2) per 2 e la sottraggo dalla (1), membro a membro".
    std::string Come(const Combinazione& c) const {
        // The combination is read as two terms. The sign of the second multiplier chooses between
        // adding and subtracting. The first multiplier is written as it is, and multipliers equal
        // to 1 are left out of the sentence.
        const std::string x = Nome(c.Termini[0].Equazione), y = Nome(c.Termini[1].Equazione);
        const mpq_class& a = c.Termini[0].Per;
        const mpq_class b = abs(c.Termini[1].Per);
        const bool somma = sgn(c.Termini[1].Per) > 0;
        const std::string per_a = Esatto::TestoFrazione(a), per_b = Esatto::TestoFrazione(b);
        if (a == 1 && b == 1)
            return somma ? "sommo la " + y + " alla " + x + ", membro a membro"
                         : "sottraggo la " + y + " dalla " + x + ", membro a membro";
        if (a == 1)
            return "moltiplico la " + y + " per " + per_b +
                   (somma ? " e la sommo alla " : " e la sottraggo dalla ") + x +
                   ", membro a membro";
        if (b == 1)
            return "moltiplico la " + x + " per " + per_a +
                   (somma ? " e le sommo la " : " e le sottraggo la ") + y + ", membro a membro";
        return "moltiplico la " + x + " per " + per_a + " e la " + y + " per " + per_b +
               (somma ? ", poi le sommo membro a membro"
                      : ", poi sottraggo la seconda dalla prima, membro a membro");
    }

    // "sparisce x", "spariscono x e y": the unknowns the two held and the sum lost.
    std::string Sparite(const Combinazione& c) const {
        // An unknown counts as gone when at least one of the two combined equations has it and the
        // result has a zero coefficient for it.
        const Riga& risultato = E(c.Risultato);
        std::vector<std::string> sparite;
        for (int j = 1; j <= n; ++j) {
            bool prima = false;
            for (const auto& t : c.Termini)
                prima = prima || sgn(E(t.Equazione).A[j - 1]) != 0;
            if (prima && sgn(risultato.A[j - 1]) == 0) sparite.push_back(Incognita(j));
        }
        return (sparite.size() == 1 ? "sparisce " : "spariscono ") + Elenco(sparite);
    }

    // The combination's sentence, begun by inizio, then its lines: the two
    // equations multiplied, their sum before a division, the new equation.
    void Combinata(const Combinazione& c, const std::string& inizio) {
        // With no inizio the sentence starts with the capitalised description of the combination;
        // otherwise that description follows inizio.
        std::string frase = inizio.empty() ? Maiuscola(Come(c)) : inizio + Come(c);
        frase += ", così " + Sparite(c);
        if (c.Diviso != 1)
            frase += "; poi divido entrambi i membri per " + Esatto::TestoFrazione(c.Diviso);
        Blocco b = Solo(frase + ":");
        for (const auto& t : c.Termini)
            b.Righe.push_back(Moltiplicata(t));
        // When the sum is divided afterwards, the undivided sum is shown first. A copy with Diviso
        // = 1 goes through Combina, and is labelled like "2·(1) − (2)".
        if (c.Diviso != 1) {
            Combinazione somma = c;
            somma.Diviso = 1;
            std::string nome;
            for (const auto& t : c.Termini) {
                const mpq_class per = abs(t.Per);
                if (!nome.empty()) nome += sgn(t.Per) > 0 ? " + " : " − ";
                nome += (per == 1 ? "" : Fattore(per) + "·") + Nome(t.Equazione);
            }
            b.Righe.push_back(nome + ": " + Scritta(Combina(d.Equazioni, somma)));
        }
        // The block always ends with the resulting equation under its name.
        b.Righe.push_back(Numerata(c.Risultato));
        r.push_back(std::move(b));
    }

    // An equation of the system written again in whole numbers.
    void Intera(const Combinazione& c) {
        // Three cases: the equation is only multiplied, only divided, or both. The intermediate
        // multiplied line is written only when both happen.
        const Multiplo& m = c.Termini[0];
        const std::string x = Nome(m.Equazione);
        const std::string per = Esatto::TestoFrazione(m.Per);
        const std::string diviso = Esatto::TestoFrazione(c.Diviso);
        std::string frase;
        if (c.Diviso == 1)
            frase = "Tolgo i denominatori dalla " + x + ": moltiplico entrambi i membri per " + per;
        else if (m.Per == 1)
            frase = "Semplifico la " + x + ": divido entrambi i membri per " + diviso;
        else
            frase = "Tolgo i denominatori dalla " + x + " moltiplicando entrambi i membri per " +
                    per + ", poi la semplifico dividendoli per " + diviso;
        Blocco b = Solo(frase + ":");
        b.Righe.push_back(Numerata(m.Equazione));
        if (m.Per != 1 && c.Diviso != 1) b.Righe.push_back(Moltiplicata(m));
        b.Righe.push_back(Numerata(c.Risultato));
        r.push_back(std::move(b));
    }

    // Says nothing when no equation was removed.
    void Tolte(const std::vector<int>& tolte) {
        if (tolte.empty()) return;
        std::vector<std::string> quali;
        for (const int i : tolte)
            quali.push_back(Nome(i));
        const bool una = quali.size() == 1;
        r.push_back(Solo(
            (una ? "L'equazione " : "Le equazioni ") + Elenco(quali) +
            (una ? " dice 0 = 0: vale per ogni valore delle incognite e non dice nulla; la tolgo."
                 : " dicono 0 = 0: valgono per ogni valore delle incognite e non dicono nulla; "
                   "le tolgo.")));
    }

    // d.Impossibile is the 1-based number of the equation whose left side vanished; its b is what
    // the sentence shows.
    void Impossibile() {
        r.push_back(Solo("L'equazione " + Nome(d.Impossibile) +
                         " dice 0 = " + Esatto::TestoFrazione(E(d.Impossibile).b) +
                         ", che nessun valore delle incognite soddisfa: sistema impossibile."));
    }

    // What the round does with the equations it does not combine, before its combinations.
    void Apertura(const GiroRiduzione& g) {
        // intatte names the equations the round leaves untouched; combinate names every partner of
        // the pivot in the round's combinations.
        const std::string x = Incognita(g.Incognita);
        std::vector<std::string> intatte, combinate;
        for (const int i : g.Intatte)
            intatte.push_back("la " + Nome(i));
        for (const auto& c : g.Combinate)
            for (const auto& t : c.Termini)
                if (t.Equazione != g.Perno) combinate.push_back("dalla " + Nome(t.Equazione));
        const bool una = intatte.size() == 1;
        const std::string senza = Maiuscola(Elenco(intatte)) +
                                  (una ? " non contiene " : " non contengono ") + x +
                                  (una ? ": resta com'è." : ": restano come sono.");
        // With no combination, the unknown lives only in the pivot, which is set aside for later.
        if (g.Combinate.empty()) {
            r.push_back(Solo(x + " compare solo nella " + Nome(g.Perno) +
                             ": la metto da parte, per ricavare " + x + " più avanti. " + senza));
            return;
        }
        // With fewer than two equations to mention, no opening sentence is added.
        if (combinate.size() + intatte.size() < 2) return;
        r.push_back(Solo(
            "Tolgo " + x + " " + Elenco(combinate) +
            (combinate.size() == 1 ? ", combinandola con la " : ", combinando ciascuna con la ") +
            Nome(g.Perno) + ", che metto da parte per ricavare " + x + " più avanti." +
            (intatte.empty() ? "" : " " + senza)));
    }

    // Returns false when the round ended the method.
    bool Giro(const GiroRiduzione& g) {
        // A round with nothing to combine and nothing untouched means one equation is left; true
        // lets the method go on.
        if (g.Combinate.empty() && g.Intatte.empty()) return true; // one equation left
        Apertura(g);
        for (const auto& c : g.Combinate) {
            Combinata(c, "");
            // The combination that yields the impossible equation ends the story of the rounds, so
            // the removed equations of this round are not told.
            if (c.Risultato == d.Impossibile) {
                Impossibile();
                return false;
            }
        }
        Tolte(g.Tolte);
        return true;
    }

    // The sentence is added only when there are free unknowns and some unknown is derived from
    // them.
    void Libere() {
        const std::vector<int>& libere = d.Risultato.Libere;
        if (libere.empty() || d.Ricavi.empty()) return;
        std::vector<std::string> nomi;
        for (const int j : libere)
            nomi.push_back(Incognita(j));
        const bool una = nomi.size() == 1;
        std::vector<int> ricavate;
        for (const auto& ricavo : d.Ricavi)
            ricavate.push_back(ricavo.Incognita);
        // Derived unknowns are named in index order, whatever order the derivations are stored in.
        std::sort(ricavate.begin(), ricavate.end());
        std::vector<std::string> altre;
        for (const int k : ricavate)
            altre.push_back(Incognita(k));
        r.push_back(Solo(Elenco(nomi) +
                         (una ? " resta libera: può avere qualunque valore"
                              : " restano libere: possono avere qualunque valore") +
                         ", e " + Elenco(altre) +
                         (altre.size() == 1 ? " si ricava" : " si ricavano") + " in funzione di " +
                         (una ? "essa." : "esse.")));
    }

    // 3 - Incognita names the other of the two unknowns when a second combination of the starting
    // equations is needed.
    void Ricavo(const RicavoRiduzione& ricavo) {
        const std::string x = Incognita(ricavo.Incognita);
        if (ricavo.Seconda)
            Combinata(*ricavo.Seconda, "Per trovare " + x +
                                           " torno alle due equazioni di partenza e tolgo " +
                                           Incognita(3 - ricavo.Incognita) + ": ");
        std::vector<std::string> usate;
        for (std::size_t j = 0; j < ricavo.Usate.size(); ++j)
            if (ricavo.Usate[j]) usate.push_back(Incognita(static_cast<int>(j) + 1));
        const Riga& e = E(ricavo.Equazione);
        // Racconta always adds the opening block first, so r.back() exists. Its last line shows
        // whether the equation has just been written.
        const std::string sopra = r.back().Righe.empty() ? "" : r.back().Righe.back();
        Blocco b = Solo((usate.empty() ? "Dalla " + Nome(ricavo.Equazione) + " ricavo " + x
                                       : "Sostituisco " + Elenco(usate) + " nella " +
                                             Nome(ricavo.Equazione) + ", poi ricavo " + x) +
                        Isolando(ricavo.Semplificata, ricavo.Incognita) + ":");
        auto aggiungi = [&b](const std::string& linea) {
            if (b.Righe.empty() || b.Righe.back() != linea) b.Righe.push_back(linea);
        };
        // The equation itself, unless the line just above writes it.
        if (sopra != Numerata(ricavo.Equazione) || !usate.empty()) aggiungi(Scritta(e));
        if (!usate.empty()) {
            // "(16/11) + 4·y = 11" says once what "16/11 + 4·y = 11" says.
            const std::string con = ConSostituite(e, ricavo.Usate);
            const std::string sviluppata = Sviluppata(e, ricavo.Usate);
            // The line with the substitutions is skipped when, apart from parentheses, it reads
            // like the expanded one.
            if (SenzaParentesi(con) != SenzaParentesi(sviluppata)) aggiungi(con);
            aggiungi(sviluppata);
            aggiungi(Scritta(ricavo.Semplificata));
        }
        // Their first line is the equation, already written.
        std::vector<std::string> righe =
            RigheRicavo(ricavo.Semplificata, ricavo.Incognita, ricavo.Valore);
        // The last line is set to the value as Uguale writes it.
        righe.back() = Uguale(ricavo.Incognita, ricavo.Valore);
        // isolata holds when the derivation lines are only the equation itself, so the equation
        // already states the value.
        const bool isolata = righe.size() == 1 && righe[0] == Scritta(ricavo.Semplificata);
        // The equation line is skipped when it leads the derivation lines, since it was already
        // written above.
        for (std::size_t i = righe[0] == Scritta(ricavo.Semplificata) ? 1 : 0; i < righe.size();
             ++i)
            aggiungi(righe[i]);
        // An equation that already reads "y = 2" is not solved again.
        if (usate.empty() && isolata)
            b.Frase = "La " + Nome(ricavo.Equazione) + " dà già il valore di " + x +
                      (b.Righe.empty() ? "." : ":");
        r.push_back(std::move(b));
    }
};

// Blocks come in this order: the numbered system, the whole-number rewrites, then either an
// impossible starting equation, or the removed equations, the rounds, the free unknowns and the
// derived values. The conclusion always closes the story.
Racconto Racconta(const Sistema& s, int n, const std::string& intestazione) {
    const DerivazioneRiduzione d = DerivaRiduzione(s, n);
    Narratore l(d, n);
    Blocco apertura = Solo(intestazione + ", con le equazioni numerate:");
    for (std::size_t i = 1; i <= s.size(); ++i)
        apertura.Righe.push_back(l.Numerata(static_cast<int>(i)));
    l.r.push_back(std::move(apertura));
    for (const auto& c : d.Intere)
        l.Intera(c);
    // inizio is true when the impossible equation is one of the starting ones, so it is reported
    // before any round instead of by Giro.
    const bool inizio =
        std::find(d.Partenza.begin(), d.Partenza.end(), d.Impossibile) != d.Partenza.end();
    if (d.Impossibile > 0 && inizio) {
        l.Impossibile();
    } else {
        l.Tolte(d.TolteIniziali);
        bool avanti = true;
        for (std::size_t g = 0; g < d.Giri.size() && avanti; ++g)
            avanti = l.Giro(d.Giri[g]);
        if (avanti) {
            // No rounds at all means every equation was removed as 0 = 0.
            if (d.Giri.empty()) l.r.push_back(NessunaResta());
            l.Libere();
            for (const auto& ricavo : d.Ricavi)
                l.Ricavo(ricavo);
        }
    }
    l.r.push_back(Conclusione(d.Risultato, n));
    return l.r;
}

} // namespace

// The method's own story is handed to SulRegistro as its Narrazione.
Passaggi::Racconto Riduzione(const Esatto::Registro& registro) {
    return SulRegistro(registro, Racconta);
}

} // namespace Metodi
