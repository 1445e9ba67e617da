// SPDX-License-Identifier: MIT
// Certifica: a solve set beside the exact ranks, solution, determinant and residuals.
#include "esatto/esatto.h"

#include "core/numero.h"
#include "esatto/come_inteso.h"
#include "esatto/confronto.h"
#include "esatto/sistema_intero.h"
#include "esatto/soluzioni.h"

#include <array>

namespace Esatto {

namespace {

using Testi = std::array<std::array<std::string, 10>, 9>;

// The cells of which the reading took only a front part.
std::vector<CellaParziale> CelleParziali(int m, int n, const Testi& testi) {
    std::vector<CellaParziale> parziali;
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n + 1; ++j) {
            const std::string& testo = testi[i - 1][j - 1];
            const std::string_view ignorato = ParteIgnorata(testo);
            if (ignorato.empty()) continue;
            parziali.push_back(
                {i, j, testo, NumeroInTesto(TestoInNumero(testo)), std::string(ignorato)});
        }
    return parziali;
}

Tipo TipoEsatto(const Riduzione& r, int n) {
    if (r.RangoA < r.RangoAb) return Tipo::Nessuna;
    return r.RangoA == n ? Tipo::Unica : Tipo::Infinite;
}

} // namespace

Certificato Certifica(const Modulo::Stato& risolto, const Modulo::Esito& mostrato,
                      const std::function<std::string(int i, int j)>& testoCella) {
    Certificato c;
    // A size outside 1..9 reads no cell or is refused; an error shows no
    // outcome. Either way there is nothing to set beside exact arithmetic.
    if (!Modulo::DimensioneAmmessa(risolto.M) || !Modulo::DimensioneAmmessa(risolto.N)) return c;
    const int m = static_cast<int>(risolto.M), n = static_cast<int>(risolto.N);
    c.M = m;
    c.N = n;
    // Each cell is asked for once: the reader may move the grid's current cell.
    Testi testi;
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n + 1; ++j)
            testi[i - 1][j - 1] = testoCella(i, j);
    c.Parziali = CelleParziali(m, n, testi);
    if (mostrato.Errore) return c;

    const SistemaIntero letto = LeggiSistema(
        m, n, [&testi](int i, int j) -> std::string_view { return testi[i - 1][j - 1]; });
    const Riduzione r = Riduci(letto);
    c.Verificato = true;
    c.RangoA = r.RangoA;
    c.RangoAb = r.RangoAb;
    c.Esatto = TipoEsatto(r, n);
    c.Mostrato = TipoDiEsito(mostrato.TestoEsito);
    c.RangoMostrato = risolto.Rango;

    std::vector<mpq_class> soluzione;
    if (c.Esatto == Tipo::Unica) {
        soluzione = SoluzioneUnica(r);
        for (const auto& x : soluzione)
            c.Soluzione.push_back(TestoFrazione(x));
    } else if (c.Esatto == Tipo::Infinite) {
        SoluzioneGenerale g = RisolviInGenerale(r);
        c.Libere = std::move(g.Libere);
        c.Generale = std::move(g.Linee);
    }

    std::optional<mpq_class> determinante;
    if (m == n) {
        determinante = Determinante(r);
        c.Det = TestoFrazione(*determinante);
    }

    if (mostrato.Indeterminato)
        for (int j = 1; j <= n; ++j)
            if (risolto.Pivot[j] == 0) c.LibereMostrate.push_back(j);

    if (mostrato.TestiSoluzione) {
        // What Arrotonda left of every unknown, in the pivot row of its column.
        std::vector<double> x;
        for (int j = 1; j <= n; ++j)
            x.push_back(risolto.A[risolto.Pivot[j]][n + 1]);
        // The residuals are those of the values as written on screen, which a
        // student can check by hand: "1.1429", not the double behind it.
        std::vector<mpq_class> scritti;
        for (std::size_t j = 1; j < mostrato.TestiSoluzione->size(); ++j)
            scritti.push_back(Valore((*mostrato.TestiSoluzione)[j]));
        if (scritti.size() == x.size())
            for (const auto& residuo : Residui(letto, scritti))
                c.Residui.push_back(TestoFrazione(residuo));
        if (c.Esatto == Tipo::Unica)
            for (int j = 1; j <= n; ++j)
                if (Diverso(x[j - 1], soluzione[j - 1])) c.ValoriDiversi.push_back(j);
    }
    if (determinante && mostrato.TestoEsito.starts_with("Det(A)="))
        c.DetDiverso = Diverso(risolto.Det, *determinante);

    if (!c.Parziali.empty())
        c.Inteso = RisolviInteso(m, n, c.Parziali, [&testi](int i, int j) -> const std::string& {
            return testi[i - 1][j - 1];
        });

    c.Concorda = c.Esatto == c.Mostrato &&
                 (c.Mostrato != Tipo::Infinite || c.RangoMostrato == c.RangoA) &&
                 c.ValoriDiversi.empty() && !c.DetDiverso;
    return c;
}

} // namespace Esatto
