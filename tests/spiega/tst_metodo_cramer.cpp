// SPDX-License-Identifier: MIT
// Cramer's rule checked line by line: every product, sum, minor and quotient
// recomputed from the matrix, the answer set beside the exact check.
#include "spiega/metodi/derivazione_cramer.h"
#include "spiega/metodi/metodi.h"
#include "spiega/notazione.h"

#include "sistemi_scritti.h"

#include <QObject>
#include <QTest>

#include <random>

using Tabella = std::vector<QStringList>;
// Registers Tabella, one QStringList of cell texts per row with the right side last, as a Qt
// meta-type so QTest data columns can carry whole tables.
Q_DECLARE_METATYPE(Tabella)

namespace {

using Metodi::Determinante;
using Metodi::Quadrata;

// The determinant by plain elimination in fractions, to set beside the rules.
mpq_class PerEliminazione(Quadrata m) {
    // Works on its own copy of the matrix, since it is passed by value. The determinant is the
    // product of the pivots, negated once for each row swap. Example: for [[0,1],[1,0]], column 0
    // has a zero on the diagonal, so rows 0 and 1 swap and d becomes -1. The pivots are 1 and 1,
    // so the result is -1.
    const std::size_t n = m.size();
    mpq_class d = 1;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        // Looks for the first row at or below k with a non-zero entry in column k, which becomes
        // the pivot row.
        while (p < n && sgn(m[p][k]) == 0)
            ++p;
        // If no row has a pivot in this column, the matrix is singular, so the result is 0 and the
        // remaining columns are not reduced.
        if (p == n) return 0;
        if (p != k) {
            std::swap(m[p], m[k]);
            d = -d;
        }
        // The pivot is taken into d before the rows below are reduced. Subtracting multiples of
        // row k leaves the determinant unchanged, so only swaps and pivots ever touch d.
        d *= m[k][k];
        for (std::size_t i = k + 1; i < n; ++i) {
            // The multiplier is an exact fraction. The inner loop starts at column k because the
            // columns to the left are already zero in every row below the pivot.
            const mpq_class f = m[i][k] / m[k][k];
            for (std::size_t j = k; j < n; ++j)
                m[i][j] -= f * m[k][j];
        }
    }
    return d;
}

// Checks that a product lists exactly the expected factors, in order, and that its stored value
// equals their product recomputed here.
void VerificaProdotto(const Metodi::Prodotto& p, const std::vector<mpq_class>& attesi) {
    QCOMPARE(p.Fattori, attesi);
    mpq_class v = 1;
    for (const auto& f : attesi)
        v *= f;
    QCOMPARE(p.Valore, v);
}

// Counts the zero entries of row k when riga is true, or of column k otherwise.
int Zeri(const Quadrata& m, bool riga, int k) {
    int z = 0;
    for (std::size_t t = 0; t < m.size(); ++t)
        z += sgn(riga ? m[k][t] : m[t][k]) == 0;
    return z;
}

// Declared ahead because VerificaLaplace checks every minor through VerificaDeterminante, and that
// function calls VerificaLaplace back for sizes 4 and up.
void VerificaDeterminante(const Determinante& d);

