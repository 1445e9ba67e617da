// SPDX-License-Identifier: MIT
// The systems and cell texts that the benchmarks share.
#include "sistemi.h"

#include "core/numero.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Banco {

namespace {

// Values in tenths keep the combinations below exact as texts.
std::string Testo(int decimi) {
    // Sign and whole part, then one decimal only when nonzero: -37 gives "-3.7", 50 gives "5", 5
    // gives "0.5".
    const int a = decimi < 0 ? -decimi : decimi;
    std::string t = decimi < 0 ? "-" : "";
    t += std::to_string(a / 10);
    if (a % 10) {
        t += '.';
        t += static_cast<char>('0' + a % 10);
    }
    return t;
}

// Rows of tenths from -9.9 to 9.9, the same on every run.
std::vector<std::vector<int>> Righe(int m, int n, std::uint32_t seme) {
    // n + 1 columns: the coefficients and the known term.
    std::vector<std::vector<int>> r(m, std::vector<int>(n + 1));
    for (auto& riga : r)
        for (auto& v : riga) {
            // A linear congruential step from the seed, so a seed always yields the same rows;
            // bits from 16 up, taken % 199, give 0..198, and minus 99 gives -99..99 tenths.
            seme = seme * 1103515245u + 12345u;
            v = static_cast<int>((seme >> 16) % 199) - 99;
        }
    return r;
}

// r must not be empty; m and n come from its sizes.
Sistema DaDecimi(std::string nome, const std::vector<std::vector<int>>& r) {
    Sistema s;
    s.nome = std::move(nome);
    s.m = static_cast<int>(r.size());
    s.n = static_cast<int>(r[0].size()) - 1;
    std::vector<std::vector<std::string>> righe;
    for (const auto& riga : r) {
        std::vector<std::string> t;
        for (int v : riga)
            t.push_back(Testo(v));
        righe.push_back(t);
    }
    s.celle = Modulo::Celle(righe);
    return s;
}

// Six free rows; the last three are sums and multiples of them.
std::vector<std::vector<int>> RigheDipendenti() {
    // The combinations include the known term (j up to 9), so the dependent rows stay consistent.
    auto r = Righe(9, 9, 11);
    for (int j = 0; j <= 9; ++j) {
        r[6][j] = r[0][j] + r[1][j];
        r[7][j] = r[2][j] - r[3][j];
        r[8][j] = 2 * r[4][j] - r[5][j];
    }
    return r;
}

void Controlla(bool condizione, const char* cosa) {
    if (!condizione) {
        std::fprintf(stderr, "benchmark systems: unexpected %s\n", cosa);
        std::exit(1);
    }
}

std::vector<Sistema> Crea9x9() {
    auto incompatibile = RigheDipendenti();
    // One unit in tenths is 1: the coefficients are still 2 * row 4 - row 5, but the term differs
    // by 1.
    incompatibile[8][9] += 10; // 0 = 1 in the last row
    std::vector<Sistema> v{DaDecimi("denso_9x9", Righe(9, 9, 7)),
                           DaDecimi("singolare_9x9", RigheDipendenti()),
                           DaDecimi("incompatibile_9x9", incompatibile)};
    // Each verdict the benchmarks rely on is checked once when the systems are built; any other
    // outcome exits the process.
    Modulo::Stato s;
    Controlla(Risolvi(s, v[0]).Det.has_value(), "dense verdict");
    Controlla(Risolvi(s, v[1]).Indeterminato() && s.Rango == 6, "rank-deficient verdict");
    Controlla(Risolvi(s, v[2]).Conclusione == Modulo::Verdetto::Nessuna, "inconsistent verdict");
    return v;
}

Sistema CreaRango8() {
    auto r = Righe(9, 9, 13);
    for (int j = 0; j <= 9; ++j)
        r[8][j] = r[0][j] - r[1][j];
    Sistema sis = DaDecimi("rango8_9x9", r);
    Modulo::Stato s;
    Controlla(Risolvi(s, sis).Indeterminato() && s.Rango == 8, "rank-8 verdict");
    return sis;
}

// Nine unknowns over m random rows; the check requires rank m.
Sistema CreaPieno(std::string nome, int m, std::uint32_t seme) {
    Sistema sis = DaDecimi(std::move(nome), Righe(m, 9, seme));
    Modulo::Stato s;
    Risolvi(s, sis);
    Controlla(s.Rango == m, "rank of a general-solution system");
    return sis;
}

} // namespace

