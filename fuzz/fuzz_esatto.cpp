// SPDX-License-Identifier: MIT
// The exact layer: any text is read to the exact decimal whose nearest double
// TestoInNumero gives, and Certifica on small integer systems (rows possibly
// scaled by a power of ten) agrees with plain exact fractions. What a
// partly-read text is taken to mean never changes what the solve reads.
#include "frazione.h"
#include "stesso_stato.h"
#include "verifica.h"

#include "core/celle.h"
#include "core/modulo.h"
#include "core/numero.h"
#include "esatto/esatto.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// ---- reading ---------------------------------------------------------------

// The meaning of a text, beside its reading: a text read whole means nothing
// else, and a decimal comma means what the same text with a point reads.
void CasoInteso(std::string_view t, double x, std::string_view ignorato) {
    // Calling Inteso must leave the reading unchanged. A meaning exists only for a text with an
    // ignored part. Texts holding '/' skip the comma comparison.
    const std::string d = Citato(t) + " reads " + Numero(x);
    const std::optional<mpq_class> inteso = Esatto::Inteso(t);
    Verifica(StessoDouble(TestoInNumero(t), x), "the meaning leaves the reading as it was", d);
    if (!inteso) return;
    Verifica(!ignorato.empty(), "a text read whole has no other meaning", d);
    if (t.find('/') != std::string_view::npos) return;
    std::string punto(t);
    for (char& c : punto)
        if (c == ',') c = '.';
    // With every comma turned into a point the text must be read whole. When that reading is
    // finite and nonzero, or the meaning is 0, Valore of it must equal the meaning exactly; "2,5",
    // for instance, gives 5/2.
    const double y = TestoInNumero(punto);
    Verifica(Esatto::ParteIgnorata(punto).empty(), "with a point instead, the text is read whole",
             d + " " + Citato(punto));
    // The double range bounds what a reading can hold; within it, exactly.
    if (std::isfinite(y) && (y != 0 || *inteso == 0))
        Verifica(Esatto::Valore(punto) == *inteso, "a decimal comma means the decimal point",
                 d + " means " + Esatto::TestoFrazione(*inteso));
}

void CasoTesto(std::string_view t) {
    const double x = TestoInNumero(t);
    const std::string d = Citato(t) + " reads " + Numero(x);

    const std::string_view ignorato = Esatto::ParteIgnorata(t);
    // The ignored part is a suffix of the text, and cutting it off must not change the reading.
    Verifica(t.ends_with(ignorato), "the ignored part ends the text", d);
    Verifica(StessoDouble(TestoInNumero(t.substr(0, t.size() - ignorato.size())), x),
             "the text without its ignored part reads the same", d + " " + Citato(ignorato));
    Verifica(ignorato.empty() || ignorato.find_first_not_of(" \t\n\r") != std::string_view::npos,
             "blanks and carriage returns alone are never ignored", d + " " + Citato(ignorato));

    CasoInteso(t, x, ignorato);

    if (!std::isfinite(x)) return; // the solve stops there: no value is certified
    // The exact decimal is checked against the double reading: zero together, same sign, and x the
    // nearest double.
    const mpq_class v = Esatto::Valore(t);
    Verifica((v == 0) == (x == 0), "0 exactly when the double reading is 0", d);
    if (x == 0) return;
    Verifica((v < 0) == (x < 0), "the sign", d);
    // No double lies nearer to v, and on a tie the even one was taken.
    const mpq_class distanza = abs(v - mpq_class(x));
    // The neighbours one step down and up. An infinite neighbour beyond the largest finite double
    // is skipped.
    for (const double vicino : {std::nextafter(x, -INFINITY), std::nextafter(x, INFINITY)}) {
        if (!std::isfinite(vicino)) continue;
        const mpq_class altra = abs(v - mpq_class(vicino));
        Verifica(distanza <= altra, "the double reading is the nearest to the exact value", d);
        if (distanza == altra)
            Verifica((std::bit_cast<std::uint64_t>(x) & 1) == 0, "a tie goes to the even double",
                     d);
    }
}