// Checks a Laplace expansion. The chosen line must hold as many zeros as the best row or column.
// Each non-zero entry on that line must then match the next term, in order, with its position,
// sign, element, minor and value. Finally the terms must sum to the determinant.
void VerificaLaplace(const Determinante& d) {
    const auto& m = d.Matrice;
    const int n = static_cast<int>(m.size());
    int piuZeri = 0;
    for (int k = 0; k < n; ++k)
        piuZeri = std::max({piuZeri, Zeri(m, true, k), Zeri(m, false, k)});
    // Ties are not settled here: any row or column that reaches the maximum number of zeros
    // passes.
    QCOMPARE(Zeri(m, d.LungoRiga, d.Linea), piuZeri);
    std::size_t t = 0;
    mpq_class somma = 0;
    for (int k = 0; k < n; ++k) {
        // When LungoRiga is set, the row Linea is fixed and k walks its columns. Otherwise the
        // column Linea is fixed and k walks its rows.
        const int i = d.LungoRiga ? d.Linea : k;
        const int j = d.LungoRiga ? k : d.Linea;
        // Zero entries have no term, so Termini holds only the non-zero entries, in line order.
        if (sgn(m[i][j]) == 0) continue;
        // Checked before indexing, so a term missing from Termini fails the test instead of
        // reading past the end.
        QVERIFY(t < d.Termini.size());
        const auto& termine = d.Termini[t++];
        QCOMPARE(termine.Riga, i);
        QCOMPARE(termine.Colonna, j);
        // This is the cofactor sign (-1)^(i+j) on zero-based indices. The parity is the same as
        // with one-based indices, e.g. (0,1) gives -1 and (1,1) gives +1.
        QCOMPARE(termine.Segno, (i + j) % 2 == 0 ? 1 : -1);
        QCOMPARE(termine.Elemento, m[i][j]);
        // The minor is rebuilt by dropping row i and column j, then compared with the stored one.
        Quadrata minore;
        for (int r = 0; r < n; ++r) {
            if (r == i) continue;
            auto& riga = minore.emplace_back();
            for (int c = 0; c < n; ++c)
                if (c != j) riga.push_back(m[r][c]);
        }
        QCOMPARE(termine.Minore.Matrice, minore);
        // Recursion checks each minor down to its own rule: Sarrus for 3×3, or Laplace again for
        // larger minors.
        VerificaDeterminante(termine.Minore);
        QCOMPARE(termine.Valore, termine.Segno * termine.Elemento * termine.Minore.Valore);
        somma += termine.Valore;
    }
    // Every term stored must have been matched, so Termini may hold no extra terms.
    QCOMPARE(t, d.Termini.size());
    QCOMPARE(d.Valore, somma);
}

// Every line of one determinant from its matrix alone.
void VerificaDeterminante(const Determinante& d) {
    using Regola = Determinante::Regola;
    // The rule follows the size: 1 gives the element itself, 2 the cross product, 3 Sarrus, and
    // anything larger Laplace.
    const auto& m = d.Matrice;
    switch (m.size()) {
    case 1:
        QCOMPARE(d.Via, Regola::Elemento);
        QCOMPARE(d.Valore, m[0][0]);
        break;
    case 2:
        QCOMPARE(d.Via, Regola::Croce);
        QCOMPARE(d.Scendono.size(), 1u);
        QCOMPARE(d.Salgono.size(), 1u);
        VerificaProdotto(d.Scendono[0], {m[0][0], m[1][1]});
        VerificaProdotto(d.Salgono[0], {m[0][1], m[1][0]});
        QCOMPARE(d.Valore, d.Scendono[0].Valore - d.Salgono[0].Valore);
        break;
    case 3: {
        QCOMPARE(d.Via, Regola::Sarrus);
        QCOMPARE(d.Scendono.size(), 3u);
        QCOMPARE(d.Salgono.size(), 3u);
        mpq_class somma = 0;
        for (int k = 0; k < 3; ++k) {
            // The k-th descending diagonal starts at row 0, column k, and wraps round, e.g. k=1
            // gives m[0][1]·m[1][2]·m[2][0]. The ascending diagonal starts at row 2 instead, e.g.
            // k=0 gives m[2][0]·m[1][1]·m[0][2].
            VerificaProdotto(d.Scendono[k], {m[0][k], m[1][(k + 1) % 3], m[2][(k + 2) % 3]});
            VerificaProdotto(d.Salgono[k], {m[2][k], m[1][(k + 1) % 3], m[0][(k + 2) % 3]});
            somma += d.Scendono[k].Valore - d.Salgono[k].Valore;
        }
        QCOMPARE(d.Valore, somma);
        break;
    }
    default:
        QCOMPARE(d.Via, Regola::Laplace);
        VerificaLaplace(d);
    }
    // Whatever rule was used, the value must also agree with plain elimination.
    QCOMPARE(d.Valore, PerEliminazione(m));
}

// Random systems of the three kinds: one solution, infinitely many, none.
enum class Genere { Unica, Infinite, Nessuna };

// Draws an integer from -6 to 6. When decimals are allowed, a second draw decides half the time to
// append one of four fractional endings. The draws always come in the same order, so a fixed seed
// gives the same cells every run.
QString Cella(std::mt19937& caso, bool decimali) {
    std::uniform_int_distribution<int> intero(-6, 6);
    const int k = intero(caso);
    if (!decimali || caso() % 2 == 0) return QString::number(k);
    static const char* const parti[] = {".5", ".25", ".1", ".75"};
    return QString::number(k) + QString::fromLatin1(parti[caso() % 4]);
}

