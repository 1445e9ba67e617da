// SPDX-License-Identifier: MIT
// Certifica: a solve set beside the exact ranks, solution, determinant and residuals.
#include "esatto/esatto.h"

#include "core/numero.h"
#include "esatto/come_inteso.h"
#include "esatto/confronto.h"
#include "esatto/sistema_esatto.h"
#include "esatto/soluzioni.h"

namespace Esatto {

namespace {

// The cells of which the reading took only a front part.
std::vector<CellaParziale> CelleParziali(const Modulo::Celle& celle) {
    std::vector<CellaParziale> parziali;
    for (int i = 1; i <= celle.M(); ++i)
        for (int j = 1; j <= celle.N() + 1; ++j) {
            const std::string& testo = celle.Cella(i, j);
            const std::string_view ignorato = ParteIgnorata(testo);
            if (ignorato.empty()) continue;
            parziali.push_back(
                {i, j, testo, NumeroInTesto(TestoInNumero(testo)), std::string(ignorato)});
        }
    return parziali;
}

// The free unknowns of the shown general solution: the columns without a pivot.
std::vector<int> LibereMostrate(const Modulo::Stato& risolto, int n) {
    std::vector<int> libere;
    for (int j = 1; j <= n; ++j)
        if (risolto.Pivot[j] == 0) libere.push_back(j);
    return libere;
}

// The residuals of the values as written on screen, which a student can check
// by hand ("1.1429", not the double behind it), and the unknowns whose shown
// value is off.
void ConfrontaSoluzione(Certificato& c, const Modulo::Stato& risolto,
                        const std::vector<std::string>& testi, const Matrice& letto) {
    std::vector<mpq_class> scritti;
    for (std::size_t j = 1; j < testi.size(); ++j)
        scritti.push_back(Valore(testi[j]));
    if (scritti.size() == static_cast<std::size_t>(c.N)) c.Residui = Residui(letto, scritti);
    if (c.Esatto != Tipo::Unica) return;
    // What Arrotonda left of every unknown, in the pivot row of its column.
    for (int j = 1; j <= c.N; ++j)
        if (Diverso(risolto.A[risolto.Pivot[j]][c.N + 1], c.Soluzione[j - 1]))
            c.ValoriDiversi.push_back(j);
}

// Every number shown must be the exact one rounded: a rank counted before a
// contradiction stopped the solve, or a determinant that rounds to 0 beside a
// single solution, is a difference too, however true the conclusion.
bool Concorda(const Certificato& c) {
    return c.Esatto == c.Mostrato && c.RangoMostrato == c.RangoA && c.ValoriDiversi.empty() &&
           !c.DetDiverso && !c.DetNulloDiverso;
}

} // namespace

Certificato Certifica(const Modulo::Stato& risolto, const Modulo::Esito& mostrato,
                      const Modulo::Celle& celle) {
    return Certifica(risolto, mostrato, celle, LeggiCelle(celle));
}

Certificato Certifica(const Modulo::Stato& risolto, const Modulo::Esito& mostrato,
                      const Modulo::Celle& celle, const SistemaEsatto& letto) {
    Certificato c;
    // A size outside 1..9 reads no cell or is refused; an error shows no
    // outcome. Either way there is nothing to set beside exact arithmetic.
    if (!Modulo::DimensioneAmmessa(risolto.M) || !Modulo::DimensioneAmmessa(risolto.N)) return c;
    c.M = celle.M();
    c.N = celle.N();
    c.Parziali = CelleParziali(celle);
    if (mostrato.Errore) return c;

    const Riduzione& r = letto.Ridotto;
    static_cast<RisultatoEsatto&>(c) = Risultato(r);
    c.Verificato = true;
    c.Mostrato = mostrato.Conclusione;
    c.RangoMostrato = risolto.Rango;
    if (c.M == c.N) {
        c.Det = Determinante(r);
        if (mostrato.Det) {
            c.DetDiverso = Diverso(*mostrato.Det, *c.Det);
            c.DetNulloDiverso = (*mostrato.Det == 0) != (*c.Det == 0);
        }
    }
    if (mostrato.Indeterminato()) c.LibereMostrate = LibereMostrate(risolto, c.N);
    if (mostrato.TestiSoluzione)
        ConfrontaSoluzione(c, risolto, *mostrato.TestiSoluzione, letto.Valori);
    if (!c.Parziali.empty()) c.Inteso = RisolviInteso(letto.Valori, c.Parziali);
    c.Concorda = Concorda(c);
    return c;
}

} // namespace Esatto
