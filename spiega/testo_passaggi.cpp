// SPDX-License-Identifier: MIT
#include "spiega/testo_passaggi.h"

#include "spiega/testo_numeri.h"

#include "core/numero.h"
#include "esatto/esatto.h"

#include <gmpxx.h>

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Passaggi {

namespace {

template <class T> using Tabella = std::vector<std::vector<T>>; // [i-1][j-1], b in column N + 1

std::string Intero(int x) {
    return SenzaSpazioSegno(NumeroInTesto(x));
}

// Numbers as the program shows them: four decimals at most, on a copy.
struct Decimale {
    using T = double;
    static std::string Cella(double x) { return TestoArrotondato(x); }
    // In a sentence: no sign blank, and a value that the rounding would make 0
    // keeps its digits, so a tiny pivot or factor is not read as none.
    static std::string Numero(double x) {
        if (!Modulo::Arrotondabile(x)) return SenzaSpazioSegno(NumeroInTesto(x));
        double copia = x;
        std::string t = Modulo::Arrotonda(copia);
        if (copia == 0 && x != 0) t = NumeroInTesto(x);
        return SenzaSpazioSegno(t);
    }
    static std::string Arrotondato(double x) { return SenzaSpazioSegno(Cella(x)); }
    static bool Nullo(double x) { return x == 0; }
    static int Segno(double x) { return (x > 0) - (x < 0); }
    static double Assoluto(double x) { return std::fabs(x); }
    // The general solution leaves out what it would round away.
    static bool Termine(double a) { return std::fabs(a) > Modulo::SogliaTermine; }
};

struct Frazione {
    using T = mpq_class;
    static std::string Cella(const mpq_class& x) {
        std::string t = Esatto::TestoFrazione(x);
        if (sgn(x) >= 0) t.insert(0, 1, ' ');
        return t;
    }
    static std::string Numero(const mpq_class& x) { return Esatto::TestoFrazione(x); }
    static std::string Arrotondato(const mpq_class& x) { return Numero(x); }
    static bool Nullo(const mpq_class& x) { return sgn(x) == 0; }
    static int Segno(const mpq_class& x) { return sgn(x); }
    static mpq_class Assoluto(const mpq_class& x) { return abs(x); }
    static bool Termine(const mpq_class& a) { return sgn(a) != 0; }
};

// "X(1), X(2) e X(4)"
std::string Elenco(const std::vector<std::string>& voci) {
    std::string t;
    for (std::size_t v = 0; v < voci.size(); ++v) {
        if (v > 0) t += v + 1 == voci.size() ? " e " : ", ";
        t += voci[v];
    }
    return t;
}

Blocco Solo(std::string frase) {
    Blocco b;
    b.Frase = std::move(frase);
    return b;
}

std::string Incognita(int k) {
    return "X(" + Intero(k) + ")";
}

// In parentheses when it would otherwise read as two operators, or not as one number.
std::string Fattore(const std::string& t) {
    return t.find_first_of("-/E") != std::string::npos ? "(" + t + ")" : t;
}

template <class Ar>
Matrice Scrivi(const Tabella<typename Ar::T>& t, int riga = 0, int colonna = 0) {
    Matrice m;
    m.RigaPivot = riga;
    m.ColonnaPivot = colonna;
    for (const auto& r : t) {
        auto& celle = m.Celle.emplace_back();
        for (const auto& x : r)
            celle.push_back(Ar::Cella(x));
    }
    return m;
}

bool PassoValido(const Modulo::Passo& p, int m, int n) {
    if (p.Riga < 1 || p.Riga > m) return false;
    return p.Tipo != Modulo::TipoPasso::Pivot || (p.Colonna >= 1 && p.Colonna <= n);
}

// Tells the steps from the matrices they leave: matrici[0] as read, matrici[s + 1]
// after step s. arresto, when set, ends the story after the steps there are.
template <class Ar>
Racconto Componi(const std::vector<Tabella<typename Ar::T>>& matrici,
                 const std::vector<Modulo::Passo>& passi, const Modulo::Stato& risolto,
                 const Modulo::Esito& mostrato, const std::string& intestazione,
                 const std::optional<std::string>& arresto) {
    using T = typename Ar::T;
    const int m = static_cast<int>(matrici[0].size());
    const int n = m > 0 ? static_cast<int>(matrici[0][0].size()) - 1 : 0;
    Racconto r;
    r.push_back(Solo(intestazione));
    r.back().Dopo = Scrivi<Ar>(matrici[0]);

    std::vector<T> pivot; // in the order found
    std::vector<int> colonne;
    int rigaIncompatibile = 0;
    for (std::size_t s = 0; s + 1 < matrici.size(); ++s) {
        const auto& p = passi[s];
        const auto& prima = matrici[s];
        const auto& dopo = matrici[s + 1];
        const int i = p.Riga;
        const std::string riga = "Riga " + Intero(i) + ": ";
        const T& b = prima[i - 1][n];
        Blocco blocco;
        if (p.Tipo == Modulo::TipoPasso::Pivot) {
            const int k = p.Colonna;
            const T& v = prima[i - 1][k - 1];
            pivot.push_back(v);
            colonne.push_back(k);
            bool pari = false; // another coefficient as large, further right
            for (int j = k + 1; j <= n; ++j)
                pari = pari || Ar::Assoluto(prima[i - 1][j - 1]) == Ar::Assoluto(v);
            blocco.Frase = riga + "il pivot è " + Ar::Numero(v) + " (colonna " + Intero(k) +
                           ", il più grande in valore assoluto" +
                           (pari ? "; a pari valore assoluto vale il più a sinistra" : "") + ").";
            blocco.Operazioni.push_back({i, i, Ar::Numero(v), true});
            for (int l = 1; l <= m; ++l) {
                if (l == i || Ar::Nullo(prima[l - 1][k - 1])) continue;
                blocco.Operazioni.push_back({l, i, Ar::Numero(prima[l - 1][k - 1]), false});
            }
            if (m > 1 && blocco.Operazioni.size() == 1)
                blocco.Nota = "Le altre righe hanno già 0 in colonna " + Intero(k) + ".";
            blocco.Dopo = Scrivi<Ar>(dopo, i, k);
        } else if (p.Tipo == Modulo::TipoPasso::NessunPivot) {
            blocco.Frase = riga + "nessun coefficiente supera 0.00001 in valore assoluto; b = " +
                           Ar::Arrotondato(b) + ": la riga dice 0 = 0 ed è trascurata. " +
                           "La matrice non cambia.";
            bool nulla = true;
            for (int j = 1; j <= n + 1; ++j)
                nulla = nulla && Ar::Nullo(prima[i - 1][j - 1]);
            if (!nulla)
                blocco.Frase += " (I suoi numeri non sono tutti 0, ma nessuno supera 0.00001: "
                                "il programma li tratta come 0.)";
        } else {
            rigaIncompatibile = i;
            blocco.Frase = riga + "nessun coefficiente supera 0.00001 in valore assoluto, ma b = " +
                           Ar::Numero(b) + ": la riga dice 0 = " + Ar::Numero(b) +
                           ", il sistema è incompatibile: l'eliminazione si ferma.";
            if (i + 1 == m)
                blocco.Frase += " La riga " + Intero(m) + " non viene ridotta.";
            else if (i < m)
                blocco.Frase +=
                    " Le righe da " + Intero(i + 1) + " a " + Intero(m) + " non vengono ridotte.";
        }
        r.push_back(std::move(blocco));
    }
    if (arresto) {
        r.push_back(Solo(*arresto));
        return r;
    }
    if (mostrato.Errore) {
        r.push_back(Solo("Il programma non mostra risultati: " + *mostrato.Errore + "."));
        return r;
    }

    // The rank.
    std::vector<std::string> voci;
    for (int k : colonne)
        voci.push_back(Intero(k));
    const int rango = static_cast<int>(colonne.size());
    r.push_back(Solo(rango == 0
                         ? "Rango(A) = 0: nessuna riga ha un pivot."
                         : "Rango(A) = " + Intero(rango) + ": il numero dei pivot trovati (" +
                               (rango == 1 ? "colonna " : "colonne ") + Elenco(voci) + ")."));

    // The determinant, when the program showed one.
    if (risolto.Quadrato && mostrato.TestoEsito.starts_with("Det(A)=")) {
        T prodotto = 1;
        std::string fattori;
        for (const auto& v : pivot) {
            prodotto = v * prodotto; // in the solve's order
            fattori += (fattori.empty() ? "" : " · ") + Fattore(Ar::Numero(v));
        }
        Blocco determinante;
        if (rango == 0)
            determinante.Frase = "Det(A) = 1: il prodotto di nessun pivot.";
        else
            determinante.Frase =
                (rango == 1 ? "Det(A) è l'unico pivot, " + fattori
                            : "Det(A) è il prodotto dei pivot, " + fattori + " = " +
                                  Ar::Numero(prodotto)) +
                ", con il segno dato dall'ordine delle righe dei pivot (Pivot(k) è la "
                "riga del pivot della colonna k).";
        int inversioni = 0;
        for (int a = 1; a <= rango - 1; ++a)
            for (int c = a + 1; c <= rango; ++c)
                if (risolto.Pivot[a] > risolto.Pivot[c]) {
                    ++inversioni;
                    determinante.Righe.push_back("Pivot(" + Intero(a) +
                                                 ") = " + Intero(risolto.Pivot[a]) + " > Pivot(" +
                                                 Intero(c) + ") = " + Intero(risolto.Pivot[c]) +
                                                 ": un'inversione, il segno cambia");
                }
        if (inversioni % 2) prodotto = -prodotto;
        if (rango > 0) {
            if (inversioni == 0)
                determinante.Righe.push_back("Le righe dei pivot crescono con le colonne: nessuna "
                                             "inversione, il segno resta");
            else if (inversioni > 1)
                determinante.Righe.push_back("In tutto " + Intero(inversioni) +
                                             " inversioni: il segno " +
                                             (inversioni % 2 ? "cambia" : "resta"));
            const std::string d = Ar::Arrotondato(prodotto);
            determinante.Righe.push_back(
                "Det(A) = " + d +
                (d == Ar::Numero(prodotto) ? "" : ", arrotondato a quattro decimali"));
        }
        r.push_back(std::move(determinante));
    }

    // The answer, read off the last matrix.
    const auto& ultima = matrici.back();
    if (!risolto.Compatibile && rigaIncompatibile > 0) {
        r.push_back(Solo("Sistema incompatibile: la riga " + Intero(rigaIncompatibile) +
                         " dice 0 = " + Ar::Numero(ultima[rigaIncompatibile - 1][n]) +
                         ", che nessun valore delle incognite soddisfa. Rango(A) conta solo i "
                         "pivot trovati prima di essa."));
        return r;
    }
    std::vector<std::string> basi, libere;
    for (int k = 1; k <= n; ++k)
        (risolto.Pivot[k] > 0 ? basi : libere).push_back(Incognita(k));
    Blocco esito;
    if (mostrato.TestiSoluzione) {
        esito.Frase = std::string(risolto.Quadrato ? "Una sola soluzione"
                                                   : "Sistema determinato: le righe senza pivot "
                                                     "dicono 0 = 0, e c'è una sola soluzione") +
                      ": ogni incognita ha un pivot, e X(k) è il b della riga del suo pivot.";
        for (int k = 1; k <= n; ++k) {
            const int riga = risolto.Pivot[k];
            if (riga < 1 || riga > m) continue;
            esito.Righe.push_back(Incognita(k) + " = " + Ar::Arrotondato(ultima[riga - 1][n]) +
                                  " (b della riga " + Intero(riga) + ")");
        }
    } else if (basi.empty()) {
        esito.Frase = "Sistema indeterminato: nessuna incognita ha un pivot, " + Elenco(libere) +
                      (libere.size() == 1 ? " è libera" : " sono tutte libere") +
                      ": ogni valore risolve il sistema.";
    } else {
        esito.Frase = "Sistema indeterminato: Rango(A) = " + Intero(rango) + " < N = " + Intero(n) +
                      ". " + Elenco(basi) + (basi.size() == 1 ? " ha" : " hanno") + " un pivot, " +
                      Elenco(libere) + (libere.size() == 1 ? " è libera" : " sono libere") +
                      ". Dalla riga del suo pivot, ogni incognita con pivot vale b meno gli altri "
                      "coefficienti della riga per le incognite libere:";
        for (int k = 1; k <= n; ++k) {
            const int riga = risolto.Pivot[k];
            if (riga < 1 || riga > m) continue;
            const auto& valori = ultima[riga - 1];
            std::string linea = Incognita(k) + " = " + Ar::Arrotondato(valori[n]);
            for (int j = 1; j <= n; ++j) {
                if (j == k || !Ar::Termine(valori[j - 1])) continue;
                const T t = -valori[j - 1];
                linea += (Ar::Segno(t) > 0 ? " + " : " − ") + Ar::Arrotondato(Ar::Assoluto(t)) +
                         "·" + Incognita(j);
            }
            esito.Righe.push_back(std::move(linea));
        }
    }
    r.push_back(std::move(esito));
    return r;
}

Tabella<double> Letta(const std::vector<std::vector<std::string>>& celle) {
    Tabella<double> t;
    for (const auto& riga : celle) {
        auto& r = t.emplace_back();
        for (const auto& c : riga)
            r.push_back(TestoInNumero(c));
    }
    return t;
}

Tabella<double> DalPasso(const Modulo::Passo& p, int m, int n) {
    Tabella<double> t(m, std::vector<double>(n + 1));
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n + 1; ++j)
            t[i - 1][j - 1] = p.A[i][j];
    return t;
}

int Colonne(const std::vector<std::vector<std::string>>& celle) {
    return celle.empty() ? 0 : static_cast<int>(celle[0].size()) - 1;
}

// The steps the story can follow: each one inside the matrix.
std::size_t PassiValidi(const std::vector<Modulo::Passo>& passi, int m, int n) {
    std::size_t s = 0;
    while (s < passi.size() && PassoValido(passi[s], m, n))
        ++s;
    return s;
}

// No matrix to tell of: no cells, or rows of different lengths.
std::optional<Blocco> SenzaMatrice(const std::vector<std::vector<std::string>>& celle,
                                   const Modulo::Esito& mostrato) {
    bool forma = !celle.empty() && celle[0].size() >= 2;
    for (const auto& riga : celle)
        forma = forma && riga.size() == celle[0].size();
    if (forma) return std::nullopt;
    std::string frase = "Non c'è una matrice da ridurre: nessuna cella è stata letta.";
    if (mostrato.Errore)
        frase += " Il programma mostra: " + *mostrato.Errore + ".";
    else if (!mostrato.TestoRango.empty())
        frase += " Il programma mostra: " + mostrato.TestoRango + ", " + mostrato.TestoEsito + ".";
    return Solo(std::move(frase));
}

bool Leggibile(const mpq_class& x) {
    static const mpz_class limite = [] {
        mpz_class l = 1;
        for (int c = 0; c < CifreFrazione; ++c)
            l *= 10;
        return l;
    }();
    return mpz_cmpabs(x.get_num().get_mpz_t(), limite.get_mpz_t()) < 0 && x.get_den() < limite;
}

bool Leggibili(const Tabella<mpq_class>& t) {
    for (const auto& r : t)
        for (const auto& x : r)
            if (!Leggibile(x)) return false;
    return true;
}

} // namespace