// Singular systems repeat a combination of the rows above as the last row, or
// empty it; the right side then agrees or not.
Tabella Sistema(std::mt19937& caso, int n, Genere genere, bool decimali, bool rigaNulla) {
    // Fills n rows of n+1 random cells, the last cell of each row being the right side.
    Tabella t(static_cast<std::size_t>(n));
    for (auto& riga : t)
        for (int j = 0; j <= n; ++j)
            riga << Cella(caso, decimali);
    // Unica forces nothing, so a random matrix may still come out singular. VerificaDerivazione
    // handles both outcomes.
    if (genere == Genere::Unica) return t;
    auto& ultima = t.back();
    // Column by column, including the right side, the last row becomes the sum of (i+1) times row
    // i over the rows above. For n=3 that is row0 + 2·row1. For n=1 there are no rows above, so
    // the row becomes zero.
    for (int j = 0; j <= n; ++j) {
        double somma = 0; // of quarters at most: exact in a double
        for (int i = 0; i + 1 < n; ++i)
            somma += (i + 1) * t[i][j].toDouble();
        // rigaNulla writes 0 in every cell, the right side included.
        ultima[j] = rigaNulla ? QStringLiteral("0") : QString::number(somma);
    }
    // Adding 1 to the right side breaks the combination, so the left side still follows the rows
    // above but the right side no longer does, and the system has no solution. With rigaNulla set,
    // the last row becomes 0 = 1.
    if (genere == Genere::Nessuna) ultima[n] = QString::number(ultima[n].toDouble() + 1);
    return t;
}

// Every determinant recomputed from its matrix, and the verdict the exact
// check's: from X(i) = D(i) / D, from a D(i) that is not 0 when D is 0, or
// from the ranks when every one is 0.
void VerificaDerivazione(const Tabella& righe) {
    // Solves the table with the exact method. Its read values, turned into equations, feed the
    // Cramer derivation, and its certificate is the reference every verdict is checked against.
    const Scritti::Soluzione s = Scritti::Risolvi(righe);
    const int n = s.Celle.N();
    const Metodi::DerivazioneCramer c = Metodi::DerivaCramer(Metodi::InEquazioni(s.Letto.Valori));
    Quadrata a;
    std::vector<mpq_class> b;
    // Rebuilds A and b from the cells, which are indexed from 1. Column n+1 holds b.
    for (int i = 1; i <= n; ++i) {
        auto& riga = a.emplace_back();
        for (int j = 1; j <= n; ++j)
            riga.push_back(Esatto::Valore(s.Celle.Cella(i, j)));
        b.push_back(Esatto::Valore(s.Celle.Cella(i, n + 1)));
    }
    QCOMPARE(c.D.Matrice, a);
    VerificaDeterminante(c.D);
    const auto& esatto = s.Certificato;
    QVERIFY(esatto.Verificato);
    QCOMPARE(c.D.Valore, *esatto.Det);
    QCOMPARE(c.Risultato.RangoA, esatto.RangoA);
    QCOMPARE(c.Risultato.RangoAb, esatto.RangoAb);
    QCOMPARE(c.Risultato.Esatto, esatto.Esatto);
    QCOMPARE(c.Risultato.Libere, esatto.Libere);
    // There must be one D(i) for each unknown, computed whether or not D is 0.
    QCOMPARE(c.Di.size(), static_cast<std::size_t>(n));
    bool nonNullo = false;
    for (int j = 0; j < n; ++j) {
        // D(j) is A with column j replaced by b.
        Quadrata aj = a;
        for (int i = 0; i < n; ++i)
            aj[i][j] = b[i];
        QCOMPARE(c.Di[j].Matrice, aj);
        VerificaDeterminante(c.Di[j]);
        // Records whether any D(j) is non-zero, which settles the verdict when D is 0.
        nonNullo = nonNullo || sgn(c.Di[j].Valore) != 0;
    }
    const std::string fine = Metodi::Cramer(s).back().Frase;
    // When D = 0 no quotient is formed. A non-zero D(j) forces "no solution"; if every D(j) is 0,
    // the exact check's ranks decide, and the last sentence must follow that verdict.
    if (sgn(c.D.Valore) == 0) {
        QVERIFY(c.X.empty());
        QVERIFY(esatto.Esatto != Esatto::Tipo::Unica);
        if (nonNullo) QCOMPARE(esatto.Esatto, Esatto::Tipo::Nessuna);
        QCOMPARE(fine, esatto.Esatto == Esatto::Tipo::Nessuna
                           ? "Conclusione: sistema impossibile."
                           : "Conclusione: sistema indeterminato, con infinite soluzioni.");
        return;
    }
    // When D ≠ 0, each X(j) must be exactly D(j)/D and must equal the exact solution.
    for (int j = 0; j < n; ++j)
        QCOMPARE(c.X[j], c.Di[j].Valore / c.D.Valore);
    QCOMPARE(esatto.Esatto, Esatto::Tipo::Unica);
    QCOMPARE(c.X, esatto.Soluzione);
    QCOMPARE(fine, std::string("Conclusione: sistema determinato, con una sola soluzione."));
}

