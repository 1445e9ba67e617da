// SPDX-License-Identifier: MIT
// The solve and the general-solution lines on any stored size, any cell texts
// and any leftovers in the state; small integer systems against exact arithmetic.
#include "frazione.h"
#include "stesso_stato.h"
#include "verifica.h"

#include "core/modulo.h"
#include "core/numero.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Modulo::Esito;
using Modulo::Stato;
using Linee = std::vector<std::vector<std::string>>;

// Expected text of any error that is not a size rejection, matched against Esito::Errore in
// VerificaRisultato.
const std::string TroppoGrandi = "Errore: numeri troppo grandi";
// Expected error text when M is positive but M or N fails Valida.
const std::string Dimensioni = "M ed N >1 e < 9";

// Cell texts by (i, j); a cell that was never handed out reads as empty.
struct Celle {
    // Indexed [i][j] with rows 1..9 and columns 1..10, so column n+1 holds b and index 0 stays
    // unused. The optional separates a cell never handed out from one handed an empty string.
    // Descrivi lists only the handed-out cells. RisolviFresco and the readers in VerificaRegistro
    // give the empty text for the others.
    std::array<std::array<std::optional<std::string>, 11>, 10> testo;
};

// The outcome of one solve: the Esito, the general-solution lines taken from the state the solve
// left, and every (i, j) the reader was asked for, in order, with repeats kept.
struct Risultato {
    Esito esito;
    Linee linee;
    std::vector<std::pair<int, int>> letture;
};

bool Valida(double x) {
    return x >= 1 && x <= 9 && x == std::floor(x);
}

// Builds the description attached to every failed Verifica: the sizes as Numero writes them, then
// each handed-out cell's quoted text, row by row.
std::string Descrivi(double m, double n, const Celle& c) {
    std::string d = "M = " + Numero(m) + ", N = " + Numero(n) + "\n";
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= 10; ++j)
            if (c.testo[i][j])
                d += "  (" + std::to_string(i) + "," + std::to_string(j) + ") " +
                     Citato(*c.testo[i][j]) + "\n";
    return d;
}

// Writes '|' after every piece and a newline after every line, so an empty piece stays visible:
// {"a", ""} gives "a||" and a newline.
std::string Unisci(const Linee& linee) {
    std::string t;
    for (const auto& l : linee) {
        for (const auto& p : l)
            t += p + "|";
        t += "\n";
    }
    return t;
}

// Reads through the reader as the grid would: cells handed out on first use.
template <class Fonte> Risultato Risolvi(Stato& s, Celle& celle, Fonte&& nuovoTesto) {
    Risultato r;
    // The reader logs each request before answering and keeps the text in celle. A second read of
    // the same cell therefore gets the same string, and nuovoTesto runs only on a cell's first
    // read.
    r.esito = Modulo::CalcolaEsito(s, [&](int i, int j) {
        // The range check comes before indexing celle.testo, so a request outside 1..9 x 1..10 is
        // reported rather than indexing past the arrays.
        Verifica(i >= 1 && i <= 9 && j >= 1 && j <= 10, "cells read inside the table",
                 std::to_string(i) + "," + std::to_string(j));
        r.letture.emplace_back(i, j);
        auto& t = celle.testo[i][j];
        if (!t) t = nuovoTesto();
        return *t;
    });
    // Taken after CalcolaEsito, so the lines come from the state this solve left.
    r.linee = Modulo::LineeSoluzione(s);
    return r;
}

// The cells are taken by value, so what this solve hands out never marks the caller's table. Cells
// the caller's table holds read as before; any other cell reads as the empty string. The fresh
// Stato has only M and N set.
Risultato RisolviFresco(double m, double n, Celle celle) {
    Stato s;
    s.M = m;
    s.N = n;
    return Risolvi(s, celle, [] { return std::string(); });
}

// A shown number must have the accepted shape and must read back to identical text: TestoInNumero
// followed by NumeroInTesto gives t again.
void VerificaNumero(const std::string& t, const std::string& d) {
    Verifica(TestoNumeroValido(t), "shape of a shown number", Citato(t) + "\n" + d);
    Verifica(NumeroInTesto(TestoInNumero(t)) == t, "a shown number reads back to itself",
             Citato(t) + "\n" + d);
}

