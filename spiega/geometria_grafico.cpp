// SPDX-License-Identifier: MIT
// The picture of a system in one or two unknowns, worked out in exact rationals.
#include "spiega/geometria_grafico.h"

#include "spiega/notazione.h"
#include "spiega/pezzi_testo.h"
#include "spiega/testo_numeri.h"

#include "core/modulo.h"
#include "core/numero.h"
#include "esatto/esatto.h"
#include "esatto/rango.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

namespace Grafico {

namespace {

// One equation in exact rationals; a2 is 0 with one unknown.
struct Equazione {
    mpq_class a1, a2, b;
    double d1 = 0, d2 = 0, db = 0; // the values the program read, for the legend
};

// The double nearest to q: get_d truncates, which would round 0.00005 down.
double Doppio(const mpq_class& q) {
    const double d = q.get_d();
    if (!std::isfinite(d)) return d;
    double migliore = d;
    mpq_class scarto = abs(q - mpq_class(d));
    for (double vicino : {std::nextafter(d, -std::numeric_limits<double>::infinity()),
                          std::nextafter(d, std::numeric_limits<double>::infinity())}) {
        if (!std::isfinite(vicino)) continue;
        mpq_class s = abs(q - mpq_class(vicino));
        if (s < scarto) {
            scarto = s;
            migliore = vicino;
        }
    }
    return migliore;
}

std::string Legenda(int numero, const Equazione& e, int n, Genere tipo) {
    std::vector<Termine> termini;
    termini.push_back({e.d1, sgn(e.a1) == 0});
    if (n == 2) termini.push_back({e.d2, sgn(e.a2) == 0});
    return RigaLegenda(numero, termini, e.db, tipo);
}

std::string TestoPunto(const mpq_class& x, const mpq_class& y) {
    return Coordinata(1, 2, x) + ", " + Coordinata(2, 2, y);
}

bool Parallele(const Equazione& p, const Equazione& q) {
    return p.a1 * q.a2 - p.a2 * q.a1 == 0;
}

// Same line: (a1, a2, b) of one is a multiple of the other's.
bool Coincidenti(const Equazione& p, const Equazione& q) {
    return Parallele(p, q) && p.a1 * q.b - p.b * q.a1 == 0 && p.a2 * q.b - p.b * q.a2 == 0;
}

// The view that holds every point with a margin.
Vista Inquadra(const std::vector<Punto>& punti) {
    std::vector<std::array<double, 2>> coordinate;
    for (const Punto& p : punti)
        coordinate.push_back({p.X, p.Y});
    const auto r = Inquadratura::Inquadra(coordinate);
    return {r.Centro[0], r.Centro[1], r.Semiampiezza};
}

// A point of the plane in exact rationals.
struct PuntoEsatto {
    mpq_class X, Y;
};

// Where two lines meet, when they cross in one point: Cramer's rule on
// their a1·x + a2·y = b. The crossings drawn, the sentence's point and
// the lines' anchors all come from here.
std::optional<PuntoEsatto> Incontro(const Equazione& e, const Equazione& f) {
    const mpq_class determinante = e.a1 * f.a2 - e.a2 * f.a1;
    if (determinante == 0) return std::nullopt;
    return PuntoEsatto{(e.b * f.a2 - e.a2 * f.b) / determinante,
                       (e.a1 * f.b - e.b * f.a1) / determinante};
}

bool Passa(const Equazione& e, const PuntoEsatto& x) {
    return e.a1 * x.X + e.a2 * x.Y == e.b;
}

// Two of the lines (indices into the equations) and where they cross.
struct IncrocioEsatto {
    int Prima = 0;
    int Seconda = 0;
    PuntoEsatto Posizione;
};

// Every pair of the lines that cross, in the table's order.
std::vector<IncrocioEsatto> IncrociEsatti(const std::vector<Equazione>& eq,
                                          const std::vector<int>& rette) {
    std::vector<IncrocioEsatto> incroci;
    for (std::size_t p = 0; p < rette.size(); ++p)
        for (std::size_t q = p + 1; q < rette.size(); ++q)
            if (auto x = Incontro(eq[rette[p]], eq[rette[q]]))
                incroci.push_back({rette[p], rette[q], std::move(*x)});
    return incroci;
}

// Why no point solves the system: a row 0 = b, two parallels, or no common point.
std::string FraseNessuna(const std::vector<Equazione>& eq, const std::vector<int>& rette,
                         std::optional<int> vuota) {
    if (vuota) return Didascalia::RigaImpossibile(*vuota + 1, eq[*vuota].db);
    for (std::size_t p = 0; p < rette.size(); ++p)
        for (std::size_t q = p + 1; q < rette.size(); ++q)
            if (Parallele(eq[rette[p]], eq[rette[q]]) && !Coincidenti(eq[rette[p]], eq[rette[q]]))
                return "Le rette " + PezziTesto::Elenco({rette[p] + 1, rette[q] + 1}) +
                       " sono parallele: " + Didascalia::Verdetto(Esatto::Tipo::Nessuna, true);
    return "Le " + PezziTesto::InParole(static_cast<int>(rette.size())) +
           " rette non passano per uno stesso punto: " +
           Didascalia::Verdetto(Esatto::Tipo::Nessuna, true);
}

// All the lines are one, or there is none: every point of it (or of the plane) solves.
std::string FraseInfinite(const std::vector<int>& rette) {
    const std::string infinite = Didascalia::Verdetto(Esatto::Tipo::Infinite);
    if (rette.empty()) return "Ogni punto del piano è soluzione: " + infinite;
    std::vector<int> numeri;
    for (int r : rette)
        numeri.push_back(r + 1);
    return rette.size() == 1
               ? "Ogni punto della retta " + PezziTesto::Elenco(numeri) +
                     " è soluzione: " + infinite
               : "Le rette " + PezziTesto::Elenco(numeri) + " coincidono: " + infinite;
}

// The outcome and its sentence. Two lines that cross fix the only candidate,
// punto; with none, the lines either all coincide or do not meet.
void Classifica(Analisi& a, const std::vector<Equazione>& eq, const std::vector<int>& rette,
                const std::optional<PuntoEsatto>& punto, std::optional<int> vuota) {
    auto tutte = [&](auto&& condizione) {
        return std::all_of(rette.begin(), rette.end(), condizione);
    };
    if (punto && !vuota && tutte([&](int r) { return Passa(eq[r], *punto); })) {
        a.Esito = Esatto::Tipo::Unica;
        a.Soluzione = Punto{Doppio(punto->X), Doppio(punto->Y)};
        a.Esatta.Punto = {punto->X, punto->Y};
        a.TestoSoluzione = TestoPunto(punto->X, punto->Y);
        a.Frase = "Le " + PezziTesto::InParole(static_cast<int>(rette.size())) +
                  " rette si incontrano nel punto " + a.TestoSoluzione;
    } else if (!punto && !vuota && tutte([&](int r) { return Coincidenti(eq[r], eq[rette[0]]); })) {
        a.Esito = Esatto::Tipo::Infinite;
        if (!rette.empty()) a.Comune = rette[0];
        a.Frase = FraseInfinite(rette);
    } else {
        a.Esito = Esatto::Tipo::Nessuna;
        a.Frase = FraseNessuna(eq, rette, vuota);
    }
}

// The line's point nearest the origin.
Punto Vicino(const Equazione& e) {
    const mpq_class norma = e.a1 * e.a1 + e.a2 * e.a2;
    return {Doppio(e.a1 * e.b / norma), Doppio(e.a2 * e.b / norma)};
}

// Where the line is drawn from: the candidate point when it passes there,
// else its point nearest the origin; and its unit direction.
void Posa(Riga& riga, const Equazione& e, const std::optional<PuntoEsatto>& punto) {
    riga.Ancora = punto && Passa(e, *punto) ? Punto{Doppio(punto->X), Doppio(punto->Y)} : Vicino(e);
    // Scaled first, so that huge or tiny coefficients keep their ratio.
    const mpq_class x1 = abs(e.a1), x2 = abs(e.a2);
    const mpq_class& massimo = x1 > x2 ? x1 : x2;
    const double dx = -Doppio(e.a2 / massimo), dy = Doppio(e.a1 / massimo);
    const double lunghezza = std::hypot(dx, dy);
    riga.Direzione = {dx / lunghezza, dy / lunghezza};
}

// What the first view must hold: the crossings; with none, each line's point
// nearest the origin, then where the lines cut the axes, unless one runs
// nearly along an axis (the cut would be far away).
std::vector<Punto> Cornice(const Analisi& a, const std::vector<Equazione>& eq) {
    std::vector<Punto> punti;
    for (const Incrocio& incrocio : a.Incroci)
        punti.push_back(incrocio.Posizione);
    if (!punti.empty()) return punti;
    std::vector<Punto> intercette;
    for (const Riga& riga : a.Righe) {
        if (riga.Tipo != Genere::Retta) continue;
        const Equazione& e = eq[riga.Numero - 1];
        punti.push_back(Vicino(e));
        const mpq_class x1 = abs(e.a1), x2 = abs(e.a2);
        const double k = Inquadratura::PendenzaIntercetta;
        if (k * x1 >= x2) intercette.push_back({Doppio(e.b / e.a1), 0});
        if (k * x2 >= x1) intercette.push_back({0, Doppio(e.b / e.a2)});
    }
    punti.insert(punti.end(), intercette.begin(), intercette.end());
    return punti;
}

// Two unknowns: the outcome, the crossings, each line's place, the first view.
void AnalizzaPiano(Analisi& a, const std::vector<Equazione>& eq, const std::vector<int>& rette,
                   std::optional<int> vuota) {
    const std::vector<IncrocioEsatto> incroci = IncrociEsatti(eq, rette);
    std::optional<PuntoEsatto> punto;
    if (!incroci.empty()) punto = incroci[0].Posizione;
    Classifica(a, eq, rette, punto, vuota);
    for (const IncrocioEsatto& i : incroci) {
        const PuntoEsatto& x = i.Posizione;
        a.Incroci.push_back(
            {{Doppio(x.X), Doppio(x.Y)}, i.Prima + 1, i.Seconda + 1, TestoPunto(x.X, x.Y)});
    }
    for (Riga& riga : a.Righe)
        if (riga.Tipo == Genere::Retta) Posa(riga, eq[riga.Numero - 1], punto);
    a.Iniziale = Inquadra(Cornice(a, eq));
}

void AnalizzaRetta(Analisi& a, const std::vector<Equazione>& eq, const std::vector<int>& punti,
                   std::optional<int> vuota) {
    std::vector<mpq_class> x;
    for (int r : punti)
        x.push_back(eq[r].b / eq[r].a1);
    std::vector<Punto> cornice;
    for (std::size_t k = 0; k < punti.size(); ++k) {
        Riga& riga = *std::find_if(a.Righe.begin(), a.Righe.end(),
                                   [&](const Riga& g) { return g.Numero == punti[k] + 1; });
        riga.Ancora = {Doppio(x[k]), 0};
        riga.Direzione = {1, 0};
        riga.Livello = static_cast<int>(std::count(x.begin(), x.begin() + k, x[k]));
        cornice.push_back(riga.Ancora);
    }
    a.Iniziale = Inquadra(cornice);
    a.Iniziale.CentroY = 0;

    if (vuota) {
        a.Esito = Esatto::Tipo::Nessuna;
        a.Frase = Didascalia::RigaImpossibile(*vuota + 1, eq[*vuota].db);
        return;
    }
    if (punti.empty()) {
        a.Esito = Esatto::Tipo::Infinite;
        a.Frase = "Ogni punto della retta è soluzione: " + Didascalia::Verdetto(a.Esito);
        return;
    }
    for (std::size_t k = 1; k < punti.size(); ++k)
        if (x[k] != x[0]) {
            a.Esito = Esatto::Tipo::Nessuna;
            a.Frase = "I punti delle righe " + PezziTesto::Elenco({punti[0] + 1, punti[k] + 1}) +
                      " sono diversi: " + Didascalia::Verdetto(a.Esito);
            return;
        }
    a.Esito = Esatto::Tipo::Unica;
    a.Soluzione = Punto{Doppio(x[0]), 0};
    a.Esatta.Punto = {x[0]};
    a.TestoSoluzione = Coordinata(1, 1, x[0]);
    a.Frase = punti.size() == 1 ? "La riga " + std::to_string(punti[0] + 1) + " dà il punto " +
                                      a.TestoSoluzione + ": " + Didascalia::Verdetto(a.Esito)
                                : "I " + PezziTesto::InParole(static_cast<int>(punti.size())) +
                                      " punti coincidono in " + a.TestoSoluzione;
}

// The rank of A: how many of the lines (or points) are independent. With one
// unknown a2 is 0, a column that adds nothing to it.
int Rango(const std::vector<Equazione>& eq, const std::vector<int>& rette) {
    std::vector<std::vector<mpq_class>> righe;
    for (int r : rette)
        righe.push_back({eq[r].a1, eq[r].a2, eq[r].b});
    return Esatto::RanghiDi(righe).A;
}

} // namespace

double Scala(const Vista& v, double larghezza, double altezza) {
    return std::min(larghezza, altezza) / (2 * v.Semiampiezza);
}

Punto InPixel(const Vista& v, double larghezza, double altezza, Punto p) {
    const double k = Scala(v, larghezza, altezza);
    return {larghezza / 2 + (p.X - v.CentroX) * k, altezza / 2 - (p.Y - v.CentroY) * k};
}

Punto InPiano(const Vista& v, double larghezza, double altezza, Punto pixel) {
    const double k = Scala(v, larghezza, altezza);
    return {v.CentroX + (pixel.X - larghezza / 2) / k, v.CentroY - (pixel.Y - altezza / 2) / k};
}

std::string Numero(double x) {
    return Notazione::Decimale(SenzaSpazioSegno(NumeroInTesto(x)));
}

std::string NumeroArrotondato(const mpq_class& x) {
    return Notazione::Decimale(SenzaSpazioSegno(TestoArrotondato(Doppio(x))));
}

std::string Coordinata(int k, int n, const mpq_class& x) {
    // Checked on the program's own writing, which Esatto::Valore reads.
    const std::string scritto = SenzaSpazioSegno(TestoArrotondato(Doppio(x)));
    const bool esatto =
        Notazione::InUso() == Notazione::Stile::Calcolo || Esatto::Valore(scritto) == x;
    return Notazione::Incognita(k, n) + (esatto ? " = " : " ≈ ") + Notazione::Decimale(scritto);
}

double PassoTacche(double minimo) {
    if (!(minimo > 0) || !std::isfinite(minimo)) return 1;
    const double potenza = std::pow(10.0, std::floor(std::log10(minimo)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * potenza >= minimo * (1 - 1e-12)) return m * potenza;
    return 10 * potenza;
}

namespace {

// One entry of a row: its exact value and the double the solve reads.
struct Letto {
    mpq_class esatto;
    double doppio = 0;
};

template <class Leggi> Analisi AnalizzaRighe(int m, int n, Leggi leggi) {
    Analisi a;
    if (m == 0 || n < 1 || n > 2) {
        a.Esito = Esatto::Tipo::Infinite;
        a.N = m == 0 ? 0 : n;
        a.Frase = "Il grafico mostra soltanto sistemi in una o due incognite";
        return a;
    }
    a.N = n;
    std::vector<Equazione> eq;
    std::vector<int> rette;
    std::optional<int> vuota; // the first row that reads 0 = b with b not 0
    for (std::size_t i = 0; i < static_cast<std::size_t>(m); ++i) {
        const auto cella = [&](int j) { return leggi(static_cast<int>(i), j); };
        Equazione e;
        Letto x = cella(0);
        e.a1 = x.esatto;
        e.d1 = x.doppio;
        if (a.N == 2) {
            x = cella(1);
            e.a2 = x.esatto;
            e.d2 = x.doppio;
        }
        x = cella(a.N);
        e.b = x.esatto;
        e.db = x.doppio;
        Genere tipo = Genere::Retta;
        if (e.a1 == 0 && e.a2 == 0) tipo = e.b == 0 ? Genere::OgniPunto : Genere::NessunPunto;
        if (tipo == Genere::Retta) rette.push_back(static_cast<int>(i));
        if (tipo == Genere::NessunPunto && !vuota) vuota = static_cast<int>(i);
        Riga r;
        r.Numero = static_cast<int>(i) + 1;
        r.Tipo = tipo;
        r.Legenda = Legenda(r.Numero, e, a.N, tipo);
        a.Righe.push_back(r);
        eq.push_back(e);
    }
    if (a.N == 2)
        AnalizzaPiano(a, eq, rette, vuota);
    else
        AnalizzaRetta(a, eq, rette, vuota);
    a.Esatta.Tipo = a.Esito;
    a.Esatta.Rango = Rango(eq, rette);
    return a;
}

} // namespace

Analisi Analizza(const Esatto::SistemaEsatto& letto) {
    const auto& [valori, numeri] = std::tie(letto.Valori, letto.Numeri);
    const int n = valori.empty() ? 0 : static_cast<int>(valori.front().size()) - 1;
    return AnalizzaRighe(static_cast<int>(valori.size()), n, [&](int i, int j) {
        const auto r = static_cast<std::size_t>(i), c = static_cast<std::size_t>(j);
        return Letto{valori[r][c], numeri[r][c]};
    });
}

Analisi Analizza(const std::vector<std::vector<mpq_class>>& righe) {
    const int n = righe.empty() ? 0 : static_cast<int>(righe.front().size()) - 1;
    return AnalizzaRighe(static_cast<int>(righe.size()), n, [&righe](int i, int j) {
        const mpq_class& x = righe[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        return Letto{x, x.get_d()};
    });
}

// Appended in place: GCC 12 misreads chains of "literal" + string.
std::string RigaLegenda(int numero, const std::vector<Termine>& termini, double b, Genere tipo) {
    std::string testo = "riga ";
    testo += std::to_string(numero);
    testo += ": ";
    // A class writes x, not 1·x; Calcolo's style keeps every coefficient.
    const bool classe = Notazione::InUso() == Notazione::Stile::Classe;
    const int n = static_cast<int>(termini.size());
    bool primo = true;
    for (std::size_t j = 0; j < termini.size(); ++j) {
        if (termini[j].Nullo) continue;
        const double c = termini[j].Valore;
        testo += primo ? (c < 0 ? "-" : "") : (c < 0 ? " - " : " + ");
        const std::string coefficiente = Numero(std::fabs(c));
        if (!classe || coefficiente != "1") {
            testo += coefficiente;
            testo += "·";
        }
        testo += Notazione::Incognita(static_cast<int>(j) + 1, n);
        primo = false;
    }
    if (primo) testo += '0';
    testo += " = ";
    if (b < 0) testo += "-";
    testo += Numero(std::fabs(b));
    if (tipo == Genere::OgniPunto) testo += ", ogni punto";
    if (tipo == Genere::NessunPunto) testo += ", nessun punto";
    return testo;
}

} // namespace Grafico