// Returns the plain text of all the Cramer steps for the system.
QString Semplice(const Scritti::Soluzione& s) {
    return QString::fromStdString(Passaggi::TestoSemplice(Metodi::Cramer(s)));
}

} // namespace

class ProvaMetodoCramer : public QObject {
    Q_OBJECT
  private slots:
    // These texts are checked in Calcolo's notation; the class's has tests of its own.
    void initTestCase() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    void casuali();
    void dZero_data();
    void dZero();
    void sarrus();
    void scritture();
};

void ProvaMetodoCramer::casuali() {
    // A fixed seed makes the sequence of tables the same on every run, so a failing table can be
    // reproduced.
    std::mt19937 caso(20261213);
    // The loops cover sizes 1 to 4, the last of which exercises Laplace. Each size runs 12 Unica
    // tables plus 24 each for infinitely many and no solutions, so 240 tables in all.
    for (int n = 1; n <= 4; ++n)
        for (const Genere g : {Genere::Unica, Genere::Infinite, Genere::Nessuna})
            for (const bool decimali : {false, true})
                for (const bool nulla : {false, true})
                    for (int volta = 0; volta < 6; ++volta) {
                        // Sistema ignores rigaNulla for Unica, so that combination is skipped.
                        if (g == Genere::Unica && nulla) continue;
                        const Tabella t = Sistema(caso, n, g, decimali, nulla);
                        VerificaDerivazione(t);
                        // Stops at the first failing table and prints its rows as warnings, so the
                        // case can be replayed by hand.
                        if (QTest::currentTestFailed()) {
                            for (const auto& r : t)
                                qWarning("%s", qPrintable(r.join(u' ')));
                            return;
                        }
                    }
}

// D = 0: every D(i) is computed; one that is not 0 means no solution, and
// when all are 0 the ranks decide, either way (x + y + z = 0, 1, 2 has none).
void ProvaMetodoCramer::dZero_data() {
    QTest::addColumn<Tabella>("righe");
    QTest::addColumn<QString>("decide");
    QTest::addColumn<QString>("conclusione");
    const QString impossibile = QStringLiteral("Conclusione: sistema impossibile.");
    const QString ranghi = QStringLiteral(
        "Anche D(1) e D(2) valgono 0: il sistema può non avere soluzioni o averne infinite, e "
        "lo decidono i ranghi di A e di A | b (teorema di Rouché–Capelli).");
    // D = 0, D(1) = 2·2 − 1·4 = 0 and D(2) = 1·4 − 2·2 = 0, so the ranks decide. Both ranks are 1,
    // so there are infinitely many solutions.
    QTest::newRow("x + y = 2, 2x + 2y = 4")
        << Tabella{{"1", "1", "2"}, {"2", "2", "4"}} << ranghi
        << "Conclusione: sistema indeterminato, con infinite soluzioni.";
    // Every coefficient is 0, so D and both D(i) are 0. The ranks are 0 and 1, so the system has
    // no solution.
    QTest::newRow("0x + 0y = 1, 0x + 0y = 2")
        << Tabella{{"0", "0", "1"}, {"0", "0", "2"}} << ranghi << impossibile;
    QTest::newRow("x + y + z = 0, 1, 2")
        << Tabella{{"1", "1", "1", "0"}, {"1", "1", "1", "1"}, {"1", "1", "1", "2"}}
        << "Anche D(1), D(2) e D(3) valgono 0: il sistema può non avere soluzioni o averne "
           "infinite, e lo decidono i ranghi di A e di A | b (teorema di Rouché–Capelli)."
        << impossibile;
    // D(1) = 1·1 − 0·2 = 1, so the first non-zero D(i) alone decides the case.
    QTest::newRow("0x + 0y = 1, x + y = 2")
        << Tabella{{"0", "0", "1"}, {"1", "1", "2"}}
        << "D(1) = 1 non è 0: l'uguaglianza 0 · X(1) = 1 non è vera per nessun valore di X(1)."
        << impossibile;
    // D(1) = 1·0 − 0·3 = 0, but D(2) = 1·3 − 1·2 = 1, so the text names D(2).
    QTest::newRow("x = 1, 2x = 3")
        << Tabella{{"1", "0", "1"}, {"2", "0", "3"}}
        << "D(2) = 1 non è 0: l'uguaglianza 0 · X(2) = 1 non è vera per nessun valore di X(2)."
        << impossibile;
}

