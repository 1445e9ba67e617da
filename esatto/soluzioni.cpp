// SPDX-License-Identifier: MIT
// The exact solution, determinant and general solution of the typed system.
#include "esatto/soluzioni.h"

#include "esatto/potenze.h"

namespace Esatto {

std::vector<mpq_class> SoluzioneUnica(const Riduzione& r) {
    const int n = r.Forma.N;
    const auto& u = r.Forma.A;
    // The last pivot d is the determinant of the n rows that gave the pivots,
    // so by Cramer's rule y = d x is a vector of whole numbers: back
    // substitution on y divides exactly and never needs a fraction.
    const mpz_class& d = u[n - 1][n - 1];
    std::vector<mpz_class> y(static_cast<std::size_t>(n));
    mpz_class t;
    for (int k = n - 1; k >= 0; --k) {
        mpz_mul(t.get_mpz_t(), d.get_mpz_t(), u[k][n].get_mpz_t());
        for (int j = k + 1; j < n; ++j)
            mpz_submul(t.get_mpz_t(), u[k][j].get_mpz_t(), y[j].get_mpz_t());
        mpz_divexact(y[k].get_mpz_t(), t.get_mpz_t(), u[k][k].get_mpz_t());
    }
    std::vector<mpq_class> x(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        x[k] = mpq_class(y[k], d);
        x[k].canonicalize();
    }
    return x;
}

mpq_class Determinante(const Riduzione& r) {
    const int n = r.Forma.N;
    if (r.RangoA < n) return 0;
    // The last pivot is the determinant of the scaled rows in their final
    // order: undo the exchanges and the scales.
    long scala = 0;
    for (int i = 0; i < n; ++i)
        scala += r.Forma.Scala[i];
    mpq_class risultato(r.Forma.A[n - 1][n - 1]);
    if (r.Segno < 0) risultato = -risultato;
    risultato *= Potenza(scala);
    return risultato;
}

SoluzioneGenerale RisolviInGenerale(const Riduzione& r) {
    const int n = r.Forma.N;
    const auto& u = r.Forma.A;
    std::vector<int> rigaDi(static_cast<std::size_t>(n), -1); // pivot row of each column
    for (int k = 0; k < r.RangoA; ++k)
        rigaDi[r.ColonnaPivot[k]] = k;

    SoluzioneGenerale g;
    for (int j = 0; j < n; ++j)
        if (rigaDi[j] < 0) g.Libere.push_back(j + 1);

    // Each basic unknown as a vector over the free ones, entry n its
    // constant; found from the last pivot row up, as in back substitution.
    std::vector<std::vector<mpq_class>> espressione(static_cast<std::size_t>(n));
    for (int k = r.RangoA - 1; k >= 0; --k) {
        const int p = r.ColonnaPivot[k];
        std::vector<mpq_class> e(static_cast<std::size_t>(n + 1));
        e[n] = u[k][n];
        for (int j = p + 1; j < n; ++j) {
            if (u[k][j] == 0) continue;
            if (rigaDi[j] < 0) {
                e[j] -= u[k][j];
            } else {
                const auto& altra = espressione[j];
                for (int l = 0; l <= n; ++l)
                    if (altra[l] != 0) e[l] -= u[k][j] * altra[l];
            }
        }
        for (auto& x : e)
            x /= u[k][p];
        espressione[p] = std::move(e);
    }

    for (int k = 0; k < r.RangoA; ++k) {
        const int p = r.ColonnaPivot[k];
        const auto& e = espressione[p];
        LineaGenerale linea;
        linea.Incognita = p + 1;
        linea.Costante = e[n];
        for (const int libera : g.Libere)
            if (e[libera - 1] != 0) linea.Termini.emplace_back(libera, e[libera - 1]);
        g.Linee.push_back(std::move(linea));
    }
    return g;
}

RisultatoEsatto Risultato(const Riduzione& r) {
    RisultatoEsatto e;
    e.N = r.Forma.N;
    e.RangoA = r.RangoA;
    e.RangoAb = r.RangoAb;
    if (r.RangoA < r.RangoAb) {
        e.Esatto = Tipo::Nessuna;
    } else if (r.RangoA == e.N) {
        e.Esatto = Tipo::Unica;
        e.Soluzione = SoluzioneUnica(r);
    } else {
        e.Esatto = Tipo::Infinite;
        SoluzioneGenerale g = RisolviInGenerale(r);
        e.Libere = std::move(g.Libere);
        e.Generale = std::move(g.Linee);
    }
    return e;
}

} // namespace Esatto
