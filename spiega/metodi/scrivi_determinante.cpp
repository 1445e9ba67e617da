// SPDX-License-Identifier: MIT
// Determinants written out: the cross rule, Sarrus' six products, Laplace's terms.
#include "spiega/metodi/scrivi_determinante.h"

#include "spiega/testo_passaggi_numeri.h"

namespace Metodi {

namespace {

using Passaggi::Blocco;
using Passaggi::Intero;
using Passaggi::Racconto;
using Passaggi::Solo;

// Every number is written as an exact fraction.
std::string Numero(const mpq_class& x) {
    return Esatto::TestoFrazione(x);
}

// A number written as a factor: "(-3)", "(1/2)", "4".
std::string Fattore(const mpq_class& x) {
    return Passaggi::Fattore(Numero(x));
}

// A number added to others: "(-3)", "1/2", "4".
std::string Addendo(const mpq_class& x) {
    // Only negatives get parentheses; "1/2" stays bare when added, unlike as a factor.
    return sgn(x) < 0 ? "(" + Numero(x) + ")" : Numero(x);
}

// "2·1·(-4) = -8"
std::string ScriviProdotto(const Prodotto& p) {
    std::string t;
    for (const auto& f : p.Fattori)
        t += (t.empty() ? "" : "·") + Fattore(f);
    return t + " = " + Numero(p.Valore);
}

// "(8 + (-3) + 0)", the parentheses only around a sum.
std::string SommaScritta(const std::vector<Prodotto>& prodotti) {
    // The first value is written bare and each later one follows " + " in Addendo's form. Values
    // 8, -3, 0 give "(8 + (-3) + 0)", and a single product gets no parentheses.
    std::string t;
    for (const auto& p : prodotti)
        t += t.empty() ? Numero(p.Valore) : " + " + Addendo(p.Valore);
    return prodotti.size() > 1 ? "(" + t + ")" : t;
}

mpq_class Somma(const std::vector<Prodotto>& prodotti) {
    mpq_class s = 0;
    for (const auto& p : prodotti)
        s += p.Valore;
    return s;
}

// "D = 2·5 − 3·(-1) = 10 − (-3) = 13"
std::string Croce(const Determinante& d, const std::string& nome) {
    // Only the first descending and the first ascending product are used, each read as exactly two
    // factors.
    const Prodotto& giu = d.Scendono.front();
    const Prodotto& su = d.Salgono.front();
    return nome + " = " + Fattore(giu.Fattori[0]) + "·" + Fattore(giu.Fattori[1]) + " − " +
           Fattore(su.Fattori[0]) + "·" + Fattore(su.Fattori[1]) + " = " + Numero(giu.Valore) +
           " − " + Addendo(su.Valore) + " = " + Numero(d.Valore);
}

// The six products, one a line, then the sum.
std::vector<std::string> Sarrus(const Determinante& d, const std::string& nome) {
    // The sum line subtracts the total of the ascending products from the total of the descending
    // ones, writing both sums first.
    std::vector<std::string> righe;
    for (const auto& p : d.Scendono)
        righe.push_back("diagonale che scende: " + ScriviProdotto(p));
    for (const auto& p : d.Salgono)
        righe.push_back("diagonale che sale: " + ScriviProdotto(p));
    righe.push_back(nome + " = " + SommaScritta(d.Scendono) + " − " + SommaScritta(d.Salgono) +
                    " = " + Numero(Somma(d.Scendono)) + " − " + Addendo(Somma(d.Salgono)) + " = " +
                    Numero(d.Valore));
    return righe;
}

// Riga and Colonna are 0-based and shown 1-based, so the element at 1, 0 names "M(2,1)".
std::string NomeMinore(const Determinante::Termine& t) {
    return "M(" + Intero(t.Riga + 1) + "," + Intero(t.Colonna + 1) + ")";
}

// "D = 2·M(2,1) − (-3)·M(2,3)", then the same with the minors' values.
std::vector<std::string> SommaLaplace(const Determinante& d, const std::string& nome) {
    std::string simboli, valori, termini;
    for (const auto& t : d.Termini) {
        const bool primo = simboli.empty();
        // A leading minus has no spaces and later signs are spaced. termini uses each term's own
        // value, which already carries its sign.
        const std::string segno = t.Segno < 0 ? (primo ? "−" : " − ") : (primo ? "" : " + ");
        simboli += segno + Fattore(t.Elemento) + "·" + NomeMinore(t);
        valori += segno + Fattore(t.Elemento) + "·" + Fattore(t.Minore.Valore);
        termini += primo ? Numero(t.Valore) : " + " + Addendo(t.Valore);
    }
    // With no terms the whole chosen line is zero, and a single line says so.
    if (d.Termini.empty()) return {nome + " = 0: la riga scelta ha solo zeri."};
    return {nome + " = " + simboli,
            nome + " = " + valori + " = " + termini + " = " + Numero(d.Valore)};
}

Racconto Laplace(const Determinante& d, const std::string& nome) {
    // LungoRiga chooses between row and column; Linea is 0-based.
    const std::string linea = std::string(d.LungoRiga ? "riga " : "colonna ") + Intero(d.Linea + 1);
    Racconto r{Solo("Sviluppo di Laplace lungo la " + linea +
                    ", quella con più zeri: ogni elemento a(i,j) non nullo della " + linea +
                    ", col segno (-1)^(i+j), per il suo minore M(i,j), il determinante 3 × 3 "
                    "senza la riga i e la colonna j; gli elementi 0 non contano.")};
    // The opening sentence shows only the symbolic sum; the line with the minors' values waits for
    // the last block.
    r.back().Righe = {SommaLaplace(d, nome).front()};
    for (const auto& t : d.Termini) {
        const std::string minore = NomeMinore(t);
        Blocco matrice =
            Solo(minore + ", senza la riga " + Intero(t.Riga + 1) + " e la colonna " +
                 Intero(t.Colonna + 1) + ", con le prime due colonne ricopiate a destra:");
        // Each minor is written with its first two columns repeated, because Sarrus computes it.
        matrice.Dopo = ScriviDeterminante(t.Minore.Matrice, 2);
        r.push_back(std::move(matrice));
        Blocco conto = Solo("Per la regola di Sarrus:");
        conto.Righe = Sarrus(t.Minore, minore);
        r.push_back(std::move(conto));
    }
    Blocco somma = Solo("Quindi, con i segni (-1)^(i+j):");
    somma.Righe = SommaLaplace(d, nome);
    r.push_back(std::move(somma));
    return r;
}

} // namespace

// Works on a copy: the first `ripetute` columns of each row are appended to its end, so a 3 × 3
// with 2 repeats becomes 3 × 5. The flags tell the writer the table is a determinant with repeated
// columns.
Passaggi::Matrice ScriviDeterminante(const Quadrata& m, int ripetute) {
    Quadrata t = m;
    for (auto& riga : t)
        for (int j = 0; j < ripetute; ++j)
            riga.push_back(riga[static_cast<std::size_t>(j)]);
    Passaggi::Matrice s = Passaggi::Scrivi<Passaggi::Frazione>(t);
    s.Determinante = true;
    s.Ripetute = ripetute;
    return s;
}

// The first block writes the matrix, with columns repeated only for Sarrus. The chosen rule then
// adds its own block, or, for Laplace, its whole story through Insieme.
Racconto RaccontaDeterminante(const Determinante& d, const std::string& nome,
                              const std::string& frase) {
    using Regola = Determinante::Regola;
    const bool sarrus = d.Via == Regola::Sarrus;
    Blocco matrice = Solo(frase +
                          (sarrus ? " (con le prime due colonne ricopiate a destra, "
                                    "per la regola di Sarrus)"
                                  : "") +
                          ":");
    matrice.Dopo = ScriviDeterminante(d.Matrice, sarrus ? 2 : 0);
    Racconto r{std::move(matrice)};
    switch (d.Via) {
    case Regola::Elemento:
        r.push_back(Solo("Il determinante di una matrice 1 × 1 è il suo unico elemento."));
        r.back().Righe = {nome + " = " + Numero(d.Valore)};
        break;
    case Regola::Croce:
        r.push_back(Solo("Regola del 2 × 2: il prodotto della diagonale principale meno quello "
                         "dell'altra diagonale."));
        r.back().Righe = {Croce(d, nome)};
        break;
    case Regola::Sarrus:
        r.push_back(Solo("Regola di Sarrus: la somma dei prodotti delle tre diagonali che "
                         "scendono verso destra, meno quella delle tre che salgono."));
        r.back().Righe = Sarrus(d, nome);
        break;
    case Regola::Laplace:
        r = Passaggi::Insieme(std::move(r), Laplace(d, nome));
        break;
    }
    return r;
}

} // namespace Metodi