// Properties of one solve of any state.
void VerificaRisultato(const Stato& s, const Risultato& r, double m0, double n0,
                       const std::string& d) {
    const Esito& e = r.esito;
    Verifica(StessoDouble(s.M, m0) && StessoDouble(s.N, n0), "M and N are left as stored", d);

    // Sizes that fail Valida count as 0 x 0, so attese is empty and the solve must read no cell at
    // all.
    const bool valida = Valida(m0) && Valida(n0);
    const int m = valida ? int(m0) : 0;
    const int n = valida ? int(n0) : 0;
    // For M = 2, N = 1 the expected reads are (1,1), (1,2), (2,1), (2,2): row by row, b column
    // included, each exactly once.
    std::vector<std::pair<int, int>> attese;
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n + 1; ++j)
            attese.emplace_back(i, j);
    Verifica(r.letture == attese, "exactly the cells of the stored size, row by row", d);

    // Every text the solve shows, including all line pieces, so that none of them may hold inf or
    // nan.
    std::vector<std::string> testi{e.TestoRango, e.TestoEsito};
    if (e.Errore) testi.push_back(*e.Errore);
    if (e.TestiSoluzione)
        testi.insert(testi.end(), e.TestiSoluzione->begin(), e.TestiSoluzione->end());
    for (const auto& l : r.linee)
        testi.insert(testi.end(), l.begin(), l.end());
    for (const auto& t : testi)
        Verifica(!ContieneInfNan(t), "no text holds inf or nan", Citato(t) + "\n" + d);

    // Only a positive M with a failing size counts as a rejected size. A zero, negative or NaN M
    // gives no size error, so any error is then expected to be the overflow one.
    const bool misuraErrata = m0 > 0 && !valida;
    if (e.Errore) {
        Verifica(*e.Errore == (misuraErrata ? Dimensioni : TroppoGrandi), "the error's text",
                 *e.Errore + "\n" + d);
        Verifica(e.Conclusione == (misuraErrata ? Modulo::Verdetto::DimensioneRifiutata
                                                : Modulo::Verdetto::NumeriTroppoGrandi),
                 "the error's verdict", d);
        Verifica(e.TestoRango.empty() && e.TestoEsito.empty() && !e.TestiSoluzione &&
                     !e.Indeterminato() && r.linee.empty(),
                 "an error shows nothing else", d);
        return;
    }
    Verifica(!misuraErrata, "a size that fails the check is never solved", d);

    // With an unread size m and n are 0, so the rank must be 0.
    Verifica(s.Rango >= 0 && s.Rango <= std::min(m, n), "rank within the size", d);
    Verifica(e.TestoRango == "Rango(A)= " + NumeroInTesto(s.Rango), "rank text", d);
    // s.Pivot[k] names the row holding column k's pivot, or 0. All ten columns are scanned so that
    // a pivot left past n is caught. rigaUsata lets a row serve at most one column. Each pivot
    // column must be an exact unit vector, compared with == and no tolerance.
    int pivot = 0;
    std::array<bool, 10> rigaUsata{};
    for (int k = 1; k <= 10; ++k) {
        const int riga = s.Pivot[k];
        if (riga == 0) continue;
        ++pivot;
        Verifica(k <= n && riga >= 1 && riga <= m && !rigaUsata[riga], "pivots in the table", d);
        rigaUsata[riga] = true;
        for (int l = 1; l <= m; ++l)
            Verifica(s.A[l][k] == (l == riga ? 1.0 : 0.0),
                     "1 in the pivot row, 0 in every other row of a pivot column",
                     "column " + std::to_string(k) + " row " + std::to_string(l) + "\n" + d);
    }
    Verifica(pivot == s.Rango, "one pivot per rank", d);

    Verifica(s.Quadrato == (s.Rango == s.M && s.Rango == s.N), "square flag", d);
    // Determined means consistent with full column rank. A determined non-square system shows the
    // verdict. A square one shows the determinant instead, and substr(8) drops the 8 characters of
    // "Det(A)= " before checking the number.
    const bool determinato = s.Compatibile && s.Rango == s.N;
    if (determinato && !s.Quadrato)
        Verifica(e.TestoEsito == "Sistema determinato", "verdict", e.TestoEsito + "\n" + d);
    else if (s.Quadrato) {
        Verifica(e.TestoEsito == "Det(A)= " + NumeroInTesto(s.Det), "determinant text",
                 e.TestoEsito + "\n" + d);
        VerificaNumero(e.TestoEsito.substr(8), d);
    } else if (s.Compatibile)
        Verifica(e.TestoEsito == "Sistema indeterminato", "verdict", e.TestoEsito + "\n" + d);
    else
        Verifica(e.TestoEsito == "Sistema incompatibile", "verdict", e.TestoEsito + "\n" + d);
    // The forward button is expected only for a consistent system that is not determined.
    Verifica(e.Indeterminato() == (s.Compatibile && !determinato), "forward button", d);
    const auto verdetto = determinato     ? Modulo::Verdetto::Unica
                          : s.Compatibile ? Modulo::Verdetto::Infinite
                                          : Modulo::Verdetto::Nessuna;
    Verifica(e.Conclusione == verdetto, "the verdict the text renders", d);
    Verifica(e.Det == (s.Quadrato ? std::optional<double>(s.Det) : std::nullopt),
             "the determinant as shown iff square", d);

    Verifica(e.TestiSoluzione.has_value() == determinato, "solution column iff determined", d);
    if (e.TestiSoluzione) {
        const auto& x = *e.TestiSoluzione;
        // The column is the "   X" header followed by one text per rank, that is one per unknown
        // since Rango equals N here. Each text is a space followed by a shown number.
        Verifica(int(x.size()) == s.Rango + 1 && x[0] == "   X", "solution column's size", d);
        for (std::size_t i = 1; i < x.size(); ++i) {
            Verifica(x[i].size() > 1 && x[i][0] == ' ', "solution text", Citato(x[i]) + "\n" + d);
            VerificaNumero(x[i].substr(1), d);
        }
    }

    // One line per basic unknown, in the order of the columns. An inconsistent
    // system shows no lines, and has none when a value in them is beyond
    // rounding: its solve does not refuse such values.
    Verifica(int(r.linee.size()) == s.Rango || (!s.Compatibile && r.linee.empty()),
             "one line per pivot", Unisci(r.linee) + d);
    // An inconsistent system with no lines has nothing more to check.
    if (r.linee.empty()) return;
    int riga = 0;
    // Lines follow the pivot columns in increasing order. Each line is a head "   X(k)=", the
    // constant, then terms.
    for (int k = 1; k <= n; ++k) {
        if (s.Pivot[k] < 1) continue;
        const auto& l = r.linee[riga++];
        Verifica(l.size() >= 2 && l[0] == "   X(" + NumeroInTesto(k) + ")=", "line head",
                 Unisci(r.linee) + d);
        VerificaNumero(l[1], d);
        Verifica(s.Rango < n || l.size() == 2, "no terms when every unknown is basic",
                 Unisci(r.linee) + d);
        std::size_t p = 2;
        // Free unknowns are walked in increasing order, and a piece is consumed only when it ends
        // with " *X(libera)" and has room for a sign and a number. Terms out of order leave p
        // short of l.size(), so the check after the loop fails.
        for (int libera = 1; libera <= n && p < l.size(); ++libera) {
            const std::string coda = " *X(" + NumeroInTesto(libera) + ")";
            const std::string& t = l[p];
            if (t.size() <= coda.size() + 3 || !t.ends_with(coda)) continue;
            Verifica(s.Pivot[libera] == 0, "terms name only free unknowns", Unisci(r.linee) + d);
            Verifica(t.starts_with(" + ") || t.starts_with(" - "), "term sign",
                     Unisci(r.linee) + d);
            // For " -  2 *X(3)" (11 characters), coda is " *X(3)" (6), so numero = substr(3, 2) =
            // " 2". The leading space is the sign slot of a non-negative number.
            const std::string numero = t.substr(3, t.size() - 3 - coda.size());
            VerificaNumero(numero, d);
            Verifica(numero[0] == ' ', "a term's coefficient is shown by magnitude",
                     Unisci(r.linee) + d);
            ++p;
        }
        Verifica(p == l.size(), "every piece is a term of a free unknown", Unisci(r.linee) + d);
    }
}

