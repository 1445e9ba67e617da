// SPDX-License-Identifier: MIT
// Confronto worked out: the unknown isolated from both equations is the one
// with the simpler coefficients (1 or -1 first, then the smaller), X(1) on a tie.
#include "spiega/metodi/derivazione_confronto.h"

#include "spiega/metodi/derivazione_sostituzione.h"

#include <tuple>

namespace Metodi {

namespace {

// The first unknown with a non-zero coefficient.
int Prima(const Riga& r) {
    // Scans left to right and returns a 1-based index, or 0 when every coefficient is zero; for
    // example, A = {0, 3} gives 2.
    for (std::size_t j = 0; j < r.A.size(); ++j)
        if (sgn(r.A[j]) != 0) return static_cast<int>(j) + 1;
    return 0;
}

// Compared as a tuple, first by how many of the two coefficients of X(k) are not 1 or -1, then by
// the sum of their absolute values. For example, coefficients 1 and -3 give (1, 4), and 2 and 2
// give (2, 4), so the first pair is lighter.
std::tuple<int, mpq_class> Peso(const Sistema& s, int k) {
    const mpq_class& a = s[0].A[k - 1];
    const mpq_class& c = s[1].A[k - 1];
    return {(abs(a) != 1) + (abs(c) != 1), abs(a) + abs(c)};
}

// How far from whole numbers an expression is: the product of its denominators.
mpz_class Denominatori(const Espressione& e) {
    // Starts from the constant's denominator and multiplies in each term's, so a whole-number
    // expression gives 1; for example, 1/2 + (2/3)·X(2) gives 6.
    mpz_class p = e.Costante.get_den();
    for (const auto& t : e.Termini)
        p *= t.get_den();
    return p;
}

// One equation left, or equivalent ones: the general solution from e.
void Generale(DerivazioneConfronto& d, int tenuta, const Riga& e) {
    // Tenuta is the kept equation's 1-based number. e never comes from a zero row here, so Prima
    // finds an unknown to isolate.
    d.Tenuta = tenuta;
    d.Base = Prima(e);
    d.Generale = Ricava(e, d.Base);
    // With two unknowns, the other one is 3 - Base: Base 1 gives 2, and Base 2 gives 1.
    const int libera = 3 - d.Base;
    Risposta& r = d.Risultato;
    r.Tipo = Esatto::Tipo::Infinite;
    r.Libere = {libera};
    Esatto::LineaGenerale linea{d.Base, d.Generale.Costante, {}};
    // The free unknown is written only when it appears; for example, 2·X(1) = 4 gives X(1) = 2
    // with no term.
    if (sgn(d.Generale.Termini[libera - 1]) != 0)
        linea.Termini.emplace_back(libera, d.Generale.Termini[libera - 1]);
    r.Generale = {linea};
}

void Confronta(DerivazioneConfronto& d, const Sistema& s) {
    const bool uno = sgn(s[0].A[0]) != 0 && sgn(s[1].A[0]) != 0;
    const bool due = sgn(s[0].A[1]) != 0 && sgn(s[1].A[1]) != 0;
    // X(1) is chosen when it is in both equations and X(2) is not, or when X(1) weighs no more, so
    // ties go to X(1). For example, X(1) with 2 and 3 gives (2, 5), and X(2) with 1 and -1 gives
    // (0, 2), so k = 2.
    const int k = uno && (!due || Peso(s, 1) <= Peso(s, 2)) ? 1 : 2;
    const int o = 3 - k;
    d.Tipo = Caso::Confronto;
    d.Incognite = {k, k};
    // Only X(k) is shared here, so exactly one equation holds the other unknown.
    if (!(uno && due) && (sgn(s[0].A[o - 1]) != 0 || sgn(s[1].A[o - 1]) != 0)) {
        d.Mancante = o;
        d.EquazioneMancante = sgn(s[0].A[o - 1]) == 0 ? 1 : 2;
    }
    d.Ricavate = {Ricava(s[0], k), Ricava(s[1], k)};
    // Moving terms across gives (t0 - t1)·X(o) = c1 - c0; for example, X(1) = 3 - X(2) and X(1) =
    // 1 + X(2) give -2·X(2) = -2.
    d.Uguaglianza.A = {0, 0};
    d.Uguaglianza.A[o - 1] = d.Ricavate[0].Termini[o - 1] - d.Ricavate[1].Termini[o - 1];
    d.Uguaglianza.b = d.Ricavate[1].Costante - d.Ricavate[0].Costante;
    if (sgn(d.Uguaglianza.A[o - 1]) != 0) {
        d.Altra = Ricava(d.Uguaglianza, o);
        // The expression with the smaller product of denominators is used, and a tie picks
        // Ricavate[0].
        d.Usata = Denominatori(d.Ricavate[1]) < Denominatori(d.Ricavate[0]) ? 1 : 0;
        // Altra is a constant, so Ritorno comes out as the constant value of X(k).
        d.Ritorno = Sostituisci(d.Ricavate[static_cast<std::size_t>(d.Usata)], o, d.Altra);
        d.Risultato.Tipo = Esatto::Tipo::Unica;
        d.Risultato.Soluzione = {0, 0};
        d.Risultato.Soluzione[k - 1] = d.Ritorno.Costante;
        d.Risultato.Soluzione[o - 1] = d.Altra.Costante;
    } else if (sgn(d.Uguaglianza.b) != 0) {
        d.Risultato.Tipo = Esatto::Tipo::Nessuna;
    } else {
        // 0 = 0: the equations are equivalent, so the first one is kept as equation 1.
        Generale(d, 1, s[0]);
    }
}

} // namespace

DerivazioneConfronto DerivaConfronto(const Sistema& s) {
    DerivazioneConfronto d;
    d.Iniziale = s;
    d.Impossibile = RigaImpossibile(s);
    // A 0 = c row ends the work before anything else is derived.
    if (d.Impossibile > 0) {
        d.Tipo = Caso::Impossibile;
        d.Risultato.Tipo = Esatto::Tipo::Nessuna;
        return d;
    }
    d.Tolte = RigheNulle(s);
    const Sistema resto = Senza(s, d.Tolte);
    if (resto.empty()) {
        d.Tipo = Caso::Nessuna;
        d.Risultato.Tipo = Esatto::Tipo::Infinite;
        d.Risultato.Libere = {1, 2};
        return d;
    }
    if (resto.size() == 1) {
        d.Tipo = Caso::Una;
        // One row was dropped, and the kept equation is the other one of the two.
        Generale(d, d.Tolte.front() == 1 ? 2 : 1, resto[0]);
        return d;
    }
    // No row was dropped here, so s is tested directly.
    const bool comune = (sgn(s[0].A[0]) != 0 && sgn(s[1].A[0]) != 0) ||
                        (sgn(s[0].A[1]) != 0 && sgn(s[1].A[1]) != 0);
    if (comune) {
        Confronta(d, s);
        return d;
    }
    // Each equation holds one unknown, and not the same one.
    d.Tipo = Caso::Separate;
    // Neither unknown is shared, so each equation holds just one, and Ricava leaves a constant.
    d.Incognite = {Prima(s[0]), Prima(s[1])};
    d.Ricavate = {Ricava(s[0], d.Incognite[0]), Ricava(s[1], d.Incognite[1])};
    d.Risultato.Tipo = Esatto::Tipo::Unica;
    d.Risultato.Soluzione = {0, 0};
    for (std::size_t i = 0; i < 2; ++i)
        d.Risultato.Soluzione[d.Incognite[i] - 1] = d.Ricavate[i].Costante;
    return d;
}

} // namespace Metodi
