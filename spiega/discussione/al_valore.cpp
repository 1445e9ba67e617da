// SPDX-License-Identifier: MIT
// A system with a parameter at one value, solved exactly; cells that cannot be read.
#include "spiega/discussione/al_valore.h"

#include "spiega/discussione/casi_discussione.h"
#include "spiega/notazione.h"
#include "spiega/pezzi_testo.h"
#include "spiega/scrivi_esatto.h"

#include "esatto/sistema_intero.h"
#include "esatto/soluzioni.h"

namespace TestoDiscussione {

namespace {

using PezziTesto::Intero;

// Rouché–Capelli decides the verdict: different ranks of A and A|b mean no solution, rank equal to
// N means one solution, and otherwise N − rank(A) unknowns stay free. For example, N = 3 and both
// ranks 2 give "∞¹ soluzioni".
std::string Verdetto(const Esatto::RisultatoEsatto& r) {
    if (r.RangoA != r.RangoAb) return Impossibile();
    if (r.RangoA == r.N) return "sistema determinato";
    const int libere = r.N - r.RangoA;
    return "sistema indeterminato con ∞" + PezziTesto::Apice(libere) + " soluzioni";
}

// Short enough that the whole line fits Calcolo's band.
std::string Motivo(const Parametro::ErroreCella& e, char lettera) {
    // The parameter letter as a one-character string, so it can be joined into the messages.
    const std::string k(1, lettera);
    switch (e.Motivo) {
    case Parametro::Difetto::DueLettere:
        return "due lettere diverse, \"" + k + "\" e \"" + std::string(1, e.Altra) +
               "\", ma il parametro è uno solo.";
    case Parametro::Difetto::PotenzaVuota:
        return "manca l'esponente dopo ^.";
    case Parametro::Difetto::DivisionePerZero:
        return "divisione per zero.";
    case Parametro::Difetto::LetteraAlDenominatore:
        return k + " al denominatore; ogni cella dev'essere un polinomio in " + k + ".";
    case Parametro::Difetto::GradoOltreNove:
        return "grado in " + k + " oltre 9.";
    case Parametro::Difetto::Illeggibile:
        // Illeggibile, and any value the switch does not return for, falls through to the general
        // message after it.
        break;
    }
    return "non è un numero né un polinomio in " + k + ".";
}

// Where in its row an entry stands: "in X(2)", "in b"; in the class's words
// "come coefficiente di y", "come termine noto", since "in y" would read as y's value.
std::string Posto(std::size_t j, std::size_t celle) {
    // The last entry of a row is its known term b. For example, a row of 4 entries has j = 3 as b
    // and j = 0..2 as coefficients.
    const bool b = j + 1 == celle;
    // Calcolo's style names the column as X(j+1) or b. The class style goes through Notazione with
    // celle − 1 unknowns.
    if (Notazione::InUso() == Notazione::Stile::Calcolo)
        return "in " + (b ? "b" : PezziTesto::Incognita(static_cast<int>(j) + 1));
    return b ? "come termine noto"
             : "come coefficiente di " +
                   Notazione::Incognita(static_cast<int>(j) + 1, static_cast<int>(celle) - 1);
}

} // namespace

AlValore Risolvi(const std::vector<std::vector<mpq_class>>& righe, char lettera,
                 const mpq_class& k) {
    AlValore a;
    // The rows are turned into whole numbers, reduced and read for ranks and solution by Esatto.
    // This function only writes the result.
    a.Risultato = Esatto::Risultato(Esatto::Riduci(Esatto::InInteri(righe)));
    const auto& r = a.Risultato;
    // The first line gives the letter's value, both ranks and the verdict. The solution lines as
    // ScriviEsatto writes them follow it in order.
    a.Righe.push_back("Per " + ScriviEsatto::Valore(std::string(1, lettera), k) +
                      ": rango(A) = " + Intero(r.RangoA) + ", rango(A|b) = " + Intero(r.RangoAb) +
                      ", " + Verdetto(r) + ".");
    for (auto& riga : ScriviEsatto::Soluzione(r))
        a.Righe.push_back(std::move(riga));
    return a;
}

// The decimals end exactly when the denominator has no prime factors other than 2 and 5. The loops
// strip those factors and count them, and anything left over means the decimals never end.
std::optional<std::string> InCella(const mpq_class& x) {
    mpz_class den = x.get_den();
    int due = 0, cinque = 0;
    while (mpz_divisible_ui_p(den.get_mpz_t(), 2)) {
        den /= 2;
        ++due;
    }
    while (mpz_divisible_ui_p(den.get_mpz_t(), 5)) {
        den /= 5;
        ++cinque;
    }
    if (den != 1) return std::nullopt;
    // The number of decimal digits needed is the larger of the two exponents. For example, 1/8 =
    // 1/2³ needs 3 digits, and 3/20 = 3/(2²·5) needs 2 digits.
    const int cifre = std::max(due, cinque);
    mpz_class scala;
    mpz_ui_pow_ui(scala.get_mpz_t(), 10, static_cast<unsigned long>(cifre));
    // |x|·10^cifre is a whole number once the denominator is only 2s and 5s, so this division is
    // exact. For x = −1/8 it gives 1·1000/8 = 125.
    const mpz_class intero = abs(x.get_num()) * scala / x.get_den();
    std::string t = intero.get_str();
    if (const auto c = static_cast<std::size_t>(cifre); c > 0) {
        // Leading zeros are added so that at least one digit stands before the point: "125" with c
        // = 3 becomes "0125" and then "0.125".
        if (t.size() <= c) t = std::string(c + 1 - t.size(), '0') + t;
        t = t.substr(0, t.size() - c) + "." + t.substr(t.size() - c);
    }
    // The sign is written apart because the digits come from |x|: −1/8 becomes "-0.125".
    return (x < 0 ? "-" : "") + t;
}

std::optional<std::string> PercheNonInCella(const std::vector<std::vector<mpq_class>>& righe,
                                            std::size_t massimo) {
    // Entries are scanned row by row and cell by cell. Only the first entry that cannot go into a
    // cell is reported.
    for (std::size_t i = 0; i < righe.size(); ++i)
        for (std::size_t j = 0; j < righe[i].size(); ++j) {
            const mpq_class& x = righe[i][j];
            const auto cella = InCella(x);
            const std::string dove = "La riga " + Intero(static_cast<long long>(i) + 1) + " ha " +
                                     Posto(j, righe[i].size());
            // An entry whose decimals do not end is reported before any length check.
            if (!cella)
                return dove + " il valore " + Esatto::TestoFrazione(x) +
                       ", che in decimali non finisce: la tabella di Calcolo lo leggerebbe "
                       "arrotondato.";
            // The length counts every character of the decimal text, including the sign and the
            // point.
            if (cella->size() > massimo)
                return dove + " un valore che in decimali ha più di " +
                       Intero(static_cast<long long>(massimo)) +
                       " caratteri: una cella della tabella non lo contiene.";
        }
    return std::nullopt;
}

std::string Errore(const Parametro::ErroreSistema& e, int n, char lettera) {
    // Column n + 1 is the known term. For example, n = 3 and Colonna = 4 give "4 (b)".
    const std::string colonna = Intero(e.Colonna) + (e.Colonna == n + 1 ? " (b)" : "");
    return "La cella in riga " + Intero(e.Riga) + ", colonna " + colonna +
           " non si legge: " + Motivo(e.Errore, lettera);
}

} // namespace TestoDiscussione
