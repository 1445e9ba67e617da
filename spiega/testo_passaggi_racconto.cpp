// SPDX-License-Identifier: MIT
// The story of the steps, part by part: the matrix as read, one block per row
// the elimination handled, then rank, determinant and answer.
#include "spiega/testo_passaggi_racconto.h"

#include <type_traits>

namespace Passaggi {

namespace {

// True when the class style is in use; it picks "impossibile" over Calcolo's "incompatibile" and
// "il suo valore" over "X(k)".
bool Classe() {
    return Notazione::InUso() == Notazione::Stile::Classe;
}

// What the story carries from the steps to its end.
template <class Ar> struct Pivot {
    // The pivot values in step order; BloccoDeterminante multiplies exactly these, so a pivot step
    // skipped here would change Det(A).
    std::vector<typename Ar::T> valori; // in the order found
    // One entry per pivot step, so its size is the rank that BloccoRango and
    // BloccoSoluzioneGenerale report.
    std::vector<int> colonne;
    // Row of the step that found 0 = b with b not negligible; 0 means no such step, and
    // BloccoEsito relies on that.
    int rigaIncompatibile = 0;
};

// A result with what Calcolo shows of it: "-10", or "2E-05, che arrotondato
// a quattro decimali è 0".
template <class Ar> std::string ComeMostrato(const typename Ar::T& x) {
    // Risultato keeps the digits only when Mostrato would read "0" for a nonzero value, so the two
    // strings differ just then and the rounded form is added. For Frazione, Mostrato is Numero, so
    // the result is always t alone.
    const std::string t = Risultato<Ar>(x);
    const std::string mostrato = Ar::Mostrato(x);
    return t == mostrato ? t : t + ", che arrotondato a quattro decimali è " + mostrato;
}

std::string InizioRiga(int i) {
    return "Riga " + Intero(i) + ": ";
}

// What the row operations do not say: the pivot is already 1, or the other
// rows already hold 0 in its column.
std::string NotaPivot(bool nessunAltra, bool uno, int m, int k) {
    // Built once because both sentences below reuse it.
    const std::string zeri = "le altre righe hanno già 0 in colonna " + Intero(k);
    // With a pivot of 1 there is no division. If no other row needs clearing, or the matrix has
    // one row, nothing changes at all. With one row, the clause about other rows is left out.
    if (uno && (nessunAltra || m == 1))
        return std::string("Il pivot è già 1") + (m > 1 ? " e " + zeri : "") +
               ": la matrice non cambia.";
    // substr(1) drops the "l" of "le", so "L" + "e altre righe…" opens a sentence with a capital.
    if (m > 1 && nessunAltra) return "L" + zeri.substr(1) + ".";
    // When some row is cleared, the operations already tell the change, and no note is needed.
    return "";
}

// "; in colonna 2 c'è 2, che sembra uguale, ma il pivot è più grande di
// 1E-06 in valore assoluto": a candidate the sentence writes as the pivot,
// which the program still found smaller.
template <class Ar>
std::string SembraUguale(const std::vector<typename Ar::T>& riga, int n, int k) {
    // Only absolute values are compared, since the pivot was chosen by size regardless of sign.
    const auto pivot = Ar::Assoluto(riga[k - 1]);
    std::string frase;
    for (int j = 1; j <= n; ++j) {
        const auto altro = Ar::Assoluto(riga[j - 1]);
        // Skipped are the pivot's own column, exact ties (BloccoPivot's "pari" covers those), and
        // values whose written form differs. So only those left out are a value that prints like
        // the pivot but is not equal to it.
        if (j == k || altro == pivot || Ar::Numero(altro) != Ar::Numero(pivot)) continue;
        // The gap pivot − altro is what the sentence quotes, to show why the two differ despite
        // reading alike.
        const typename Ar::T scarto = pivot - altro;
        frase += "; in colonna " + Intero(j) + " c'è " + Ar::Numero(riga[j - 1]) +
                 ", che sembra uguale, ma il pivot è più grande di " + Ar::Numero(scarto) +
                 " in valore assoluto";
    }
    return frase;
}

template <class Ar>
Blocco BloccoPivot(const Modulo::Passo& p, const Tabella<typename Ar::T>& prima,
                   const Tabella<typename Ar::T>& dopo, Pivot<Ar>& trovati) {
    const int m = static_cast<int>(prima.size());
    // The last column is b, so the coefficients are one fewer than the columns.
    const int n = static_cast<int>(prima[0].size()) - 1;
    const int i = p.Riga;
    const int k = p.Colonna;
    // The pivot is taken from the matrix before the step, as the row operations use it.
    const auto& v = prima[i - 1][k - 1];
    trovati.valori.push_back(v);
    trovati.colonne.push_back(k);
    // Only columns right of k are checked, since the sentence speaks of the first from the left
    // among equals.
    bool pari = false; // another coefficient as large, further right
    for (int j = k + 1; j <= n; ++j)
        pari = pari || Ar::Assoluto(prima[i - 1][j - 1]) == Ar::Assoluto(v);
    Blocco blocco;
    blocco.Frase = InizioRiga(i) + "il pivot è " + Ar::Numero(v) + " (colonna " + Intero(k) +
                   ", il più grande in valore assoluto nella riga" +
                   (pari ? "; fra valori uguali, il primo da sinistra" : "") +
                   SembraUguale<Ar>(prima[i - 1], n, k) + ").";
    const bool uno = Ar::Uno(v); // a row divided by 1 stays as it is
    // Ri <- Ri / v, with the pivot row as both row and source.
    if (!uno) blocco.Operazioni.push_back({i, i, Ar::Numero(v), true});
    for (int l = 1; l <= m; ++l) {
        // Rows already 0 in column k need no subtraction, and would otherwise show an operation by
        // 0.
        if (l == i || Ar::Nullo(prima[l - 1][k - 1])) continue;
        // Rl <- Rl - c * Ri, where c is row l's coefficient in column k before the step.
        blocco.Operazioni.push_back({l, i, Ar::Numero(prima[l - 1][k - 1]), false});
    }
    // No other row was cleared exactly when the only operation is the division (none when the
    // pivot is 1).
    blocco.Nota = NotaPivot(blocco.Operazioni.size() == (uno ? 0u : 1u), uno, m, k);
    // The matrix after the step, with the pivot cell (i, k) marked.
    blocco.Dopo = Scrivi<Ar>(dopo, i, k);
    return blocco;
}

// b of a row whose coefficients all fall under the threshold, when b does too.
template <class Ar> std::string FraseBSotto(const typename Ar::T& b) {
    // b exactly 0 gets its own wording, because "sotto 0.00001" would understate it.
    if (Ar::Nullo(b)) return "b = 0: la riga dice 0 = 0 ed è trascurata.";
    // Compared with the arithmetic's own threshold (Modulo::Soglia for decimals, 1/100000 for
    // fractions). When not below, the text says "non sopra".
    const bool sotto = Ar::Assoluto(b) < Ar::Soglia();
    return "b = " + Ar::Numero(b) + (sotto ? ", anch'essa sotto " : ", anch'essa non sopra ") +
           Limite("0.00001") + ": la riga è letta come 0 = 0 e trascurata.";
}

template <class Ar>
Blocco BloccoRigaNulla(const Modulo::Passo& p, const Tabella<typename Ar::T>& prima) {
    // The row before the step. back() is its b.
    const auto& riga = prima[p.Riga - 1];
    const std::string soglia = Limite("0.00001");
    std::string frase = InizioRiga(p.Riga) + "nessun coefficiente supera " + soglia +
                        " in valore assoluto; " + FraseBSotto<Ar>(riga.back()) +
                        " La matrice non cambia.";
    // Only the coefficients are checked: j + 1 < size leaves out b.
    bool nulla = true;
    for (std::size_t j = 0; j + 1 < riga.size(); ++j)
        nulla = nulla && Ar::Nullo(riga[j]);
    // Tiny nonzero coefficients are read as 0, and the parenthesis tells why. It says "numeri"
    // when b is 0 too, else "coefficienti".
    if (!nulla)
        frase += std::string(Ar::Nullo(riga.back()) ? " (I suoi numeri" : " (I suoi coefficienti") +
                 " non sono tutti 0, ma nessuno supera " + soglia +
                 ": il programma li tratta come 0.)";
    return Solo(std::move(frase));
}

template <class Ar>
Blocco BloccoIncompatibile(const Modulo::Passo& p, const Tabella<typename Ar::T>& prima) {
    const int m = static_cast<int>(prima.size());
    const int i = p.Riga;
    // The b this row holds before the step, quoted as the contradiction 0 = b.
    const std::string b = Ar::Numero(prima[i - 1].back());
    // A class says impossibile; "incompatibile" is Calcolo's word.
    std::string frase = InizioRiga(i) + "nessun coefficiente supera " + Limite("0.00001") +
                        " in valore assoluto, ma b = " + b + ": la riga dice 0 = " + b +
                        ", il sistema è " + (Classe() ? "impossibile" : "incompatibile") +
                        ": l'eliminazione si ferma.";
    // Elimination stops here, so the rows after i are named. There is one row when i + 1 == m, a
    // range when i < m, and nothing when i is the last row.
    if (i + 1 == m)
        frase += " La riga " + Intero(m) + " non viene ridotta.";
    else if (i < m)
        frase += " Le righe da " + Intero(i + 1) + " a " + Intero(m) + " non vengono ridotte.";
    return Solo(std::move(frase));
}

// One block per step the record holds.
template <class Ar>
void RaccontaPassi(const std::vector<Tabella<typename Ar::T>>& matrici,
                   const std::vector<Modulo::Passo>& passi, Pivot<Ar>& trovati, Racconto& r) {
    // One block per pair of consecutive matrices, so passi must hold at least matrici.size() − 1
    // steps. A shorter matrici (fractions cut off) simply tells fewer steps.
    for (std::size_t s = 0; s + 1 < matrici.size(); ++s) {
        const auto& p = passi[s];
        // The step's kind picks the block. Anything not Pivot or NessunPivot is treated as the
        // incompatible row, and its row is kept for BloccoEsito.
        if (p.Tipo == Modulo::TipoPasso::Pivot) {
            r.push_back(BloccoPivot<Ar>(p, matrici[s], matrici[s + 1], trovati));
        } else if (p.Tipo == Modulo::TipoPasso::NessunPivot) {
            r.push_back(BloccoRigaNulla<Ar>(p, matrici[s]));
        } else {
            trovati.rigaIncompatibile = p.Riga;
            r.push_back(BloccoIncompatibile<Ar>(p, matrici[s]));
        }
    }
}

Blocco BloccoRango(const std::vector<int>& colonne) {
    // The rank is the count of pivots found. With none, no columns are listed.
    const int rango = static_cast<int>(colonne.size());
    if (rango == 0) return Solo("Rango(A) = 0: nessuna riga ha un pivot.");
    std::vector<std::string> voci;
    for (int k : colonne)
        voci.push_back(Intero(k));
    return Solo("Rango(A) = " + Intero(rango) + ": il numero dei pivot trovati (" +
                (rango == 1 ? "colonna " : "colonne ") + Elenco(voci) + ").");
}

// "Det(A) è il prodotto dei pivot, 3 · 2 = 6, con il segno ..."; prodotto
// receives the product, in the solve's order. "≈" where the pivots as
// written do not multiply to the product as written.
template <class Ar>
std::string FraseProdotto(const std::vector<typename Ar::T>& pivot, typename Ar::T& prodotto) {
    // The empty product is 1. The caller's prodotto keeps its starting 1.
    if (pivot.empty()) return "Det(A) = 1: il prodotto di nessun pivot.";
    std::vector<std::string> scritti;
    std::string fattori;
    for (const auto& v : pivot) {
        // Multiplied in the order the solve found the pivots, with v on the left.
        prodotto = v * prodotto;
        scritti.push_back(Ar::Numero(v));
        // Fattore brackets negatives, fractions and E notation. For example, pivots 3 and -2 give
        // "3 · (-2)".
        fattori += (fattori.empty() ? "" : " · ") + Fattore(scritti.back());
    }
    const std::string risultato = Ar::Numero(prodotto);
    // For decimals the written factors are multiplied exactly as rationals: "0.5" and "3" give
    // 3/2, which matches a written "1.5", so "=". Any mismatch gives "≈". Frazione always answers
    // "=".
    const std::string uguale = Ar::ProdottoEsatto(scritti, risultato) ? " = " : " ≈ ";
    // A single pivot is Det(A) itself, so no product is written.
    return (pivot.size() == 1 ? "Det(A) è l'unico pivot, " + scritti[0]
                              : "Det(A) è il prodotto dei pivot, " + fattori + uguale + risultato) +
           ", con il segno dato dall'ordine delle righe dei pivot (Pivot(k) è la "
           "riga del pivot della colonna k).";
}

// One line per pair of pivot rows out of order; returns how many.
int RigheInversioni(const Modulo::Stato& risolto, int rango, std::vector<std::string>& righe) {
    // Each pair a < c among entries 1..rango of risolto.Pivot counts once when out of order. For
    // example, Pivot(1) = 2 and Pivot(2) = 1 give one inversion, so the sign changes.
    int inversioni = 0;
    for (int a = 1; a <= rango - 1; ++a)
        for (int c = a + 1; c <= rango; ++c)
            if (risolto.Pivot[a] > risolto.Pivot[c]) {
                ++inversioni;
                righe.push_back("Pivot(" + Intero(a) + ") = " + Intero(risolto.Pivot[a]) +
                                " > Pivot(" + Intero(c) + ") = " + Intero(risolto.Pivot[c]) +
                                ": un'inversione, il segno cambia");
            }
    return inversioni;
}

template <class Ar>
Blocco BloccoDeterminante(const std::vector<typename Ar::T>& pivot, const Modulo::Stato& risolto) {
    const int rango = static_cast<int>(pivot.size());
    // The empty product, so that FraseProdotto can multiply into it.
    typename Ar::T prodotto = 1;
    Blocco determinante = Solo(FraseProdotto<Ar>(pivot, prodotto));
    auto& righe = determinante.Righe;
    const int inversioni = RigheInversioni(risolto, rango, righe);
    // Only the parity of the inversions decides the sign.
    if (inversioni % 2) prodotto = -prodotto;
    // With no pivots, the sentence "Det(A) = 1" is the whole block, and no lines follow.
    if (rango == 0) return determinante;
    // With exactly one inversion among several pivots, RigheInversioni's single line already says
    // the sign changes, so no summary line is added.
    if (rango == 1)
        righe.push_back("Un solo pivot: nessuna inversione, il segno resta");
    else if (inversioni == 0)
        righe.push_back("Le righe dei pivot crescono con le colonne: nessuna "
                        "inversione, il segno resta");
    else if (inversioni > 1)
        righe.push_back("In tutto " + InParole(inversioni) + " inversioni: il segno " +
                        (inversioni % 2 ? "cambia" : "resta"));
    // The signed value, with its rounding when Calcolo would show it differently.
    righe.push_back("Det(A) = " + ComeMostrato<Ar>(prodotto));
    return determinante;
}

template <class Ar>
Blocco BloccoSoluzioneUnica(const Tabella<typename Ar::T>& ultima, const Modulo::Stato& risolto) {
    const int m = static_cast<int>(ultima.size());
    const int n = static_cast<int>(ultima[0].size()) - 1;
    // Quadrato only chooses the wording. A non-square system adds that its rows without a pivot
    // read 0 = 0.
    Blocco esito = Solo(std::string(risolto.Quadrato ? "Una sola soluzione"
                                                     : "Sistema determinato: le righe senza "
                                                       "pivot dicono 0 = 0, e c'è una sola "
                                                       "soluzione") +
                        ": ogni incognita ha un pivot, e " + (Classe() ? "il suo valore" : "X(k)") +
                        " è il b della riga del suo pivot.");
    for (int k = 1; k <= n; ++k) {
        const int riga = risolto.Pivot[k];
        // A column whose pivot row is outside 1..m has no value to read, and gets no line.
        if (riga < 1 || riga > m) continue;
        // b sits at index n, after the n coefficients.
        const auto& b = ultima[riga - 1][n];
        const std::string t = Risultato<Ar>(b);
        std::string linea = Incognita(k, n) + " = " + t + " (b della riga " + Intero(riga) + ")";
        if (t != Ar::Mostrato(b))
            linea += ", che arrotondato a quattro decimali è " + Ar::Mostrato(b);
        esito.Righe.push_back(std::move(linea));
    }
    return esito;
}

// "x = 4 − 1·z": b and the free unknowns' coefficients of its pivot row.
template <class Ar> std::string LineaGenerale(const std::vector<typename Ar::T>& valori, int k) {
    // valori is one row: n coefficients, then b.
    const int n = static_cast<int>(valori.size()) - 1;
    std::string linea = Incognita(k, n) + " = " + Risultato<Ar>(valori[n]);
    for (int j = 1; j <= n; ++j) {
        // The unknown's own column is skipped, as are terms Termine drops: for decimals those not
        // above SogliaTermine, for fractions those exactly 0.
        if (j == k || !Ar::Termine(valori[j - 1])) continue;
        // Moving a term to the right changes its sign. So row x + 1·z = 4 gives "x = 4 − 1·z",
        // written with the sign as the operator and the absolute value as the number.
        const typename Ar::T t = -valori[j - 1];
        linea += (Ar::Segno(t) > 0 ? " + " : " − ") + Risultato<Ar>(Ar::Assoluto(t)) + "·" +
                 Incognita(j, n);
    }
    return linea;
}

// "z è libera", "y e z sono entrambe libere", "... sono tutte libere".
std::string Libere(const std::vector<std::string>& libere, bool tutte) {
    if (libere.size() == 1) return Elenco(libere) + " è libera";
    // "entrambe" for two and "tutte" when asked, otherwise plain "sono libere". The space is added
    // only after an inserted word, so no double blank appears.
    return Elenco(libere) + " sono " +
           (libere.size() == 2 ? "entrambe"
            : tutte            ? "tutte"
                               : "") +
           (libere.size() == 2 || tutte ? " " : "") + "libere";
}

// How each unknown with a pivot follows from its row, in the number the rows have.
std::string FraseLinee(std::size_t basi, std::size_t libere) {
    // Singular or plural wording follows the counts of unknowns with a pivot and free unknowns.
    return std::string("Dalla riga del suo pivot, ") +
           (basi == 1 ? "l'incognita con pivot" : "ogni incognita con pivot") + " vale b meno " +
           (libere == 1 ? "il coefficiente della riga per l'incognita libera:"
                        : "gli altri coefficienti della riga per le incognite libere:");
}

// The terms a line leaves out, as the general solution window does.
template <class Ar> int TerminiOmessi(const std::vector<typename Ar::T>& valori, int k) {
    int omessi = 0;
    // Counts nonzero terms that Termine drops. For Frazione this is always 0, since Termine
    // accepts every nonzero value.
    for (int j = 1; j < static_cast<int>(valori.size()); ++j)
        omessi += j != k && !Ar::Nullo(valori[j - 1]) && !Ar::Termine(valori[j - 1]);
    return omessi;
}

template <class Ar>
Blocco BloccoSoluzioneGenerale(const Tabella<typename Ar::T>& ultima, const Modulo::Stato& risolto,
                               int rango) {
    const int m = static_cast<int>(ultima.size());
    const int n = static_cast<int>(ultima[0].size()) - 1;
    std::vector<std::string> basi, libere;
    for (int k = 1; k <= n; ++k)
        (risolto.Pivot[k] > 0 ? basi : libere).push_back(Incognita(k, n));
    // No pivot at all: every unknown is free, and the block needs no lines.
    if (basi.empty())
        return Solo("Sistema indeterminato: nessuna incognita ha un pivot, " +
                    Libere(libere, true) + ": ogni valore risolve il sistema.");
    Blocco esito =
        Solo("Sistema indeterminato: Rango(A) = " + Intero(rango) + " < N = " + Intero(n) + ". " +
             Elenco(basi) + (basi.size() == 1 ? " ha" : " hanno") + " un pivot, " +
             Libere(libere, false) + ". " + FraseLinee(basi.size(), libere.size()));
    int omessi = 0;
    for (int k = 1; k <= n; ++k) {
        const int riga = risolto.Pivot[k];
        if (riga < 1 || riga > m) continue;
        esito.Righe.push_back(LineaGenerale<Ar>(ultima[riga - 1], k));
        omessi += TerminiOmessi<Ar>(ultima[riga - 1], k);
    }
    // The note quotes the general solution window's threshold in the style in use.
    const std::string oltre =
        " con coefficiente non oltre " + Limite("0.0001") + " in valore assoluto ";
    // The note is singular for one omitted term, plural for more, and absent for none.
    if (omessi == 1)
        esito.Righe.push_back("Il termine" + oltre +
                              "è omesso, come nella finestra delle soluzioni");
    else if (omessi > 1)
        esito.Righe.push_back("I termini" + oltre +
                              "sono omessi, come nella finestra delle soluzioni");
    return esito;
}

// Calcolo's verdict quoted beside the class's word for it.
template <class Ar> Blocco BloccoIncompatibilita(const Tabella<typename Ar::T>& ultima, int riga) {
    const std::string verdetto =
        Classe() ? "Sistema impossibile (Calcolo scrive «Sistema incompatibile»)"
                 : "Sistema incompatibile";
    // b is read from the last matrix. Elimination stopped at this row, so it still holds the
    // contradiction.
    return Solo(verdetto + ": la riga " + Intero(riga) +
                " dice 0 = " + Ar::Numero(ultima[riga - 1].back()) +
                ", che nessun valore delle incognite soddisfa. Rango(A) conta solo i "
                "pivot trovati prima di essa.");
}

// The matrix as read, with every digit each cell gave the solve ("2.000001",
// ".333333"), so the first step checks by hand; fractions are exact already.
template <class Ar> Matrice ComeLetta(const Tabella<typename Ar::T>& letta) {
    // Decimals replace Scrivi's cells, which are rounded to be readable, with every digit the
    // solve got, keeping the sign blank as Cella does. if constexpr leaves fractions as Scrivi
    // wrote them.
    Matrice m = Scrivi<Ar>(letta);
    if constexpr (std::is_same_v<Ar, Decimale>)
        for (std::size_t i = 0; i < letta.size(); ++i)
            for (std::size_t j = 0; j < letta[i].size(); ++j) {
                const std::string t =
                    Notazione::Decimale(SenzaSpazioSegno(NumeroInTesto(letta[i][j])));
                m.Celle[i][j] = t.starts_with('-') ? t : " " + t;
            }
    return m;
}

// The answer, read off the last matrix.
template <class Ar>
Blocco BloccoEsito(const Tabella<typename Ar::T>& ultima, const Modulo::Stato& risolto,
                   const Modulo::Esito& mostrato, const Pivot<Ar>& trovati) {
    // An impossible system is told only when a step recorded its row. Otherwise the answer falls
    // to the solution blocks.
    if (!risolto.Compatibile && trovati.rigaIncompatibile > 0)
        return BloccoIncompatibilita<Ar>(ultima, trovati.rigaIncompatibile);
    // Shown solution texts mean a unique solution. Any other compatible case is the general one.
    if (mostrato.TestiSoluzione) return BloccoSoluzioneUnica<Ar>(ultima, risolto);
    // The rank is the number of pivot columns recorded during the steps.
    return BloccoSoluzioneGenerale<Ar>(ultima, risolto, static_cast<int>(trovati.colonne.size()));
}

} // namespace

template <class Ar>
Racconto Componi(const std::vector<Tabella<typename Ar::T>>& matrici,
                 const std::vector<Modulo::Passo>& passi, const Modulo::Stato& risolto,
                 const Modulo::Esito& mostrato, const std::string& intestazione,
                 const std::optional<std::string>& arresto) {
    Racconto r;
    // The first block is the heading, carrying the matrix as read.
    r.push_back(Solo(intestazione));
    r.back().Dopo = ComeLetta<Ar>(matrici[0]);
    Pivot<Ar> trovati;
    // Must come before the ending blocks, which read what it gathers in trovati.
    RaccontaPassi<Ar>(matrici, passi, trovati, r);
    // A stopped computation tells no rank, determinant or answer, since the last matrix is not the
    // solve's.
    if (arresto) {
        r.push_back(Solo(*arresto));
        return r;
    }
    // When the program shows an error, the story quotes it instead of results.
    if (mostrato.Errore) {
        r.push_back(Solo("Il programma non mostra risultati: " + *mostrato.Errore + "."));
        return r;
    }
    // Rank comes first, then Det(A) only when the program shows one, then the answer.
    r.push_back(BloccoRango(trovati.colonne));
    if (mostrato.Det) r.push_back(BloccoDeterminante<Ar>(trovati.valori, risolto));
    r.push_back(BloccoEsito<Ar>(matrici.back(), risolto, mostrato, trovati));
    return r;
}

template <class Ar>
Racconto SoloPassi(const std::vector<Tabella<typename Ar::T>>& matrici,
                   const std::vector<Modulo::Passo>& passi, const std::string& intestazione) {
    // The same opening and steps as Componi, with no ending. The fraction story uses it before it
    // continues in decimals.
    Racconto r;
    r.push_back(Solo(intestazione));
    r.back().Dopo = ComeLetta<Ar>(matrici[0]);
    Pivot<Ar> trovati;
    RaccontaPassi<Ar>(matrici, passi, trovati, r);
    return r;
}

// The templates are defined only in this file, so these three are the only instantiations other
// files can link to. SoloPassi exists for fractions alone.
template Racconto SoloPassi<Frazione>(const std::vector<Tabella<mpq_class>>&,
                                      const std::vector<Modulo::Passo>&, const std::string&);
template Racconto Componi<Decimale>(const std::vector<Tabella<double>>&,
                                    const std::vector<Modulo::Passo>&, const Modulo::Stato&,
                                    const Modulo::Esito&, const std::string&,
                                    const std::optional<std::string>&);
template Racconto Componi<Frazione>(const std::vector<Tabella<mpq_class>>&,
                                    const std::vector<Modulo::Passo>&, const Modulo::Stato&,
                                    const Modulo::Esito&, const std::string&,
                                    const std::optional<std::string>&);

} // namespace Passaggi
