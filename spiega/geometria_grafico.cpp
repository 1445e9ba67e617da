// SPDX-License-Identifier: MIT
// The picture of a system in one or two unknowns, worked out in exact rationals.
#include "spiega/geometria_grafico.h"

#include "spiega/pezzi_testo.h"
#include "spiega/testo_numeri.h"

#include "core/modulo.h"
#include "core/numero.h"
#include "esatto/esatto.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    return "X(1) = " + NumeroArrotondato(x) + ", X(2) = " + NumeroArrotondato(y);
}

bool Parallele(const Equazione& p, const Equazione& q) {
    return p.a1 * q.a2 - p.a2 * q.a1 == 0;
}

// Same line: (a1, a2, b) of one is a multiple of the other's.
bool Coincidenti(const Equazione& p, const Equazione& q) {
    return Parallele(p, q) && p.a1 * q.b - p.b * q.a1 == 0 && p.a2 * q.b - p.b * q.a2 == 0;
}

// The view that holds every point with a margin. The origin joins them when it
// is near enough not to crowd them together, so the axes help to read them.
Vista Inquadra(const std::vector<Punto>& punti) {
    std::vector<Punto> finiti;
    for (const Punto& p : punti)
        if (std::isfinite(p.X) && std::isfinite(p.Y)) finiti.push_back(p);
    if (finiti.empty()) return {};
    auto minX = finiti[0].X, maxX = minX, minY = finiti[0].Y, maxY = minY;
    for (const Punto& p : finiti) {
        minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
    }
    const double lato = std::max(maxX - minX, maxY - minY);
    const double distanza = std::hypot((minX + maxX) / 2, (minY + maxY) / 2);
    if (lato == 0 || distanza <= 5 * lato) {
        minX = std::min(minX, 0.0), maxX = std::max(maxX, 0.0);
        minY = std::min(minY, 0.0), maxY = std::max(maxY, 0.0);
    }
    const double ampiezza = std::max(maxX - minX, maxY - minY);
    Vista v;
    v.CentroX = (minX + maxX) / 2;
    v.CentroY = (minY + maxY) / 2;
    v.Semiampiezza = ampiezza > 0 && std::isfinite(ampiezza) ? ampiezza / 2 * 1.5 : 5;
    return v;
}

