// SPDX-License-Identifier: MIT
// The story of the steps in decimals, as the solve computed them, and in exact
// fractions, as the cells write them.
#include "spiega/testo_passaggi.h"

#include "spiega/premessa_passaggi.h"
#include "spiega/testo_passaggi_racconto.h"

#include <tuple>

namespace Passaggi {

namespace {

bool PassoValido(const Modulo::Passo& p, int m, int n) {
    if (p.Riga < 1 || p.Riga > m) return false;
    return p.Tipo != Modulo::TipoPasso::Pivot || (p.Colonna >= 1 && p.Colonna <= n);
}

Tabella<double> DalPasso(const Modulo::Passo& p, int m, int n) {
    Tabella<double> t(m, std::vector<double>(n + 1));
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n + 1; ++j)
            t[i - 1][j - 1] = p.A[i][j];
    return t;
}

// The steps the story can follow: each one inside the matrix.
std::size_t PassiValidi(const std::vector<Modulo::Passo>& passi, int m, int n) {
    std::size_t s = 0;
    while (s < passi.size() && PassoValido(passi[s], m, n))
        ++s;
    return s;
}

// No matrix to tell of: no cells were read.
std::optional<Blocco> SenzaMatrice(const Modulo::Celle& celle, const Modulo::Esito& mostrato) {
    if (celle.M() >= 1 && celle.N() >= 1) return std::nullopt;
    std::string frase = "Non c'è una matrice da ridurre: nessuna cella è stata letta.";
    if (mostrato.Errore)
        frase += " Il programma mostra: " + *mostrato.Errore + ".";
    else if (!mostrato.TestoRango.empty())
        frase += " Il programma mostra: " + mostrato.TestoRango + ", " + mostrato.TestoEsito + ".";
    return Solo(std::move(frase));
}

// Measured as it is written: the digits of its numerator and denominator,
// so 1/1000000 reads as well as 1234/5678. GMP's count of digits may be one
// too many; only then are they written out to be counted.
bool Leggibile(const mpq_class& x) {
    const bool intero = x.get_den() == 1;
    const std::size_t stima = mpz_sizeinbase(x.get_num().get_mpz_t(), 10) +
                              (intero ? 0 : mpz_sizeinbase(x.get_den().get_mpz_t(), 10));
    const auto limite = static_cast<std::size_t>(CifreFrazione);
    if (stima <= limite) return true;
    if (stima > limite + 2) return false;
    const auto cifre = [](const mpz_class& z) { return mpz_class(abs(z)).get_str().size(); };
    return cifre(x.get_num()) + (intero ? 0 : cifre(x.get_den())) <= limite;
}

bool Leggibili(const Tabella<mpq_class>& t) {
    for (const auto& r : t)
        for (const auto& x : r)
            if (!Leggibile(x)) return false;
    return true;
}

std::string PivotNulloInFrazioni(const Modulo::Passo& p) {
    return "Riga " + Intero(p.Riga) + ": in frazioni il coefficiente della colonna " +
           Intero(p.Colonna) + " vale esattamente 0 (in decimali " + Decimale::Numero(p.Pivot) +
           ", un resto degli arrotondamenti): non può fare da pivot, e le frazioni si fermano qui.";
}

// The row operations of one pivot step, exactly: row i divided by its pivot,
// column k cleared in every other row.
void RiduciEsatta(Tabella<mpq_class>& e, int i, int k) {
    const mpq_class q = e[i][k];
    for (auto& x : e[i])
        x /= q;
    for (std::size_t l = 0; l < e.size(); ++l) {
        if (static_cast<int>(l) == i || sgn(e[l][k]) == 0) continue;
        const mpq_class f = e[l][k];
        for (std::size_t j = 0; j < e[l].size(); ++j)
            e[l][j] -= e[i][j] * f;
    }
}

// The matrices of the first validi steps in fractions, as far as they stay
// short enough to read. A pivot that is exactly 0 in fractions ends them, in
// arresto.
std::vector<Tabella<mpq_class>> MatriciFrazioni(const Esatto::SistemaEsatto& letto,
                                                const std::vector<Modulo::Passo>& passi,
                                                std::size_t validi,
                                                std::optional<std::string>& arresto) {
    Tabella<mpq_class> e = letto.Valori;
    if (!Leggibili(e)) return {};
    std::vector<Tabella<mpq_class>> matrici{e};
    for (std::size_t s = 0; s < validi; ++s) {
        const auto& p = passi[s];
        if (p.Tipo == Modulo::TipoPasso::Pivot) {
            if (sgn(e[p.Riga - 1][p.Colonna - 1]) == 0) {
                arresto = PivotNulloInFrazioni(p);
                break;
            }
            RiduciEsatta(e, p.Riga - 1, p.Colonna - 1);
            if (!Leggibili(e)) break;
        }
        matrici.push_back(e);
    }
    return matrici;
}

// The story in decimals, after its opening.
Racconto SoloDecimali(const Esatto::Registro& registro) {
    const auto& [passi, risolto, mostrato] =
        std::tie(registro.Passi, registro.Risolto, registro.Mostrato);
    const int m = registro.Celle.M();
    const int n = registro.Celle.N();
    std::vector<Tabella<double>> matrici{registro.Letto.Numeri};
    const std::size_t validi = PassiValidi(passi, m, n);
    for (std::size_t s = 0; s < validi; ++s)
        matrici.push_back(DalPasso(passi[s], m, n));
    std::optional<std::string> arresto;
    if (validi < passi.size()) arresto = "Il resto del calcolo esce dalla matrice letta.";
    return Componi<Decimale>(matrici, passi, risolto, mostrato,
                             "Il sistema come il programma lo legge dalle celle (A | b):", arresto);
}

// Fractions for the steps before passo, decimals from there on. The decimal
// story holds the matrix as read, then one block per step.
Racconto PassaAiDecimali(Racconto frazioni, Racconto decimali, std::size_t passo,
                         const Modulo::Passo& p) {
    Blocco cambio = Solo("Riga " + Intero(p.Riga) +
                         ": da qui le frazioni diventano troppo lunghe da leggere (più di " +
                         Intero(CifreFrazione) +
                         " cifre), e i passaggi continuano in decimali, come il programma li "
                         "calcola. La stessa matrice in decimali:");
    for (std::size_t b = passo + 1; b-- > 0 && !cambio.Dopo;)
        cambio.Dopo = decimali[b].Dopo; // the matrix before the step
    frazioni.push_back(std::move(cambio));
    decimali.erase(decimali.begin(), decimali.begin() + static_cast<std::ptrdiff_t>(passo) + 1);
    return Insieme(std::move(frazioni), std::move(decimali));
}

} // namespace

