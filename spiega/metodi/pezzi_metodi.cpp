// SPDX-License-Identifier: MIT
// The pieces of the methods' stories.
#include "spiega/metodi/pezzi_metodi.h"

#include "spiega/premessa_passaggi.h"
#include "spiega/scrivi_esatto.h"
#include "spiega/testo_passaggi_numeri.h"

#include <array>

namespace Metodi {

Passaggi::Racconto SulRegistro(const Esatto::Registro& registro,
                               Passaggi::Racconto (*racconta)(const Sistema&, int n)) {
    Passaggi::Racconto r = Passaggi::Premessa(registro.Certificato, true);
    const Modulo::Celle& celle = registro.Celle;
    if (celle.M() < 1 || celle.N() < 1) {
        r.push_back(Passaggi::Solo("Non c'è un sistema da risolvere: nessuna cella è stata letta."));
        return r;
    }
    for (auto& b : racconta(Letto(celle), celle.N()))
        r.push_back(std::move(b));
    return r;
}

Passaggi::Blocco Equazioni(std::string frase, const Sistema& s, bool matrice) {
    Passaggi::Blocco b = Passaggi::Solo(std::move(frase));
    for (const auto& riga : s)
        b.Righe.push_back(Scritta(riga));
    if (matrice && !s.empty()) b.Dopo = Matrice(s);
    return b;
}

Passaggi::Matrice Matrice(const Sistema& s, int rigaPivot, int colonnaPivot) {
    Passaggi::Tabella<mpq_class> t;
    for (const auto& riga : s) {
        auto& r = t.emplace_back(riga.A);
        r.push_back(riga.b);
    }
    return Passaggi::Scrivi<Passaggi::Frazione>(t, rigaPivot, colonnaPivot);
}

std::string Uguale(int k, const Espressione& x) {
    const std::string nome = PezziTesto::Incognita(k);
    if (SoloNumero(x)) return ScriviEsatto::Valore(nome, x.Costante);
    return nome + " = " + Testo(x);
}

Passaggi::Blocco Conclusione(const Risposta& r, int n) {
    const std::vector<std::string> righe = RigheRisposta(r, n);
    Passaggi::Blocco b = Passaggi::Solo(righe.front());
    b.Righe.assign(righe.begin() + 1, righe.end());
    return b;
}

std::string Ordinale(int i) {
    static constexpr std::array<const char*, 9> nomi{
        "prima", "seconda", "terza", "quarta", "quinta", "sesta", "settima", "ottava", "nona"};
    return i >= 1 && i <= 9 ? nomi[static_cast<std::size_t>(i - 1)]
                            : "numero " + PezziTesto::Intero(i);
}

} // namespace Metodi