void AnalizzaPiano(Analisi& a, const std::vector<Equazione>& eq, const std::vector<int>& rette,
                   std::optional<int> vuota) {
    // Two lines that cross fix the only candidate.
    std::optional<std::pair<mpq_class, mpq_class>> punto;
    for (std::size_t p = 0; p < rette.size() && !punto; ++p)
        for (std::size_t q = p + 1; q < rette.size() && !punto; ++q) {
            const Equazione& e = eq[rette[p]];
            const Equazione& f = eq[rette[q]];
            const mpq_class determinante = e.a1 * f.a2 - e.a2 * f.a1;
            if (determinante != 0)
                punto.emplace((e.b * f.a2 - e.a2 * f.b) / determinante,
                              (e.a1 * f.b - e.b * f.a1) / determinante);
        }
    auto passa = [&](const Equazione& e) {
        return e.a1 * punto->first + e.a2 * punto->second == e.b;
    };

    std::vector<int> numeri;
    for (int r : rette)
        numeri.push_back(r + 1);
    const std::string quante = Didascalia::InParole(static_cast<int>(rette.size()));

    if (punto) {
        const bool tutte =
            std::all_of(rette.begin(), rette.end(), [&](int r) { return passa(eq[r]); });
        if (tutte && !vuota) {
            a.Esito = Tipo::Unica;
            a.Soluzione = Punto{Doppio(punto->first), Doppio(punto->second)};
            a.Esatta.Punto = {punto->first, punto->second};
            a.TestoSoluzione = TestoPunto(punto->first, punto->second);
            a.Frase = "Le " + quante + " rette si incontrano nel punto " + a.TestoSoluzione;
        } else {
            a.Esito = Tipo::Nessuna;
        }
    } else if (!vuota && std::all_of(rette.begin(), rette.end(),
                                     [&](int r) { return Coincidenti(eq[r], eq[rette[0]]); })) {
        a.Esito = Tipo::Infinite;
        if (rette.empty()) {
            a.Frase = "Ogni punto del piano è soluzione: infinite soluzioni";
        } else {
            a.Comune = rette[0];
            a.Frase = rette.size() == 1 ? "Ogni punto della retta " + PezziTesto::Elenco(numeri) +
                                              " è soluzione: infinite soluzioni"
                                        : "Le rette " + PezziTesto::Elenco(numeri) +
                                              " coincidono: infinite soluzioni";
        }
    } else {
        a.Esito = Tipo::Nessuna;
    }

    if (a.Esito == Tipo::Nessuna && a.Frase.empty()) {
        if (vuota) {
            a.Frase = "La riga " + std::to_string(*vuota + 1) +
                      " dice 0 = " + Numero(eq[*vuota].db) + ": nessuna soluzione";
        } else {
            for (std::size_t p = 0; p < rette.size() && a.Frase.empty(); ++p)
                for (std::size_t q = p + 1; q < rette.size() && a.Frase.empty(); ++q)
                    if (Parallele(eq[rette[p]], eq[rette[q]]) &&
                        !Coincidenti(eq[rette[p]], eq[rette[q]]))
                        a.Frase = "Le rette " + PezziTesto::Elenco({rette[p] + 1, rette[q] + 1}) +
                                  " sono parallele: nessun punto comune";
            if (a.Frase.empty())
                a.Frase =
                    "Le " + quante + " rette non passano per uno stesso punto: nessun punto comune";
        }
    }

    for (std::size_t p = 0; p < rette.size(); ++p)
        for (std::size_t q = p + 1; q < rette.size(); ++q) {
            const Equazione& e = eq[rette[p]];
            const Equazione& f = eq[rette[q]];
            const mpq_class determinante = e.a1 * f.a2 - e.a2 * f.a1;
            if (determinante == 0) continue;
            const mpq_class x = (e.b * f.a2 - e.a2 * f.b) / determinante;
            const mpq_class y = (e.a1 * f.b - e.b * f.a1) / determinante;
            a.Incroci.push_back(
                {{Doppio(x), Doppio(y)}, rette[p] + 1, rette[q] + 1, TestoPunto(x, y)});
        }

    // Each line from a point of its own: the solution when it passes there,
    // else its point nearest the origin.
    std::vector<Punto> vicini, intercette;
    for (Riga& riga : a.Righe) {
        if (riga.Tipo != Genere::Retta) continue;
        const Equazione& e = eq[riga.Numero - 1];
        const mpq_class norma = e.a1 * e.a1 + e.a2 * e.a2;
        const Punto vicino{Doppio(e.a1 * e.b / norma), Doppio(e.a2 * e.b / norma)};
        vicini.push_back(vicino);
        // Where it cuts the axes, unless it runs nearly along one (the cut
        // would be far away): with no crossing these give the view its size.
        const mpq_class x1 = abs(e.a1), x2 = abs(e.a2);
        if (4 * x1 >= x2) intercette.push_back({Doppio(e.b / e.a1), 0});
        if (4 * x2 >= x1) intercette.push_back({0, Doppio(e.b / e.a2)});
        riga.Ancora =
            punto && passa(e) ? Punto{Doppio(punto->first), Doppio(punto->second)} : vicino;
        // Scaled first, so that huge or tiny coefficients keep their ratio.
        const mpq_class& massimo = x1 > x2 ? x1 : x2;
        const double dx = -Doppio(e.a2 / massimo), dy = Doppio(e.a1 / massimo);
        const double lunghezza = std::hypot(dx, dy);
        riga.Direzione = {dx / lunghezza, dy / lunghezza};
    }
    std::vector<Punto> cornice;
    for (const Incrocio& incrocio : a.Incroci)
        cornice.push_back(incrocio.Posizione);
    if (cornice.empty()) {
        cornice = vicini;
        cornice.insert(cornice.end(), intercette.begin(), intercette.end());
    }
    a.Iniziale = Inquadra(cornice);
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
        a.Esito = Tipo::Nessuna;
        a.Frase = "La riga " + std::to_string(*vuota + 1) + " dice 0 = " + Numero(eq[*vuota].db) +
                  ": nessuna soluzione";
        return;
    }
    if (punti.empty()) {
        a.Esito = Tipo::Infinite;
        a.Frase = "Ogni punto della retta è soluzione: infinite soluzioni";
        return;
    }
    for (std::size_t k = 1; k < punti.size(); ++k)
        if (x[k] != x[0]) {
            a.Esito = Tipo::Nessuna;
            a.Frase = "I punti delle righe " + PezziTesto::Elenco({punti[0] + 1, punti[k] + 1}) +
                      " sono diversi: nessuna soluzione";
            return;
        }
    a.Esito = Tipo::Unica;
    a.Soluzione = Punto{Doppio(x[0]), 0};
    a.Esatta.Punto = {x[0]};
    a.TestoSoluzione = "X(1) = " + NumeroArrotondato(x[0]);
    a.Frase = punti.size() == 1 ? "La riga " + std::to_string(punti[0] + 1) + " dà il punto " +
                                      a.TestoSoluzione + ": una sola soluzione"
                                : "I " + Didascalia::InParole(static_cast<int>(punti.size())) +
                                      " punti coincidono in " + a.TestoSoluzione;
}

