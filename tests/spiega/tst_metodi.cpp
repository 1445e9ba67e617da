// SPDX-License-Identifier: MIT
// The methods checked step by step: every system each derivation writes is
// recomputed from the one before by the operation it says, and every answer
// is the exact one; a few hand-worked systems read as a student reads them.
#include "spiega/metodi/derivazione_confronto.h"
#include "spiega/metodi/derivazione_gauss.h"
#include "spiega/metodi/derivazione_riduzione.h"
#include "spiega/metodi/derivazione_sostituzione.h"
#include "spiega/metodi/metodi.h"
#include "spiega/notazione.h"

#include "esatto/registro.h"

#include <QObject>
#include <QTest>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using namespace Metodi;

namespace {

// ---- Random systems, as a student types them -------------------------------

// A value in hundredths written as a cell: "-1.25", "0.5", "3".
std::string Cella(long long centesimi) {
    // Checks the derivations of Gauss, Riduzione, Sostituzione and Confronto by redoing every step
    // with exact rationals, and checks their stories against expected text. Generatore draws cell
    // tables of six kinds, Sistemi registers each one through Esatto::Registra, and each test
    // derives a method's steps from the system as read. A Controlla overload then replays those
    // steps, and ComeIlCertificato compares the answer with the certificate's. Affine identities
    // are tested on Punti, the origin and the unit vectors, because two affine functions that
    // agree there agree everywhere. The remaining tests compare whole stories or look for given
    // sentences, some in the class's notation set by InClasse.
    const bool negativo = centesimi < 0;
    const long long m = negativo ? -centesimi : centesimi;
    std::string t = std::to_string(m / 100);
    // Two decimal digits with a leading zero below ten, then one trailing zero dropped: 50 becomes
    // "0.50" and then "0.5", and 5 becomes "0.05".
    if (const long long resto = m % 100; resto != 0) {
        t += "." + std::string(resto < 10 ? "0" : "") + std::to_string(resto);
        if (t.back() == '0') t.pop_back();
    }
    // The sign goes back in front of the digits: -125 gives "1.25" and then "-1.25". Zero never
    // takes a sign.
    return (negativo ? "-" : "") + t;
}

// Casuale leaves the cells random. Dipendente makes the last row a combination of the first two,
// and Incompatibile does the same and raises its constant by 1. RigaNulla zeroes one row,
// RigaImpossibile also gives that row the constant 1.5, and ColonnaNulla zeroes one coefficient
// column.
enum class Genere { Casuale, Dipendente, Incompatibile, RigaNulla, RigaImpossibile, ColonnaNulla };

struct Generatore {
    // The one engine for every draw, so a fixed seed fixes the whole sequence of systems.
    std::mt19937 caso;

    long long Valore() {
        // Values are in hundredths: whole numbers, halves and quarters. 0 is listed twice, so a
        // zero cell comes up twice as often as any other value.
        static constexpr long long pool[] = {0,  0,    100, -100, 200, -300, 500,
                                             50, -125, 25,  275,  -50, 400,  -700};
        return pool[std::uniform_int_distribution<std::size_t>(0, std::size(pool) - 1)(caso)];
    }