// ---- systems ---------------------------------------------------------------

using Matrice = std::array<std::array<Frazione, 7>, 6>; // [0..4][0..5], b in column n

// Writes "num" or "num/den", a form mpq_class parses below.
std::string TestoDi(const Frazione& f) {
    std::string t = std::to_string(static_cast<long long>(f.num));
    if (f.den != 1) t += "/" + std::to_string(static_cast<long long>(f.den));
    return t;
}

// Converts through decimal strings of each part cast to long long.
mpq_class RazionaleDi(const Frazione& f) {
    return mpq_class(mpz_class(std::to_string(static_cast<long long>(f.num))),
                     mpz_class(std::to_string(static_cast<long long>(f.den))));
}

// rangoA counts pivots in coefficient columns. rangoAb counts every pivot row, b's included.
// colonne holds n too when b took a pivot.
struct Riferimento {
    int rangoA = 0, rangoAb = 0;
    std::vector<int> colonne; // pivot columns, leftmost first
    Matrice ridotta;
    Frazione determinante;
};

// Gauss-Jordan in fractions, columns in order with b last.
Riferimento RiduciInFrazioni(Matrice a, int m, int n) {
    // Columns 0..n are scanned, b last, with the first nonzero entry at or below the current row
    // as pivot. For [[0,2|4],[3,0|3]], the swap gives -1, times 3 gives -3, times 2 gives -6, with
    // x = 1 and y = 2. A pivot in b is not multiplied in.
    Riferimento r;
    Frazione determinante(1);
    int riga = 0;
    for (int c = 0; c <= n && riga < m; ++c) {
        int p = riga;
        while (p < m && a[p][c].Zero())
            ++p;
        if (p == m) continue;
        if (p != riga) std::swap(a[p], a[riga]), determinante = determinante * Frazione(-1);
        const Frazione pivot = a[riga][c];
        if (c < n) determinante = determinante * pivot;
        for (int j = 0; j <= n; ++j)
            a[riga][j] = a[riga][j] / pivot;
        for (int l = 0; l < m; ++l) {
            if (l == riga) continue;
            const Frazione f = a[l][c];
            for (int j = 0; j <= n; ++j)
                a[l][j] = a[l][j] - a[riga][j] * f;
        }
        r.colonne.push_back(c);
        if (c < n) ++r.rangoA;
        ++riga;
    }
    r.rangoAb = riga;
    r.ridotta = a;
    // The determinant is kept only at full column rank, otherwise 0.
    r.determinante = r.rangoA == n ? determinante : Frazione(0);
    return r;
}

using Celle = std::array<std::array<std::string, 6>, 5>;
using Valori = std::array<std::array<int, 6>, 5>;

// The system as meant is set beside the solve: the state and texts of a
// fresh solve after the check are those before it, bit for bit. "7,5" means
// 7 + 1/2 and "-7,5" means -7 - 1/2.
void CasoSistemaInteso(const Celle& celle, const Valori& v, int m, int n, const Modulo::Stato& s,
                       const Modulo::Stato& risolto, const Modulo::Esito& e,
                       const Esatto::Certificato& c, const std::string& d) {
    // The certificate must not touch the solved state, and a fresh solve of the same texts must
    // match it bit for bit.
    Verifica(StessoStato(s, risolto), "the check leaves the solved state as it was", d);
    Modulo::Stato di_nuovo;
    di_nuovo.M = m;
    di_nuovo.N = n;
    const Modulo::Esito f =
        Modulo::CalcolaEsito(di_nuovo, [&celle](int i, int j) { return celle[i - 1][j - 1]; });
    Verifica(StessoStato(di_nuovo, risolto) && f.TestoRango == e.TestoRango &&
                 f.TestoEsito == e.TestoEsito && f.TestiSoluzione == e.TestiSoluzione,
             "a solve after the check reads and shows the same", d);
    if (!c.Verificato) return;
    Verifica(c.Inteso.has_value() == !c.Parziali.empty(), "a meaning iff a cell read in part", d);
    if (!c.Inteso) return;
    Verifica(c.Inteso->Letture.size() + c.Inteso->Oscure.size() == c.Parziali.size(),
             "each partly-read cell clear or unclear", d);
    for (const auto& l : c.Inteso->Letture) {
        const int x = v[l.Riga - 1][l.Colonna - 1];
        // For x = 7 the meaning is 15/2, for x = -7 it is -15/2, and for x = 0 it is +1/2, since
        // the sign comes from x < 0 alone.
        const mpq_class atteso = mpq_class(2 * x + (x < 0 ? -1 : 1), 2);
        Verifica(l.Valore == atteso, "\"k,5\" means k and a half",
                 d + Citato(l.Testo) + " means " + Esatto::TestoFrazione(l.Valore));
    }
}