// Calling LineeSoluzione again on the solved state must give identical lines, so a first call may
// not change anything the second reads.
void VerificaLineeStabili(Stato& s, const Risultato& r, const std::string& d) {
    Verifica(Modulo::LineeSoluzione(s) == r.linee, "a second call gives the same lines",
             Unisci(r.linee) + d);
}

// Leftovers in the state must not reach any shown field, and the read order must equal that of a
// solve on a fresh state with the same cells.
void VerificaUguali(const Risultato& a, const Risultato& b, const std::string& d) {
    const Esito& x = a.esito;
    const Esito& y = b.esito;
    Verifica(x.Errore == y.Errore && x.TestoRango == y.TestoRango && x.TestoEsito == y.TestoEsito &&
                 x.TestiSoluzione == y.TestiSoluzione && x.Conclusione == y.Conclusione &&
                 x.Det == y.Det && a.linee == b.linee && a.letture == b.letture,
             "the same as a solve on a fresh state",
             x.TestoRango + " / " + x.TestoEsito + " vs " + y.TestoRango + " / " + y.TestoEsito +
                 "\n" + Unisci(a.linee) + "vs\n" + Unisci(b.linee) + d);
}

// ---- the step record and the table of views ---------------------------------

bool StessoEsito(const Esito& x, const Esito& y) {
    // Compares every shown field of two outcomes, but neither lines nor reads.
    return x.Errore == y.Errore && x.TestoRango == y.TestoRango && x.TestoEsito == y.TestoEsito &&
           x.TestiSoluzione == y.TestiSoluzione && x.Conclusione == y.Conclusione && x.Det == y.Det;
}

