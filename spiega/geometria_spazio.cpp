// SPDX-License-Identifier: MIT
// The planes of a system in three unknowns, classified in exact rationals.
#include "spiega/geometria_spazio.h"

#include "spiega/pezzi_testo.h"

#include "core/numero.h"
#include "esatto/esatto.h"

#include <gmpxx.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Spazio {

namespace {

using Grafico::Genere;
using Grafico::Tipo;
using Vettore = std::array<mpq_class, 3>;

// One equation in exact rationals, and the doubles the program read for the legend.
struct Equazione {
    Vettore a;
    mpq_class b;
    std::array<double, 3> d{};
    double db = 0;
};

mpq_class Scalare(const Vettore& u, const Vettore& v) {
    return u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
}

Vettore Vettoriale(const Vettore& u, const Vettore& v) {
    return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

bool Nullo(const Vettore& v) {
    return sgn(v[0]) == 0 && sgn(v[1]) == 0 && sgn(v[2]) == 0;
}

bool Paralleli(const Equazione& p, const Equazione& q) {
    return Nullo(Vettoriale(p.a, q.a));
}

// Same plane: (a, b) of one is a multiple of the other's.
bool Coincidenti(const Equazione& p, const Equazione& q) {
    if (!Paralleli(p, q)) return false;
    for (int j = 0; j < 3; ++j)
        if (p.a[j] * q.b != q.a[j] * p.b) return false;
    return true;
}

bool Passa(const Equazione& e, const Vettore& x) {
    return Scalare(e.a, x) == e.b;
}

// The rank of the rows' first colonne columns (3: A, 4: A|b).
int Rango(std::vector<std::array<mpq_class, 4>> righe, int colonne) {
    const int m = static_cast<int>(righe.size());
    int r = 0;
    for (int c = 0; c < colonne && r < m; ++c) {
        int p = r;
        while (p < m && sgn(righe[p][c]) == 0)
            ++p;
        if (p == m) continue;
        std::swap(righe[p], righe[r]);
        for (int i = r + 1; i < m; ++i) {
            if (sgn(righe[i][c]) == 0) continue;
            const mpq_class f = righe[i][c] / righe[r][c];
            for (int k = c; k < 4; ++k)
                righe[i][k] -= f * righe[r][k];
        }
        ++r;
    }
    return r;
}

// Where three planes meet, when they meet in one point (Cramer's rule).
std::optional<Vettore> Incontro(const Equazione& e, const Equazione& f, const Equazione& g) {
    const Vettore fg = Vettoriale(f.a, g.a), ge = Vettoriale(g.a, e.a), ef = Vettoriale(e.a, f.a);
    const mpq_class det = Scalare(e.a, fg);
    if (sgn(det) == 0) return std::nullopt;
    Vettore x;
    for (int j = 0; j < 3; ++j)
        x[j] = (e.b * fg[j] + f.b * ge[j] + g.b * ef[j]) / det;
    return x;
}

// The line where two planes that are not parallel meet: its point nearest the
// origin and its direction.
std::pair<Vettore, Vettore> Intersezione(const Equazione& e, const Equazione& f) {
    const Vettore d = Vettoriale(e.a, f.a);
    const Vettore fd = Vettoriale(f.a, d), de = Vettoriale(d, e.a);
    const mpq_class dd = Scalare(d, d);
    Vettore p;
    for (int j = 0; j < 3; ++j)
        p[j] = (e.b * fd[j] + f.b * de[j]) / dd;
    return {p, d};
}

Punto Doppi(const Vettore& v) {
    return {v[0].get_d(), v[1].get_d(), v[2].get_d()};
}

// A direction as doubles of length 1, scaled first so that huge or tiny
// components keep their ratio.
Punto Unitario(const Vettore& v) {
    mpq_class massimo = std::max({abs(v[0]), abs(v[1]), abs(v[2])});
    Punto u{};
    for (int j = 0; j < 3; ++j)
        u[j] = mpq_class(v[j] / massimo).get_d();
    const double l = std::hypot(u[0], u[1], u[2]);
    for (double& x : u)
        x /= l;
    return u;
}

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

// "riga 1: 2·X(1) − 3·X(2) + 1·X(3) = 5", as the plane view writes its lines.
std::string Legenda(int numero, const Equazione& e, Genere tipo, int uguale) {
    std::string testo = "riga ";
    testo += std::to_string(numero);
    testo += ": ";
    bool primo = true;
    for (int j = 0; j < 3; ++j) {
        if (sgn(e.a[j]) == 0) continue;
        const double c = e.d[j];
        testo += primo ? (c < 0 ? "−" : "") : (c < 0 ? " − " : " + ");
        testo += Grafico::Numero(std::fabs(c));
        testo += "·X(";
        testo += std::to_string(j + 1);
        testo += ')';
        primo = false;
    }
    if (primo) testo += '0';
    testo += " = ";
    if (e.db < 0) testo += "−";
    testo += Grafico::Numero(std::fabs(e.db));
    if (tipo == Genere::OgniPunto) testo += ", ogni punto";
    if (tipo == Genere::NessunPunto) testo += ", nessun punto";
    if (uguale > 0) {
        testo += ", stesso piano della riga ";
        testo += std::to_string(uguale);
    }
    return testo;
}

std::string TestoPunto(const Vettore& x) {
    std::string t;
    for (int j = 0; j < 3; ++j) {
        if (j > 0) t += ", ";
        t += "X(" + std::to_string(j + 1) + ") = " + Grafico::NumeroArrotondato(x[j]);
    }
    return t;
}

// A clause after others: "I piani …" becomes "i piani …".
std::string Dopo(const std::string& prima, std::string frase) {
    if (prima.empty()) return frase;
    frase[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(frase[0])));
    return prima + "; " + frase;
}

// The cube that holds every point with a margin; the origin joins them when
// it is near enough not to crowd them together, as in the plane view.
Scatola Inquadra(const std::vector<Punto>& punti) {
    std::vector<Punto> finiti;
    for (const Punto& p : punti)
        if (std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2])) finiti.push_back(p);
    if (finiti.empty()) return {};
    Punto minimo = finiti[0], massimo = finiti[0];
    for (const Punto& p : finiti)
        for (int j = 0; j < 3; ++j)
            minimo[j] = std::min(minimo[j], p[j]), massimo[j] = std::max(massimo[j], p[j]);
    auto lato = [&] {
        double l = 0;
        for (int j = 0; j < 3; ++j)
            l = std::max(l, massimo[j] - minimo[j]);
        return l;
    };
    const double l = lato();
    const double distanza = std::hypot((minimo[0] + massimo[0]) / 2, (minimo[1] + massimo[1]) / 2,
                                       (minimo[2] + massimo[2]) / 2);
    if (l == 0 || distanza <= 5 * l)
        for (int j = 0; j < 3; ++j)
            minimo[j] = std::min(minimo[j], 0.0), massimo[j] = std::max(massimo[j], 0.0);
    const double ampiezza = lato();
    Scatola s;
    for (int j = 0; j < 3; ++j)
        s.Centro[j] = (minimo[j] + massimo[j]) / 2;
    s.Semilato = ampiezza > 0 && std::isfinite(ampiezza) ? ampiezza / 2 * 1.5 : 5;
    return s;
}

