// SPDX-License-Identifier: MIT
// Pieces every method's story shares: its opening, the system as read, the
// augmented matrix, values with their decimals, the answer.
#pragma once

#include "esatto/registro.h"
#include "spiega/metodi/espressione.h"
#include "spiega/metodi/sistema_esatto.h"
#include "spiega/testo_passaggi.h"

#include <string>
#include <vector>

namespace Metodi {

// The story told on the record's system as written (as read when they do
// not differ): its opening, then the one racconta tells on it, given the
// words that introduce it ("Il sistema in frazioni esatte, come le celle lo
// scrivono"); a sentence alone when no cell was read.
using Narrazione = Passaggi::Racconto (*)(const Sistema&, int n, const std::string& intestazione);
Passaggi::Racconto SulRegistro(const Esatto::Registro& registro, Narrazione racconta);

// The words that introduce the system a method works on.
std::string Intestazione(const Esatto::Registro& registro);

// A sentence over the equations of s, one a line, with the matrix when asked.
Passaggi::Blocco Equazioni(std::string frase, const Sistema& s, bool matrice);

// s as an augmented matrix (A | b), the pivot marked when given.
Passaggi::Matrice Matrice(const Sistema& s, int rigaPivot = 0, int colonnaPivot = 0);

// Unknown k of a system of as many as x has terms: "y", or "X(2)".
std::string IncognitaDi(int k, const Espressione& x);

// "y = 8/7 ≈ 1,142857" for a number, as Verifica writes values;
// "y = 3 - 1/2·x" otherwise.
std::string Uguale(int k, const Espressione& x);

// Adds riga to righe unless it repeats the last one.
void AggiungiRiga(std::vector<std::string>& righe, std::string riga);

// Ends righe with unknown k = x as Uguale writes it; "y = 1/2" just written
// becomes "y = 1/2 = 0,5" rather than being said twice.
void AggiungiValore(std::vector<std::string>& righe, int k, const Espressione& x);

// Adds b to the story without the lines at its top that repeat the last line
// said, or restate its value with the decimals; a sentence left without lines
// then ends in a full stop.
void Dici(Passaggi::Racconto& r, Passaggi::Blocco b);

// The answer in Verifica's words: a sentence, its lines below.
Passaggi::Blocco Conclusione(const Risposta& r, int n);

// "La seconda equazione dice 0 = 0 ... la tolgo", of the equations numbered
// (dove: " ora" after a substitution, or "").
Passaggi::Blocco Tolte(const std::vector<int>& numeri, const std::string& dove);

// Every equation said 0 = 0 and went: "Non resta nessuna equazione: ...".
Passaggi::Blocco NessunaResta();

// "La prima equazione dice 0 = 3, ...: sistema impossibile."
Passaggi::Blocco Impossibile(int i, const Riga& r, const std::string& dove);

// Unknown k isolated from e: the equation, the other terms moved to the right
// and the division when its coefficient is not 1, the expression x (its
// value, as Uguale writes it, when x is a number).
std::vector<std::string> RigheRicavo(const Riga& e, int k, const Espressione& x);

// "prima", "seconda", ... "nona" (equazione); beyond, the number.
std::string Ordinale(int i);

} // namespace Metodi