// Whether the overflow rule calls for an error, from what the elimination
// left (the record's last matrix, the pivots, the consistency, the product
// of the pivots): an infinity or NaN in the matrix, or a value that the
// texts or the general-solution lines would round and Arrotonda cannot take.
bool ErroreDovuto(const Stato& s, const std::array<std::array<double, 11>, 10>& a, int m, int n,
                  int rango) {
    // Non-finite entries in rows 1..m and columns 1..n+1 call for an error first. A square system
    // whose determinant Arrotondabile refuses is next. An inconsistent system shows no lines and
    // needs no more. Entries come from the record's matrix, because the solve rounds the state's b
    // values in place.
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n + 1; ++j)
            if (!std::isfinite(a[i][j])) return true;
    if (rango == m && rango == n && !Modulo::Arrotondabile(s.Det)) return true;
    if (!s.Compatibile) return false;
    for (int k = 1; k <= n; ++k) {
        const int r = s.Pivot[k];
        if (r < 1) continue;
        if (!Modulo::Arrotondabile(a[r][n + 1])) return true;
        // Coefficients are tested only when free unknowns exist (rango < n) and only above
        // SogliaTermine, since only such terms are shown.
        for (int j = 1; j <= n && rango < n; ++j)
            if (std::fabs(a[r][j]) > Modulo::SogliaTermine && !Modulo::Arrotondabile(a[r][j]))
                return true;
    }
    return false;
}

