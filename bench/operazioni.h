#pragma once

#include "sistemi.h"

#include "core/modulo.h"
#include "core/numero.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace Banco {

// Hands every measured operation and its floor to registra(name, op), where
// op() does one call. One list serves the timed run and the instruction count.
template <class Registra> void PerOgniOperazione(Registra&& registra) {
    for (const auto& sis : Sistemi9x9()) {
        registra("CalcolaEsito/" + sis.nome, [&sis, s = Modulo::Stato{}]() mutable {
            auto e = Risolvi(s, sis);
            benchmark::DoNotOptimize(e);
        });
        registra("EliminazioneNuda/" + sis.nome,
                 [&sis, origine = sis.Numeri(), a = Matrice{}]() mutable {
                     a = origine;
                     benchmark::DoNotOptimize(a);
                     benchmark::DoNotOptimize(EliminaNuda(a, sis.m, sis.n));
                     benchmark::ClobberMemory();
                 });
    }

    for (const Sistema* sis : {&Uno9(), &Cinque9()}) {
        Modulo::Stato risolto;
        Risolvi(risolto, *sis);
        registra("LineeSoluzione/" + sis->nome, [s = risolto]() mutable {
            auto linee = Modulo::LineeSoluzione(s);
            benchmark::DoNotOptimize(linee);
        });
    }

    for (const auto& [nome, t] : Testi()) {
        registra("TestoInNumero/" + nome, [t = std::string_view(t)] {
            auto v = t;
            benchmark::DoNotOptimize(v);
            benchmark::DoNotOptimize(TestoInNumero(v));
        });
        // Floor: the library's parse of the same text, its blanks taken out beforehand.
        std::string compatto;
        for (char c : t)
            if (c != ' ') compatto += c;
        registra("from_chars/" + nome, [compatto] {
            std::string_view v = compatto;
            benchmark::DoNotOptimize(v);
            double x = 0;
            std::from_chars(v.data(), v.data() + v.size(), x);
            benchmark::DoNotOptimize(x);
        });
    }

    for (const auto& [nome, x] : Numeri()) {
        registra("NumeroInTesto/" + nome, [x = x] {
            double v = x;
            benchmark::DoNotOptimize(v);
            auto t = NumeroInTesto(v);
            benchmark::DoNotOptimize(t);
        });
        // Floor: the library's 15-digit conversion into a buffer on the stack.
        registra("to_chars/" + nome, [x = x] {
            double v = x;
            benchmark::DoNotOptimize(v);
            std::array<char, 40> buf;
            auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v,
                                   std::chars_format::general, 15);
            benchmark::DoNotOptimize(r);
            benchmark::DoNotOptimize(buf);
        });
    }
}

} // namespace Banco