    Modulo::Celle Sistema(int m, int n, Genere g) {
        // m rows of n + 1 values, the last one the constant term.
        std::vector<std::vector<long long>> a(static_cast<std::size_t>(m),
                                              std::vector<long long>(n + 1));
        for (auto& r : a)
            for (auto& x : r)
                x = Valore();
        const std::size_t ultima = a.size() - 1;
        // With one row these kinds leave it random. With two rows c2 is 0, so the last row is c1
        // times the first, and c1 = 0 turns it into a zero row.
        if ((g == Genere::Dipendente || g == Genere::Incompatibile) && m >= 2) {
            std::uniform_int_distribution<int> c(-2, 2);
            const int c1 = c(caso), c2 = m >= 3 ? c(caso) : 0;
            for (int j = 0; j <= n; ++j)
                a[ultima][j] = c1 * a[0][j] + (m >= 3 ? c2 * a[1][j] : 0);
            // Adding 100 hundredths (1) to the constant makes the last row contradict the
            // combination of the rows above it.
            if (g == Genere::Incompatibile) a[ultima][n] += 100;
        }
        if (g == Genere::RigaNulla || g == Genere::RigaImpossibile) {
            const std::size_t i = std::uniform_int_distribution<std::size_t>(0, ultima)(caso);
            // The row chosen at random becomes 0 = 0, or 0 = 1.5 for RigaImpossibile.
            std::fill(a[i].begin(), a[i].end(), 0);
            if (g == Genere::RigaImpossibile) a[i][n] = 150;
        }
        if (g == Genere::ColonnaNulla) {
            // Only coefficient columns 0 … n - 1 are drawn; the constant column is never zeroed.
            const int j = std::uniform_int_distribution<int>(0, n - 1)(caso);
            for (auto& r : a)
                r[j] = 0;
        }
        Modulo::Celle celle(m, n);
        // Cells are 1-based and include the constant in column n + 1.
        for (int i = 1; i <= m; ++i)
            for (int j = 1; j <= n + 1; ++j)
                celle.Cella(i, j) = Cella(a[i - 1][j - 1]);
        return celle;
    }
};

// The cells read as a solve's record reads them.
Sistema Letto(const Modulo::Celle& celle) {
    // Goes through Esatto::LeggiCelle, so a cell read in part gives the value read rather than the
    // one written.
    return InEquazioni(Esatto::LeggiCelle(celle).Valori);
}

// Each row's cells followed by "| ", so that a failed check names the system it failed on.
std::string Descrivi(const Modulo::Celle& c) {
    std::string t;
    for (int i = 1; i <= c.M(); ++i) {
        for (int j = 1; j <= c.N() + 1; ++j)
            t += c.Cella(i, j) + " ";
        t += "| ";
    }
    return t;
}

// ---- Exact identities ------------------------------------------------------

using Punto = std::vector<mpq_class>;

// The origin and the unit vectors: two affine functions equal on them are equal.
std::vector<Punto> Punti(int n) {
    // n + 1 points: the zero vector first, then one unit vector per unknown. For n = 2 these are
    // (0, 0), (1, 0) and (0, 1).
    std::vector<Punto> p(1, Punto(static_cast<std::size_t>(n)));
    for (int j = 0; j < n; ++j) {
        p.push_back(Punto(static_cast<std::size_t>(n)));
        p.back()[j] = 1;
    }
    return p;
}

// Left side minus right side at v.
mpq_class Resto(const Riga& r, const Punto& v) {
    // Starts from -b and adds each coefficient times its value; 0 means that v satisfies r.
    mpq_class s = -r.b;
    for (std::size_t j = 0; j < r.A.size(); ++j)
        s += r.A[j] * v[j];
    return s;
}

mpq_class Vale(const Espressione& e, const Punto& v) {
    // The constant plus each term's coefficient times its value at v.
    mpq_class s = e.Costante;
    for (std::size_t j = 0; j < e.Termini.size(); ++j)
        s += e.Termini[j] * v[j];
    return s;
}

// v with X(k) set to what x gives there.
Punto Con(Punto v, int k, const Espressione& x) {
    // k is 1-based; the value is taken at v before X(k) changes, and x does not depend on X(k)
    // wherever Equivalente holds.
    v[k - 1] = Vale(x, v);
    return v;
}

// X(k) = x holds exactly when r does: x has no X(k), and r with it is 0 = 0.
bool Equivalente(const Riga& r, int k, const Espressione& x) {
    // Worked case: for 2·X(1) + X(2) = 7 with x = 7/2 - (1/2)·X(2), the points (0,0), (1,0) and
    // (0,1) put X(1) at 7/2, 7/2 and 3, and each residual is 0.
    if (sgn(r.A[k - 1]) == 0 || sgn(x.Termini[k - 1]) != 0) return false;
    for (const auto& v : Punti(static_cast<int>(r.A.size())))
        if (Resto(r, Con(v, k, x)) != 0) return false;
    return true;
}

// s is r with X(k) = x substituted, terms collected.
bool Sostituita(const Riga& r, int k, const Espressione& x, const Riga& s) {
    // Residuals must be equal, not merely proportional, so s may not be r scaled. s must also no
    // longer hold X(k).
    if (sgn(s.A[k - 1]) != 0) return false;
    for (const auto& v : Punti(static_cast<int>(r.A.size())))
        if (Resto(s, v) != Resto(r, Con(v, k, x))) return false;
    return true;
}

// The answer satisfies every equation: the one solution, or the general one
// for every value of the free unknowns.
bool Soddisfa(const Sistema& s, const Risposta& r, int n) {
    // A unique answer must leave residual 0 in every equation.
    if (r.Tipo == Esatto::Tipo::Unica) {
        for (const auto& e : s)
            if (Resto(e, r.Soluzione) != 0) return false;
        return true;
    }
    // At each point the free unknowns keep the point's values, and each general line sets its
    // unknown from its constant and the values of the unknowns its terms name, in the order
    // listed.
    for (auto v : Punti(n)) {
        for (const auto& l : r.Generale) {
            v[l.Incognita - 1] = l.Costante;
            for (const auto& [j, c] : l.Termini)
                v[l.Incognita - 1] += c * v[j - 1];
        }
        for (const auto& e : s)
            if (Resto(e, v) != 0) return false;
    }
    return true;
}

bool ComeIlCertificato(const Risposta& r, const Esatto::RisultatoEsatto& c) {
    // Type first. A unique answer compares its values, and Nessuna has nothing more to compare.
    if (r.Tipo != c.Esatto) return false;
    if (r.Tipo == Esatto::Tipo::Unica) return r.Soluzione == c.Soluzione;
    if (r.Tipo == Esatto::Tipo::Nessuna) return true;
    // Free unknowns, then each general line field by field and in the same order as the
    // certificate.
    if (r.Libere != c.Libere || r.Generale.size() != c.Generale.size()) return false;
    for (std::size_t i = 0; i < r.Generale.size(); ++i)
        if (r.Generale[i].Incognita != c.Generale[i].Incognita ||
            r.Generale[i].Costante != c.Generale[i].Costante ||
            r.Generale[i].Termini != c.Generale[i].Termini)
            return false;
    return true;
}

// ---- The checkers ------------------------------------------------------------

// The operation as a student applies it, written again here.
Sistema Fatta(Sistema s, const OperazioneRighe& o) {
    // Indices are 1-based, and at() throws on one past the system instead of reading beyond it.
    auto& r = s.at(static_cast<std::size_t>(o.Riga - 1));
    switch (o.Tipo) {
    case Mossa::Scambio:
        std::swap(r, s.at(static_cast<std::size_t>(o.Altra - 1)));
        break;
    case Mossa::Sottrai: {
        // The other row is copied, so the subtraction reads it as it stood before r changed.
        const Riga p = s.at(static_cast<std::size_t>(o.Altra - 1));
        for (std::size_t j = 0; j < r.A.size(); ++j)
            r.A[j] = r.A[j] - p.A[j] * o.Fattore;
        r.b = r.b - p.b * o.Fattore;
        break;
    }
    case Mossa::Togli:
        // Later rows move up by one, as the next step's indices expect.
        s.erase(s.begin() + o.Riga - 1);
        break;
    }
    return s;
}

// 1-based column of the first non-zero coefficient, or 0 for a row without one.
int Primo(const Riga& r) {
    for (std::size_t j = 0; j < r.A.size(); ++j)
        if (sgn(r.A[j]) != 0) return static_cast<int>(j) + 1;
    return 0;
}

// The pivot of a column is the first non-zero entry from its row down, a 1 or
// -1 if there is one; the first step of the column brings it to its row.
bool PivotDelloStudente(const Sistema& s, const ColonnaRidotta& c, const OperazioneRighe& o) {
    // The first non-zero entry is taken, and is replaced once by the first entry of size 1 when
    // the one held is not ±1. The entries 2, -1, 1 pick the -1.
    int scelta = 0;
    for (std::size_t i = c.RigaPivot - 1; i < s.size(); ++i) {
        const mpq_class& a = s[i].A[c.Colonna - 1];
        if (sgn(a) != 0 &&
            (scelta == 0 || (abs(a) == 1 && abs(s[scelta - 1].A[c.Colonna - 1]) != 1)))
            scelta = static_cast<int>(i) + 1;
    }
    // A swap must bring exactly the chosen row to the pivot row; any other first step requires the
    // chosen row to be there already.
    return o.Tipo == Mossa::Scambio ? o.Riga == c.RigaPivot && o.Altra == scelta
                                    : scelta == c.RigaPivot;
}

QString Controlla(const DerivazioneGauss& d, int n) {
    // Pivot rows must run 1, 2, 3 … in the order of the columns; RigaPivot 0 marks a column
    // without a pivot and is skipped.
    int pivot = 0;
    for (const auto& c : d.Colonne)
        if (c.RigaPivot > 0 && c.RigaPivot != ++pivot) return "pivot rows out of order";
    Sistema s = d.Iniziale;
    int colonna = 0;
    for (const auto& p : d.Passi) {
        const auto& o = p.Operazione;
        // At the first step of each new column, drops aside, the pivot choice is checked against
        // the system as it stands at that moment.
        if (p.Colonna != colonna && o.Tipo != Mossa::Togli) {
            colonna = p.Colonna;
            const auto c = std::find_if(d.Colonne.begin(), d.Colonne.end(),
                                        [&p](const auto& c) { return c.Colonna == p.Colonna; });
            if (c == d.Colonne.end() || !PivotDelloStudente(s, *c, o))
                return "not the pivot a student takes";
        }
        // Only a 0 = 0 row may be dropped.
        if (o.Tipo == Mossa::Togli && (!Nulla(s.at(o.Riga - 1)) || sgn(s.at(o.Riga - 1).b) != 0))
            return "dropped a row that is not 0 = 0";
        s = Fatta(s, o);
        // Each step, redone by Fatta, must give exactly the system it shows.
        if (s != p.Dopo) return "a step does not follow from the one before";
        // The subtracted row's entry in the column being cleared must end up zero.
        if (o.Tipo == Mossa::Sottrai && sgn(s[o.Riga - 1].A[p.Colonna - 1]) != 0)
            return "a subtraction leaves its column non-zero";
    }
    // When a row is said impossible the check ends there, and that row must read 0 = c with c not
    // 0.
    if (d.RigaImpossibile > 0)
        return Nulla(s.at(d.RigaImpossibile - 1)) && sgn(s[d.RigaImpossibile - 1].b) != 0
                   ? ""
                   : "the row said impossible is not 0 = c";
    // Otherwise every row must have a leading coefficient, each right of the one above, so a 0 = 0
    // row left over also fails.
    for (std::size_t i = 0; i < s.size(); ++i)
        if (Primo(s[i]) == 0 || (i > 0 && Primo(s[i]) <= Primo(s[i - 1])))
            return "the last system is not in echelon form";
    // Usate[j] holds the expression put in for X(j), if any; on every point the simplified row
    // must match the echelon row with those values in.
    for (const auto& r : d.Indietro) {
        for (const auto& v : Punti(n)) {
            Punto w = v;
            for (int j = 1; j <= n; ++j)
                if (r.Usate[j - 1]) w[j - 1] = Vale(*r.Usate[j - 1], v);
            if (Resto(r.Semplificata, v) != Resto(s.at(r.Riga - 1), w))
                return "a simplified row differs from the row with the values put in";
        }
        // The simplified row must start with the unknown it gives, and must be equivalent to the
        // value stated.
        if (Primo(r.Semplificata) != r.Incognita ||
            !Equivalente(r.Semplificata, r.Incognita, r.Valore))
            return "an unknown is not isolated from its row";
    }
    return Soddisfa(d.Iniziale, d.Risultato, n) ? "" : "the answer does not satisfy the system";
}

// How hard X(k) is to isolate from r: a coefficient other than 1 or -1, then
// the numbers the division leaves not whole, then the coefficient's size.
using Peso = std::tuple<bool, int, mpq_class>;

// Tuples compare in order and false comes first, so ±1 wins, then fewer fractions, then the
// smaller coefficient. For -5·X(2) + 5·X(3) = 5 and k = 2 the weight is (true, 0, 5).
Peso PesoDi(const Riga& r, int k) {
    const mpq_class& a = r.A[k - 1];
    // b / a and each other coefficient over a add 1 when not whole: 2·X(1) - X(2) + 3·X(3) = 9
    // with k = 1 counts 3.
    int frazioni = mpq_class(r.b / a).get_den() != 1;
    for (int j = 1; j <= static_cast<int>(r.A.size()); ++j)
        frazioni += j != k && mpq_class(r.A[j - 1] / a).get_den() != 1;
    return {abs(a) != 1, frazioni, abs(a)};
}

QString Controlla(const DerivazioneSostituzione& d, int n, const std::vector<int>& libere) {
    // With an impossible row already in the system read, the check ends at that row, which must
    // have no coefficient.
    if (d.ImpossibileIniziale > 0)
        return Nulla(d.Iniziale.at(d.ImpossibileIniziale - 1)) ? "" : "not 0 = c";
    Sistema atteso;
    // The expected start is the system without the rows dropped at the beginning (1-based); each
    // of those must be 0 = 0.
    for (std::size_t i = 0; i < d.Iniziale.size(); ++i)
        if (std::find(d.TolteIniziali.begin(), d.TolteIniziali.end(), int(i) + 1) !=
            d.TolteIniziali.end()) {
            if (!Nulla(d.Iniziale[i]) || sgn(d.Iniziale[i].b) != 0) return "dropped not 0 = 0";
        } else {
            atteso.push_back(d.Iniziale[i]);
        }
    for (const auto& g : d.Giri) {
        // Each round must start from exactly what the previous round left.
        if (g.Prima != atteso) return "a round does not start from what the last one left";
        const Riga& e = g.Prima.at(g.Equazione - 1);
        if (!Equivalente(e, g.Incognita, g.Ricavata)) return "isolated expression is wrong";
        // A coefficient 1 or -1 first, then the fewest fractions, among the
        // unknowns that are not left free; and the reason said is the true one.
        const Peso scelta = PesoDi(e, g.Incognita);
        // possibili counts the pairs of an equation and a non-free unknown with a non-zero
        // coefficient. None may weigh less than the choice, but ties are allowed.
        int possibili = 0;
        for (const auto& r : g.Prima)
            for (int j = 1; j <= n; ++j)
                if (sgn(r.A[j - 1]) != 0 &&
                    std::find(libere.begin(), libere.end(), j) == libere.end()) {
                    ++possibili;
                    if (PesoDi(r, j) < scelta) return "a simpler unknown was passed over";
                }
        // Uno holds exactly when the coefficient is ±1. Unica needs a single candidate,
        // SenzaFrazioni no fraction, and MenoFrazioni at least one.
        if ((g.Perche == Motivo::Uno) != !std::get<0>(scelta) ||
            (g.Perche == Motivo::Unica && possibili != 1) ||
            (g.Perche == Motivo::SenzaFrazioni && std::get<1>(scelta) != 0) ||
            (g.Perche == Motivo::MenoFrazioni && std::get<1>(scelta) == 0))
            return "the reason given is not the true one";
        if (std::find(libere.begin(), libere.end(), g.Incognita) != libere.end())
            return "isolated a free unknown";
        // Every equation but the one used gets the substitution, so exactly one equation fewer
        // comes out.
        if (g.Sostituite.size() + 1 != g.Prima.size()) return "an equation was lost";
        Sistema dopo;
        for (std::size_t s = 0; s < g.Sostituite.size(); ++s) {
            // Origine holds 1-based indices into Prima; Tolte holds 1-based indices into
            // Sostituite.
            if (g.Origine[s] == g.Equazione) return "substituted into its own equation";
            if (!Sostituita(g.Prima.at(g.Origine[s] - 1), g.Incognita, g.Ricavata, g.Sostituite[s]))
                return "a substitution is wrong";
            const bool tolta =
                std::find(g.Tolte.begin(), g.Tolte.end(), int(s) + 1) != g.Tolte.end();
            if (tolta && (!Nulla(g.Sostituite[s]) || sgn(g.Sostituite[s].b) != 0))
                return "dropped not 0 = 0";
            if (!tolta) dopo.push_back(g.Sostituite[s]);
        }
        // A 0 = c found by substitution ends the check, and it is accepted only in the last round.
        if (g.Impossibile > 0)
            return Nulla(g.Sostituite.at(g.Impossibile - 1)) &&
                           sgn(g.Sostituite[g.Impossibile - 1].b) != 0 && &g == &d.Giri.back()
                       ? ""
                       : "the equation said impossible is not 0 = c";
        if (g.Dopo != dopo) return "the equations left are not those substituted";
        atteso = dopo;
    }
    // The rounds must use up every equation.
    if (!atteso.empty()) return "equations left over";
    // Back: each value is its expression with the later ones put in.
    std::vector<bool> isolata(static_cast<std::size_t>(n));
    for (const auto& g : d.Giri)
        isolata[g.Incognita - 1] = true;
    // Each value going back must equal its isolated expression with the later values in, and must
    // hold no unknown that some round isolated.
    for (const auto& t : d.Ritorni) {
        for (const auto& v : Punti(n)) {
            Punto w = v;
            for (int j = 1; j <= n; ++j)
                if (t.Usate[j - 1]) w[j - 1] = Vale(*t.Usate[j - 1], v);
            if (Vale(t.Valore, v) != Vale(t.Ricavata, w)) return "a value back is wrong";
        }
        for (int j = 1; j <= n; ++j)
            if (isolata[j - 1] && sgn(t.Valore.Termini[j - 1]) != 0)
                return "a value back still holds an isolated unknown";
    }
    return Soddisfa(d.Iniziale, d.Risultato, n) ? "" : "the answer does not satisfy the system";
}

QString Controlla(const DerivazioneConfronto& d) {
    const Sistema& s = d.Iniziale;
    switch (d.Tipo) {
    case Caso::Impossibile:
        // The named row must read 0 = c with c not 0.
        return Nulla(s.at(d.Impossibile - 1)) && sgn(s[d.Impossibile - 1].b) != 0 ? ""
                                                                                  : "not 0 = c";
    case Caso::Nessuna:
        // Both equations 0 = 0, so there is nothing to isolate.
        return Nulla(s[0]) && Nulla(s[1]) && s[0].b == 0 && s[1].b == 0 ? "" : "not 0 = 0";
    case Caso::Una:
        // One row dropped, which must have no coefficient, and the other row gives Base in terms
        // of the remaining unknown.
        if (d.Tolte.size() != 1 || !Nulla(s.at(d.Tolte[0] - 1))) return "not 0 = 0";
        return Equivalente(s.at(d.Tenuta - 1), d.Base, d.Generale) ? "" : "isolated wrong";
    case Caso::Separate:
        // Each equation holds one unknown only, and gives it as a number.
        for (int i = 0; i < 2; ++i)
            if (!Equivalente(s[i], d.Incognite[i], d.Ricavate[i]) || !SoloNumero(d.Ricavate[i]))
                return "isolated wrong";
        return Soddisfa(s, d.Risultato, 2) ? "" : "the answer does not satisfy the system";
    case Caso::Confronto:
        break;
    }
    // The unknown isolated from both equations; 3 - k gives the other one, 1 for 2 and 2 for 1.
    const int k = d.Incognite[0];
    const int o = 3 - k;
    if (d.Incognite[1] != k) return "not the same unknown";
    for (int i = 0; i < 2; ++i)
        if (!Equivalente(s[i], k, d.Ricavate[i])) return "isolated wrong";
    // The equality's residual must be the difference of the two expressions, and X(k) must be gone
    // from it.
    for (const auto& v : Punti(2))
        if (Resto(d.Uguaglianza, v) != Vale(d.Ricavate[0], v) - Vale(d.Ricavate[1], v) ||
            sgn(d.Uguaglianza.A[k - 1]) != 0)
            return "the two expressions are not equated";
    // When X(o) survives it must give a number, and the value back is the chosen expression
    // (Usata) at X(o) = Altra. With Altra 3 and -7 + 3·X(2), that value is 2.
    if (sgn(d.Uguaglianza.A[o - 1]) != 0) {
        if (!Equivalente(d.Uguaglianza, o, d.Altra) || !SoloNumero(d.Altra))
            return "the other unknown is wrong";
        if (!SoloNumero(d.Ritorno) ||
            d.Ritorno.Costante != Vale(d.Ricavate.at(d.Usata), Con(Punto(2), o, d.Altra)))
            return "the value back is wrong";
    } else if (sgn(d.Uguaglianza.b) == 0 && !Equivalente(s[0], d.Base, d.Generale)) {
        return "isolated wrong";
    }
    return d.Risultato.Tipo == Esatto::Tipo::Nessuna || Soddisfa(s, d.Risultato, 2)
               ? ""
               : "the answer does not satisfy the system";
}

// ---- Riduzione: every equation recomputed from those it combines --------------

bool Intera(const Riga& r) {
    for (const auto& a : r.A)
        if (a.get_den() != 1) return false;
    return r.b.get_den() == 1;
}

// c is compared with sgn, so Vuota(r, 0) means 0 = 0.
bool Vuota(const Riga& r, int c) {
    return Nulla(r) && sgn(r.b) == c;
}

// Walks a derivation of Riduzione, each equation checked as it is written.
struct ControlloRiduzione {
    const DerivazioneRiduzione& d;
    int n;
    // One flag per equation in Equazioni: written and checked.
    std::vector<bool> scritte;