// The sentence and the outcome, from the ranks and which planes are the same.
struct Classe {
    std::vector<int> piani;               // indices of the rows that are planes
    std::vector<int> diversi;             // of those, the first of each distinct plane
    std::vector<std::vector<int>> gruppi; // the rows (1-based) of each distinct plane
};

std::string Coincidenze(const Classe& k) {
    std::string testo;
    for (const auto& g : k.gruppi)
        if (g.size() > 1) testo = Dopo(testo, "I piani " + PezziTesto::Elenco(g) + " coincidono");
    return testo;
}

std::string FraseRetta(const Classe& k) {
    const std::size_t n = k.piani.size();
    if (k.gruppi.size() > 2)
        return Dopo(Coincidenze(k), "I " + Didascalia::InParole(static_cast<int>(n)) +
                                        " piani passano per una stessa retta: infinite soluzioni");
    const auto& g1 = k.gruppi[0];
    const auto& g2 = k.gruppi[1];
    if (g1.size() == 1 && g2.size() == 1)
        return "I due piani si tagliano lungo una retta: infinite soluzioni";
    if (g1.size() > 1 && g2.size() > 1)
        return "I piani " + PezziTesto::Elenco(g1) + " coincidono, e così i piani " +
               PezziTesto::Elenco(g2) +
               "; i due piani si tagliano lungo una retta: infinite soluzioni";
    const auto& molti = g1.size() > 1 ? g1 : g2;
    const auto& uno = g1.size() > 1 ? g2 : g1;
    return "I piani " + PezziTesto::Elenco(molti) + " coincidono; il piano " +
           std::to_string(uno[0]) + " li taglia lungo una retta: infinite soluzioni";
}

