// SPDX-License-Identifier: MIT
// Cramer's rule in exact rationals: determinants by the rules taught, then D(i) / D.
#include "spiega/metodi/derivazione_cramer.h"

#include "esatto/sistema_intero.h"
#include "esatto/soluzioni.h"

#include <algorithm>
#include <cassert>

namespace Metodi {

namespace {

// The factors are kept as written, for display, and the product starts from 1, so an empty list
// gives 1.
Prodotto Moltiplica(std::vector<mpq_class> fattori) {
    mpq_class p = 1;
    for (const auto& f : fattori)
        p *= f;
    return {std::move(fattori), p};
}

mpq_class Somma(const std::vector<Prodotto>& prodotti) {
    mpq_class s = 0;
    for (const auto& p : prodotti)
        s += p.Valore;
    return s;
}

// Copies m without row riga and column colonna (both from 0), so an n × n matrix gives an (n-1) ×
// (n-1) one.
Quadrata Minore(const Quadrata& m, int riga, int colonna) {
    Quadrata r;
    for (int i = 0; i < static_cast<int>(m.size()); ++i) {
        if (i == riga) continue;
        auto& nuova = r.emplace_back();
        for (int j = 0; j < static_cast<int>(m.size()); ++j)
            if (j != colonna) nuova.push_back(m[i][j]);
    }
    return r;
}

// Counts the zeros of row k when riga is true, else of column k.
int Zeri(const Quadrata& m, bool riga, int k) {
    int z = 0;
    for (int t = 0; t < static_cast<int>(m.size()); ++t)
        z += sgn(riga ? m[k][t] : m[t][k]) == 0;
    return z;
}

void Sarrus(Determinante& d) {
    const auto& m = d.Matrice;
    for (int k = 0; k < 3; ++k) {
        // Column indices wrap modulo 3: k = 1 gives m[0][1]·m[1][2]·m[2][0] going down, and
        // m[2][1]·m[1][2]·m[0][0] going up.
        d.Scendono.push_back(Moltiplica({m[0][k], m[1][(k + 1) % 3], m[2][(k + 2) % 3]}));
        d.Salgono.push_back(Moltiplica({m[2][k], m[1][(k + 1) % 3], m[0][(k + 2) % 3]}));
    }
    d.Valore = Somma(d.Scendono) - Somma(d.Salgono);
}

// Along the line with most zeros, rows before columns, the first of equals:
// each zero is a minor the student need not compute.
void Laplace(Determinante& d) {
    const int n = static_cast<int>(d.Matrice.size());
    // Starting at -1 lets the first line win, and the strict > keeps the earliest of equals.
    int migliori = -1;
    for (const bool riga : {true, false})
        for (int k = 0; k < n; ++k)
            if (const int z = Zeri(d.Matrice, riga, k); z > migliori) {
                migliori = z;
                d.LungoRiga = riga;
                d.Linea = k;
            }
    d.Valore = 0;
    for (int t = 0; t < n; ++t) {
        // (i, j) walks along the chosen row or column.
        const int i = d.LungoRiga ? d.Linea : t;
        const int j = d.LungoRiga ? t : d.Linea;
        // A zero entry adds nothing, so no term is recorded for it.
        if (sgn(d.Matrice[i][j]) == 0) continue;
        Determinante::Termine termine{
            i, j, (i + j) % 2 == 0 ? 1 : -1, d.Matrice[i][j], Calcola(Minore(d.Matrice, i, j)), 0};
        termine.Valore = termine.Segno * termine.Elemento * termine.Minore.Valore;
        d.Valore += termine.Valore;
        d.Termini.push_back(std::move(termine));
    }
}

} // namespace

Determinante Calcola(Quadrata m) {
    Determinante d;
    d.Matrice = std::move(m);
    switch (d.Matrice.size()) {
    case 1:
        // A 1 × 1 keeps Via at its default, Elemento.
        d.Valore = d.Matrice[0][0];
        break;
    case 2:
        d.Via = Determinante::Regola::Croce;
        d.Scendono.push_back(Moltiplica({d.Matrice[0][0], d.Matrice[1][1]}));
        d.Salgono.push_back(Moltiplica({d.Matrice[0][1], d.Matrice[1][0]}));
        d.Valore = Somma(d.Scendono) - Somma(d.Salgono);
        break;
    case 3:
        d.Via = Determinante::Regola::Sarrus;
        Sarrus(d);
        break;
    default:
        assert(d.Matrice.size() == 4);
        d.Via = Determinante::Regola::Laplace;
        Laplace(d);
        break;
    }
    return d;
}

// a is taken by value, so the caller's matrix is unchanged; b needs one entry per row.
Quadrata ConColonna(Quadrata a, const std::vector<mpq_class>& b, int j) {
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i][static_cast<std::size_t>(j)] = b[i];
    return a;
}

DerivazioneCramer DerivaCramer(const Sistema& s) {
    DerivazioneCramer c;
    std::vector<std::vector<mpq_class>> righe; // A|b, b last
    for (const Riga& r : s) {
        c.A.push_back(r.A);
        c.B.push_back(r.b);
        righe.push_back(r.A);
        righe.back().push_back(r.b);
    }
    c.D = Calcola(c.A);
    const int n = static_cast<int>(s.size());
    for (int j = 0; j < n; ++j) {
        c.Di.push_back(Calcola(ConColonna(c.A, c.B, j)));
        // X stays empty when D is 0, and Risultato then gives the answer.
        if (sgn(c.D.Valore) != 0) c.X.push_back(c.Di.back().Valore / c.D.Valore);
    }
    // The exact ranks and answer are computed whatever D is, from the augmented rows.
    const Esatto::Riduzione r = Esatto::Riduci(Esatto::InInteri(righe));
    c.Risultato = Esatto::Risultato(r);
    // Copies the M rows of the reduced form, n + 1 entries each, with b last.
    for (int i = 0; i < r.Forma.M; ++i) {
        auto& riga = c.Scala.emplace_back();
        for (int j = 0; j <= n; ++j)
            riga.emplace_back(r.Forma.A[i][j]);
    }
    return c;
}

} // namespace Metodi