    // 1-based, as combinations name their equations.
    const Riga& E(int i) const { return d.Equazioni.at(static_cast<std::size_t>(i - 1)); }

    // The combination written again by hand: the multiples summed, then divided.
    QString Combinata(const Combinazione& c, bool intere) {
        const auto r = static_cast<std::size_t>(c.Risultato);
        // The result must be a new equation, numbered after all the terms it uses.
        if (r < 1 || r > scritte.size() || scritte[r - 1]) return "an equation written twice";
        Riga somma{std::vector<mpq_class>(static_cast<std::size_t>(n)), 0};
        for (const auto& t : c.Termini) {
            // Each term must be an earlier equation that has already been checked.
            if (t.Equazione < 1 || t.Equazione >= c.Risultato || !scritte[t.Equazione - 1])
                return "combines an equation not yet written";
            for (int j = 0; j < n; ++j)
                somma.A[j] = somma.A[j] + E(t.Equazione).A[j] * t.Per;
            somma.b = somma.b + E(t.Equazione).b * t.Per;
            // In whole mode, used for rounds and second combinations, neither the multiplier nor
            // the equation it multiplies may hold a fraction.
            if (intere && (t.Per.get_den() != 1 || !Intera(E(t.Equazione))))
                return "a fraction among the whole numbers";
        }
        for (auto& a : somma.A)
            a = a / c.Diviso;
        somma.b = somma.b / c.Diviso;
        if (somma != E(c.Risultato)) return "an equation is not the combination it says";
        // The first multiplier is positive, so the story reads "(1) + 2·(2)" or "(1) - 2·(2)".
        if (c.Termini.empty() || sgn(c.Termini[0].Per) <= 0) return "first multiplier not positive";
        if (sgn(c.Diviso) <= 0 || (intere && (c.Diviso.get_den() != 1 || !Intera(somma))))
            return "a division that leaves fractions";
        // An unknown removed needs exactly two equations that both hold it, and the sum must
        // cancel it.
        if (c.Tolta > 0) {
            if (c.Termini.size() != 2 || sgn(somma.A[c.Tolta - 1]) != 0) return "not removed";
            for (const auto& t : c.Termini)
                if (sgn(E(t.Equazione).A[c.Tolta - 1]) == 0) return "removed from where it was not";
            // The smallest whole multipliers: none shares a factor with the other.
            if (gcd(c.Termini[0].Per.get_num(), c.Termini[1].Per.get_num()) != 1)
                return "the multipliers are not the smallest";
        }
        scritte[r - 1] = true;
        return "";
    }

