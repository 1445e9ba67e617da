// SPDX-License-Identifier: MIT
// Gauss's elimination as a student does it: the first non-zero entry of each
// column as pivot (a 1 or -1 if the column has one), rows below cleared.
#include "spiega/metodi/derivazione_gauss.h"

#include <utility>

namespace Metodi {

namespace {

// Holds the derivation and the current system; each row operation replaces s and records it.
struct Riduttore {
    DerivazioneGauss d;
    Sistema s;

    // Each step is stored with the system it leaves, so it can be shown on its own.
    void Fai(const OperazioneRighe& o, int colonna) {
        s = Applica(s, o);
        d.Passi.push_back({o, colonna, s});
    }

    // Rows from da on: one saying "0 = c" ends the elimination; those
    // saying "0 = 0" are dropped, from the bottom so the others keep their number.
    bool Controlla(std::size_t da, int colonna) {
        // 0 = c is looked for before any row is dropped, so RigaImpossibile numbers rows as they
        // stand.
        for (std::size_t i = da; i < s.size(); ++i)
            if (Nulla(s[i]) && sgn(s[i].b) != 0) {
                d.RigaImpossibile = static_cast<int>(i) + 1;
                return true;
            }
        // i runs from the last row down to da, so each Togli leaves the numbers of the rows above
        // it unchanged.
        for (std::size_t i = s.size(); i-- > da;)
            if (Nulla(s[i])) Fai({Mossa::Togli, static_cast<int>(i) + 1, 0, 0}, colonna);
        return false;
    }

    // The pivot row of column k from row r down: a 1 or -1 first, else the
    // first non-zero; -1 for none.
    int Pivot(std::size_t r, int k, int& prima) const {
        prima = -1;
        for (std::size_t i = r; i < s.size(); ++i) {
            const mpq_class& a = s[i].A[k - 1];
            if (sgn(a) == 0) continue;
            if (prima < 0) prima = static_cast<int>(i);
            if (abs(a) == 1) return static_cast<int>(i);
        }
        return prima;
    }

    // Returns true when a row "0 = c" stopped it.
    bool Elimina(int n) {
        // The rows dropped before any column is cleared are tagged with column 0.
        if (Controlla(0, 0)) return true;
        std::size_t r = 0;
        // r counts the pivots found and stops once every row holds one.
        for (int k = 1; k <= n && r < s.size(); ++k) {
            int prima = -1;
            const int p = Pivot(r, k, prima);
            ColonnaRidotta c{k, 0, 0};
            if (p < 0) {
                d.Colonne.push_back(c);
                continue;
            }
            c.RigaPivot = static_cast<int>(r) + 1;
            // PrimaRiga is set only when a 1 or -1 further down was preferred to an earlier
            // non-zero row.
            c.PrimaRiga = p != prima ? prima + 1 : 0;
            d.Colonne.push_back(c);
            if (static_cast<std::size_t>(p) != r)
                Fai({Mossa::Scambio, static_cast<int>(r) + 1, p + 1, 0}, k);
            // The factor clears column k: with pivot 2 and entry 6, row l becomes row l − 3·row r.
            for (std::size_t l = r + 1; l < s.size(); ++l)
                if (sgn(s[l].A[k - 1]) != 0)
                    Fai({Mossa::Sottrai, static_cast<int>(l) + 1, static_cast<int>(r) + 1,
                         s[l].A[k - 1] / s[r].A[k - 1]},
                        k);
            ++r;
            // Rows below that this column turned into 0 = c or 0 = 0 are caught now, so the pivot
            // rows stay on top.
            if (Controlla(r, k)) return true;
        }
        return false;
    }

    void Indietro(int n) {
        // note[j-1] holds X(j) once solved, and stays empty for a free unknown.
        Note note(static_cast<std::size_t>(n));
        std::vector<int> pivot;
        for (const auto& c : d.Colonne)
            if (c.RigaPivot > 0) pivot.push_back(c.Colonna);
        // The i-th pivot sits in row i, and rows are solved from the last up, so every known later
        // unknown can be substituted.
        for (std::size_t i = pivot.size(); i-- > 0;) {
            const int k = pivot[i];
            RicavoIndietro passo{static_cast<int>(i) + 1, k, Note(note.size()), s[i], {}};
            for (int j = k + 1; j <= n; ++j)
                if (note[j - 1] && sgn(s[i].A[j - 1]) != 0) {
                    passo.Usate[j - 1] = note[j - 1];
                    passo.Semplificata = Sostituisci(passo.Semplificata, j, *note[j - 1]);
                }
            passo.Valore = Ricava(passo.Semplificata, k);
            note[k - 1] = passo.Valore;
            d.Indietro.push_back(std::move(passo));
        }
        Risposta& r = d.Risultato;
        for (int j = 1; j <= n; ++j)
            if (!note[j - 1]) r.Libere.push_back(j);
        // With no free unknown, every note is a constant.
        if (r.Libere.empty()) {
            r.Tipo = Esatto::Tipo::Unica;
            for (const auto& x : note)
                r.Soluzione.push_back(x->Costante);
            return;
        }
        r.Tipo = Esatto::Tipo::Infinite;
        // One line per pivot unknown, listing only the free unknowns it depends on.
        for (const int k : pivot) {
            Esatto::LineaGenerale linea{k, note[k - 1]->Costante, {}};
            for (const int j : r.Libere)
                if (sgn(note[k - 1]->Termini[j - 1]) != 0)
                    linea.Termini.emplace_back(j, note[k - 1]->Termini[j - 1]);
            r.Generale.push_back(std::move(linea));
        }
    }
};

} // namespace

Sistema Applica(const Sistema& s, const OperazioneRighe& o) {
    // Works on a copy, so s is unchanged; Riga and Altra count from 1.
    Sistema t = s;
    const auto i = static_cast<std::size_t>(o.Riga - 1);
    const auto a = static_cast<std::size_t>(o.Altra - 1);
    switch (o.Tipo) {
    case Mossa::Scambio:
        std::swap(t[i], t[a]);
        break;
    case Mossa::Sottrai:
        for (std::size_t j = 0; j < t[i].A.size(); ++j)
            t[i].A[j] -= o.Fattore * t[a].A[j];
        t[i].b -= o.Fattore * t[a].b;
        break;
    case Mossa::Togli:
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    return t;
}

DerivazioneGauss DerivaGauss(const Sistema& s, int n) {
    Riduttore r;
    r.d.Iniziale = s;
    r.s = s;
    // When a 0 = c row stopped the elimination, there is no back substitution.
    if (r.Elimina(n)) {
        r.d.Risultato.Tipo = Esatto::Tipo::Nessuna;
        return r.d;
    }
    r.Indietro(n);
    return r.d;
}

} // namespace Metodi