void CasoSistema(FuzzedDataProvider& dati) {
    const int m = dati.ConsumeIntegralInRange<int>(1, 5);
    const int n = dati.ConsumeIntegralInRange<int>(1, 5);
    Valori v{};
    for (int i = 0; i < m; ++i) {
        const auto modo = dati.ConsumeIntegral<std::uint8_t>();
        if (i > 0 && modo % 4 == 0) {
            // A multiple of an earlier row, so that ranks below full are common.
            const int p = (modo / 4) % i;
            const int segno = (modo & 0x40) ? -1 : 1;
            for (int j = 0; j < n; ++j)
                v[i][j] = segno * v[p][j];
            v[i][n] = (modo & 0x80) ? segno * v[p][n] : dati.ConsumeIntegralInRange<int>(-9, 9);
        } else {
            for (int j = 0; j <= n; ++j)
                v[i][j] = dati.ConsumeIntegralInRange<int>(-9, 9);
        }
    }
    // Each row typed at a scale of its own: the exact answer scales with it.
    constexpr std::array<int, 6> Scale{0, 0, -6, 6, -300, 300};
    std::array<int, 5> scala{};
    Celle celle;
    for (int i = 0; i < m; ++i) {
        scala[i] = Scale[dati.ConsumeIntegralInRange<std::size_t>(0, Scale.size() - 1)];
        for (int j = 0; j <= n; ++j) {
            std::string t = std::to_string(v[i][j]);
            if (scala[i] != 0) t += "e" + std::to_string(scala[i]);
            switch (dati.ConsumeIntegral<std::uint8_t>() % 4) {
            case 1:
                t = " " + t + " ";
                break;
            case 2:
                // The comma suffix applies to whatever scale suffix came before it.
                t += ",5";
                break; // read as far as the comma
            case 3:
                t += "\r";
                break;
            default:
                break;
            }
            celle[i][j] = t;
        }
    }
    std::string d = "M = " + std::to_string(m) + ", N = " + std::to_string(n) + "\n";
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j <= n; ++j)
            d += " " + Citato(celle[i][j]);
        d += "\n";
    }

    Modulo::Stato s;
    s.M = m;
    s.N = n;
    const auto cella = [&celle](int i, int j) { return celle[i - 1][j - 1]; };
    const Modulo::Esito e = Modulo::CalcolaEsito(s, cella);
    // Snapshot of the solved state, handed to CasoSistemaInteso before it re-solves.
    const Modulo::Stato risolto = s;
    // The same texts in a Modulo::Celle table, 1-based, as Certifica takes them.
    Modulo::Celle lette(m, n);
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n + 1; ++j)
            lette.Cella(i, j) = cella(i, j);
    const Esatto::Certificato c = Esatto::Certifica(s, e, lette);
    Verifica(c.Verificato == !e.Errore, "certified unless the solve gave up", d);
    Verifica(c.Concorda || c.Verificato, "nothing certified always concords", d);
    CasoSistemaInteso(celle, v, m, n, s, risolto, e, c, d);
    if (!c.Verificato) return;

    Matrice a;
    for (int i = 0; i < m; ++i)
        for (int j = 0; j <= n; ++j)
            a[i][j] = v[i][j];
    const Riferimento r = RiduciInFrazioni(a, m, n);
    Verifica(c.RangoA == r.rangoA && c.RangoAb == r.rangoAb, "exact ranks",
             d + "got " + std::to_string(c.RangoA) + "," + std::to_string(c.RangoAb));

    std::vector<mpq_class> soluzione;
    // Row scaling leaves the solution and the ranks unchanged, so the unscaled reference applies.
    if (r.rangoA == r.rangoAb && r.rangoA == n)
        for (int j = 0; j < n; ++j)
            soluzione.emplace_back(TestoDi(r.ridotta[j][n]));
    Verifica(c.Soluzione == soluzione, "exact solution", d);

    Verifica(c.Det.has_value() == (m == n), "a determinant iff square", d);
    if (c.Det) {
        // Scaling a row by 10^k multiplies the determinant by 10^k. A row at e-6 divides the
        // reference by 10^6, and one at e300 multiplies it by 10^300.
        mpq_class determinante = RazionaleDi(r.determinante);
        for (int i = 0; i < m; ++i) {
            mpz_class p;
            mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(scala[i])));
            if (scala[i] >= 0)
                determinante *= p;
            else
                determinante /= p;
        }
        Verifica(*c.Det == determinante, "exact determinant",
                 d + "got " + Esatto::TestoFrazione(*c.Det) + " expected " +
                     Esatto::TestoFrazione(determinante));
    }

    // The general solution over the non-pivot columns of the reduced form.
    std::vector<int> libere;
    std::vector<Esatto::LineaGenerale> linee;
    // Only a consistent system short of full rank has lines. The constant is the reduced b. Each
    // nonzero entry in a free column enters negated, as it moves to the right-hand side.
    if (r.rangoA == r.rangoAb && r.rangoA < n) {
        std::array<bool, 6> base{};
        for (const int k : r.colonne)
            base[k] = true;
        for (int j = 0; j < n; ++j)
            if (!base[j]) libere.push_back(j + 1);
        for (int k = 0; k < r.rangoA; ++k) {
            Esatto::LineaGenerale l;
            l.Incognita = r.colonne[k] + 1;
            l.Costante = mpq_class(TestoDi(r.ridotta[k][n]));
            for (const int f : libere)
                if (!r.ridotta[k][f - 1].Zero())
                    l.Termini.emplace_back(f,
                                           mpq_class(TestoDi(Frazione(0) - r.ridotta[k][f - 1])));
            linee.push_back(l);
        }
    }
    Verifica(c.Libere == libere, "exact free unknowns", d);
    Verifica(c.Generale.size() == linee.size(), "one line per basic unknown", d);
    for (std::size_t k = 0; k < linee.size(); ++k)
        Verifica(c.Generale[k].Incognita == linee[k].Incognita &&
                     c.Generale[k].Costante == linee[k].Costante &&
                     c.Generale[k].Termini == linee[k].Termini,
                 "exact general solution", d + "line " + std::to_string(k));

    // The verdicts compared as the certificate says.
    const Esatto::Tipo esatto = r.rangoA < r.rangoAb ? Esatto::Tipo::Nessuna
                                : r.rangoA == n      ? Esatto::Tipo::Unica
                                                     : Esatto::Tipo::Infinite;
    Verifica(c.Esatto == esatto, "exact kind", d);
    // A shown verdict that differs from the exact one must not concord.
    if (c.Mostrato != esatto) Verifica(!c.Concorda, "a different verdict never concords", d);
    // Residuals exist only when solution texts were shown, one per row.
    Verifica(c.Residui.size() == (e.TestiSoluzione ? std::size_t(m) : 0), "one residual per row",
             d);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The program runs under the user's locale: an Italian one writes "2,5".
    if (!std::setlocale(LC_ALL, "it_IT.UTF-8")) std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte's parity picks the case, and the remaining bytes are the text or the
    // provider's data.
    if (data[0] % 2 == 0) {
        CasoTesto(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    } else {
        FuzzedDataProvider dati(data + 1, size - 1);
        CasoSistema(dati);
    }
    return 0;
}
