// SPDX-License-Identifier: MIT
// What every picture of a system adds to its own sentence: that some cells
// were read only in part, and that the answer shown in Calcolo is not the
// one the picture draws.
#pragma once

#include "core/modulo.h"
#include "esatto/esatto.h"

#include <gmpxx.h>

#include <string>
#include <vector>

namespace Didascalia {

// What a picture concludes, exactly, from the cells' texts.
struct Conclusione {
    Esatto::Tipo Tipo = Esatto::Tipo::Unica;
    std::vector<mpq_class> Punto; // X(1)..X(N), when Tipo is Unica
    int Rango = 0; // rank of A: with infinitely many solutions, they fill N - Rango dimensions
};

// Whether the answer Calcolo showed differs from the picture's: another
// kind, another point (by the measure Verifica uses: more than 0.0001 +
// 1E-9 * |exact| away), or, both infinite, another rank. Nothing differs
// when Calcolo showed an error instead of an answer, nor in the point when
// the picture gives none.
bool Diverso(const Conclusione& disegnato, const Modulo::Esito& mostrato,
             const Esatto::Certificato& certificato);

// The caption: frase, then " (celle lette solo in parte: vedi Verifica)"
// when a cell was read only in part, then ". Il risultato mostrato nella
// finestra Calcolo è diverso: vedi Verifica." when Diverso.
std::string Completa(const std::string& frase, const Conclusione& disegnato,
                     const Modulo::Esito& mostrato, const Esatto::Certificato& certificato);

// The line beside the printed general solution: "Il calcolo esatto dice
// altro: vedi Verifica." when the exact check contradicts the shown answer,
// "Celle lette solo in parte: vedi Verifica." when only that is so, else "".
std::string AvvisoGenerale(const Esatto::Certificato& certificato);

// How a picture's sentence ends, in the style in use. Calcolo's: "una sola
// soluzione", "infinite soluzioni", and for none "nessun punto comune" when
// the sentence speaks of lines or planes (comePunti), else "nessuna
// soluzione". The class's: "sistema determinato", "sistema indeterminato",
// "sistema impossibile", the words every added window uses.
std::string Verdetto(Esatto::Tipo tipo, bool comePunti = false);

// "La riga 2 dice 0 = 5: nessuna soluzione": riga counts from 1, b as the
// program reads it ("0 = -1,25: sistema impossibile" in the class's style).
std::string RigaImpossibile(int riga, double b);

} // namespace Didascalia
