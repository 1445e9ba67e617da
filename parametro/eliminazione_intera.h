// SPDX-License-Identifier: MIT
// The fraction-free Gauss–Jordan of A|b over Z[k], one pivot at a time, over
// Q(k) or at the roots of a factor: only what counts as zero differs.
#pragma once

#include "parametro/algebra.h"
#include "parametro/ponte_flint.h"

#include <functional>
#include <optional>
#include <vector>

namespace Parametro {

// After s pivots every entry is a minor of A|b of size s or s + 1, whatever
// the columns taken, and every pivot row holds the last pivot on its own
// pivot and 0 on the others. So at any value where no pivot taken vanishes,
// the rows are those of A|b there, each times a number that is not 0.
struct EliminazioneIntera {
    std::vector<std::vector<PoliZ>> a;
    std::vector<int> origine; // each row's place in the system, from 1
    PoliZ precedente;         // the last pivot taken, 1 before the first
    std::size_t riga = 0;     // where the next pivot goes
    std::size_t colonna = 0;  // where it is looked for
    Riduzione r;              // the pivots taken: rows, columns and values
};

// Whether an entry counts as zero where the elimination holds.
using Nullita = std::function<bool(const PoliZ&)>;

EliminazioneIntera IniziaEliminazione(const SistemaParametrico& s);

// The row of the next pivot: the first column from colonna with an entry
// below riga that is not null (colonna moves there), the least degree of
// those entries; none at the end.
std::optional<std::size_t> ProssimoPerno(EliminazioneIntera& e, const Nullita& nullo);

// Takes the pivot in that row of column colonna and clears its column.
void Elimina(EliminazioneIntera& e, std::size_t scelta);

// Once no pivot is left: the ranks of A and A|b, and when they agree the
// solutions, each basic unknown its row's entries over the last pivot, as
// `quoziente` takes an entry over it.
void Concludi(EliminazioneIntera& e, int n,
              const std::function<FrazioneK(const PoliZ&)>& quoziente);

} // namespace Parametro
