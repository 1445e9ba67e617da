// SPDX-License-Identifier: MIT
// CalcolaDiscussione: the generic case over Q(k), then each irreducible
// factor of the pivots it used, kept when a rank changes at its roots or when
// the generic solutions have no value there.
#include "parametro/discussione.h"
#include "parametro/algebra.h"

#include <algorithm>

namespace Parametro {
namespace {

Modulo::Verdetto Verdetto(const Riduzione& r, int n) {
    if (r.RangoA < r.RangoAb) return Modulo::Verdetto::Nessuna;
    return r.RangoA == n ? Modulo::Verdetto::Unica : Modulo::Verdetto::Infinite;
}

Caso CasoDi(Riduzione r, int n) {
    Caso c;
    c.RangoA = r.RangoA;
    c.RangoAb = r.RangoAb;
    c.Verdetto = Verdetto(r, n);
    c.Soluzione = std::move(r.Soluzione);
    return c;
}

// A rank below the generic r needs every r × r minor to vanish, so the last
// pivot of A (an r × r minor) and the last of A|b must: only their factors
// can change a rank. Past the roots of every pivot, the elimination holds
// step by step, which the earlier pivots would add nothing to.
std::vector<Polinomio> Candidati(const Riduzione& r) {
    std::vector<Polinomio> ultimi;
    if (r.RangoA > 0) ultimi.push_back(r.Perni[static_cast<std::size_t>(r.RangoA - 1)]);
    if (r.RangoAb > r.RangoA) ultimi.push_back(r.Perni.back());
    std::vector<Polinomio> fattori;
    for (const Polinomio& p : ultimi)
        for (auto& [f, m] : Fattorizza(p).Fattori)
            if (std::find(fattori.begin(), fattori.end(), f) == fattori.end()) fattori.push_back(f);
    return fattori;
}

bool Divide(const Polinomio& f, const SoluzioneK& s) {
    auto divide = [&](const FrazioneK& x) {
        return x.Den.Grado() >= f.Grado() && Divisibile(x.Den, f);
    };
    for (std::size_t j = 0; j < s.Costante.size(); ++j) {
        if (divide(s.Costante[j])) return true;
        for (const FrazioneK& t : s.Termini[j])
            if (divide(t)) return true;
    }
    return false;
}

std::vector<int> DaUno(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<std::size_t>(i)] = i + 1;
    return v;
}

Minore MinoreDi(const SistemaParametrico& s, std::vector<int> righe, std::vector<int> colonne) {
    std::sort(righe.begin(), righe.end());
    std::sort(colonne.begin(), colonne.end());
    Minore m{righe, colonne, ValoreMinore(s, righe, colonne), {}};
    m.Fattori = Fattorizza(m.Valore);
    return m;
}

// The minor of A on the generic pivots, and the bordered one when b adds a rank.
std::vector<Minore> Minori(const SistemaParametrico& s, const Riduzione& r) {
    std::vector<Minore> m;
    const auto ra = static_cast<std::ptrdiff_t>(r.RangoA);
    if (ra > 0)
        m.push_back(MinoreDi(s, {r.Righe.begin(), r.Righe.begin() + ra},
                             {r.Colonne.begin(), r.Colonne.begin() + ra}));
    if (r.RangoAb > r.RangoA) m.push_back(MinoreDi(s, r.Righe, r.Colonne));
    return m;
}

} // namespace

Discussione CalcolaDiscussione(const SistemaParametrico& s) {
    Discussione d;
    d.Sistema = s;
    Riduzione generica = RiduciGenerico(s);
    if (s.M == s.N) {
        d.Determinante = Fattorizza(ValoreMinore(s, DaUno(s.M), DaUno(s.N)));
        if (d.Determinante->Fattori.empty() && d.Determinante->Costante == 0)
            d.Minori = Minori(s, generica);
    } else {
        d.Minori = Minori(s, generica);
    }

    // Each with its smallest root, by which the cases are ordered.
    std::vector<std::pair<double, Caso>> speciali;
    for (Polinomio& f : Candidati(generica)) {
        std::vector<double> radici = RadiciReali(f);
        if (radici.empty()) continue;
        Caso c = CasoDi(RiduciAllaRadice(s, f), s.N);
        if (c.RangoA == generica.RangoA && c.RangoAb == generica.RangoAb) {
            if (!generica.Soluzione || !Divide(f, *generica.Soluzione)) continue;
            c.SoloSoluzione = true;
        }
        const double prima = radici.front();
        ValoreSpeciale v{f, std::nullopt, std::move(radici)};
        if (f.Grado() == 1) v.Razionale = -f.Coefficienti[0] / f.Coefficienti[1];
        c.Valore = std::move(v);
        speciali.emplace_back(prima, std::move(c));
    }
    std::vector<std::size_t> ordine(speciali.size());
    for (std::size_t i = 0; i < ordine.size(); ++i)
        ordine[i] = i;
    std::sort(ordine.begin(), ordine.end(),
              [&](std::size_t a, std::size_t b) { return speciali[a].first < speciali[b].first; });

    d.Casi.push_back(CasoDi(std::move(generica), s.N));
    for (std::size_t i : ordine)
        d.Casi.push_back(std::move(speciali[i].second));
    return d;
}

} // namespace Parametro