    // Equazioni opens with the system read. Each rewriting in Intere is one system equation times
    // a number, such as clearing denominators for (1'), and is checked without the whole-number
    // rule.
    QString Inizio(const Sistema& s, std::vector<int>& vista) {
        if (d.Equazioni.size() < s.size() || !std::equal(s.begin(), s.end(), d.Equazioni.begin()))
            return "the system is not the one read";
        for (const auto& c : d.Intere)
            if (c.Termini.size() != 1 || c.Tolta != 0 ||
                c.Termini[0].Equazione > static_cast<int>(s.size()))
                return "a system's equation written again wrongly";
            else if (const QString e = Combinata(c, false); !e.isEmpty())
                return e;
        if (d.Partenza.size() != s.size()) return "an equation of the system lost";
        for (std::size_t i = 0; i < s.size(); ++i) {
            // The start of equation i + 1 is either that equation or its rewriting, and it must be
            // whole unless it has no coefficient.
            const int p = d.Partenza[i];
            const bool propria = p == static_cast<int>(i) + 1;
            const bool riscritta = std::any_of(d.Intere.begin(), d.Intere.end(), [&](auto& c) {
                return c.Risultato == p && c.Termini[0].Equazione == static_cast<int>(i) + 1;
            });
            if (!propria && !riscritta) return "the start is not the system";
            if (!Intera(E(p)) && !Nulla(E(p))) return "a fraction left at the start";
            if (std::find(d.TolteIniziali.begin(), d.TolteIniziali.end(), p) !=
                d.TolteIniziali.end()) {
                // Equations dropped at the start must be 0 = 0. The impossible one is kept out of
                // view.
                if (!Vuota(E(p), 0)) return "dropped an equation that is not 0 = 0";
            } else if (p != d.Impossibile) {
                vista.push_back(p);
            }
        }
        // A 0 = c at the start ends the walk with "*", which Controlla reads as success, but only
        // when no round follows.
        if (d.Impossibile > 0 &&
            std::find(d.Partenza.begin(), d.Partenza.end(), d.Impossibile) != d.Partenza.end())
            return d.Giri.empty() && Nulla(E(d.Impossibile)) && sgn(E(d.Impossibile).b) != 0
                       ? "*"
                       : "the equation said impossible is not 0 = c";
        return "";
    }

    // The round removes its unknown from every equation in view but its pivot.
    QString Giro(const GiroRiduzione& g, std::vector<int>& vista, bool ultimo) {
        // The pivot must be in view and must hold the unknown being removed.
        const int k = g.Incognita;
        if (std::find(vista.begin(), vista.end(), g.Perno) == vista.end() ||
            sgn(E(g.Perno).A[k - 1]) == 0)
            return "the pivot equation is not in view or lacks its unknown";
        std::vector<int> dopo;
        std::size_t c = 0;
        // Equations in view are visited in order. Those without the unknown carry over as Intatte,
        // and each of the others is paired in turn with the next combination.
        for (const int i : vista) {
            if (i == g.Perno) continue;
            if (sgn(E(i).A[k - 1]) == 0) {
                if (std::find(g.Intatte.begin(), g.Intatte.end(), i) == g.Intatte.end())
                    return "an equation without the unknown not carried over";
                dopo.push_back(i);
                continue;
            }
            if (c >= g.Combinate.size()) return "an equation keeps the unknown";
            const Combinazione& comb = g.Combinate[c++];
            std::vector<int> due{comb.Termini.at(0).Equazione, comb.Termini.at(1).Equazione};
            std::sort(due.begin(), due.end());
            // Each combination removes k from exactly this equation and the pivot, in either
            // order.
            if (comb.Tolta != k ||
                due != std::vector<int>{std::min(i, g.Perno), std::max(i, g.Perno)})
                return "not the pivot combined with the next equation";
            if (const QString e = Combinata(comb, true); !e.isEmpty()) return e;
            const Riga& r = E(comb.Risultato);
            // A 0 = c is accepted only as the last combination of the last round, when it is the
            // equation said impossible; "*" then ends the walk.
            if (Nulla(r) && sgn(r.b) != 0)
                return comb.Risultato == d.Impossibile && ultimo && c == g.Combinate.size()
                           ? "*"
                           : "0 = c not said impossible";
            const bool tolta =
                std::find(g.Tolte.begin(), g.Tolte.end(), comb.Risultato) != g.Tolte.end();
            // A result is dropped exactly when it is 0 = 0, because 0 = c has already returned
            // above.
            if (tolta != Nulla(r)) return "0 = 0 kept, or another equation dropped";
            if (!tolta) dopo.push_back(comb.Risultato);
        }
        // Every combination must be used and Dopo must list the survivors; these become the view
        // for the next round.
        if (c != g.Combinate.size() || g.Dopo != dopo) return "the equations left are not these";
        vista = dopo;
        return "";
    }

    QString Ricavi(Note& note) {
        // One value per round, taken last round first.
        if (d.Ricavi.size() != d.Giri.size()) return "an unknown not found";
        for (std::size_t i = 0; i < d.Ricavi.size(); ++i) {
            const RicavoRiduzione& r = d.Ricavi[i];
            // The i-th value belongs to the i-th round from the end.
            const GiroRiduzione& g = d.Giri[d.Giri.size() - 1 - i];
            if (r.Incognita != g.Incognita) return "not the unknown of its round";
            // A second combination only ever finds the last value of a 2 × 2 system. It removes
            // the other unknown straight from the starting equations and writes the equation the
            // value comes from, as (4) = (1) + 3·(2) does.
            if (r.Seconda) {
                if (n != 2 || i + 1 != d.Ricavi.size() || r.Seconda->Tolta != 3 - r.Incognita ||
                    r.Seconda->Risultato != r.Equazione)
                    return "a second combination out of place";
                for (const auto& t : r.Seconda->Termini)
                    if (std::find(d.Partenza.begin(), d.Partenza.end(), t.Equazione) ==
                        d.Partenza.end())
                        return "a second combination not of the equations at the start";
                if (const QString e = Combinata(*r.Seconda, true); !e.isEmpty()) return e;
            } else if (r.Equazione != g.Perno) {
                return "not found from its pivot equation";
            }
            // Each value put in must be one already found, and exactly as found.
            for (int j = 1; j <= n; ++j)
                if (r.Usate[j - 1] && (!note[j - 1] || *r.Usate[j - 1] != *note[j - 1]))
                    return "substituted a value not yet found";
            for (const auto& v : Punti(n)) {
                Punto w = v;
                for (int j = 1; j <= n; ++j)
                    if (r.Usate[j - 1]) w[j - 1] = Vale(*r.Usate[j - 1], v);
                if (Resto(r.Semplificata, v) != Resto(E(r.Equazione), w))
                    return "a simplified equation differs from the one with the values put in";
            }
            if (!Equivalente(r.Semplificata, r.Incognita, r.Valore))
                return "an unknown is not isolated from its equation";
            // A value may not still hold an unknown whose value is already known.
            for (int j = 1; j <= n; ++j)
                if (note[j - 1] && sgn(r.Valore.Termini[j - 1]) != 0)
                    return "a value still holds an unknown already found";
            note[r.Incognita - 1] = r.Valore;
        }
        return "";
    }
};

QString Controlla(const DerivazioneRiduzione& d, const Sistema& s, int n) {
    // The first s.size() equations are the system read, so they count as already written.
    ControlloRiduzione c{d, n, std::vector<bool>(d.Equazioni.size())};
    std::fill(c.scritte.begin(), c.scritte.begin() + static_cast<std::ptrdiff_t>(s.size()), true);
    std::vector<int> vista;
    // "*" means the impossible equation was shown where it was claimed, and that ends the check
    // with success.
    if (QString e = c.Inizio(s, vista); !e.isEmpty()) return e == "*" ? "" : e;
    for (std::size_t g = 0; g < d.Giri.size(); ++g)
        if (QString e = c.Giro(d.Giri[g], vista, g + 1 == d.Giri.size()); !e.isEmpty())
            return e == "*" ? "" : e;
    // Impossibile set but never reached by a round.
    if (d.Impossibile > 0) return "said impossible, never shown";
    if (!vista.empty()) return "equations left over";
    Note note(static_cast<std::size_t>(n));
    if (QString e = c.Ricavi(note); !e.isEmpty()) return e;
    // Every equation listed must have been checked, either as part of the system or as some
    // combination's result.
    if (std::find(c.scritte.begin(), c.scritte.end(), false) != c.scritte.end())
        return "an equation written and never checked";
    return Soddisfa(s, d.Risultato, n) ? "" : "the answer does not satisfy the system";
}

struct Esempio {
    Modulo::Celle Celle;
    Esatto::Registro Registro;
};

// Every kind on every size given, some seeds each.
std::vector<Esempio> Sistemi(const std::vector<int>& righe, const std::vector<int>& colonne,
                             int volte) {
    // A fixed seed, so every run draws the same systems in the same order.
    Generatore g{std::mt19937(20261213)};
    std::vector<Esempio> casi;
    for (const int m : righe)
        for (const int n : colonne)
            for (const Genere genere :
                 {Genere::Casuale, Genere::Dipendente, Genere::Incompatibile, Genere::RigaNulla,
                  Genere::RigaImpossibile, Genere::ColonnaNulla})
                for (int v = 0; v < volte; ++v) {
                    // Each system is registered with a fresh Modulo::Stato.
                    Esempio c{g.Sistema(m, n, genere), {}};
                    Modulo::Stato stato;
                    c.Registro = Esatto::Registra(stato, c.Celle);
                    casi.push_back(std::move(c));
                }
    return casi;
}

// "1 1 3|1 -1 1": rows by "|", cells by blanks.
Modulo::Celle Leggi(const std::string& righe) {
    std::vector<std::vector<std::string>> celle(1);
    std::string cella;
    // A trailing "|" flushes the last cell and opens one empty row, which pop_back removes. "1
    // -1|2" gives {{"1", "-1"}, {"2"}}, and repeated blanks add no empty cell.
    for (const char c : righe + "|") {
        if ((c == ' ' || c == '|') && !cella.empty()) celle.back().push_back(std::move(cella));
        if (c == '|') celle.emplace_back();
        if (c != ' ' && c != '|') cella += c;
        if (c == ' ' || c == '|') cella.clear();
    }
    celle.pop_back();
    return Modulo::Celle(celle);
}

// A fresh Modulo::Stato for each system, as Sistemi does.
Esatto::Registro Registra(const Modulo::Celle& celle) {
    Modulo::Stato stato;
    return Esatto::Registra(stato, celle);
}

// The first formula line that repeats the one said before it, or restates its
// value with the decimals ("X(2) = 1/2" then "X(2) = 1/2 = .5"); empty when
// none. The lists of equations (the system, those a round leaves) may hold
// equal equations and are not compared; nor is the closing answer, which
// gathers the values found.
QString Ripetuta(const Passaggi::Racconto& r, const std::vector<Sistema>& elenchi) {
    std::string prima;
    // The last block, the closing answer, is never examined, and prima carries over from one block
    // to the next.
    for (std::size_t i = 0; i + 1 < r.size(); ++i) {
        const auto elenco = [&r, i](const Sistema& s) {
            std::vector<std::string> scritte;
            for (const auto& e : s)
                scritte.push_back(Scritta(e));
            return !s.empty() && scritte == r[i].Righe;
        };
        // A block that writes exactly one of the given systems is not compared, but its lines
        // still update prima.
        const bool confronta = std::none_of(elenchi.begin(), elenchi.end(), elenco);
        for (const auto& riga : r[i].Righe) {
            if (confronta && !prima.empty() &&
                (riga == prima || riga.starts_with(prima + " = ") ||
                 riga.starts_with(prima + " ≈ ")))
                return QString::fromStdString(prima + " / " + riga);
            prima = riga;
        }
    }
    return {};
}

QString Semplice(const Passaggi::Racconto& r) {
    return QString::fromStdString(Passaggi::TestoSemplice(r));
}

// The class's notation for one test, Calcolo's again after it, pass or fail.
struct InClasse {
    // Set on entry and reset on exit, so a failing QVERIFY, which returns from the test, still
    // leaves Calcolo's notation. Copies are deleted so the reset happens once.
    InClasse() { Notazione::Imposta(Notazione::Stile::Classe); }
    ~InClasse() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    InClasse(const InClasse&) = delete;
    InClasse& operator=(const InClasse&) = delete;
};

// 2 on the diagonal and 1 elsewhere, b = 1 … n: x(i) = i - (1 + … + n) / (n + 1).
std::string Diagonale(int n) {
    std::string righe;
    // For n = 4, (1 + … + 4) / 5 = 2 gives -1, 0, 1 and 2, the values the Gauss 4 × 4 row expects.
    // The rows are joined by "|" with none after the last.
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            righe += i == j ? "2 " : "1 ";
        righe += std::to_string(i) + (i < n ? "|" : "");
    }
    return righe;
}

} // namespace