// The same solve three more times from the state before it: with a record,
// and from a table of views with and without one. None may change a bit of
// the result or the state; the record must tell the elimination as it went.
void VerificaRegistro(const Stato& prima, const Celle& celle, const Stato& s, const Risultato& r,
                      const std::string& d) {
    // A step with Riga -7 sits first in the record to check that CalcolaEsito appends rather than
    // clearing. It is checked and removed after the replays.
    Modulo::Passo segnaposto;
    segnaposto.Riga = -7; // an earlier entry, kept ahead of the new ones
    std::vector<Modulo::Passo> passi{segnaposto};
    // Each replay starts from a copy of the state before the solve, so leftovers are the same as
    // in the solve under test.
    Stato con = prima;
    const Esito e1 = Modulo::CalcolaEsito(
        con,
        [&](int i, int j) {
            // Every cell the first solve read is now present in celle, so this reader hands out
            // the same texts.
            const auto& t = celle.testo[i][j];
            return t ? *t : std::string();
        },
        &passi);
    const Linee l1 = Modulo::LineeSoluzione(con);
    Verifica(StessoEsito(e1, r.esito) && l1 == r.linee && StessoStato(con, s),
             "a record changes neither the result nor the state", d);

    // Value-initialised; only handed-out cells get their text, and the rest keep the default.
    Modulo::TestiCelle viste{};
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= 10; ++j)
            if (celle.testo[i][j]) viste[i][j] = *celle.testo[i][j];
    for (const bool registra : {false, true}) {
        Stato v = prima;
        std::vector<Modulo::Passo> passiViste;
        const Esito e2 = Modulo::CalcolaEsito(v, viste, registra ? &passiViste : nullptr);
        const Linee l2 = Modulo::LineeSoluzione(v);
        Verifica(StessoEsito(e2, r.esito) && l2 == r.linee && StessoStato(v, s),
                 "the table of views gives the same solve", d);
        // Only the length of the views' record is compared: it must match the reader's record
        // without the placeholder.
        Verifica(!registra || passiViste.size() + 1 == passi.size(),
                 "the same record from the views", d);
    }

    Verifica(passi.front().Riga == -7, "the record keeps what it held", d);
    passi.erase(passi.begin());
    // Sizes recomputed as VerificaRisultato does, from s, whose M and N the solve must leave as
    // stored.
    const bool misuraErrata = s.M > 0 && !(Valida(s.M) && Valida(s.N));
    const int m = s.M > 0 && !misuraErrata ? int(s.M) : 0;
    const int n = m > 0 ? int(s.N) : 0;
    if (m == 0) {
        Verifica(passi.empty(), "a solve that reads nothing records nothing", d);
        return;
    }
    // A solve that reads cells records between 1 and m steps, one per row handled.
    Verifica(!passi.empty() && int(passi.size()) <= m, "one step per row handled", d);
    int rango = 0;
    for (std::size_t k = 0; k < passi.size(); ++k) {
        const auto& p = passi[k];
        // The k-th step must be row k + 1: rows are handled from the top, none skipped.
        Verifica(p.Riga == int(k) + 1, "rows handled in order", d);
        const bool ultimo = k + 1 == passi.size();
        switch (p.Tipo) {
        case Modulo::TipoPasso::Pivot:
            ++rango;
            // A pivot step's column is in 1..n, s.Pivot maps that column back to the step's row,
            // and the value is not at or below Soglia in magnitude.
            Verifica(p.Colonna >= 1 && p.Colonna <= n && s.Pivot[p.Colonna] == p.Riga &&
                         !(std::fabs(p.Pivot) <= Modulo::Soglia),
                     "a pivot step names its column and value", d);
            break;
        case Modulo::TipoPasso::Incompatibile:
            Verifica(ultimo && !s.Compatibile, "a contradiction ends the record", d);
            // A contradiction shares the no-pivot check: column 0 and value 0.
            [[fallthrough]];
        case Modulo::TipoPasso::NessunPivot:
            Verifica(p.Colonna == 0 && p.Pivot == 0, "a step without pivot names none", d);
            break;
        }
    }
    // Consistency is read off the last step. A consistent solve records all m rows, so a shorter
    // record implies a contradiction.
    Verifica(s.Compatibile == (passi.back().Tipo != Modulo::TipoPasso::Incompatibile) &&
                 (!s.Compatibile || int(passi.size()) == m),
             "the record reaches the last row unless a contradiction stops it", d);

    const auto& ultima = passi.back().A;
    const bool errore = r.esito.Errore.has_value();
    // When an error was given only the overflow rule is compared; otherwise the pivot steps must
    // count the rank.
    Verifica(errore || rango == s.Rango, "one pivot step per rank", d);
    Verifica(errore == ErroreDovuto(s, ultima, m, n, rango),
             "an overflow error exactly where the rule calls for one", d);

    // The last matrix is the state the solve leaves, but for the values that
    // the texts and the lines round in place: the pivot rows' b.
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n + 1; ++j) {
            const double registrato = ultima[i][j];
            double arrotondato = registrato;
            // Only the b entry of a pivot row without an error can differ from the record, and
            // only by the in-place rounding. Arrotonda is applied only when Arrotondabile allows
            // it, otherwise the raw value stands.
            const bool base = j == n + 1 && !errore &&
                              std::find(s.Pivot.begin() + 1, s.Pivot.begin() + n + 1, i) !=
                                  s.Pivot.begin() + n + 1;
            if (base && Modulo::Arrotondabile(arrotondato)) Modulo::Arrotonda(arrotondato);
            const bool determinato = s.Compatibile && s.Rango == n;
            // A determined system must hold the rounded b. Otherwise a base entry may be raw or
            // rounded, and every other entry must equal the record bit for bit.
            Verifica(StessoDouble(s.A[i][j], base && determinato ? arrotondato : registrato) ||
                         (base && StessoDouble(s.A[i][j], arrotondato)),
                     "the record's last matrix is the state the solve left",
                     std::to_string(i) + "," + std::to_string(j) + "\n" + d);
        }
}

// ---- exact arithmetic ------------------------------------------------------

using Interi = std::array<std::array<int, 7>, 6>; // [1..5][1..6]