Racconto Decimali(const Esatto::Registro& registro) {
    Racconto r = Insieme(Legame(registro.Celle.N()), Premessa(registro.Certificato));
    if (auto vuoto = SenzaMatrice(registro.Celle, registro.Mostrato))
        return Insieme(std::move(r), {*vuoto});
    return Insieme(std::move(r), SoloDecimali(registro));
}

Racconto Frazioni(const Esatto::Registro& registro) {
    const auto& [celle, risolto, mostrato, passi, certificato] = std::tie(
        registro.Celle, registro.Risolto, registro.Mostrato, registro.Passi, registro.Certificato);
    Racconto r = Insieme(Legame(celle.N()), Premessa(certificato));
    if (auto vuoto = SenzaMatrice(celle, mostrato)) return Insieme(std::move(r), {*vuoto});
    const std::size_t validi = PassiValidi(passi, celle.M(), celle.N());
    std::optional<std::string> arresto;
    if (validi < passi.size()) arresto = "Il resto del calcolo esce dalla matrice letta.";
    const auto matrici = MatriciFrazioni(registro.Letto, passi, validi, arresto);
    if (matrici.empty()) {
        r.push_back(Solo("Le frazioni sono troppo lunghe da leggere (più di " +
                         Intero(CifreFrazione) + " cifre): restano i decimali."));
        return Insieme(std::move(r), SoloDecimali(registro));
    }
    // Cells read in part are not what the cells write.
    const std::string intestazione =
        std::string("Il sistema in frazioni esatte, ") +
        (certificato.Parziali.empty() ? "come le celle lo scrivono"
                                      : "come il programma lo legge dalle celle") +
        " (A | b):";
    if (const std::size_t fatti = matrici.size() - 1; fatti < validi && !arresto)
        return Insieme(std::move(r),
                       PassaAiDecimali(SoloPassi<Frazione>(matrici, passi, intestazione),
                                       SoloDecimali(registro), fatti, passi[fatti]));
    return Insieme(std::move(r),
                   Componi<Frazione>(matrici, passi, risolto, mostrato, intestazione, arresto));
}

} // namespace Passaggi
