// SPDX-License-Identifier: MIT
// Riduzione worked out: each round removes the unknown that needs the
// smallest whole multipliers, taken from the least common multiple of its
// two coefficients, so that no fraction appears.
#include "spiega/metodi/derivazione_riduzione.h"

#include "spiega/metodi/derivazione_gauss.h"

#include <algorithm>
#include <tuple>

namespace Metodi {

namespace {

int Quante(const Riga& r) {
    return static_cast<int>(
        std::count_if(r.A.begin(), r.A.end(), [](const mpq_class& a) { return sgn(a) != 0; }));
}

bool Contiene(const Riga& r, int k) {
    return sgn(r.A[k - 1]) != 0;
}

// The common factor of a whole-number equation's numbers, 1 when there is none.
mpz_class Comune(const Riga& r) {
    mpz_class g = 0;
    for (const auto& a : r.A)
        g = gcd(g, a.get_num());
    g = gcd(g, r.b.get_num());
    return g == 0 ? mpz_class(1) : g;
}

struct Scelta {
    int Incognita = 0;
    int Perno = 0;
};

struct Costruttore {
    DerivazioneRiduzione d;
    int n = 0;
    std::vector<int> libere;

    const Riga& E(int i) const { return d.Equazioni[static_cast<std::size_t>(i - 1)]; }

    int Scrivi(Combinazione& c) {
        d.Equazioni.push_back(Combina(d.Equazioni, c));
        c.Risultato = static_cast<int>(d.Equazioni.size());
        return c.Risultato;
    }

    // The equation in whole numbers, its common factor divided out when it
    // holds two unknowns or more; itself when it already is.
    int Intera(int i) {
        const Riga& r = E(i);
        if (Nulla(r)) return i;
        mpz_class m = 1;
        for (const auto& a : r.A)
            m = lcm(m, a.get_den());
        m = lcm(m, r.b.get_den());
        Riga t = r;
        for (auto& a : t.A)
            a *= m;
        t.b *= m;
        const mpz_class g = Quante(r) > 1 ? Comune(t) : mpz_class(1);
        if (m == 1 && g == 1) return i;
        Combinazione c{{{i, mpq_class(m)}}, mpq_class(g), 0, 0};
        Scrivi(c);
        d.Intere.push_back(c);
        return c.Risultato;
    }

    // i and p combined so that X(k) disappears: the whole multipliers the
    // least common multiple of its coefficients gives, a difference written
    // with its first coefficient positive.
    Combinazione Combinate(int i, int p, int k) const {
        const mpz_class ci = E(i).A[k - 1].get_num(), cp = E(p).A[k - 1].get_num();
        const mpz_class m = lcm(ci, cp);
        mpq_class a(m / abs(ci)), b(m / abs(cp));
        const bool differenza = sgn(ci) == sgn(cp);
        if (differenza) b = -b;
        Combinazione c{{{i, a}, {p, b}}, 1, 0, k};
        Riga r = Combina(d.Equazioni, c);
        const auto primo =
            std::find_if(r.A.begin(), r.A.end(), [](const mpq_class& x) { return sgn(x) != 0; });
        if (differenza && primo != r.A.end() && sgn(*primo) < 0) {
            c.Termini = {{p, -b}, {i, -a}};
            r = Combina(d.Equazioni, c);
        }
        if (Quante(r) > 1) c.Diviso = Comune(r);
        return c;
    }

    // The unknown that needs the smallest multipliers, and the equation that
    // removes it from the others: on a tie the smaller coefficient, then the
    // first unknown and equation. Free unknowns stay while others are left.
    Scelta Scegli(const std::vector<int>& vista) const {
        Scelta migliore;
        std::tuple<mpz_class, mpz_class> chiave;
        for (const bool anche : {false, true}) {
            for (int k = 1; k <= n; ++k) {
                if (!anche && std::find(libere.begin(), libere.end(), k) != libere.end()) continue;
                for (const int p : vista) {
                    if (!Contiene(E(p), k)) continue;
                    const mpz_class cp = abs(E(p).A[k - 1].get_num());
                    mpz_class costo = 0;
                    for (const int i : vista)
                        if (i != p && Contiene(E(i), k)) {
                            const mpz_class ci = abs(E(i).A[k - 1].get_num());
                            const mpz_class m = lcm(ci, cp);
                            costo += m / ci + m / cp;
                        }
                    const std::tuple<mpz_class, mpz_class> questa{costo, cp};
                    if (migliore.Perno == 0 || questa < chiave) {
                        migliore = {k, p};
                        chiave = questa;
                    }
                }
            }
            if (migliore.Perno != 0) return migliore;
        }
        return migliore;
    }