void ProvaMetodoCramer::dZero() {
    QFETCH(Tabella, righe);
    QFETCH(QString, decide);
    QFETCH(QString, conclusione);
    VerificaDerivazione(righe);
    const Scritti::Soluzione s = Scritti::Risolvi(righe);
    const QString t = Semplice(s);
    // Each D(i) is introduced once as the matrix A with the column replaced, and the number of
    // rows equals the number of unknowns.
    QCOMPARE(t.count(QStringLiteral("la matrice A con la colonna")),
             static_cast<qsizetype>(righe.size()));
    // The deciding sentence must stand as a whole line, so it is searched with its newline.
    QVERIFY2(t.contains(decide + u'\n'), qPrintable(t));
    QCOMPARE(QString::fromStdString(Metodi::Cramer(s).back().Frase), conclusione);
}

// The six products of Sarrus, and the determinant Verifica finds.
void ProvaMetodoCramer::sarrus() {
    // Worked through Sarrus, the descending diagonals are −4, −4 and 3, giving −5. The ascending
    // ones are −2, 4 and −6, giving −4. So D = −5 − (−4) = −1.
    const Scritti::Soluzione s =
        Scritti::Risolvi({{"2", "1", "-1", "8"}, {"-3", "-1", "2", "-11"}, {"-2", "1", "2", "-3"}});
    QCOMPARE(*s.Certificato.Det, mpq_class(-1));
    const QString t = Semplice(s);
    // Four determinants, D and three D(i), each write three descending and three ascending
    // diagonals.
    QCOMPARE(t.count(QStringLiteral("diagonale che scende: ")), 4 * 3);
    QCOMPARE(t.count(QStringLiteral("diagonale che sale: ")), 4 * 3);
    for (const char* riga :
         {"    diagonale che scende: 2·(-1)·2 = -4\n",
          "    diagonale che sale: (-2)·(-1)·(-1) = -2\n",
          "    D = (-4 + (-4) + 3) − (-2 + 4 + (-6)) = -5 − (-4) = -1\n",
          "   |  2   1  -1 |  2   1\n", "    X(1) = D(1) / D = (-2) / (-1) = 2\n"})
        if (!t.contains(QString::fromUtf8(riga))) QFAIL(qPrintable(t + "\nmissing: " + riga));
}

// The three writings of a determinant; today's augmented matrix stays as it was.
void ProvaMetodoCramer::scritture() {
    // The expected text shows each row opened by a bar, a second bar before the last Ripetute
    // cell, and a blank line after the block.
    Passaggi::Matrice m;
    m.Celle = {{" 1", " 2", " 3"}, {"-4", " 5", " 6"}};
    m.Determinante = true;
    m.Ripetute = 1;
    Passaggi::Blocco b;
    b.Frase = "M:";
    b.Dopo = m;
    QCOMPARE(Passaggi::TestoSemplice({b}),
             std::string("M:\n   |  1   2 |  3\n   | -4   5 |  6\n\n"));
}

// Builds a main without an application object, since the tests need no event loop.
QTEST_APPLESS_MAIN(ProvaMetodoCramer)
#include "tst_metodo_cramer.moc"
