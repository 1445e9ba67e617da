// SPDX-License-Identifier: MIT
// Two problem states compared bit for bit, for tests and fuzzers.
#pragma once

#include "core/modulo.h"

#include <bit>
#include <cstdint>

// Bit for bit, so that -0 and 0, or two NaNs, are told apart as the solve
// would leave them: for the tests and the fuzzers alike (no Qt here).
inline bool StessoDouble(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

inline bool StessoStato(const Modulo::Stato& a, const Modulo::Stato& b) {
    for (std::size_t i = 0; i < a.A.size(); ++i)
        for (std::size_t j = 0; j < a.A[i].size(); ++j)
            if (!StessoDouble(a.A[i][j], b.A[i][j])) return false;
    return StessoDouble(a.M, b.M) && StessoDouble(a.N, b.N) && a.Pivot == b.Pivot &&
           a.Rango == b.Rango && StessoDouble(a.Det, b.Det) && a.Compatibile == b.Compatibile &&
           a.Quadrato == b.Quadrato;
}