class ProvaMetodi : public QObject {
    Q_OBJECT
  private slots:
    // These texts are checked in Calcolo's notation; the class's has tests of its own.
    void initTestCase() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    void gauss();
    void riduzione();
    void comeScrittoPassoPasso();
    void riduzioneDaSeguire();
    void riduzioneCasi_data();
    void riduzioneCasi();
    void schede();
    void sostituzione();
    void confronto();
    void impossibili_data();
    void impossibili();
    void confrontoDaSeguire();
    void sostituzioneDaSeguire();
    void comeScritto_data();
    void comeScritto();
    void apertura_data();
    void apertura();
    void classe_data();
    void classe();
    void classeLatex();
};

void ProvaMetodi::gauss() {
    // Counts answers by Esatto::Tipo, three kinds.
    int tipi[3] = {};
    // 6 × 6 sizes × 6 kinds × 3 seeds gives 648 systems, up to nine equations in nine unknowns.
    for (const auto& [celle, registro] : Sistemi({1, 2, 3, 4, 5, 9}, {1, 2, 3, 4, 5, 9}, 3)) {
        const auto d = DerivaGauss(Letto(celle), celle.N());
        const std::string dove = Descrivi(celle);
        // The test relies on a verified certificate, since the derivation is compared with it.
        QVERIFY2(registro.Certificato.Verificato, dove.c_str());
        const QString errore = Controlla(d, celle.N());
        QVERIFY2(errore.isEmpty(), qPrintable(errore + " in " + QString::fromStdString(dove)));
        QVERIFY2(ComeIlCertificato(d.Risultato, registro.Certificato), dove.c_str());
        // The story ends with the answer it derived, in Verifica's words, and
        // says each line once.
        const Passaggi::Racconto racconto = Gauss(registro);
        // The story's last sentence must be the first line of RigheRisposta for the derived
        // answer.
        QCOMPARE(racconto.back().Frase, RigheRisposta(d.Risultato, celle.N()).front());
        // Applica replays the steps up to the echelon system, which the story writes out as a list
        // like the system read, so both are left out of the repeat check.
        Sistema scala = d.Iniziale;
        for (const auto& p : d.Passi)
            scala = Applica(scala, p.Operazione);
        const QString ripetuta = Ripetuta(racconto, {d.Iniziale, scala});
        QVERIFY2(ripetuta.isEmpty(), qPrintable(ripetuta + " in " + QString::fromStdString(dove)));
        ++tipi[static_cast<int>(d.Risultato.Tipo)];
    }
    for (const int t : tipi)
        QVERIFY(t > 20); // every kind of answer met
}

// Each equation recomputed from those it combines, on every size: the story
// is offered up to three unknowns, the combinations hold beyond.
void ProvaMetodi::riduzione() {
    int tipi[3] = {};
    // seconde counts derivations whose last value came from a second combination, which must occur
    // at least once.
    int seconde = 0;
    for (const auto& [celle, registro] : Sistemi({1, 2, 3, 4, 5, 9}, {1, 2, 3, 4, 5, 9}, 3)) {
        const Sistema s = Letto(celle);
        const auto d = DerivaRiduzione(s, celle.N());
        const std::string dove = Descrivi(celle);
        const QString errore = Controlla(d, s, celle.N());
        QVERIFY2(errore.isEmpty(), qPrintable(errore + " in " + QString::fromStdString(dove)));
        QVERIFY2(ComeIlCertificato(d.Risultato, registro.Certificato), dove.c_str());
        // The story ends with the answer it derived, in Verifica's words.
        if (SiApplica(Metodo::Riduzione, celle.M(), celle.N()))
            QCOMPARE(Riduzione(registro).back().Frase,
                     RigheRisposta(d.Risultato, celle.N()).front());
        ++tipi[static_cast<int>(d.Risultato.Tipo)];
        seconde += !d.Ricavi.empty() && d.Ricavi.back().Seconda.has_value();
    }
    for (const int t : tipi)
        QVERIFY(t > 20);
    QVERIFY(seconde > 0);
}

