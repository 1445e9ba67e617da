// SPDX-License-Identifier: MIT
// How the added windows write unknowns and decimals.
#include "spiega/notazione.h"

#include "spiega/pezzi_testo.h"

#include <array>
#include <atomic>
#include <vector>

namespace Notazione {

namespace {

// Read by every text, set only by the window layer when the user chooses.
std::atomic<Stile> stile{Stile::Classe};

bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

void Imposta(Stile s) {
    stile.store(s, std::memory_order_relaxed);
}

Stile InUso() {
    return stile.load(std::memory_order_relaxed);
}

std::string Incognita(int k, int n) {
    if (InUso() == Stile::Calcolo || k < 1) return PezziTesto::Incognita(k);
    static constexpr std::array<const char*, 4> lettere{"x", "y", "z", "t"};
    if (n <= 4 && k <= n) return lettere[static_cast<std::size_t>(k - 1)];
    static constexpr std::array<const char*, 10> pedici{"₀", "₁", "₂", "₃", "₄",
                                                        "₅", "₆", "₇", "₈", "₉"};
    std::string nome = "x";
    for (const char c : PezziTesto::Intero(k))
        nome += pedici[static_cast<std::size_t>(c - '0')];
    return nome;
}

std::string Legame(int n) {
    if (InUso() == Stile::Calcolo || n < 1) return {};
    std::vector<std::string> coppie;
    for (int k = 1; k <= n; ++k)
        coppie.push_back(Incognita(k, n) + " = " + PezziTesto::Incognita(k));
    if (n == 1) return "L'incognita: " + coppie.front() + " (la colonna di Calcolo).";
    return "Le incognite: " + PezziTesto::Unisci(coppie, ", ") + " (le colonne di Calcolo).";
}

std::string Decimale(std::string testo) {
    if (InUso() == Stile::Calcolo) return testo;
    const std::size_t punto = testo.find('.');
    if (punto == std::string::npos) return testo;
    testo[punto] = ',';
    // A class writes the zero before the comma: ".5" is "0,5".
    if (punto == 0 || !Cifra(testo[punto - 1])) testo.insert(punto, "0");
    return testo;
}

} // namespace Notazione
