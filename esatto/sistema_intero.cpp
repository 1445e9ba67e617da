// SPDX-License-Identifier: MIT
// The typed system scaled to whole numbers, and its exact elimination.
#include "esatto/sistema_intero.h"

#include "esatto/lettura.h"
#include "esatto/potenze.h"

#include <algorithm>

namespace Esatto {

SistemaIntero LeggiSistema(const Modulo::Celle& celle) {
    SistemaIntero s;
    const int m = s.M = celle.M();
    const int n = s.N = celle.N();
    std::array<Decimale, Modulo::MassimoIncognite + 1> riga;
    for (int i = 0; i < m; ++i) {
        // The lowest power of ten of the row's entries becomes its scale, so
        // a row typed with four decimals is multiplied by 10^4 and no more.
        long minimo = 0;
        bool primo = true;
        for (int j = 0; j <= n; ++j) {
            riga[j] = LeggiDecimale(celle.Cella(i + 1, j + 1));
            if (riga[j].Mantissa == 0) continue;
            minimo = primo ? riga[j].Esponente : std::min(minimo, riga[j].Esponente);
            primo = false;
        }
        s.Scala[i] = minimo;
        for (int j = 0; j <= n; ++j) {
            auto& a = s.A[i][j];
            a = riga[j].Mantissa;
            if (const long k = riga[j].Esponente - minimo; a != 0 && k > 0) {
                mpz_class p = PotenzaDiDieci(k);
                mpz_mul(a.get_mpz_t(), a.get_mpz_t(), p.get_mpz_t());
            }
        }
    }
    return s;
}

SistemaIntero InInteri(const std::vector<std::vector<mpq_class>>& righe) {
    SistemaIntero s;
    s.M = static_cast<int>(righe.size());
    s.N = righe.empty() ? 0 : static_cast<int>(righe[0].size()) - 1;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        mpz_class multiplo = 1;
        for (const mpq_class& x : righe[i])
            multiplo = lcm(multiplo, x.get_den());
        for (std::size_t j = 0; j < righe[i].size(); ++j)
            s.A.at(i).at(j) = righe[i][j].get_num() * (multiplo / righe[i][j].get_den());
    }
    return s;
}

Riduzione Riduci(SistemaIntero s) {
    Riduzione r;
    const int m = s.M, n = s.N;
    mpz_class precedente = 1, t;
    int riga = 0;
    for (int c = 0; c <= n && riga < m; ++c) {
        // Of the rows left, the one with the shortest non-zero entry in this
        // column: any would do, a short one keeps the products short.
        int scelta = -1;
        std::size_t piuCorto = 0;
        for (int i = riga; i < m; ++i) {
            const mpz_srcptr x = s.A[i][c].get_mpz_t();
            if (mpz_sgn(x) == 0) continue;
            if (scelta < 0 || mpz_size(x) < piuCorto) {
                scelta = i;
                piuCorto = mpz_size(x);
            }
        }
        if (scelta < 0) continue;
        if (scelta != riga) {
            std::swap(s.A[scelta], s.A[riga]);
            std::swap(s.Scala[scelta], s.Scala[riga]);
            r.Segno = -r.Segno;
        }
        const auto& p = s.A[riga];
        for (int i = riga + 1; i < m; ++i) {
            auto& q = s.A[i];
            for (int j = c + 1; j <= n; ++j) {
                mpz_mul(t.get_mpz_t(), p[c].get_mpz_t(), q[j].get_mpz_t());
                mpz_submul(t.get_mpz_t(), q[c].get_mpz_t(), p[j].get_mpz_t());
                mpz_divexact(q[j].get_mpz_t(), t.get_mpz_t(), precedente.get_mpz_t());
            }
            q[c] = 0;
        }
        precedente = p[c];
        r.ColonnaPivot[riga] = c;
        if (c < n) ++r.RangoA;
        ++riga;
    }
    r.RangoAb = riga;
    r.Forma = std::move(s);
    return r;
}

} // namespace Esatto
