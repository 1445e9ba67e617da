// SPDX-License-Identifier: MIT
// A whole table of cells with one parameter, and the table at a value of it.
#include "parametro/lettura_parametro.h"

namespace Parametro {

std::optional<std::variant<SistemaParametrico, ErroreSistema>>
LeggiSistemaParametrico(const Modulo::Celle& celle) {
    // A cheap first pass over every cell, b's column N + 1 included, stops at the first letter.
    // With no letter it returns nullopt and no cell is parsed.
    bool lettera = false;
    for (int i = 1; i <= celle.M() && !lettera; ++i)
        for (int j = 1; j <= celle.N() + 1 && !lettera; ++j)
            lettera = LetteraIn(celle.Cella(i, j)) != 0;
    if (!lettera) return std::nullopt;

    SistemaParametrico s;
    // Lettera starts at 0, not the default 'k', so the first cell with a letter fixes it and cells
    // without one never clash.
    s.Lettera = 0;
    s.M = celle.M();
    s.N = celle.N();
    s.Righe.assign(static_cast<std::size_t>(s.M), {});
    for (int i = 1; i <= s.M; ++i)
        for (int j = 1; j <= s.N + 1; ++j) {
            auto letta = LeggiCella(celle.Cella(i, j));
            // Cells are read row by row, so the first unreadable one in that order is the error
            // returned.
            if (auto* e = std::get_if<ErroreCella>(&letta)) return ErroreSistema{i, j, *e};
            auto& cella = std::get<CellaLetta>(letta);
            // For instance, "k" at (1,1) then "h" at (2,3) gives ErroreSistema{2, 3, {DueLettere,
            // 'h'}}.
            if (cella.Lettera != 0 && s.Lettera != 0 && cella.Lettera != s.Lettera)
                return ErroreSistema{i, j, {Difetto::DueLettere, cella.Lettera}};
            if (s.Lettera == 0) s.Lettera = cella.Lettera;
            s.Righe[static_cast<std::size_t>(i - 1)].push_back(std::move(cella.Valore));
        }
    return s;
}

std::vector<std::vector<mpq_class>> Valuta(const SistemaParametrico& s, const mpq_class& k) {
    std::vector<std::vector<mpq_class>> righe;
    righe.reserve(s.Righe.size());
    for (const auto& riga : s.Righe) {
        auto& r = righe.emplace_back();
        r.reserve(riga.size());
        for (const Polinomio& p : riga)
            r.push_back(p.Valore(k));
    }
    return righe;
}

} // namespace Parametro