// Each cell is read with TestoInNumero at 1-based (i, j); entries outside the system stay zero.
Matrice Sistema::Numeri() const {
    Matrice a{};
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n + 1; ++j)
            a[i][j] = TestoInNumero(Cella(i, j));
    return a;
}

Modulo::TestiCelle Sistema::Viste() const {
    Modulo::TestiCelle v{};
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n + 1; ++j)
            v[i][j] = celle.Cella(i, j);
    return v;
}

const std::vector<Sistema>& Sistemi9x9() {
    // A function-local static: built and checked on the first call only, with initialization
    // guarded by the language.
    static const std::vector<Sistema> v = Crea9x9();
    return v;
}

const Sistema& Rango8() {
    static const Sistema s = CreaRango8();
    return s;
}

const Sistema& Uno9() {
    static const Sistema s = CreaPieno("1x9", 1, 3);
    return s;
}

const Sistema& Cinque9() {
    static const Sistema s = CreaPieno("5x9", 5, 5);
    return s;
}

// Size taken from the system; each cell reaches the solve as a string returned by Cella.
Modulo::Esito Risolvi(Modulo::Stato& s, const Sistema& sis) {
    s.M = sis.m;
    s.N = sis.n;
    return Modulo::CalcolaEsito(s, [&sis](int i, int j) { return sis.Cella(i, j); });
}

// The views in viste must outlive the call; passi, when given, receives the record of steps.
Modulo::Esito Risolvi(Modulo::Stato& s, const Sistema& sis, const Modulo::TestiCelle& viste,
                      std::vector<Modulo::Passo>* passi) {
    s.M = sis.m;
    s.N = sis.n;
    return Modulo::CalcolaEsito(s, viste, passi);
}

// The pivot is the largest magnitude in the row, the first on ties since the test is strict, with
// the same threshold. There is no pivot table, determinant or step record, and it goes on past an
// inconsistent row where Elimina stops.
int EliminaNuda(Matrice& a, int m, int n) {
    int rango = 0;
    for (int i = 1; i <= m; ++i) {
        auto& riga = a[i];
        int k = 1;
        double p = riga[1];
        for (int j = 2; j <= n; ++j)
            if (std::fabs(riga[j]) > std::fabs(p)) {
                k = j;
                p = riga[j];
            }
        // The negated test also skips a NaN pivot.
        if (!(std::fabs(p) > Modulo::Soglia)) continue;
        ++rango;
        for (int j = 1; j <= n + 1; ++j)
            riga[j] = riga[j] / p;
        for (int l = 1; l <= m; ++l) {
            if (l == i) continue;
            // f is read before the row loop changes a[l][k].
            const double f = a[l][k];
            for (int j = 1; j <= n + 1; ++j)
                a[l][j] = a[l][j] - riga[j] * f;
        }
    }
    return rango;
}

const std::vector<std::pair<std::string, std::string>>& Testi() {
    static const std::vector<std::pair<std::string, std::string>> v = {
        {"intero", "-7"},     {"decimale", "12.375"}, {"esponente", "1.5E-3"},
        {"spazi", " 1 2.5 "}, {"vuoto", ""},          {"lungo", "3.14159265358979"}};
    return v;
}

const std::vector<std::pair<std::string, double>>& Numeri() {
    static const std::vector<std::pair<std::string, double>> v = {{"intero", 7},
                                                                  {"frazione", -0.5},
                                                                  {"arrotondato", 0.0001 * 6667},
                                                                  {"periodico", 1.0 / 3.0},
                                                                  {"grande", 1e20}};
    return v;
}

} // namespace Banco