// Within a factor of 100 of the pivot threshold 0.00001.
bool VicinoSoglia(const Frazione& f) {
    // Nonzero with 1e-7 <= |f| <= 1e-3. For example 1/200000 counts, and 1/100 does not.
    return !f.Zero() && !f.ModuloSotto(1, 10'000'000) && !(f.Modulo() > Frazione(1, 1'000));
}

// Elimination over the first n columns of v; b is ignored. The first nonzero entry at or below the
// diagonal is the pivot, each swap flips the sign, and the determinant is the product of the
// pivots. A column with no such entry gives 0 at once.
Frazione DeterminanteEsatto(const Interi& v, int n) {
    std::array<std::array<Frazione, 6>, 6> a;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            a[i][j] = v[i][j];
    Frazione det(1);
    for (int c = 1; c <= n; ++c) {
        int p = c;
        while (p <= n && a[p][c].Zero())
            ++p;
        if (p > n) return Frazione(0);
        if (p != c) std::swap(a[p], a[c]), det = det * Frazione(-1);
        det = det * a[c][c];
        for (int l = c + 1; l <= n; ++l) {
            const Frazione f = a[l][c] / a[c][c];
            for (int j = c; j <= n; ++j)
                a[l][j] = a[l][j] - a[c][j] * f;
        }
    }
    return det;
}

// Replays the solve's own pivot choices in exact arithmetic: each choice must
// be a largest entry of its row, every refused row must be exactly zero, and
// the texts must be the exact values rounded. Values near a threshold or a
// rounding boundary, where the doubles may fairly go either way, end the check.
void VerificaEsatta(const Stato& s, const Risultato& r, const Interi& v, int m, int n,
                    const std::string& d) {
    // Entries of -9..9 on at most 5 x 5 systems are expected never to overflow.
    Verifica(!r.esito.Errore, "small integers never overflow", d);
    std::array<std::array<Frazione, 7>, 6> a;
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n + 1; ++j)
            a[i][j] = v[i][j];
    // Inverts s.Pivot to map each row to its pivot column, 0 where the solve found none.
    std::array<int, 6> colonna{};
    for (int k = 1; k <= n; ++k)
        if (s.Pivot[k] >= 1) colonna[s.Pivot[k]] = k;

    bool compatibile = true;
    int rango = 0;
    for (int i = 1; i <= m && compatibile; ++i) {
        // The largest magnitude among the row's coefficients in exact arithmetic, with b excluded.
        Frazione massimo;
        for (int j = 1; j <= n; ++j)
            if (a[i][j].Modulo() > massimo) massimo = a[i][j].Modulo();
        if (VicinoSoglia(massimo)) return;
        const int k = colonna[i];
        // A row the solve refused must be exactly zero. Its b then decides consistency, and a
        // nonzero b stops the loop as a contradiction stops the solve.
        if (k == 0) {
            Verifica(massimo.Zero(), "a row with a pivot was refused",
                     "row " + std::to_string(i) + "\n" + d);
            const Frazione b = a[i][n + 1].Modulo();
            if (VicinoSoglia(b)) return;
            compatibile = b.Zero();
            continue;
        }
        const Frazione p = a[i][k];
        // A pivot passes when |p| * (1 + 1e-9) >= massimo. Ties are tolerated: with massimo 3, p =
        // -3 passes and p = 2 fails.
        Verifica(!p.Zero() && !(p.Modulo() * Frazione(1'000'000'001, 1'000'000'000) < massimo),
                 "the pivot is a largest entry of its row", "row " + std::to_string(i) + "\n" + d);
        ++rango;
        // The pivot row is normalised, then column k is cleared in every other row, as the solve
        // does. a[row][n + 1] ends as that basic unknown's value.
        for (int j = 1; j <= n + 1; ++j)
            a[i][j] = a[i][j] / p;
        for (int l = 1; l <= m; ++l) {
            if (l == i) continue;
            const Frazione f = a[l][k];
            for (int j = 1; j <= n + 1; ++j)
                a[l][j] = a[l][j] - a[i][j] * f;
        }
    }
    Verifica(compatibile == s.Compatibile, "exact verdict on consistency", d);
    Verifica(rango == s.Rango, "exact rank", d);

    const Esito& e = r.esito;
    const bool determinato = compatibile && rango == n;
    // Squareness follows from the exact rank equalling both sizes, as the state's flag does.
    const bool quadrato = rango == m && rango == n;
    if (quadrato) {
        const auto det = ArrotondaEsatto(DeterminanteEsatto(v, n));
        Verifica(e.TestoEsito == "Det(A)= " + det.testo, "exact determinant",
                 e.TestoEsito + " expected " + det.testo + "\n" + d);
    }
    if (determinato) {
        Verifica(e.TestiSoluzione.has_value(), "determined", d);
        for (int j = 1; j <= n; ++j) {
            // Being determined puts a pivot in every column, so s.Pivot[j] is a valid row. Entry 0
            // of TestiSoluzione is the header, so j indexes the unknown's text directly.
            const auto x = ArrotondaEsatto(a[s.Pivot[j]][n + 1]);
            if (x.vicino) return;
            Verifica((*e.TestiSoluzione)[j] == " " + x.testo, "exact solution",
                     (*e.TestiSoluzione)[j] + " expected " + x.testo + "\n" + d);
        }
        return;
    }
    if (!compatibile) return;
    Linee attese;
    for (int i = 1; i <= n; ++i) {
        const int riga = s.Pivot[i];
        if (riga < 1) continue;
        const auto rhs = ArrotondaEsatto(a[riga][n + 1]);
        if (rhs.vicino) return;
        std::vector<std::string> l{"   X(" + NumeroInTesto(i) + ")=", rhs.testo};
        for (int k = 1; k <= n; ++k) {
            const Frazione c = a[riga][k];
            if (k == i || c.Zero()) continue;
            // within a millionth of the term threshold 0.0001
            if (!c.ModuloSotto(999'999, 10'000'000'000) && c.ModuloSotto(1'000'001, 10'000'000'000))
                return;
            if (!(c.Modulo() > Frazione(1, 10'000))) continue;
            const auto coeff = ArrotondaEsatto(c.Modulo());
            if (coeff.vicino) return;
            // The term takes the opposite sign of c, as it moves to the right-hand side. For c =
            // -2 the piece is " + " + " 2" + " *X(k)".
            l.push_back((c.num < 0 ? " + " : " - ") + coeff.testo + " *X(" + NumeroInTesto(k) +
                        ")");
        }
        attese.push_back(l);
    }
    Verifica(r.linee == attese, "exact general solution",
             Unisci(r.linee) + "expected\n" + Unisci(attese) + d);
}

// ---- inputs ----------------------------------------------------------------

const std::vector<std::string> TestiNotevoli = {"1e400",
                                                "-1e400",
                                                "1e308",
                                                "1.8e304",
                                                "1.7e304",
                                                "1e-400",
                                                "-0",
                                                "0.00001",
                                                "0.0000100001",
                                                "-0.00001",
                                                "9.0000001",
                                                "1e154",
                                                "1e200",
                                                "-1e200",
                                                "99999999999999999999",
                                                "2,5",
                                                "",
                                                " ",
                                                "\r",
                                                "abc",
                                                "1e15",
                                                "643845800807.92737",
                                                "0.00005",
                                                "2.00005",
                                                "1e-5",
                                                "0.0001",
                                                "0.00012"};

// A byte picks the text. Values below the table's size pick a listed text, values below 160 give
// an integer from -99 to 99, and the rest a random string of up to 24 characters.
std::string Testo(FuzzedDataProvider& dati) {
    const auto scelta = dati.ConsumeIntegral<std::uint8_t>();
    if (scelta < TestiNotevoli.size()) return TestiNotevoli[scelta];
    if (scelta < 160) return std::to_string(dati.ConsumeIntegralInRange<int>(-99, 99));
    return dati.ConsumeRandomLengthString(24);
}

// Sizes come from a byte. Low values pick a listed value. Values up to 127 give scelta % 10, which
// passes Valida unless it is 0. Values 128..191 read random text through TestoInNumero. The rest
// reinterpret 64 arbitrary bits, NaNs included.
double Dimensione(FuzzedDataProvider& dati) {
    // clang-format off
    const double notevoli[] = {
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -0.0, 0.5, 1.5, 2.5, 8.5, 9.5, 10, 11, -9,
        1e9, 2147483648.0, -2147483649.0, 1e300,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), std::nextafter(3.0, 4.0),
        std::nextafter(9.0, 10.0), std::nextafter(1.0, 0.0),
        std::numeric_limits<double>::denorm_min()};
    // clang-format on
    const auto scelta = dati.ConsumeIntegral<std::uint8_t>();
    if (scelta < std::size(notevoli)) return notevoli[scelta];
    if (scelta < 128) return scelta % 10; // sizes that pass, most of the time
    if (scelta < 192) return TestoInNumero(dati.ConsumeRandomLengthString(12));
    return std::bit_cast<double>(dati.ConsumeIntegral<std::uint64_t>());
}

// Whatever an earlier solve, or no solve, may have left in the state.
void Sporca(Stato& s, FuzzedDataProvider& dati) {
    // One value fills all of A and also becomes Det.
    const double sporchi[] = {std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              1e308,
                              -0.0,
                              7,
                              1e-6};
    const double x = sporchi[dati.ConsumeIntegral<std::uint8_t>() % std::size(sporchi)];
    for (auto& riga : s.A)
        riga.fill(x);
    for (auto& p : s.Pivot)
        p = dati.ConsumeIntegral<std::int16_t>();
    s.Rango = dati.ConsumeIntegralInRange<int>(-3, 20);
    s.N = Dimensione(dati);
    s.M = Dimensione(dati);
    s.Det = x;
    s.Compatibile = dati.ConsumeBool();
    s.Quadrato = dati.ConsumeBool();
}

void CasoLibero(FuzzedDataProvider& dati) {
    Stato s;
    // Three starting states: a default one, a dirtied one, or one left by an earlier solve on
    // random sizes and texts whose cells are then discarded.
    const auto come = dati.ConsumeIntegral<std::uint8_t>() % 3;
    if (come == 1) {
        Sporca(s, dati);
        // The lines of a state that no solve left must stay inside it, too.
        for (const auto& l : Modulo::LineeSoluzione(s))
            for (const auto& p : l)
                Verifica(!ContieneInfNan(p), "no text holds inf or nan", Citato(p));
    } else if (come == 2) {
        Celle prima;
        s.M = Dimensione(dati);
        s.N = Dimensione(dati);
        Risolvi(s, prima, [&] { return Testo(dati); });
    }
    const double m = Dimensione(dati);
    const double n = Dimensione(dati);
    s.M = m;
    s.N = n;
    // Copied before the solve so VerificaRegistro can replay from the same leftovers.
    const Stato prima = s;
    Celle celle;
    const Risultato r = Risolvi(s, celle, [&] { return Testo(dati); });
    const std::string d = Descrivi(m, n, celle);
    VerificaRisultato(s, r, m, n, d);
    VerificaRegistro(prima, celle, s, r, d);
    VerificaLineeStabili(s, r, d);
    VerificaUguali(r, RisolviFresco(m, n, celle), d);

    bool moderati = true;
    // Only handed-out cells count. A reading above 1000 in magnitude, or NaN (which fails <=),
    // clears the flag.
    for (const auto& riga : celle.testo)
        for (const auto& t : riga)
            if (t && !(std::fabs(TestoInNumero(*t)) <= 1000)) moderati = false;
    if (moderati && Valida(m) && Valida(n))
        Verifica(!r.esito.Errore, "moderate entries never overflow", d);
}

void CasoEsatto(FuzzedDataProvider& dati) {
    // Systems up to 5 x 5 with entries in -9..9, the range Frazione's bound is given for.
    const int m = dati.ConsumeIntegralInRange<int>(1, 5);
    const int n = dati.ConsumeIntegralInRange<int>(1, 5);
    Interi v{};
    for (int i = 1; i <= m; ++i) {
        const auto modo = dati.ConsumeIntegral<std::uint8_t>();
        if (i > 1 && modo % 4 == 0) {
            // A multiple of an earlier row, so that ranks below full are common.
            const int p = 1 + (modo / 4) % (i - 1);
            const int segno = (modo & 0x40) ? -1 : 1;
            for (int j = 1; j <= n; ++j)
                v[i][j] = segno * v[p][j];
            v[i][n + 1] =
                (modo & 0x80) ? segno * v[p][n + 1] : dati.ConsumeIntegralInRange<int>(-9, 9);
        } else {
            for (int j = 1; j <= n + 1; ++j)
                v[i][j] = dati.ConsumeIntegralInRange<int>(-9, 9);
        }
    }
    Celle celle;
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n + 1; ++j) {
            const int x = v[i][j];
            const std::string t = std::to_string(x);
            // The same value typed in several ways.
            switch (dati.ConsumeIntegral<std::uint8_t>() % 6) {
            case 0:
                celle.testo[i][j] = t;
                break;
            case 1:
                celle.testo[i][j] = " " + t + " ";
                break;
            case 2:
                celle.testo[i][j] = x >= 0 ? "+" + t : t;
                break;
            case 3:
                celle.testo[i][j] = t + ".0";
                break;
            case 4:
                celle.testo[i][j] = t + ",5";
                break;
            default:
                celle.testo[i][j] = t + "e0\r";
                break;
            }
        }
    Stato s;
    s.M = m;
    s.N = n;
    const Stato prima = s;
    // Every cell of the m x (n+1) table is set beforehand, so the empty fallback is not used.
    const Risultato r = Risolvi(s, celle, [] { return std::string(); });
    const std::string d = Descrivi(m, n, celle);
    VerificaRisultato(s, r, m, n, d);
    VerificaRegistro(prima, celle, s, r, d);
    VerificaLineeStabili(s, r, d);
    VerificaEsatta(s, r, v, m, n, d);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider dati(data, size);
    // The first boolean drawn chooses between the exact-arithmetic case and the free case.
    if (dati.ConsumeBool())
        CasoEsatto(dati);
    else
        CasoLibero(dati);
    return 0;
}
