// SPDX-License-Identifier: MIT
// The method Cramer, worked out exactly: D, each D(i), X(i) = D(i) / D; the
// ranks when D is 0.
#include "spiega/metodi/derivazione_cramer.h"
#include "spiega/metodi/equazione.h"
#include "spiega/metodi/metodi.h"
#include "spiega/metodi/pezzi_metodi.h"
#include "spiega/metodi/scrivi_determinante.h"
#include "spiega/premessa_passaggi.h"
#include "spiega/scrivi_esatto.h"
#include "spiega/testo_passaggi_numeri.h"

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

std::string NomeDi(std::size_t j) {
    return "D(" + Intero(static_cast<int>(j) + 1) + ")";
}

// D is not 0: each D(i), then X(i) = D(i) / D.
Racconto Soluzione(const DerivazioneCramer& c) {
    const std::string d = Esatto::TestoFrazione(c.D.Valore);
    Racconto r{Solo("D = " + d + ", diverso da 0: il sistema ha una sola soluzione.")};
    for (std::size_t j = 0; j < c.Di.size(); ++j)
        r = Insieme(std::move(r),
                    RaccontaDeterminante(c.Di[j], NomeDi(j),
                                         NomeDi(j) + ": la matrice A con la colonna " +
                                             Intero(static_cast<int>(j) + 1) +
                                             " sostituita dai termini noti b"));
    Blocco x = Solo("Le soluzioni, X(i) = D(i) / D:");
    for (std::size_t j = 0; j < c.X.size(); ++j) {
        const std::string incognita = PezziTesto::Incognita(static_cast<int>(j) + 1);
        x.Righe.push_back(ScriviEsatto::Valore(
            incognita + " = " + NomeDi(j) +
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

} // namespace

Passaggi::Racconto Cramer(const Esatto::Registro& registro) {
    const auto& celle = registro.Celle;
    Racconto r = Passaggi::PremessaMetodo(registro);
    if (celle.M() != celle.N() || celle.N() < 1 || celle.N() > 4) {
        r.push_back(Solo("La regola di Cramer vale per i sistemi quadrati fino a 4 × 4."));
        return r;
    }
    const DerivazioneCramer c = DerivaCramer(InEquazioni(registro.DaRisolvere().Valori));
    r.push_back(IlSistema(c, Intestazione(registro)));
    if (!Brevi(c)) {
        r.push_back(Solo("Questi numeri hanno più di " + Intero(Passaggi::CifreFrazione) +
                         " cifre: i determinanti non si calcolano a mano. Il risultato esatto "
                         "viene dai ranghi."));
        r = Insieme(std::move(r), Ranghi(c));
        return r;
    }
    r.push_back(Solo("Regola di Cramer: se il determinante D della matrice A dei coefficienti "
                     "non è 0, il sistema ha una sola soluzione, X(i) = D(i) / D, dove D(i) è il "
                     "determinante di A con la colonna i sostituita dai termini noti b."));
    r = Insieme(std::move(r),
                RaccontaDeterminante(c.D, "D", "D = det(A), il determinante dei coefficienti"));
    if (sgn(c.D.Valore) != 0) {
        r = Insieme(std::move(r), Soluzione(c));
        return r;
    }
    r.push_back(Solo("D = 0: la regola di Cramer non decide. Il sistema può non avere "
                     "soluzioni o averne infinite, e i determinanti D(i) non bastano a dirlo: "
                     "decidono i ranghi di A e di A | b (teorema di Rouché–Capelli)."));
    r = Insieme(std::move(r), Ranghi(c));
    return r;
}

} // namespace Metodi