// The same checks on systems typed with decimal commas ("2,75"), which Calcolo
// reads in part: every method derives the system as written, step by step,
// and ends with its exact answer, not with that of the system read.
void ProvaMetodi::comeScrittoPassoPasso() {
    int scritti = 0;
    for (auto [celle, registro] : Sistemi({2, 3, 4}, {2, 3}, 2)) {
        // Decimal points become commas, so Calcolo reads such cells only in part.
        for (int i = 1; i <= celle.M(); ++i)
            for (int j = 1; j <= celle.N() + 1; ++j)
                std::replace(celle.Cella(i, j).begin(), celle.Cella(i, j).end(), '.', ',');
        registro = Registra(celle);
        // Only systems whose written form differs from what was read, so that registro.Scritto is
        // set, are checked.
        if (!registro.Scritto) continue;
        ++scritti;
        // The certificate for the system as written; each method must reach it.
        const Esatto::RisultatoEsatto& esatto = *registro.Certificato.Inteso;
        const Sistema s = InEquazioni(registro.Scritto->Valori);
        const int n = celle.N();
        const std::string dove = Descrivi(celle);
        const auto gauss = DerivaGauss(s, n);
        QVERIFY2(Controlla(gauss, n).isEmpty(), dove.c_str());
        QVERIFY2(ComeIlCertificato(gauss.Risultato, esatto), dove.c_str());
        const auto riduzione = DerivaRiduzione(s, n);
        QVERIFY2(Controlla(riduzione, s, n).isEmpty(), dove.c_str());
        QVERIFY2(ComeIlCertificato(riduzione.Risultato, esatto), dove.c_str());
        // Sostituzione gets its free unknowns from Riduzione's answer.
        const auto sostituzione = DerivaSostituzione(s, n, riduzione.Risultato.Libere);
        QVERIFY2(Controlla(sostituzione, n, riduzione.Risultato.Libere).isEmpty(), dove.c_str());
        QVERIFY2(ComeIlCertificato(sostituzione.Risultato, esatto), dove.c_str());
        // Confronto applies only to two equations in two unknowns.
        if (celle.M() == 2 && n == 2) {
            const auto confronto = DerivaConfronto(s);
            QVERIFY2(Controlla(confronto).isEmpty(), dove.c_str());
            QVERIFY2(ComeIlCertificato(confronto.Risultato, esatto), dove.c_str());
        }
        // The stories end with the same answer.
        for (const Metodo m : {Metodo::Riduzione, Metodo::Gauss, Metodo::Sostituzione})
            QCOMPARE(Racconta(m, registro).back().Frase, RigheRisposta(gauss.Risultato, n).front());
    }
    QVERIFY(scritti > 20);
}

void ProvaMetodi::sostituzione() {
    int tipi[3] = {};
    // Sizes up to 4 × 3, five seeds each, plus the two hand-typed systems below.
    auto sistemi = Sistemi({1, 2, 3, 4}, {1, 2, 3}, 5);
    // Lines once said twice: "X(1) - 2 = 1" as X(2) = 2 goes in; "X(2) = 1/2"
    // and then its decimals.
    for (const auto& righe : {"0 1 2|1 -1 1", "1 -1 1|0 2 1"})
        sistemi.push_back({Leggi(righe), Registra(Leggi(righe))});
    for (const auto& [celle, registro] : sistemi) {
        // The free unknowns come from Riduzione's answer, so both methods leave the same unknowns
        // free.
        const auto libere = DerivaRiduzione(Letto(celle), celle.N()).Risultato.Libere;
        const auto d = DerivaSostituzione(Letto(celle), celle.N(), libere);
        const std::string dove = Descrivi(celle);
        const QString errore = Controlla(d, celle.N(), libere);
        QVERIFY2(errore.isEmpty(), qPrintable(errore + " in " + QString::fromStdString(dove)));
        QVERIFY2(ComeIlCertificato(d.Risultato, registro.Certificato), dove.c_str());
        // The story ends with the answer it derived, in Verifica's words.
        const Passaggi::Racconto racconto = Sostituzione(registro);
        QCOMPARE(racconto.back().Frase, RigheRisposta(d.Risultato, celle.N()).front());
        // The system read and every round's remaining equations are lists the story writes out, so
        // Ripetuta leaves them out.
        std::vector<Sistema> elenchi{d.Iniziale};
        for (const auto& g : d.Giri)
            elenchi.push_back(g.Dopo);
        const QString ripetuta = Ripetuta(racconto, elenchi);
        QVERIFY2(ripetuta.isEmpty(), qPrintable(ripetuta + " in " + QString::fromStdString(dove)));
        ++tipi[static_cast<int>(d.Risultato.Tipo)];
    }
    for (const int t : tipi)
        QVERIFY(t > 20);
}

void ProvaMetodi::confronto() {
    // Counts derivations by Caso; each of the five cases must occur at least once.
    int casi[5] = {};
    // 6 kinds × 40 seeds gives 240 random 2 × 2 systems.
    auto sistemi = Sistemi({2}, {2}, 40);
    // The cases random cells seldom give: one unknown in each equation, none at all.
    for (const auto& righe : {"1 0 2|0 -4 3", "0 0.5 2|3 0 0", "0 0 0|0 0 0", "0 0 0|0 2 1"})
        sistemi.push_back({Leggi(righe), Registra(Leggi(righe))});
    for (const auto& [celle, registro] : sistemi) {
        const auto d = DerivaConfronto(Letto(celle));
        const std::string dove = Descrivi(celle);
        const QString errore = Controlla(d);
        QVERIFY2(errore.isEmpty(), qPrintable(errore + " in " + QString::fromStdString(dove)));
        QVERIFY2(ComeIlCertificato(d.Risultato, registro.Certificato), dove.c_str());
        // The story ends with the answer it derived, in Verifica's words.
        const Passaggi::Racconto racconto = Confronto(registro);
        QCOMPARE(racconto.back().Frase, RigheRisposta(d.Risultato, celle.N()).front());
        const QString ripetuta = Ripetuta(racconto, {d.Iniziale});
        QVERIFY2(ripetuta.isEmpty(), qPrintable(ripetuta + " in " + QString::fromStdString(dove)));
        ++casi[static_cast<int>(d.Tipo)];
    }
    for (const int c : casi)
        QVERIFY(c > 0);
}

// Systems with no solution that a class meets, in every method that applies.
void ProvaMetodi::impossibili_data() {
    QTest::addColumn<QString>("righe");
    QTest::newRow("0 = 1 e x + y = 2") << QStringLiteral("0 0 1|1 1 2");
    QTest::newRow("x + y + z = 0, 1, 2") << QStringLiteral("1 1 1 0|1 1 1 1|1 1 1 2");
    QTest::newRow("parallele") << QStringLiteral("1 2 3|2 4 5");
}

void ProvaMetodi::impossibili() {
    QFETCH(QString, righe);
    const auto registro = Registra(Leggi(righe.toStdString()));
    for (const Metodo m :
         {Metodo::Riduzione, Metodo::Sostituzione, Metodo::Confronto, Metodo::Gauss}) {
        // Methods that do not apply to the size are skipped rather than shown with a fallback.
        if (!SiApplica(m, registro.Celle.M(), registro.Celle.N())) continue;
        const QString testo = Semplice(Racconta(m, registro));
        QVERIFY2(testo.contains(QStringLiteral("sistema impossibile")), qPrintable(testo));
        QVERIFY2(testo.contains(QStringLiteral("Nessuna soluzione")), qPrintable(testo));
    }
}

