// SPDX-License-Identifier: MIT
// The method Cramer, worked out exactly: D, each D(i), then X(i) = D(i) / D,
// or with D = 0 a D(i) that is not 0; the ranks when every one is 0. A class
// names them after the unknowns: Dx, Dy, then x = Dx / D.
#include "spiega/metodi/derivazione_cramer.h"
#include "spiega/metodi/equazione.h"
#include "spiega/metodi/metodi.h"
#include "spiega/metodi/pezzi_metodi.h"
#include "spiega/metodi/scrivi_determinante.h"
#include "spiega/notazione.h"
#include "spiega/premessa_passaggi.h"
#include "spiega/scrivi_esatto.h"
#include "spiega/testo_passaggi_numeri.h"

#include <algorithm>

namespace Metodi {

namespace {

using Passaggi::Blocco;
using Passaggi::Insieme;
using Passaggi::Intero;
using Passaggi::Racconto;
using Passaggi::Solo;

// Digits of numerator and denominator: beyond CifreFrazione no student
// multiplies them by hand.
bool Breve(const mpq_class& x) {
    const auto cifre = [](const mpz_class& z) { return mpz_class(abs(z)).get_str().size(); };
    return cifre(x.get_num()) + (x.get_den() == 1 ? 0 : cifre(x.get_den())) <=
           static_cast<std::size_t>(Passaggi::CifreFrazione);
}

bool Brevi(const DerivazioneCramer& c) {
    for (std::size_t i = 0; i < c.A.size(); ++i) {
        if (!Breve(c.B[i])) return false;
        for (const auto& x : c.A[i])
            if (!Breve(x)) return false;
    }
    return true;
}

Blocco IlSistema(const DerivazioneCramer& c, const std::string& intestazione) {
    Blocco b = Solo(intestazione + ":");
    for (std::size_t i = 0; i < c.A.size(); ++i)
        b.Righe.push_back(Equazione(c.A[i], c.B[i]));
    return b;
}

bool Classe() {
    return Notazione::InUso() == Notazione::Stile::Classe;
}

// Unknown j (from 0) of the n of a square system: "y", or "X(2)".
std::string IncognitaDi(std::size_t j, std::size_t n) {
    return Notazione::Incognita(static_cast<int>(j) + 1, static_cast<int>(n));
}

// Its determinant: "Dy" as a class writes D with y below, or "D(2)".
std::string NomeDi(std::size_t j, std::size_t n) {
    if (Classe()) return "D" + IncognitaDi(j, n);
    return "D(" + Intero(static_cast<int>(j) + 1) + ")";
}

// "D(1), D(2) e D(3)"; "Dx, Dy e Dz".
std::string NomiDi(std::size_t n) {
    std::vector<std::string> nomi;
    for (std::size_t j = 0; j < n; ++j)
        nomi.push_back(NomeDi(j, n));
    return PezziTesto::Elenco(nomi);
}

// "D · x = Dx e D · y = Dy" for fattore "D", one equality per unknown.
std::string Uguaglianze(const std::string& fattore, std::size_t n) {
    std::vector<std::string> righe;
    for (std::size_t j = 0; j < n; ++j)
        righe.push_back(fattore + " · " + IncognitaDi(j, n) + " = " + NomeDi(j, n));
    return PezziTesto::Elenco(righe);
}

// Every D(i), each with its matrix and its products.
Racconto Determinanti(const DerivazioneCramer& c) {
    const std::size_t n = c.Di.size();
    Racconto r;
    for (std::size_t j = 0; j < n; ++j) {
        const std::string colonna =
            Classe() ? "di " + IncognitaDi(j, n) : Intero(static_cast<int>(j) + 1);
        r = Insieme(std::move(r),
                    RaccontaDeterminante(c.Di[j], NomeDi(j, n),
                                         NomeDi(j, n) + ": la matrice A con la colonna " + colonna +
                                             " sostituita dai termini noti b"));
    }
    return r;
}

// D is not 0: each D(i), then X(i) = D(i) / D.
Racconto Soluzione(const DerivazioneCramer& c) {
    const std::string d = Esatto::TestoFrazione(c.D.Valore);
    Racconto r{Solo("D = " + d + ", diverso da 0: il sistema ha una sola soluzione.")};
    r = Insieme(std::move(r), Determinanti(c));
    // Each line says how its unknown follows; a class needs no rule in i.
    Blocco x = Solo(Classe() ? "Le soluzioni:" : "Le soluzioni, X(i) = D(i) / D:");
    const std::size_t n = c.X.size();
    for (std::size_t j = 0; j < n; ++j) {
        x.Righe.push_back(ScriviEsatto::Valore(
            IncognitaDi(j, n) + " = " + NomeDi(j, n) +
                " / D = " + Passaggi::Fattore(Esatto::TestoFrazione(c.Di[j].Valore)) + " / " +
                Passaggi::Fattore(d),
            c.X[j]));
    }
    r.push_back(std::move(x));
    r.push_back(Solo("Conclusione: sistema determinato, con una sola soluzione."));
    return r;
}

// The ranks decide: an echelon form of A | b, its ranks, the verdict.
Racconto Ranghi(const DerivazioneCramer& c) {
    Blocco scala = Solo("Ridotta a scala con l'eliminazione esatta, in numeri interi, A | b "
                        "diventa:");
    scala.Dopo = Passaggi::Scrivi<Passaggi::Frazione>(c.Scala);
    Blocco ranghi = Solo("Le righe non nulle contano i ranghi:");
    ranghi.Righe = ScriviEsatto::Ranghi(c.Risultato);
    const auto& e = c.Risultato;
    Blocco fine = Solo(e.RangoA != e.RangoAb ? "Conclusione: sistema impossibile."
                                             : "Conclusione: sistema indeterminato, con "
                                               "infinite soluzioni.");
    fine.Righe = ScriviEsatto::Soluzione(e);
    return {std::move(scala), std::move(ranghi), std::move(fine)};
}

// What the D(i) tell when D is 0: any solution would make D · X(i) = D(i),
// that is 0 = D(i). A class reads one equality per unknown ("D · x = Dx")
// where Calcolo's names give the rule in i.
std::string RegolaDZero(std::size_t n) {
    const std::string nomi = NomiDi(n);
    if (n == 1)
        return "D = 0: il sistema non ha una sola soluzione. Si calcola allora " + nomi +
               ": ogni soluzione soddisferebbe " + Uguaglianze("D", 1) + ", cioè " +
               Uguaglianze("0", 1) + ", quindi se " + nomi +
               " non è 0 il sistema è impossibile; se vale 0, la regola di Cramer non decide.";
    const std::string tutti =
        n == 2 ? "entrambi" : "tutti e " + PezziTesto::InParole(static_cast<int>(n));
    const std::string soddisfa = Classe() ? Uguaglianze("D", n) + ", cioè " + Uguaglianze("0", n)
                                          : std::string("D · X(i) = D(i), cioè 0 · X(i) = D(i)");
    return "D = 0: il sistema non ha una sola soluzione. Si calcolano allora " + nomi +
           ": ogni soluzione soddisferebbe " + soddisfa + ", quindi se almeno uno fra " + nomi +
           " non è 0 il sistema è impossibile; se valgono 0 " + tutti +
           ", la regola di Cramer non decide.";
}

// The rule as Calcolo's names write it in i, or as a class writes it for
// the unknowns of this system.
std::string Regola(std::size_t n) {
    const std::string inizio = "Regola di Cramer: se il determinante D della matrice A dei "
                               "coefficienti non è 0, il sistema ha una sola soluzione, ";
    if (!Classe())
        return inizio + "X(i) = D(i) / D, dove D(i) è il determinante di A con la colonna i "
                        "sostituita dai termini noti b.";
    std::vector<std::string> quozienti, altri, incognite;
    for (std::size_t j = 0; j < n; ++j) {
        quozienti.push_back(IncognitaDi(j, n) + " = " + NomeDi(j, n) + " / D");
        if (j == 0) continue;
        altri.push_back(NomeDi(j, n));
        incognite.push_back(IncognitaDi(j, n));
    }
    std::string frase = inizio + PezziTesto::Elenco(quozienti) + ", dove " + NomeDi(0, n) +
                        " è il determinante di A con la colonna di " + IncognitaDi(0, n) +
                        " sostituita dai termini noti b";
    if (n == 2) frase += ", e " + altri[0] + " quello con la colonna di " + incognite[0];
    if (n > 2)
        frase += ", e allo stesso modo " + PezziTesto::Elenco(altri) + " per " +
                 PezziTesto::Elenco(incognite);
    return frase + ".";
}

// D is 0: every D(i); the first that is not 0 shows there is no solution,
// and when all are 0 the ranks decide.
Racconto SenzaSoluzioneUnica(const DerivazioneCramer& c) {
    Racconto r{Solo(RegolaDZero(c.Di.size()))};
    r = Insieme(std::move(r), Determinanti(c));
    const auto nonNullo =
        std::ranges::find_if(c.Di, [](const Determinante& d) { return sgn(d.Valore) != 0; });
    if (nonNullo == c.Di.end()) {
        r.push_back(Solo("Anche " + NomiDi(c.Di.size()) +
                         (c.Di.size() == 1 ? " vale" : " valgono") +
                         " 0: il sistema può non avere soluzioni o averne infinite, e lo "
                         "decidono i ranghi di A e di A | b (teorema di Rouché–Capelli)."));
        return Insieme(std::move(r), Ranghi(c));
    }
    const auto j = static_cast<std::size_t>(nonNullo - c.Di.begin());
    const std::string incognita = IncognitaDi(j, c.Di.size());
    const std::string valore = Esatto::TestoFrazione(nonNullo->Valore);
    r.push_back(Solo(NomeDi(j, c.Di.size()) + " = " + valore + " non è 0: l'uguaglianza 0 · " +
                     incognita + " = " + valore + " non è vera per nessun valore di " + incognita +
                     "."));
    r.push_back(Solo("Conclusione: sistema impossibile."));
    return r;
}

} // namespace

Passaggi::Racconto Cramer(const Esatto::Registro& registro) {
    Racconto r = Passaggi::PremessaMetodo(registro);
    const Sistema sistema = InEquazioni(registro.DaRisolvere().Valori);
    const std::size_t n = sistema.size();
    if (n < 1 || n > 4 || sistema.front().A.size() != n) {
        r.push_back(Solo("La regola di Cramer vale per i sistemi quadrati fino a 4 × 4."));
        return r;
    }
    const DerivazioneCramer c = DerivaCramer(sistema);
    r.push_back(IlSistema(c, Intestazione(registro)));
    if (!Brevi(c)) {
        r.push_back(Solo("Questi numeri hanno più di " + Intero(Passaggi::CifreFrazione) +
                         " cifre: i determinanti non si calcolano a mano. Il risultato esatto "
                         "viene dai ranghi."));
        r = Insieme(std::move(r), Ranghi(c));
        return r;
    }
    r.push_back(Solo(Regola(n)));
    r = Insieme(std::move(r),
                RaccontaDeterminante(c.D, "D", "D = det(A), il determinante dei coefficienti"));
    return Insieme(std::move(r), sgn(c.D.Valore) != 0 ? Soluzione(c) : SenzaSoluzioneUnica(c));
}

} // namespace Metodi