    // Returns false when an equation said 0 = c.
    bool Giro(std::vector<int>& vista) {
        const Scelta s = Scegli(vista);
        GiroRiduzione& g = d.Giri.emplace_back();
        g.Incognita = s.Incognita;
        g.Perno = s.Perno;
        for (const int i : vista) {
            if (i == s.Perno) continue;
            if (!Contiene(E(i), s.Incognita)) {
                g.Intatte.push_back(i);
                g.Dopo.push_back(i);
                continue;
            }
            Combinazione c = Combinate(i, s.Perno, s.Incognita);
            const Riga& r = E(Scrivi(c));
            g.Combinate.push_back(c);
            if (Nulla(r) && sgn(r.b) != 0) {
                d.Impossibile = c.Risultato;
                return false;
            }
            (Nulla(r) ? g.Tolte : g.Dopo).push_back(c.Risultato);
        }
        vista = g.Dopo;
        return true;
    }

    // Two equations in two unknowns with one solution: the first unknown is
    // found, as a class does, by removing the second from the same two.
    bool Seconda() const {
        return n == 2 && d.Giri.size() == 2 && d.Giri[0].Combinate.size() == 1 &&
               d.Giri[0].Intatte.empty() && d.Giri[0].Tolte.empty();
    }

    void Ricavi() {
        Note note(static_cast<std::size_t>(n));
        const bool seconda = Seconda();
        for (auto g = d.Giri.rbegin(); g != d.Giri.rend(); ++g) {
            RicavoRiduzione r;
            r.Incognita = g->Incognita;
            r.Equazione = g->Perno;
            if (seconda && g + 1 == d.Giri.rend()) {
                // The two equations of the first round, in their order.
                const auto& t = g->Combinate[0].Termini;
                const int i = std::min(t[0].Equazione, t[1].Equazione);
                const int j = std::max(t[0].Equazione, t[1].Equazione);
                const int altra = d.Giri.back().Incognita;
                const bool prima = abs(E(i).A[altra - 1]) <= abs(E(j).A[altra - 1]);
                const int perno = prima ? i : j;
                Combinazione c = Combinate(prima ? j : i, perno, altra);
                r.Equazione = Scrivi(c);
                r.Seconda = c;
            }
            r.Usate = Note(note.size());
            r.Semplificata = E(r.Equazione);
            for (std::size_t j = 0; j < note.size(); ++j)
                if (note[j] && sgn(r.Semplificata.A[j]) != 0) {
                    r.Usate[j] = note[j];
                    r.Semplificata = Sostituisci(r.Semplificata, static_cast<int>(j) + 1, *note[j]);
                }
            r.Valore = Ricava(r.Semplificata, r.Incognita);
            note[r.Incognita - 1] = r.Valore;
            d.Ricavi.push_back(std::move(r));
        }
        Risposta& risposta = d.Risultato;
        for (int j = 1; j <= n; ++j)
            if (!note[j - 1]) risposta.Libere.push_back(j);
        if (risposta.Libere.empty()) {
            risposta.Tipo = Esatto::Tipo::Unica;
            for (const auto& x : note)
                risposta.Soluzione.push_back(x->Costante);
            return;
        }
        risposta.Tipo = Esatto::Tipo::Infinite;
        for (int k = 1; k <= n; ++k) {
            if (!note[k - 1]) continue;
            Esatto::LineaGenerale linea{k, note[k - 1]->Costante, {}};
            for (const int j : risposta.Libere)
                if (sgn(note[k - 1]->Termini[j - 1]) != 0)
                    linea.Termini.emplace_back(j, note[k - 1]->Termini[j - 1]);
            risposta.Generale.push_back(std::move(linea));
        }
    }

    void Deriva(const Sistema& s) {
        d.Equazioni = s;
        for (int i = 1; i <= static_cast<int>(s.size()); ++i)
            d.Partenza.push_back(Intera(i));
        std::vector<int> vista;
        for (const int i : d.Partenza) {
            if (Nulla(E(i)) && sgn(E(i).b) != 0) {
                d.Impossibile = i;
                d.Risultato.Tipo = Esatto::Tipo::Nessuna;
                return;
            }
            (Nulla(E(i)) ? d.TolteIniziali : vista).push_back(i);
        }
        while (!vista.empty())
            if (!Giro(vista)) {
                d.Risultato.Tipo = Esatto::Tipo::Nessuna;
                return;
            }
        Ricavi();
    }
};

} // namespace

Riga Combina(const Sistema& equazioni, const Combinazione& c) {
    Riga r{std::vector<mpq_class>(equazioni.front().A.size()), 0};
    for (const auto& [i, per] : c.Termini) {
        const Riga& e = equazioni[static_cast<std::size_t>(i - 1)];
        for (std::size_t j = 0; j < r.A.size(); ++j)
            r.A[j] += per * e.A[j];
        r.b += per * e.b;
    }
    for (auto& a : r.A)
        a /= c.Diviso;
    r.b /= c.Diviso;
    return r;
}

DerivazioneRiduzione DerivaRiduzione(const Sistema& s, int n, const std::vector<int>& libere) {
    Costruttore c{{}, n, libere};
    c.Deriva(s);
    return c.d;
}

DerivazioneRiduzione DerivaRiduzione(const Sistema& s, int n) {
    return DerivaRiduzione(s, n, DerivaGauss(s, n).Risultato.Libere);
}

} // namespace Metodi
