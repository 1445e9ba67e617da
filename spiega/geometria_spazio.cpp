// SPDX-License-Identifier: MIT
// The planes of a system in three unknowns, classified in exact rationals and
// set in the box that first frames them.
#include "spiega/geometria_spazio.h"

#include "spiega/frase_spazio.h"
#include "spiega/piani_esatti.h"

#include "esatto/esatto.h"
#include "esatto/rango.h"

#include <gmpxx.h>

#include <numbers>

#include <algorithm>
#include <cmath>

namespace Spazio {

namespace {

using Esatto::Tipo;
using Grafico::Genere;

// p - centre, divided by the half side: exact, then a double.
Punto InScatola(const Scatola& s, const Vettore& p) {
    const mpq_class h(s.Semilato);
    Punto q{};
    for (int j = 0; j < 3; ++j)
        q[j] = mpq_class((p[j] - mpq_class(s.Centro[j])) / h).get_d();
    return q;
}

Vettore Centro(const Scatola& s) {
    return {mpq_class(s.Centro[0]), mpq_class(s.Centro[1]), mpq_class(s.Centro[2])};
}

// The plane in the box's coordinates: a·(c + h·q) = b.
void Posa(Piano& piano, const Equazione& e, const Scatola& s) {
    const mpq_class massimo = std::max({abs(e.a[0]), abs(e.a[1]), abs(e.a[2])});
    const mpq_class termine = (e.b - Scalare(e.a, Centro(s))) / (mpq_class(s.Semilato) * massimo);
    Punto n{};
    for (int j = 0; j < 3; ++j)
        n[j] = mpq_class(e.a[j] / massimo).get_d();
    const double l = std::hypot(n[0], n[1], n[2]);
    for (int j = 0; j < 3; ++j)
        piano.Normale[j] = n[j] / l;
    piano.Termine = termine.get_d() / l;
}

// The line through p along d, by its point nearest the box's centre.
Retta InScatola(const Scatola& s, const Vettore& p, const Vettore& d, int riga1, int riga2) {
    const Vettore c = Centro(s);
    Vettore v;
    for (int j = 0; j < 3; ++j)
        v[j] = c[j] - p[j];
    const mpq_class t = Scalare(v, d) / Scalare(d, d);
    Vettore vicino;
    for (int j = 0; j < 3; ++j)
        vicino[j] = p[j] + t * d[j];
    return {InScatola(s, vicino), Unitario(d), riga1, riga2};
}

// The cube that holds every point with a margin, as the plane view frames its points.
Scatola Inquadra(const std::vector<Punto>& punti) {
    const auto r = Inquadratura::Inquadra(punti);
    return {r.Centro, r.Semiampiezza};
}

// The first view: from the first octant, as near the familiar one (35°
// round, 25° up) as it can be while no plane is seen edge-on and no line
// (the common one, a prism's edges) end-on.
Vista ScegliVista(const std::vector<Punto>& normali, const std::vector<Punto>& direzioni) {
    constexpr double gradi = std::numbers::pi / 180;
    std::vector<Vista> candidate;
    for (double azimut = 10; azimut <= 80; azimut += 5)
        for (double elevazione = 15; elevazione <= 55; elevazione += 5)
            candidate.push_back({azimut, elevazione});
    const Vista solita;
    auto lontananza = [&](const Vista& v) {
        return std::hypot(v.Azimut - solita.Azimut, 2 * (v.Elevazione - solita.Elevazione));
    };
    std::stable_sort(candidate.begin(), candidate.end(),
                     [&](const Vista& x, const Vista& y) { return lontananza(x) < lontananza(y); });
    Vista migliore = solita;
    double punteggioMigliore = -1;
    for (const Vista& v : candidate) {
        const double ce = std::cos(v.Elevazione * gradi);
        const Punto occhio{ce * std::cos(v.Azimut * gradi), ce * std::sin(v.Azimut * gradi),
                           std::sin(v.Elevazione * gradi)};
        auto per = [&](const Punto& u) {
            return occhio[0] * u[0] + occhio[1] * u[1] + occhio[2] * u[2];
        };
        double punteggio = 1;
        for (const Punto& n : normali)
            punteggio = std::min(punteggio, std::fabs(per(n)));
        for (const Punto& d : direzioni)
            punteggio = std::min(punteggio, std::sqrt(std::max(0.0, 1 - per(d) * per(d))));
        if (punteggio >= 0.25) return v;
        if (punteggio > punteggioMigliore) punteggioMigliore = punteggio, migliore = v;
    }
    return migliore;
}

Punto Mondo(const Vettore& p) {
    return Doppi(p);
}

// Whether the j-th of v counts beside the largest: see PendenzaIntercetta.
bool Conta(const Vettore& v, int j) {
    const mpq_class massimo = std::max({abs(v[0]), abs(v[1]), abs(v[2])});
    return sgn(v[j]) != 0 && Inquadratura::PendenzaIntercetta * abs(v[j]) >= massimo;
}

// Where a plane of solutions cuts the axes: b / a_j on axis j.
std::vector<Punto> Intercette(const Equazione& e) {
    std::vector<Punto> punti;
    for (int j = 0; j < 3; ++j)
        if (Conta(e.a, j)) {
            Punto p{};
            p[j] = mpq_class(e.b / e.a[j]).get_d();
            punti.push_back(p);
        }
    return punti;
}

// Where a line of solutions p + t·d crosses the planes X(j) = 0.
std::vector<Punto> Tracce(const std::pair<Vettore, Vettore>& retta) {
    const auto& [p, d] = retta;
    std::vector<Punto> punti;
    for (int j = 0; j < 3; ++j)
        if (Conta(d, j)) {
            const mpq_class t = -p[j] / d[j];
            Vettore x;
            for (int i = 0; i < 3; ++i)
                x[i] = p[i] + t * d[i];
            punti.push_back(Mondo(x));
        }
    return punti;
}

// Points the first box must hold: the solution, a stretch of the common line
// and where it crosses the planes of the axes, or where the planes meet by
// three or by two, or else the planes' points nearest the origin (and where
// the plane of solutions cuts the axes).
std::vector<Punto> Cornice(const std::vector<Equazione>& eq, const std::vector<int>& diversi,
                           const std::optional<Vettore>& soluzione,
                           const std::vector<std::pair<Vettore, Vettore>>& rette, bool comune,
                           bool piano) {
    if (soluzione) return {Mondo(*soluzione)};
    std::vector<Punto> punti;
    for (const Terna& t : Incontri(eq, diversi))
        punti.push_back(Mondo(t.Posizione));
    if (!punti.empty()) return punti;
    for (const auto& r : rette)
        punti.push_back(Mondo(r.first));
    if (!punti.empty()) {
        // The lines run side by side: a stretch of them as long as they lie apart.
        double lato = 0;
        for (const Punto& p : punti)
            for (const Punto& q : punti)
                lato = std::max(lato, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
        if (comune || lato == 0) lato = std::hypot(punti[0][0], punti[0][1], punti[0][2]);
        if (lato == 0) lato = 5;
        const Punto d = Unitario(rette[0].second);
        const Punto p = punti[0];
        for (double s : {-lato, lato})
            punti.push_back({p[0] + s * d[0], p[1] + s * d[1], p[2] + s * d[2]});
        if (comune)
            for (const Punto& t : Tracce(rette[0]))
                punti.push_back(t);
        return punti;
    }
    for (int r : diversi) {
        const mpq_class norma = Scalare(eq[r].a, eq[r].a);
        punti.push_back({mpq_class(eq[r].a[0] * eq[r].b / norma).get_d(),
                         mpq_class(eq[r].a[1] * eq[r].b / norma).get_d(),
                         mpq_class(eq[r].a[2] * eq[r].b / norma).get_d()});
    }
    if (piano)
        for (const Punto& t : Intercette(eq[diversi[0]]))
            punti.push_back(t);
    return punti;
}

// The pairwise lines of the distinct planes, each once.
std::vector<std::pair<Vettore, Vettore>> Rette(const std::vector<Equazione>& eq,
                                               const std::vector<int>& diversi,
                                               std::vector<std::pair<int, int>>& righe) {
    std::vector<std::pair<Vettore, Vettore>> rette;
    for (std::size_t i = 0; i < diversi.size(); ++i)
        for (std::size_t j = i + 1; j < diversi.size(); ++j) {
            const Equazione& e = eq[diversi[i]];
            const Equazione& f = eq[diversi[j]];
            if (Paralleli(e, f)) continue;
            auto r = Intersezione(e, f);
            const bool gia = std::any_of(rette.begin(), rette.end(), [&](const auto& s) {
                return s.first == r.first && Nullo(Vettoriale(s.second, r.second));
            });
            if (gia) continue;
            rette.push_back(std::move(r));
            righe.emplace_back(diversi[i] + 1, diversi[j] + 1);
        }
    return rette;
}

// The ranks over the rows that are planes, the outcome and its sentence.
void Classifica(Analisi& a, const Classe& k, const std::vector<Equazione>& eq,
                std::optional<int> vuota) {
    std::vector<std::vector<mpq_class>> righe;
    for (int r : k.piani)
        righe.push_back({eq[r].a[0], eq[r].a[1], eq[r].a[2], eq[r].b});
    const Esatto::Ranghi ranghi = Esatto::RanghiDi(righe);
    a.RangoA = ranghi.A;
    a.RangoAb = ranghi.Ab;
    const bool compatibile = a.RangoA == a.RangoAb && !vuota;
    a.Esito = !compatibile ? Tipo::Nessuna : a.RangoA == 3 ? Tipo::Unica : Tipo::Infinite;
    a.Frase = Frase(k, eq, a.RangoA, a.RangoAb, vuota, a.TestoSoluzione);
    a.Esatta.Tipo = a.Esito;
    a.Esatta.Rango = a.RangoA;
}

// The rows read and grouped into distinct planes.
struct Righe {
    std::vector<Equazione> eq;
    Classe k;
    std::optional<int> vuota; // the first row that reads 0 = b with b not 0
};

// Each row read, and given its line of the legend in piani.
template <class Leggi> Righe Raggruppa(int m, Leggi leggi, std::vector<Piano>& piani) {
    Righe r;
    Classe& k = r.k;
    for (int i = 0; i < m; ++i) {
        const Equazione e = leggi(i);
        const int riga = static_cast<int>(i);
        Piano piano;
        piano.Numero = riga + 1;
        if (Nullo(e.a)) {
            piano.Tipo = sgn(e.b) == 0 ? Genere::OgniPunto : Genere::NessunPunto;
            if (piano.Tipo == Genere::NessunPunto && !r.vuota) r.vuota = riga;
        } else {
            k.piani.push_back(riga);
            std::size_t g = 0;
            while (g < k.diversi.size() && !Coincidenti(e, r.eq[k.diversi[g]]))
                ++g;
            if (g == k.diversi.size()) {
                k.diversi.push_back(riga);
                k.gruppi.push_back({});
            } else {
                piano.Uguale = k.diversi[g] + 1;
            }
            k.gruppi[g].push_back(riga + 1);
        }
        piano.Legenda = Legenda(piano.Numero, e, piano.Tipo, piano.Uguale);
        piani.push_back(piano);
        r.eq.push_back(e);
    }
    return r;
}

// The one point, when three distinct planes fix it and every plane holds it.
std::optional<Vettore> UnicoPunto(const Righe& r) {
    const auto& d = r.k.diversi;
    const std::optional<Terna> primo = PrimoIncontro(r.eq, d);
    if (!primo ||
        !std::all_of(d.begin(), d.end(), [&](int i) { return Passa(r.eq[i], primo->Posizione); }))
        return std::nullopt;
    return primo->Posizione;
}

// The first box, the planes, lines and point in it, and the first view.
void Disponi(Analisi& a, const Righe& r, const std::optional<Vettore>& soluzione) {
    const auto& d = r.k.diversi;
    std::vector<std::pair<int, int>> righe;
    const auto rette = Rette(r.eq, d, righe);
    const bool comune = a.RangoA == 2 && a.RangoAb == 2 && !r.vuota;
    const bool piano = a.RangoA == 1 && a.Esito == Tipo::Infinite;
    a.Riquadro = Inquadra(Cornice(r.eq, d, soluzione, rette, comune, piano));
    const Scatola& s = a.Riquadro;
    std::vector<Punto> normali, direzioni;
    for (Piano& piano : a.Piani) {
        if (piano.Tipo != Genere::Retta) continue;
        Posa(piano, r.eq[piano.Numero - 1], s);
        if (piano.Uguale == 0) normali.push_back(piano.Normale);
    }
    for (std::size_t i = 0; i < rette.size(); ++i) {
        Retta retta =
            InScatola(s, rette[i].first, rette[i].second, righe[i].first, righe[i].second);
        if (comune)
            a.Comune = retta;
        else
            a.Rette.push_back(retta);
    }
    if (soluzione && !r.vuota) {
        a.Soluzione = InScatola(s, *soluzione);
        a.SoluzioneMondo = Doppi(*soluzione);
    }
    // Lines that run side by side (the common one, a prism's edges) are not seen end-on.
    if (a.Comune) direzioni.push_back(a.Comune->Direzione);
    if (a.RangoA == 2)
        for (const Retta& retta : a.Rette)
            direzioni.push_back(retta.Direzione);
    a.Iniziale = ScegliVista(normali, direzioni);
}

} // namespace

Punto NelRiquadro(const Scatola& s, const Punto& p) {
    return {(p[0] - s.Centro[0]) / s.Semilato, (p[1] - s.Centro[1]) / s.Semilato,
            (p[2] - s.Centro[2]) / s.Semilato};
}

Punto NelMondo(const Scatola& s, const Punto& q) {
    return {s.Centro[0] + q[0] * s.Semilato, s.Centro[1] + q[1] * s.Semilato,
            s.Centro[2] + q[2] * s.Semilato};
}

namespace {

template <class Leggi> Analisi AnalizzaRighe(int m, int n, Leggi leggi) {
    Analisi a;
    if (m == 0 || n != 3) {
        a.Esito = Tipo::Infinite;
        a.Frase = "Il grafico nello spazio mostra soltanto sistemi in tre incognite";
        return a;
    }
    const Righe r = Raggruppa(m, leggi, a.Piani);
    const std::optional<Vettore> soluzione = UnicoPunto(r);
    if (soluzione && !r.vuota) a.TestoSoluzione = TestoPunto(*soluzione);
    Classifica(a, r.k, r.eq, r.vuota);
    if (a.Esito == Tipo::Unica) a.Esatta.Punto.assign(soluzione->begin(), soluzione->end());
    Disponi(a, r, soluzione);
    return a;
}

} // namespace

Analisi Analizza(const Esatto::SistemaEsatto& letto) {
    const int n = letto.Valori.empty() ? 0 : static_cast<int>(letto.Valori.front().size()) - 1;
    return AnalizzaRighe(static_cast<int>(letto.Valori.size()), n,
                         [&letto](int i) { return Leggi(letto, i); });
}

Analisi Analizza(const std::vector<std::vector<mpq_class>>& righe) {
    const int n = righe.empty() ? 0 : static_cast<int>(righe.front().size()) - 1;
    return AnalizzaRighe(static_cast<int>(righe.size()), n,
                         [&righe](int i) { return Leggi(righe[static_cast<std::size_t>(i)]); });
}

} // namespace Spazio
