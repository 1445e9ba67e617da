// SPDX-License-Identifier: MIT
// The table of the methods, and what is read from it.
#include "spiega/metodi/metodi.h"

#include "spiega/pezzi_testo.h"

#include <algorithm>

namespace Metodi {

namespace {

// Applies to every size of system.
bool Sempre(int, int) {
    return true;
}

// Each entry holds the method, its short name, its title, how it is named mid-sentence, the sizes
// it is used with, the test on M equations and N unknowns, another method of the table, and the
// function that tells it. For example, Cramer applies only with M == N and N ≤ 4.
constexpr Scheda Tabella[] = {
    {Metodo::DelProgramma, "Il metodo del programma", "Passaggi dell'eliminazione",
     "il metodo del programma", "", Sempre, Metodo::DelProgramma, Passaggi::Frazioni},
    {Metodo::Cramer, "Cramer", "Metodo di Cramer", "il metodo di Cramer",
     "si usa con tante equazioni quante incognite, e qui fino a quattro",
     [](int M, int N) { return M == N && N <= 4; }, Metodo::DelProgramma, Cramer},
    {Metodo::Riduzione, "Riduzione", "Metodo di riduzione", "il metodo di riduzione",
     "si usa qui con sistemi fino a tre incognite", [](int, int N) { return N <= 3; },
     Metodo::Gauss, Riduzione},
    {Metodo::Sostituzione, "Sostituzione", "Metodo di sostituzione", "il metodo di sostituzione",
     "si usa qui con sistemi fino a tre incognite", [](int, int N) { return N <= 3; },
     Metodo::DelProgramma, Sostituzione},
    {Metodo::Confronto, "Confronto", "Metodo del confronto", "il metodo del confronto",
     "si usa con due equazioni in due incognite", [](int M, int N) { return M == 2 && N == 2; },
     Metodo::DelProgramma, Confronto},
    {Metodo::Gauss, "Eliminazione di Gauss", "Eliminazione di Gauss", "l'eliminazione di Gauss", "",
     Sempre, Metodo::Gauss, Gauss},
};

// For example, "1 equazione" or "3 equazioni".
std::string Contate(int k, const char* una, const char* tante) {
    return PezziTesto::Intero(k) + " " + (k == 1 ? una : tante);
}

} // namespace

std::span<const Scheda> Schede() {
    return Tabella;
}

const Scheda& SchedaDi(Metodo m) {
    const auto* s = std::find_if(std::begin(Tabella), std::end(Tabella),
                                 [m](const Scheda& s) { return s.Chi == m; });
    // A method absent from the table gets the first entry.
    return s != std::end(Tabella) ? *s : Tabella[0];
}

std::string Nome(Metodo m) {
    return SchedaDi(m).Nome;
}

std::string Titolo(Metodo m) {
    return SchedaDi(m).Titolo;
}

bool SiApplica(Metodo m, int M, int N) {
    return SchedaDi(m).Applica(M, N);
}

std::string Avviso(Metodo scelto, Metodo mostrato, int M, int N) {
    std::string frase = SchedaDi(scelto).InFrase;
    // Capitalizes the first letter; every InFrase in the table starts with a lowercase letter,
    // "il" or "l'".
    frase[0] = static_cast<char>(frase[0] - 'a' + 'A');
    // For example: "Il metodo di Cramer si usa ...; per questo sistema (3 equazioni, 2 incognite)
    // mostro il metodo del programma."
    return frase + " " + SchedaDi(scelto).Uso + "; per questo sistema (" +
           Contate(M, "equazione", "equazioni") + ", " + Contate(N, "incognita", "incognite") +
           ") mostro " + SchedaDi(mostrato).InFrase + ".";
}

Passaggi::Racconto Racconta(Metodo m, const Esatto::Registro& registro) {
    // Dispatches to the table entry's own function, or the first entry's when m is absent.
    return SchedaDi(m).Racconta(registro);
}

} // namespace Metodi