Racconto Decimali(const std::vector<std::vector<std::string>>& celle,
                  const std::vector<Modulo::Passo>& passi, const Modulo::Stato& risolto,
                  const Modulo::Esito& mostrato) {
    if (auto vuoto = SenzaMatrice(celle, mostrato)) return {*vuoto};
    const int m = static_cast<int>(celle.size());
    const int n = Colonne(celle);
    std::vector<Tabella<double>> matrici{Letta(celle)};
    const std::size_t validi = PassiValidi(passi, m, n);
    for (std::size_t s = 0; s < validi; ++s)
        matrici.push_back(DalPasso(passi[s], m, n));
    std::optional<std::string> arresto;
    if (validi < passi.size()) arresto = "Il resto del calcolo esce dalla matrice letta.";
    return Componi<Decimale>(matrici, passi, risolto, mostrato,
                             "Il sistema come il programma lo legge dalle celle (A | b):", arresto);
}

Racconto Frazioni(const std::vector<std::vector<std::string>>& celle,
                  const std::vector<Modulo::Passo>& passi, const Modulo::Stato& risolto,
                  const Modulo::Esito& mostrato) {
    if (auto vuoto = SenzaMatrice(celle, mostrato)) return {*vuoto};
    const int m = static_cast<int>(celle.size());
    const int n = Colonne(celle);
    Tabella<mpq_class> e;
    for (const auto& riga : celle) {
        auto& r = e.emplace_back();
        for (const auto& c : riga)
            r.push_back(Esatto::Valore(c));
    }
    std::vector<Tabella<mpq_class>> matrici;
    matrici.reserve(passi.size() + 1);
    bool leggibili = Leggibili(e);
    if (leggibili) matrici.push_back(e);
    std::optional<std::string> arresto;
    const std::size_t validi = PassiValidi(passi, m, n);
    if (validi < passi.size()) arresto = "Il resto del calcolo esce dalla matrice letta.";
    for (std::size_t s = 0; leggibili && s < validi; ++s) {
        const auto& p = passi[s];
        if (p.Tipo == Modulo::TipoPasso::Pivot) {
            const int i = p.Riga - 1, k = p.Colonna - 1;
            const mpq_class q = e[i][k];
            if (sgn(q) == 0) {
                arresto = "Riga " + Intero(p.Riga) +
                          ": in frazioni il coefficiente della colonna " + Intero(p.Colonna) +
                          " vale esattamente 0 (in decimali " + Decimale::Numero(p.Pivot) +
                          ", un resto degli arrotondamenti): non può fare da pivot, e le frazioni "
                          "si fermano qui.";
                break;
            }
            for (auto& x : e[i])
                x /= q;
            for (int l = 0; l < m; ++l) {
                if (l == i || sgn(e[l][k]) == 0) continue;
                const mpq_class f = e[l][k];
                for (int j = 0; j <= n; ++j)
                    e[l][j] -= e[i][j] * f;
            }
            leggibili = Leggibili(e);
        }
        if (leggibili) matrici.push_back(e);
    }
    if (!leggibili) {
        Racconto r{Solo("Le frazioni diventano troppo lunghe da leggere (più di " +
                        Intero(CifreFrazione) + " cifre): restano i decimali.")};
        for (auto& b : Decimali(celle, passi, risolto, mostrato))
            r.push_back(std::move(b));
        return r;
    }
    return Componi<Frazione>(
        matrici, passi, risolto, mostrato,
        "Il sistema in frazioni esatte, come le celle lo scrivono (A | b):", arresto);
}

} // namespace Passaggi