std::string FraseNessuna(const Classe& k, const std::vector<Equazione>& eq, int rangoA) {
    const std::size_t n = k.piani.size();
    const auto& d = k.diversi;
    if (rangoA == 1)
        return k.gruppi.size() == n
                   ? "I " + Didascalia::InParole(static_cast<int>(n)) +
                         " piani sono paralleli: nessun punto comune"
                   : Dopo(Coincidenze(k), "I piani sono paralleli: nessun punto comune");
    for (std::size_t p = 0; p < d.size(); ++p)
        for (std::size_t q = p + 1; q < d.size(); ++q) {
            if (!Paralleli(eq[d[p]], eq[d[q]])) continue;
            std::string frase =
                "I piani " + PezziTesto::Elenco({d[p] + 1, d[q] + 1}) + " sono paralleli";
            if (n == 3 && d.size() == 3) {
                const int terzo = d[3 - p - q];
                return frase + "; il piano " + std::to_string(terzo + 1) +
                       " li taglia: nessun punto comune";
            }
            return frase + ": nessun punto comune";
        }
    if (rangoA == 2)
        return Dopo(Coincidenze(k), d.size() == 3 ? "I piani si tagliano a due a due lungo tre "
                                                    "rette parallele: nessun punto comune"
                                                  : "I piani si tagliano a due a due lungo rette "
                                                    "parallele: nessun punto comune");
    // Three that meet in one point, and one that misses it.
    for (std::size_t i = 0; i < d.size(); ++i)
        for (std::size_t j = i + 1; j < d.size(); ++j)
            for (std::size_t l = j + 1; l < d.size(); ++l) {
                const auto x = Incontro(eq[d[i]], eq[d[j]], eq[d[l]]);
                if (!x) continue;
                for (int r : d)
                    if (!Passa(eq[r], *x))
                        return "I piani " + PezziTesto::Elenco({d[i] + 1, d[j] + 1, d[l] + 1}) +
                               " si incontrano nel punto " + TestoPunto(*x) + "; il piano " +
                               std::to_string(r + 1) + " non vi passa: nessun punto comune";
            }
    return "I " + Didascalia::InParole(static_cast<int>(n)) +
           " piani non passano per uno stesso punto: nessun punto comune";
}

} // namespace