// The rank of A: how many of the lines (or points) are independent.
int Rango(const std::vector<Equazione>& eq, const std::vector<int>& rette, int n) {
    if (rette.empty()) return 0;
    if (n == 1) return 1;
    for (int r : rette)
        if (!Parallele(eq[r], eq[rette[0]])) return 2;
    return 1;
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
    return SenzaSpazioSegno(NumeroInTesto(x));
}

std::string NumeroArrotondato(const mpq_class& x) {
    return SenzaSpazioSegno(TestoArrotondato(Doppio(x)));
}

double PassoTacche(double minimo) {
    if (!(minimo > 0) || !std::isfinite(minimo)) return 1;
    const double potenza = std::pow(10.0, std::floor(std::log10(minimo)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * potenza >= minimo * (1 - 1e-12)) return m * potenza;
    return 10 * potenza;
}

Analisi Analizza(const std::vector<std::vector<std::string>>& celle) {
    Analisi a;
    if (celle.empty() || celle[0].size() < 2 || celle[0].size() > 3) {
        a.Esito = Tipo::Infinite;
        a.N = celle.empty() || celle[0].empty() ? 0 : static_cast<int>(celle[0].size()) - 1;
        a.Frase = "Il grafico mostra soltanto sistemi in una o due incognite";
        return a;
    }
    a.N = static_cast<int>(celle[0].size()) - 1;
    std::vector<Equazione> eq;
    std::vector<int> rette;
    std::optional<int> vuota; // the first row that reads 0 = b with b not 0
    for (std::size_t i = 0; i < celle.size(); ++i) {
        const auto& riga = celle[i];
        auto cella = [&](int j) -> const std::string& {
            static const std::string nulla;
            return j < static_cast<int>(riga.size()) ? riga[j] : nulla;
        };
        Equazione e;
        e.a1 = Esatto::Valore(cella(0));
        e.d1 = TestoInNumero(cella(0));
        if (a.N == 2) {
            e.a2 = Esatto::Valore(cella(1));
            e.d2 = TestoInNumero(cella(1));
        }
        e.b = Esatto::Valore(cella(a.N));
        e.db = TestoInNumero(cella(a.N));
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
    a.Esatta.Tipo = a.Esito == Tipo::Unica      ? Esatto::Tipo::Unica
                    : a.Esito == Tipo::Infinite ? Esatto::Tipo::Infinite
                                                : Esatto::Tipo::Nessuna;
    a.Esatta.Rango = Rango(eq, rette, a.N);
    return a;
}

// Appended in place: GCC 12 misreads chains of "literal" + string.
std::string RigaLegenda(int numero, const std::vector<Termine>& termini, double b, Genere tipo) {
    std::string testo = "riga ";
    testo += std::to_string(numero);
    testo += ": ";
    bool primo = true;
    for (std::size_t j = 0; j < termini.size(); ++j) {
        if (termini[j].Nullo) continue;
        const double c = termini[j].Valore;
        testo += primo ? (c < 0 ? "−" : "") : (c < 0 ? " − " : " + ");
        testo += Numero(std::fabs(c));
        testo += "·X(";
        testo += std::to_string(j + 1);
        testo += ')';
        primo = false;
    }
    if (primo) testo += '0';
    testo += " = ";
    if (b < 0) testo += "−";
    testo += Numero(std::fabs(b));
    if (tipo == Genere::OgniPunto) testo += ", ogni punto";
    if (tipo == Genere::NessunPunto) testo += ", nessun punto";
    return testo;
}

} // namespace Grafico
