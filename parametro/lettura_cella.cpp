// SPDX-License-Identifier: MIT
// LeggiCella: a small recursive-descent reader of one cell's polynomial.
#include "parametro/algebra_cella.h"
#include "parametro/lettura_parametro.h"

#include "esatto/numero_scritto.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace Parametro {
namespace {

constexpr int GradoMassimo = 9;
// Far beyond any power a student writes of a number, and small enough that
// the power stays cheap.
constexpr unsigned long EsponenteMassimo = 64;
// Numerators and denominators beyond this many bits (about 19,700 digits)
// are refused before they are computed: brackets stack powers, so
// "((9^64)^64)^64" would otherwise take minutes and gigabytes.
constexpr std::size_t BitMassimi = 65536;
// Brackets nest at most this deep: the reader recurses on them, and a pasted
// text must not exhaust the stack.
constexpr int ProfonditaMassima = 200;

bool Lettera(char c) {
    return ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && c != 'e' && c != 'E';
}
bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

// Blanks are noise anywhere, inside numbers too ("1 000"), as the program
// itself reads them.
std::string SenzaSpazi(std::string_view t) {
    static constexpr std::array<std::string_view, 3> larghi{"\xC2\xA0", "\xE2\x80\xAF",
                                                            "\xE2\x80\x89"};
    std::string s;
    for (std::size_t i = 0; i < t.size();) {
        const char c = t[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') {
            ++i;
            continue;
        }
        bool largo = false;
        for (std::string_view l : larghi)
            if (t.substr(i, l.size()) == l) {
                i += l.size();
                largo = true;
                break;
            }
        if (!largo) s += t[i++];
    }
    return s;
}

// The bits of the largest numerator or denominator among p's coefficients.
std::size_t Bit(const Polinomio& p) {
    std::size_t b = 0;
    for (const mpq_class& c : p.Coefficienti)
        b = std::max(
            {b, mpz_sizeinbase(c.get_num_mpz_t(), 2), mpz_sizeinbase(c.get_den_mpz_t(), 2)});
    return b;
}

class Lettore {
  public:
    explicit Lettore(std::string testo) : t_(std::move(testo)) {}

    CellaLetta Leggi() {
        if (t_.empty()) return {};
        Polinomio p = Espressione();
        if (i_ != t_.size()) Errore(Difetto::Illeggibile);
        return {std::move(p), lettera_};
    }

  private:
    [[noreturn]] static void Errore(Difetto d, char altra = 0) { throw ErroreCella{d, altra}; }

    bool Fine() const { return i_ >= t_.size(); }
    char Ora() const { return Fine() ? '\0' : t_[i_]; }
    bool Prendi(std::string_view s) {
        if (t_.compare(i_, s.size(), s) != 0) return false;
        i_ += s.size();
        return true;
    }
    bool Meno() { return Prendi("-") || Prendi("\xE2\x88\x92"); } // also U+2212
    bool Per() {
        return Prendi("*") || Prendi("\xC2\xB7") || Prendi("\xC3\x97") || Prendi("\xE2\x8B\x85");
    }

    // One of ⁰¹²³⁴⁵⁶⁷⁸⁹, as its digit.
    std::optional<int> Apice() {
        static constexpr std::array<std::string_view, 10> apici{
            "\xE2\x81\xB0", "\xC2\xB9",     "\xC2\xB2",     "\xC2\xB3",     "\xE2\x81\xB4",
            "\xE2\x81\xB5", "\xE2\x81\xB6", "\xE2\x81\xB7", "\xE2\x81\xB8", "\xE2\x81\xB9"};
        for (int d = 0; d < 10; ++d)
            if (Prendi(apici[static_cast<std::size_t>(d)])) return d;
        return std::nullopt;
    }

    Polinomio Espressione() {
        Polinomio p;
        for (bool primo = true;; primo = false) {
            bool meno = false;
            if (Meno())
                meno = true;
            else if (!Prendi("+") && !primo)
                return p;
            Polinomio t = Termine();
            p = Somma(p, meno ? Opposto(std::move(t)) : t);
        }
    }

    static Polinomio Moltiplica(const Polinomio& a, const Polinomio& b) {
        if (!a.Zero() && !b.Zero() && a.Grado() + b.Grado() > GradoMassimo)
            Errore(Difetto::GradoOltreNove);
        if (Bit(a) + Bit(b) > BitMassimi) Errore(Difetto::Illeggibile);
        return Prodotto(a, b);
    }