namespace {

// The first view: from the first octant, as near the familiar one (35°
// round, 25° up) as it can be while no plane is seen edge-on and no line
// (the common one, a prism's edges) end-on.
Vista ScegliVista(const std::vector<Punto>& normali, const std::vector<Punto>& direzioni) {
    constexpr double gradi = 3.14159265358979323846 / 180;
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

// Points the first box must hold: the solution, a stretch of the common line,
// or where the planes meet by three or by two, or else the planes' points
// nearest the origin.
std::vector<Punto> Cornice(const std::vector<Equazione>& eq, const std::vector<int>& diversi,
                           const std::optional<Vettore>& soluzione,
                           const std::vector<std::pair<Vettore, Vettore>>& rette, bool comune) {
    if (soluzione) return {Mondo(*soluzione)};
    std::vector<Punto> punti;
    for (std::size_t i = 0; i < diversi.size(); ++i)
        for (std::size_t j = i + 1; j < diversi.size(); ++j)
            for (std::size_t l = j + 1; l < diversi.size(); ++l)
                if (auto x = Incontro(eq[diversi[i]], eq[diversi[j]], eq[diversi[l]]))
                    punti.push_back(Mondo(*x));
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
        return punti;
    }
    for (int r : diversi) {
        const mpq_class norma = Scalare(eq[r].a, eq[r].a);
        punti.push_back({mpq_class(eq[r].a[0] * eq[r].b / norma).get_d(),
                         mpq_class(eq[r].a[1] * eq[r].b / norma).get_d(),
                         mpq_class(eq[r].a[2] * eq[r].b / norma).get_d()});
    }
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

Equazione Leggi(const std::vector<std::string>& riga) {
    auto cella = [&](std::size_t j) -> const std::string& {
        static const std::string nulla;
        return j < riga.size() ? riga[j] : nulla;
    };
    Equazione e;
    for (std::size_t j = 0; j < 3; ++j) {
        e.a[j] = Esatto::Valore(cella(j));
        e.d[j] = TestoInNumero(cella(j));
    }
    e.b = Esatto::Valore(cella(3));
    e.db = TestoInNumero(cella(3));
    return e;
}

void Classifica(Analisi& a, const Classe& k, const std::vector<Equazione>& eq,
                std::optional<int> vuota) {
    const std::size_t n = k.piani.size();
    std::vector<std::array<mpq_class, 4>> righe;
    for (int r : k.piani)
        righe.push_back({eq[r].a[0], eq[r].a[1], eq[r].a[2], eq[r].b});
    a.RangoA = Rango(righe, 3);
    a.RangoAb = Rango(righe, 4);
    const bool compatibile = a.RangoA == a.RangoAb && !vuota;
    a.Esito = !compatibile ? Tipo::Nessuna : a.RangoA == 3 ? Tipo::Unica : Tipo::Infinite;
    if (vuota) {
        a.Frase = "La riga " + std::to_string(*vuota + 1) +
                  " dice 0 = " + Grafico::Numero(eq[*vuota].db) + ": nessuna soluzione";
    } else if (n == 0) {
        a.Frase = "Ogni punto dello spazio è soluzione: infinite soluzioni";
    } else if (a.RangoA != a.RangoAb) {
        a.Frase = FraseNessuna(k, eq, a.RangoA);
    } else if (a.RangoA == 3) {
        a.Frase = Dopo(Coincidenze(k), "I " + Didascalia::InParole(static_cast<int>(n)) +
                                           " piani si incontrano nel punto " + a.TestoSoluzione);
    } else if (a.RangoA == 2) {
        a.Frase = FraseRetta(k);
    } else if (n == 1) {
        a.Frase = "Ogni punto del piano " + std::to_string(k.piani[0] + 1) +
                  " è soluzione: infinite soluzioni";
    } else {
        a.Frase = "I " + Didascalia::InParole(static_cast<int>(n)) +
                  " piani coincidono: infinite soluzioni";
    }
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

Analisi Analizza(const std::vector<std::vector<std::string>>& celle) {
    Analisi a;
    if (celle.empty() || celle[0].size() != 4) {
        a.Esito = Tipo::Infinite;
        a.Frase = "Il grafico nello spazio mostra soltanto sistemi in tre incognite";
        return a;
    }
    std::vector<Equazione> eq;
    Classe k;
    std::optional<int> vuota; // the first row that reads 0 = b with b not 0
    for (std::size_t i = 0; i < celle.size(); ++i) {
        const Equazione e = Leggi(celle[i]);
        const int riga = static_cast<int>(i);
        Piano piano;
        piano.Numero = riga + 1;
        if (Nullo(e.a)) {
            piano.Tipo = sgn(e.b) == 0 ? Genere::OgniPunto : Genere::NessunPunto;
            if (piano.Tipo == Genere::NessunPunto && !vuota) vuota = riga;
        } else {
            k.piani.push_back(riga);
            std::size_t g = 0;
            while (g < k.diversi.size() && !Coincidenti(e, eq[k.diversi[g]]))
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
        a.Piani.push_back(piano);
        eq.push_back(e);
    }

    // The one point, when three distinct planes fix it and every plane holds it.
    std::optional<Vettore> soluzione;
    const auto& d = k.diversi;
    for (std::size_t i = 0; i < d.size() && !soluzione; ++i)
        for (std::size_t j = i + 1; j < d.size() && !soluzione; ++j)
            for (std::size_t l = j + 1; l < d.size() && !soluzione; ++l)
                soluzione = Incontro(eq[d[i]], eq[d[j]], eq[d[l]]);
    if (soluzione &&
        !std::all_of(d.begin(), d.end(), [&](int r) { return Passa(eq[r], *soluzione); }))
        soluzione.reset();
    if (soluzione && !vuota) a.TestoSoluzione = TestoPunto(*soluzione);
    Classifica(a, k, eq, vuota);
    a.Esatta.Tipo = a.Esito == Tipo::Unica      ? Esatto::Tipo::Unica
                    : a.Esito == Tipo::Infinite ? Esatto::Tipo::Infinite
                                                : Esatto::Tipo::Nessuna;
    a.Esatta.Rango = a.RangoA;
    if (a.Esito == Tipo::Unica) a.Esatta.Punto.assign(soluzione->begin(), soluzione->end());

    std::vector<std::pair<int, int>> righe;
    const auto rette = Rette(eq, d, righe);
    const bool comune = a.RangoA == 2 && a.RangoAb == 2 && !vuota;
    a.Riquadro = Inquadra(Cornice(eq, d, soluzione, rette, comune));
    const Scatola& s = a.Riquadro;
    std::vector<Punto> normali, direzioni;
    for (Piano& piano : a.Piani) {
        if (piano.Tipo != Genere::Retta) continue;
        Posa(piano, eq[piano.Numero - 1], s);
        if (piano.Uguale == 0) normali.push_back(piano.Normale);
    }
    for (std::size_t r = 0; r < rette.size(); ++r) {
        Retta retta =
            InScatola(s, rette[r].first, rette[r].second, righe[r].first, righe[r].second);
        if (comune)
            a.Comune = retta;
        else
            a.Rette.push_back(retta);
    }
    if (soluzione && !vuota) {
        a.Soluzione = InScatola(s, *soluzione);
        a.SoluzioneMondo = Doppi(*soluzione);
    }
    // Lines that run side by side (the common one, a prism's edges) are not seen end-on.
    if (a.Comune) direzioni.push_back(a.Comune->Direzione);
    if (a.RangoA == 2)
        for (const Retta& r : a.Rette)
            direzioni.push_back(r.Direzione);
    a.Iniziale = ScegliVista(normali, direzioni);
    return a;
}

} // namespace Spazio