// A unique solution a student can follow line by line.
void ProvaMetodi::confrontoDaSeguire() {
    const QString testo = Semplice(Confronto(Registra(Leggi("2 1 7|1 -3 -7"))));
    // Every line follows from the one above by the step its sentence names.
    QCOMPARE(testo, QStringLiteral(
                        R"(Il sistema in frazioni esatte, come le celle lo scrivono:
    2·X(1) + X(2) = 7
    X(1) - 3·X(2) = -7

Ricavo X(1) da entrambe le equazioni.

Dalla prima equazione ricavo X(1):
    2·X(1) + X(2) = 7
    2·X(1) = 7 - X(2)
    X(1) = 7/2 - (1/2)·X(2)

Dalla seconda equazione ricavo X(1):
    X(1) - 3·X(2) = -7
    X(1) = -7 + 3·X(2)

Le due espressioni valgono entrambe X(1), quindi sono uguali: le uguaglio, porto X(2) a sinistra e i numeri a destra, e ricavo X(2):
    7/2 - (1/2)·X(2) = -7 + 3·X(2)
    -(1/2)·X(2) - 3·X(2) = -7 - 7/2
    -(7/2)·X(2) = -21/2
    X(2) = 3

Sostituisco il valore di X(2) nella seconda espressione di X(1), che è la più semplice:
    X(1) = -7 + 3·X(2)
    X(1) = -7 + 3·3
    X(1) = -7 + 9
    X(1) = 2

Soluzione esatta:
    X(1) = 2
    X(2) = 3

)"));
}

// The first unknown has coefficient 1; after it, one whose coefficient
// divides its whole equation, so that no fraction arises.
void ProvaMetodi::sostituzioneDaSeguire() {
    const auto registro = Registra(Leggi("1 2 -1 2|2 -1 3 9|3 1 1 8"));
    // No free unknowns: the system has one solution, 1, 2, 3.
    const auto d = DerivaSostituzione(Letto(registro.Celle), 3, {});
    QVERIFY(ComeIlCertificato(d.Risultato, registro.Certificato));
    QCOMPARE(Semplice(Sostituzione(registro)),
             QStringLiteral(
                 R"(Il sistema in frazioni esatte, come le celle lo scrivono:
    X(1) + 2·X(2) - X(3) = 2
    2·X(1) - X(2) + 3·X(3) = 9
    3·X(1) + X(2) + X(3) = 8

Ricavo X(1) dalla prima equazione, dove ha coefficiente 1. Porto gli altri termini a destra:
    X(1) + 2·X(2) - X(3) = 2
    X(1) = 2 - 2·X(2) + X(3)

Sostituisco X(1) nella seconda equazione e semplifico:
    2·X(1) - X(2) + 3·X(3) = 9
    2·(2 - 2·X(2) + X(3)) - X(2) + 3·X(3) = 9
    4 - 4·X(2) + 2·X(3) - X(2) + 3·X(3) = 9
    -5·X(2) + 5·X(3) = 5

Sostituisco X(1) nella terza equazione e semplifico:
    3·X(1) + X(2) + X(3) = 8
    3·(2 - 2·X(2) + X(3)) + X(2) + X(3) = 8
    6 - 6·X(2) + 3·X(3) + X(2) + X(3) = 8
    -5·X(2) + 4·X(3) = 2

Restano due equazioni, che da qui chiamo prima e seconda:
    -5·X(2) + 5·X(3) = 5
    -5·X(2) + 4·X(3) = 2

Ricavo X(2) dalla prima equazione, dove ha coefficiente -5, che divide tutti gli altri numeri dell'equazione: così non nascono frazioni. Porto gli altri termini a destra e divido entrambi i membri per (-5):
    -5·X(2) + 5·X(3) = 5
    -5·X(2) = 5 - 5·X(3)
    X(2) = -1 + X(3)

Sostituisco X(2) nella seconda equazione e semplifico:
    -5·X(2) + 4·X(3) = 2
    -5·(-1 + X(3)) + 4·X(3) = 2
    5 - 5·X(3) + 4·X(3) = 2
    -X(3) = -3

Ricavo X(3) dall'equazione che resta, dove ha coefficiente -1. Cambio il segno di entrambi i membri:
    X(3) = 3

Non restano altre equazioni. Ora torno indietro, dall'ultima espressione ricavata alla prima.

Sostituisco X(3) nell'espressione di X(2) e semplifico:
    X(2) = -1 + X(3)
    X(2) = -1 + 3
    X(2) = 2

Sostituisco X(2) e X(3) nell'espressione di X(1) e semplifico:
    X(1) = 2 - 2·X(2) + X(3)
    X(1) = 2 - 2·2 + 3
    X(1) = 2 - 4 + 3
    X(1) = 1

Soluzione esatta:
    X(1) = 1
    X(2) = 2
    X(3) = 3

)"));
}

// ½x + y = 2; x − y = 1 typed with a fraction or a decimal comma: Calcolo
// reads another system, each method solves the one written and says so.
void ProvaMetodi::comeScritto_data() {
    QTest::addColumn<QString>("righe");
    QTest::addColumn<QString>("apertura");
    QTest::newRow("1/2") << QStringLiteral("1/2 1 2|1 -1 1")
                         << QStringLiteral(
                                "Questo metodo risolve il sistema come è scritto. Calcolo "
                                "ha letto solo in parte la cella «1/2» (riga 1, colonna "
                                "1) come 1 invece di 1/2, e per questo il suo risultato "
                                "è diverso (vedi Verifica).");
    QTest::newRow("0,5") << QStringLiteral("0,5 1 2|1 -1 1")
                         << QStringLiteral(
                                "Questo metodo risolve il sistema come è scritto. Calcolo "
                                "ha letto solo in parte la cella «0,5» (riga 1, colonna "
                                "1) come 0 invece di 1/2, e per questo il suo risultato "
                                "è diverso (vedi Verifica).");
}

void ProvaMetodi::comeScritto() {
    QFETCH(QString, righe);
    QFETCH(QString, apertura);
    const auto registro = Registra(Leggi(righe.toStdString()));
    // The cells must have been read in part, or there would be no written system to solve.
    QVERIFY(registro.Scritto);
    for (const Metodo m : {Metodo::Cramer, Metodo::Riduzione, Metodo::Gauss, Metodo::Sostituzione,
                           Metodo::Confronto}) {
        const Passaggi::Racconto r = Racconta(m, registro);
        QCOMPARE(QString::fromStdString(r.front().Frase), apertura);
        const QString testo = Semplice(r);
        QVERIFY2(testo.contains(QStringLiteral("come le celle lo scrivono")), qPrintable(testo));
        QVERIFY2(testo.contains(QStringLiteral("(1/2)·X(1) + X(2) = 2\n")), qPrintable(testo));
        // The last line that gives each unknown ends with its value as written.
        for (const auto& [incognita, valore] : {std::pair{"X(1) =", "= 2"}, {"X(2) =", "= 1"}}) {
            QString ultima;
            for (const QString& riga : testo.split(u'\n'))
                if (riga.contains(QLatin1String(incognita))) ultima = riga;
            QVERIFY2(ultima.endsWith(QLatin1String(valore)), qPrintable(ultima));
        }
    }
    // The program's own steps stay those of what Calcolo read.
    const QString proprio = Semplice(Racconta(Metodo::DelProgramma, registro));
    QVERIFY2(proprio.contains(QStringLiteral("I passaggi seguono il valore letto")),
             qPrintable(proprio));
    QVERIFY2(proprio.contains(QStringLiteral("come il programma lo legge dalle celle")),
             qPrintable(proprio));
}

// A method opens with exactly what Calcolo showed that is not exact, as
// Verifica says it, and with nothing when the two agree.
void ProvaMetodi::apertura_data() {
    QTest::addColumn<QString>("righe");
    QTest::addColumn<QString>("apertura");
    QTest::newRow("d'accordo") << QStringLiteral("1 1 3|1 -1 1")
                               << QStringLiteral("Il sistema in frazioni esatte, come le celle lo "
                                                 "scrivono, con le equazioni numerate:");
    // The solve stops at the first row, 0 = 1, with no pivot found.
    QTest::newRow("solo il rango")
        << QStringLiteral("0 0 1|1 1 2")
        << QStringLiteral("Rango(A)= 0 non è il rango di A: conta i pivot trovati "
                          "prima della riga che dice 0 = c, dove il calcolo si "
                          "ferma; il rango di A è 1. Che il sistema non abbia "
                          "soluzioni è giusto.");
    // Below the solve's threshold every coefficient counts as 0.
    QTest::newRow("soglia") << QStringLiteral("0.000001 0 0.000001|0 0.000001 0.000002")
                            << QStringLiteral("Il programma ha concluso che il sistema ha "
                                              "infinite soluzioni, ma esattamente ne ha una sola: "
                                              "questi passaggi trovano il risultato esatto (vedi "
                                              "Verifica).");
}

void ProvaMetodi::apertura() {
    QFETCH(QString, righe);
    QFETCH(QString, apertura);
    const auto registro = Registra(Leggi(righe.toStdString()));
    // Only the first sentence of Riduzione's story is compared.
    QCOMPARE(QString::fromStdString(Racconta(Metodo::Riduzione, registro).front().Frase), apertura);
}

// The class's example: one combination removes X(1), a second X(2); no fraction.
void ProvaMetodi::riduzioneDaSeguire() {
    const QString testo = Semplice(Riduzione(Registra(Leggi("2 3 8|1 -1 -1"))));
    // Every line follows from the ones its sentence names.
    QCOMPARE(
        testo,
        QStringLiteral(
            R"(Il sistema in frazioni esatte, come le celle lo scrivono, con le equazioni numerate:
    (1): 2·X(1) + 3·X(2) = 8
    (2): X(1) - X(2) = -1

Moltiplico la (2) per 2 e la sottraggo dalla (1), membro a membro, così sparisce X(1):
    (1): 2·X(1) + 3·X(2) = 8
    2·(2): 2·X(1) - 2·X(2) = -2
    (3): 5·X(2) = 10

Dalla (3) ricavo X(2), dividendo entrambi i membri per 5:
    X(2) = 2

Per trovare X(1) torno alle due equazioni di partenza e tolgo X(2): moltiplico la (2) per 3 e la sommo alla (1), membro a membro, così sparisce X(2):
    (1): 2·X(1) + 3·X(2) = 8
    3·(2): 3·X(1) - 3·X(2) = -3
    (4): 5·X(1) = 5

Dalla (4) ricavo X(1), dividendo entrambi i membri per 5:
    X(1) = 1

Soluzione esatta:
    X(1) = 1
    X(2) = 2

)"));
}

// Cases a class meets, each told as a class tells it.
void ProvaMetodi::riduzioneCasi_data() {
    QTest::addColumn<QString>("righe");
    QTest::addColumn<QStringList>("frasi");
    QTest::newRow("3 × 3") << QStringLiteral("1 2 -1 2|2 -1 3 9|3 1 1 8")
                           << QStringList{
                                  "Tolgo X(2) dalla (1) e dalla (3), combinando ciascuna "
                                  "con la (2), che metto da parte",
                                  "così sparisce X(2); poi divido entrambi i membri per 5:\n"
                                  "    (1): X(1) + 2·X(2) - X(3) = 2\n"
                                  "    2·(2): 4·X(1) - 2·X(2) + 6·X(3) = 18\n"
                                  "    (1) + 2·(2): 5·X(1) + 5·X(3) = 20\n"
                                  "    (4): X(1) + X(3) = 4\n",
                                  "Sostituisco X(1) e X(3) nella (2), poi ricavo X(2)",
                                  "X(1) = 1\n    X(2) = 2\n    X(3) = 3\n"};
    QTest::newRow("frazioni") << QStringLiteral("0.5 1 2|1 -1 1")
                              << QStringList{
                                     "Tolgo i denominatori dalla (1): moltiplico entrambi i "
                                     "membri per 2:\n"
                                     "    (1): (1/2)·X(1) + X(2) = 2\n"
                                     "    (1'): X(1) + 2·X(2) = 4\n",
                                     "Sottraggo la (2) dalla (1'), membro a membro",
                                     "X(1) = 2\n    X(2) = 1\n"};
    QTest::newRow("indeterminato")
        << QStringLiteral("1 1 2|2 2 4")
        << QStringList{"così spariscono X(1) e X(2):", "    (3): 0 = 0\n",
                       "L'equazione (3) dice 0 = 0", "X(2) resta libera", "X(1) = 2 - X(2)\n"};
    QTest::newRow("impossibile") << QStringLiteral("1 1 1|1 1 2")
                                 << QStringList{
                                        "    (3): 0 = 1\n",
                                        "L'equazione (3) dice 0 = 1, che nessun valore delle "
                                        "incognite soddisfa: sistema impossibile."};
    QTest::newRow("a scala") << QStringLiteral("1 1 1 6|0 1 1 5|0 0 2 6")
                             << QStringList{"X(1) compare solo nella (1): la metto da parte, per "
                                            "ricavare X(1) più avanti. La (2) e la (3) non "
                                            "contengono X(1): restano come sono.",
                                            "X(1) = 1\n    X(2) = 2\n    X(3) = 3\n"};
    QTest::newRow("tre equazioni in due incognite")
        << QStringLiteral("1 1 3|1 -1 1|2 1 5")
        << QStringList{"L'equazione (6) dice 0 = 0",
                       "La (5) dà già il valore di X(1):\n    X(1) = 2\n"};
}

void ProvaMetodi::riduzioneCasi() {
    QFETCH(QString, righe);
    QFETCH(QStringList, frasi);
    const QString testo = Semplice(Riduzione(Registra(Leggi(righe.toStdString()))));
    for (const auto& frase : frasi)
        QVERIFY2(testo.contains(frase), qPrintable(frase + " in\n" + testo));
}

// One row per method, each once; where one does not apply, the one shown
// instead does, and the opening line says so.
void ProvaMetodi::schede() {
    std::vector<int> visti;
    // Each card must be the one SchedaDi returns for its method, the same object.
    for (const auto& s : Schede()) {
        visti.push_back(static_cast<int>(s.Chi));
        QCOMPARE(&SchedaDi(s.Chi), &s);
        // On every size up to 9 × 9 where a card's method does not apply, its fallback must apply.
        for (int m = 1; m <= 9; ++m)
            for (int n = 1; n <= 9; ++n)
                if (!s.Applica(m, n)) QVERIFY(SiApplica(s.Ripiego, m, n));
    }
    // Sorted, the methods must read 0, 1, 2 … with no gap and no repeat, so each method value has
    // exactly one card.
    std::sort(visti.begin(), visti.end());
    for (std::size_t i = 0; i < visti.size(); ++i)
        QCOMPARE(visti[i], static_cast<int>(i));
    QCOMPARE(
        Avviso(Metodo::Confronto, Metodo::DelProgramma, 3, 3),
        std::string("Il metodo del confronto si usa con due equazioni in due incognite; per "
                    "questo sistema (3 equazioni, 3 incognite) mostro il metodo del programma."));
    QCOMPARE(
        Avviso(Metodo::Riduzione, Metodo::Gauss, 1, 4),
        std::string("Il metodo di riduzione si usa qui con sistemi fino a tre incognite; per "
                    "questo sistema (1 equazione, 4 incognite) mostro l'eliminazione di Gauss."));
}

// Each method in the class's notation: the line that ties the names to
// Calcolo's columns first and once, then x, y, z (t, x₁ … beyond) and
// decimals with a comma, never X(k).
void ProvaMetodi::classe_data() {
    QTest::addColumn<int>("metodo");
    QTest::addColumn<QString>("righe");
    QTest::addColumn<QStringList>("frasi");
    const QString due = QStringLiteral("1 1 1|1 -1 0");              // x = y = 1/2
    const QString tre = QStringLiteral("1 2 -1 2|2 -1 3 9|3 1 1 8"); // 1, 2, 3
    const QString mezzi =
        QStringLiteral("Soluzione esatta:\n    x = 1/2 = 0,5\n    y = 1/2 = 0,5\n");
    const QString interi = QStringLiteral("Soluzione esatta:\n    x = 1\n    y = 2\n    z = 3\n");
    // Adds a row with the method as an int for QFETCH, the cells, and the sentences the story must
    // contain.
    const auto riga = [](const char* nome, Metodo m, const QString& righe, QStringList frasi) {
        QTest::newRow(nome) << static_cast<int>(m) << righe << frasi;
    };
    // clang-format off
    riga("Cramer 2 × 2", Metodo::Cramer, due, {
        "il sistema ha una sola soluzione, x = Dx / D e y = Dy / D, dove Dx è il determinante di A "
        "con la colonna di x sostituita dai termini noti b, e Dy quello con la colonna di y.",
        "Dx: la matrice A con la colonna di x sostituita dai termini noti b:",
        "Le soluzioni:\n    x = Dx / D = (-1) / (-2) = 1/2 = 0,5\n    y = Dy / D = (-1) / (-2) = 1/2 = 0,5\n"});
    riga("Cramer 3 × 3", Metodo::Cramer, tre, {
        "x = Dx / D, y = Dy / D e z = Dz / D, dove Dx è il determinante di A con la colonna di x "
        "sostituita dai termini noti b, e allo stesso modo Dy e Dz per y e z.",
        "    Dz = (", "    z = Dz / D = "});
    riga("Cramer, D = 0", Metodo::Cramer, QStringLiteral("0 0 1|1 1 2"), {
        "Si calcolano allora Dx e Dy: ogni soluzione soddisferebbe D · x = Dx e D · y = Dy, cioè "
        "0 · x = Dx e 0 · y = Dy, quindi se almeno uno fra Dx e Dy non è 0 il sistema è impossibile",
        "Dx = 1 non è 0: l'uguaglianza 0 · x = 1 non è vera per nessun valore di x."});
    riga("Riduzione 2 × 2", Metodo::Riduzione, due, {"(1): x + y = 1", ", così sparisce ", mezzi});
    riga("Riduzione 3 × 3", Metodo::Riduzione, tre, {"(1): x + 2·y - z = 2", interi});
    riga("Sostituzione 2 × 2", Metodo::Sostituzione, due, {"Ricavo x dalla ", mezzi});
    riga("Sostituzione 3 × 3", Metodo::Sostituzione, tre, {
        "Ricavo x dalla prima equazione, dove ha coefficiente 1", "-5·y + 5·z = 5", interi});
    riga("Confronto", Metodo::Confronto, due, {"Ricavo x da entrambe le equazioni.", mezzi});
    riga("Gauss 2 × 2", Metodo::Gauss, due, {"x + y = 1\n    x - y = 0\n", mezzi});
    riga("Gauss 3 × 3", Metodo::Gauss, tre, {"ricavo z.", interi});
    riga("Gauss 4 × 4", Metodo::Gauss, QString::fromStdString(Diagonale(4)), {
        "Le incognite: x = X(1), y = X(2), z = X(3), t = X(4) (le colonne di Calcolo).",
        "Riga 4: ricavo t.", "    x = -1\n    y = 0\n    z = 1\n    t = 2\n"});
    riga("Gauss 5 × 5", Metodo::Gauss, QString::fromStdString(Diagonale(5)), {
        "Riga 5: ricavo x₅.", "    x₁ = -3/2 = -1,5\n", "    x₃ = 1/2 = 0,5\n",
        "    x₅ = 5/2 = 2,5\n"});
    // clang-format on
}

void ProvaMetodi::classe() {
    QFETCH(int, metodo);
    QFETCH(QString, righe);
    QFETCH(QStringList, frasi);
    // The class's notation holds for this test only.
    InClasse classe;
    const Esatto::Registro registro = Registra(Leggi(righe.toStdString()));
    const QString testo = Semplice(Racconta(static_cast<Metodo>(metodo), registro));
    // The sentence that ties the names to Calcolo's columns must open the text, before a blank
    // line, and must appear exactly once.
    const QString legame = QString::fromStdString(Notazione::Legame(registro.Celle.N()));
    QVERIFY2(testo.startsWith(legame + "\n\n"), qPrintable(testo));
    QCOMPARE(testo.count(legame), 1);
    // Once that sentence is removed, no X( may remain anywhere in the text.
    QVERIFY2(!QString(testo).remove(legame).contains("X("), qPrintable(testo));
    for (const auto& frase : frasi)
        QVERIFY2(testo.contains(frase), qPrintable(frase + " in\n" + testo));
}

// Copia LaTeX of the class's names: subscripts below the letter, decimal commas.
void ProvaMetodi::classeLatex() {
    InClasse classe;
    // Tells a method's story for the cells and returns the LaTeX copy.
    const auto latex = [](const std::string& righe, Metodo m) {
        return QString::fromStdString(Passaggi::TestoLatex(Racconta(m, Registra(Leggi(righe)))));
    };
    const QString cramer = latex("1 1 1|1 -1 0", Metodo::Cramer);
    QVERIFY2(cramer.contains("x = D$_{x}$ / D = ($-1$) / ($-2$) = $\\frac{1}{2}$ = $0{,}5$"),
             qPrintable(cramer));
    const QString cinque = latex(Diagonale(5), Metodo::Gauss);
    QVERIFY2(cinque.contains("x$_{1}$ = $-\\frac{3}{2}$ = $-1{,}5$"), qPrintable(cinque));
}

QTEST_APPLESS_MAIN(ProvaMetodi)
#include "tst_metodi.moc"
