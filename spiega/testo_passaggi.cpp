// SPDX-License-Identifier: MIT
// The story of the steps in decimals, as the solve computed them, and in exact
// fractions, as the cells write them.
#include "spiega/testo_passaggi.h"

#include "spiega/testo_passaggi_racconto.h"

namespace Passaggi {

namespace {

bool PassoValido(const Modulo::Passo& p, int m, int n) {
    if (p.Riga < 1 || p.Riga > m) return false;
    return p.Tipo != Modulo::TipoPasso::Pivot || (p.Colonna >= 1 && p.Colonna <= n);
}

Tabella<double> Letta(const std::vector<std::vector<std::string>>& celle) {
    Tabella<double> t;
    for (const auto& riga : celle) {
        auto& r = t.emplace_back();
        for (const auto& c : riga)
            r.push_back(TestoInNumero(c));
    }
    return t;
}

Tabella<double> DalPasso(const Modulo::Passo& p, int m, int n) {
    Tabella<double> t(m, std::vector<double>(n + 1));
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n + 1; ++j)
            t[i - 1][j - 1] = p.A[i][j];
    return t;
}

int Colonne(const std::vector<std::vector<std::string>>& celle) {
    return celle.empty() ? 0 : static_cast<int>(celle[0].size()) - 1;
}

// The steps the story can follow: each one inside the matrix.
std::size_t PassiValidi(const std::vector<Modulo::Passo>& passi, int m, int n) {
    std::size_t s = 0;
    while (s < passi.size() && PassoValido(passi[s], m, n))
        ++s;
    return s;
}

// No matrix to tell of: no cells, or rows of different lengths.
std::optional<Blocco> SenzaMatrice(const std::vector<std::vector<std::string>>& celle,
                                   const Modulo::Esito& mostrato) {
    bool forma = !celle.empty() && celle[0].size() >= 2;
    for (const auto& riga : celle)
        forma = forma && riga.size() == celle[0].size();
    if (forma) return std::nullopt;
    std::string frase = "Non c'è una matrice da ridurre: nessuna cella è stata letta.";
    if (mostrato.Errore)
        frase += " Il programma mostra: " + *mostrato.Errore + ".";
    else if (!mostrato.TestoRango.empty())
        frase += " Il programma mostra: " + mostrato.TestoRango + ", " + mostrato.TestoEsito + ".";
    return Solo(std::move(frase));
}

bool Leggibile(const mpq_class& x) {
    static const mpz_class limite = [] {
        mpz_class l = 1;
        for (int c = 0; c < CifreFrazione; ++c)
            l *= 10;
        return l;
    }();
    return mpz_cmpabs(x.get_num().get_mpz_t(), limite.get_mpz_t()) < 0 && x.get_den() < limite;
}

bool Leggibili(const Tabella<mpq_class>& t) {
    for (const auto& r : t)
        for (const auto& x : r)
            if (!Leggibile(x)) return false;
    return true;
}

Tabella<mpq_class> LettaEsatta(const std::vector<std::vector<std::string>>& celle) {
    Tabella<mpq_class> e;
    for (const auto& riga : celle) {
        auto& r = e.emplace_back();
        for (const auto& c : riga)
            r.push_back(Esatto::Valore(c));
    }
    return e;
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

// The matrices of the first validi steps in fractions; none when one grows too
// long to read. A pivot that is exactly 0 in fractions ends them, in arresto.
std::optional<std::vector<Tabella<mpq_class>>>
MatriciFrazioni(const std::vector<std::vector<std::string>>& celle,
                const std::vector<Modulo::Passo>& passi, std::size_t validi,
                std::optional<std::string>& arresto) {
    Tabella<mpq_class> e = LettaEsatta(celle);
    if (!Leggibili(e)) return std::nullopt;
    std::vector<Tabella<mpq_class>> matrici{e};
    for (std::size_t s = 0; s < validi; ++s) {
        const auto& p = passi[s];
        if (p.Tipo == Modulo::TipoPasso::Pivot) {
            if (sgn(e[p.Riga - 1][p.Colonna - 1]) == 0) {
                arresto = PivotNulloInFrazioni(p);
                break;
            }
            RiduciEsatta(e, p.Riga - 1, p.Colonna - 1);
            if (!Leggibili(e)) return std::nullopt;
        }
        matrici.push_back(e);
    }
    return matrici;
}

Racconto FrazioniTroppoLunghe(const std::vector<std::vector<std::string>>& celle,
                              const std::vector<Modulo::Passo>& passi, const Modulo::Stato& risolto,
                              const Modulo::Esito& mostrato) {
    Racconto r{Solo("Le frazioni diventano troppo lunghe da leggere (più di " +
                    Intero(CifreFrazione) + " cifre): restano i decimali.")};
    for (auto& b : Decimali(celle, passi, risolto, mostrato))
        r.push_back(std::move(b));
    return r;
}

} // namespace

Racconto Decimali(const std::vector<std::vector<std::string>>& celle,
                  const std::vector<Modulo::Passo>& passi, const Modulo::Stato& risolto,
                  const Modulo::Esito& mostrato) {
    if (auto vuoto = SenzaMatrice(celle, mostrato)) return {*vuoto};
    const int m = static_cast<int>(celle.size());
    const int n = Colonne(celle);
    std::vector<Tabella<double>> matrici{Letta(celle)};
    const std::size_t validi = PassiValidi(passi, m, n);
    for (std::size_t s = 0; s < validi; ++s)
        matrici.push_back(DalPasso(passi[s], m, n));
    std::optional<std::string> arresto;
    if (validi < passi.size()) arresto = "Il resto del calcolo esce dalla matrice letta.";
    return Componi<Decimale>(matrici, passi, risolto, mostrato,
                             "Il sistema come il programma lo legge dalle celle (A | b):", arresto);
}

Racconto Frazioni(const std::vector<std::vector<std::string>>& celle,
                  const std::vector<Modulo::Passo>& passi, const Modulo::Stato& risolto,
                  const Modulo::Esito& mostrato) {
    if (auto vuoto = SenzaMatrice(celle, mostrato)) return {*vuoto};
    const std::size_t validi = PassiValidi(passi, static_cast<int>(celle.size()), Colonne(celle));
    std::optional<std::string> arresto;
    if (validi < passi.size()) arresto = "Il resto del calcolo esce dalla matrice letta.";
    const auto matrici = MatriciFrazioni(celle, passi, validi, arresto);
    if (!matrici) return FrazioniTroppoLunghe(celle, passi, risolto, mostrato);
    return Componi<Frazione>(
        *matrici, passi, risolto, mostrato,
        "Il sistema in frazioni esatte, come le celle lo scrivono (A | b):", arresto);
}

} // namespace Passaggi
