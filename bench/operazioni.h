// SPDX-License-Identifier: MIT
// The operations the benchmarks time, each against what the compiler may drop.
#pragma once

#include "sistemi.h"

#include "core/modulo.h"
#include "core/numero.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <functional>
#include <string>
#include <string_view>

namespace Banco {

// Makes the compiler forget what v holds and take it as used. The library's
// DoNotOptimize offers it a register too, and GCC 12 at -O3 then drops the
// store of a double before the loop (the call read a stale stack slot).
template <class T> inline void Opaco(T& v) {
    asm volatile("" : "+m"(v) : : "memory");
}

// Hands every measured operation and its floor to registra(name, op), where
// op() does one call. One list serves the timed run and the instruction count.
template <class Registra> void PerOgniOperazione(Registra&& registra) {
    for (const auto& sis : Sistemi9x9()) {
        registra("CalcolaEsito/" + sis.nome, [&sis, s = Modulo::Stato{}]() mutable {
            auto e = Risolvi(s, sis);
            Opaco(e);
        });
        // The same solve from a table of views: no copy, no indirect call.
        registra("CalcolaEsitoCelle/" + sis.nome,
                 [&sis, viste = sis.Viste(), s = Modulo::Stato{}]() mutable {
                     auto e = Risolvi(s, sis, viste);
                     Opaco(e);
                 });
        // Both again with the step record, kept from call to call as a
        // window that shows the steps would keep it.
        if (sis.nome == "denso_9x9") {
            registra("CalcolaEsitoPassi/" + sis.nome,
                     [&sis, s = Modulo::Stato{}, passi = std::vector<Modulo::Passo>{}]() mutable {
                         passi.clear();
                         s.M = sis.m;
                         s.N = sis.n;
                         auto e = Modulo::CalcolaEsito(
                             s, [&sis](int i, int j) { return sis.Cella(i, j); }, &passi);
                         Opaco(e);
                         Opaco(passi);
                     });
            registra("CalcolaEsitoCellePassi/" + sis.nome,
                     [&sis, viste = sis.Viste(), s = Modulo::Stato{},
                      passi = std::vector<Modulo::Passo>{}]() mutable {
                         passi.clear();
                         auto e = Risolvi(s, sis, viste, &passi);
                         Opaco(e);
                         Opaco(passi);
                     });
        }
        // Only the reading of the cells, as the solve reads them: what the
        // floor leaves out.
        registra("LetturaTesti/" + sis.nome, [&sis, a = Matrice{}]() mutable {
            const std::function<std::string(int, int)> cella = [&sis](int i, int j) {
                return sis.Cella(i, j);
            };
            for (int i = 1; i <= sis.m; ++i)
                for (int j = 1; j <= sis.n + 1; ++j)
                    a[i][j] = TestoInNumero(cella(i, j));
            Opaco(a);
        });
        // The same from the table of views.
        registra("LetturaViste/" + sis.nome, [&sis, viste = sis.Viste(), a = Matrice{}]() mutable {
            Opaco(viste);
            for (int i = 1; i <= sis.m; ++i)
                for (int j = 1; j <= sis.n + 1; ++j)
                    a[i][j] = TestoInNumero(viste[i][j]);
            Opaco(a);
        });
        registra("EliminazioneNuda/" + sis.nome,
                 [&sis, origine = sis.Numeri(), a = Matrice{}]() mutable {
                     a = origine;
                     Opaco(a);
                     int rango = EliminaNuda(a, sis.m, sis.n);
                     Opaco(rango);
                     benchmark::ClobberMemory();
                 });
    }

    for (const Sistema* sis : {&Uno9(), &Cinque9()}) {
        Modulo::Stato risolto;
        Risolvi(risolto, *sis);
        registra("LineeSoluzione/" + sis->nome, [s = risolto]() mutable {
            auto linee = Modulo::LineeSoluzione(s);
            Opaco(linee);
        });
    }

    for (const auto& [nome, t] : Testi()) {
        registra("TestoInNumero/" + nome, [t = std::string_view(t)] {
            auto v = t;
            Opaco(v);
            double valore = TestoInNumero(v);
            Opaco(valore);
        });
        // Floor: the library's parse of the same text, its blanks taken out beforehand.
        std::string compatto;
        for (char c : t)
            if (c != ' ') compatto += c;
        registra("from_chars/" + nome, [compatto] {
            std::string_view v = compatto;
            Opaco(v);
            double x = 0;
            std::from_chars(v.data(), v.data() + v.size(), x);
            Opaco(x);
        });
    }

    for (const auto& [nome, x] : Numeri()) {
        registra("NumeroInTesto/" + nome, [x = x] {
            double v = x;
            Opaco(v);
            auto t = NumeroInTesto(v);
            Opaco(t);
        });
        // Floor: the library's 15-digit conversion into a buffer on the stack.
        registra("to_chars/" + nome, [x = x] {
            double v = x;
            Opaco(v);
            std::array<char, 40> memoria;
            auto r = std::to_chars(memoria.data(), memoria.data() + memoria.size(), v,
                                   std::chars_format::general, 15);
            Opaco(r);
            Opaco(memoria);
        });
    }
}

} // namespace Banco
