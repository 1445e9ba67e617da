// SPDX-License-Identifier: MIT
// What partly-read texts mean, and the system solved with those meanings.
#include "esatto/come_inteso.h"

#include "esatto/numero_scritto.h"
#include "esatto/sistema_intero.h"
#include "esatto/soluzioni.h"

namespace Esatto {

namespace {

// A number from the front of t, as a student writes it, with an optional
// sign (when segno); t is advanced past it.
std::optional<mpq_class> Numero(std::string_view& t, bool segno, bool& virgola) {
    std::size_t k = 0;
    bool negativo = false;
    if (segno && k < t.size() && (t[k] == '-' || t[k] == '+')) negativo = t[k++] == '-';
    const std::optional<NumeroScritto> n = LeggiNumeroScritto(t, k);
    if (!n) return std::nullopt;
    virgola = virgola || n->Virgola;
    t.remove_prefix(k);
    return negativo ? mpq_class(-n->Valore) : n->Valore;
}

// The blanks around a part of the text. A carriage return counts as one
// only where the reading has already ended: in front of the text it stops the
// reading at 0, so no decimal comma there is the only fault.
std::string_view SenzaSpazi(std::string_view t, bool inTesta = false) {
    constexpr std::string_view spazi = " \t\n\r";
    const std::size_t inizio = t.find_first_not_of(inTesta ? spazi.substr(0, 3) : spazi);
    if (inizio == std::string_view::npos) return {};
    return t.substr(inizio, t.find_last_not_of(spazi) - inizio + 1);
}

} // namespace

std::optional<mpq_class> Inteso(std::string_view testo) {
    std::string_view t = SenzaSpazi(testo, true);
    bool virgola = false;
    const std::optional<mpq_class> sopra = Numero(t, true, virgola);
    if (!sopra) return std::nullopt;
    t = SenzaSpazi(t);
    if (t.empty()) return virgola ? sopra : std::nullopt; // "2,5"; "3" alone was read whole
    if (t.front() != '/') return std::nullopt;
    t = SenzaSpazi(t.substr(1));
    const std::optional<mpq_class> sotto = Numero(t, false, virgola);
    if (!sotto || !t.empty() || *sotto == 0) return std::nullopt;
    return *sopra / *sotto;
}

SistemaInteso RisolviInteso(const Matrice& letto, const std::vector<CellaParziale>& parziali) {
    SistemaInteso s;
    for (const CellaParziale& p : parziali) {
        if (const std::optional<mpq_class> x = Inteso(p.Testo))
            s.Letture.push_back({p.Riga, p.Colonna, p.Testo, *x});
        else
            s.Oscure.push_back(p);
    }
    if (!s.Oscure.empty()) return s;

    static_cast<RisultatoEsatto&>(s) = Risultato(Riduci(InInteri(ComeScritto(letto, s.Letture))));
    s.Risolto = true;
    return s;
}

} // namespace Esatto