    // Products and quotients from the left, so "1/2k" is (1/2)·k as meant.
    // A number may follow only an operator: "k2" and "(k+1)3" mean nothing sure.
    Polinomio Termine() {
        Polinomio p = Fattore();
        for (;;) {
            if (Per()) {
                p = Moltiplica(p, Fattore());
            } else if (Prendi("/")) {
                const Polinomio d = Fattore();
                if (d.Grado() > 0) Errore(Difetto::LetteraAlDenominatore);
                if (d.Zero()) Errore(Difetto::DivisionePerZero);
                if (Bit(p) + Bit(d) > BitMassimi) Errore(Difetto::Illeggibile);
                p = PerNumero(std::move(p), 1 / d.Coefficienti[0]);
            } else if (Ora() == '(' || Lettera(Ora())) {
                p = Moltiplica(p, Fattore());
            } else {
                return p;
            }
        }
    }

    Polinomio Fattore() {
        Polinomio base = Atomo();
        std::optional<unsigned long> e;
        if (Prendi("^")) {
            if (!Cifra(Ora())) {
                const bool vuota = Fine() || Ora() == ')' || Ora() == '+';
                Errore(vuota ? Difetto::PotenzaVuota : Difetto::Illeggibile);
            }
            e = 0;
            while (Cifra(Ora()))
                e = std::min(*e * 10 + static_cast<unsigned long>(t_[i_++] - '0'), 100000UL);
        } else if (std::optional<int> d = Apice()) {
            e = static_cast<unsigned long>(*d);
            while ((d = Apice()))
                e = std::min(*e * 10 + static_cast<unsigned long>(*d), 100000UL);
        }
        if (!e) return base;
        if (Ora() == '^' || Apice()) Errore(Difetto::Illeggibile);
        return Potenza(base, *e);
    }

    static Polinomio Potenza(const Polinomio& base, unsigned long e) {
        if (base.Grado() > 0) {
            if (static_cast<unsigned long>(base.Grado()) * e > GradoMassimo)
                Errore(Difetto::GradoOltreNove);
        } else if (e > EsponenteMassimo) {
            if (base.Zero()) return {};
            const mpq_class& c = base.Coefficienti[0];
            if (c == 1 || c == -1) return Costante(e % 2 == 0 ? mpq_class(1) : c);
            Errore(Difetto::Illeggibile);
        }
        if (Bit(base) * e > BitMassimi) Errore(Difetto::Illeggibile);
        Polinomio p = Costante(1);
        for (unsigned long n = 0; n < e; ++n)
            p = Prodotto(p, base);
        return p;
    }

    Polinomio Atomo() {
        if (Prendi("(")) {
            if (++profondita_ > ProfonditaMassima) Errore(Difetto::Illeggibile);
            Polinomio p = Espressione();
            if (!Prendi(")")) Errore(Difetto::Illeggibile);
            --profondita_;
            return p;
        }
        const char c = Ora();
        if (Lettera(c)) {
            if (lettera_ == 0)
                lettera_ = c;
            else if (c != lettera_)
                Errore(Difetto::DueLettere, c);
            ++i_;
            return Polinomio{{mpq_class(0), mpq_class(1)}};
        }
        if (Cifra(c) || c == '.' || c == ',') return Costante(Numero());
        Errore(Difetto::Illeggibile);
    }

    // A number as the system as written reads it: digits with a point or a
    // comma, and an exponent as the program reads it ("1e3").
    mpq_class Numero() {
        const std::optional<Esatto::NumeroScritto> n = Esatto::LeggiNumeroScritto(t_, i_);
        if (!n) Errore(Difetto::Illeggibile);
        if (Bit(Costante(n->Valore)) > BitMassimi) Errore(Difetto::Illeggibile);
        return n->Valore;
    }

    std::string t_;
    std::size_t i_ = 0;
    char lettera_ = 0;
    int profondita_ = 0; // brackets open around the reading point
};

} // namespace

char LetteraIn(std::string_view testo) {
    for (char c : testo)
        if (Lettera(c)) return c;
    return 0;
}

std::variant<CellaLetta, ErroreCella> LeggiCella(std::string_view testo) {
    try {
        return Lettore(SenzaSpazi(testo)).Leggi();
    } catch (const ErroreCella& e) {
        return e;
    }
}

} // namespace Parametro
