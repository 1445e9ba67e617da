// SPDX-License-Identifier: MIT
// The story of the steps as it is told and written, without any widget: what
// it says for hand-worked systems, in decimals and fractions, and that it
// leaves the solve as it found it.
#include "spiega/notazione.h"
#include "spiega/testo_passaggi.h"

#include "sistemi_scritti.h"

#include <QObject>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

using Tabella = std::vector<QStringList>;
// Registers the table type with Qt's meta-type system, which QTest::addColumn and QFETCH need to
// carry a whole matrix of cell strings in each data row.
Q_DECLARE_METATYPE(Tabella)

namespace {

using Scritti::Risolvi;
using Scritti::Soluzione;

// Lets the data-driven slots read as Decimali(Risolvi(righe)): it takes the Soluzione that
// Scritti::Risolvi returns and hands it to the decimal telling.
Passaggi::Racconto Decimali(const Soluzione& s) {
    return Passaggi::Decimali(s);
}

// Same narrowing for the telling in exact fractions, used by frazioni, classe and the check that
// the solve is left untouched.
Passaggi::Racconto Frazioni(const Soluzione& s) {
    return Passaggi::Frazioni(s);
}

// Renders a story as plain text; every expected sentence in this file is matched against this
// string, so spaces, arrows and "\n" in the data must match it character for character.
QString Semplice(const Passaggi::Racconto& r) {
    return QString::fromStdString(Passaggi::TestoSemplice(r));
}

// Plain case-sensitive substring search, so a sentence passes wherever it appears. QFAIL returns
// from this helper only, so the calling slot still runs its next check.
void Contiene(const QString& testo, const QStringList& frasi) {
    for (const auto& frase : frasi)
        if (!testo.contains(frase))
            QFAIL(qPrintable(QStringLiteral("missing: «%1» in\n%2").arg(frase, testo)));
}

// Mirror of Contiene: each listed phrase must be absent, for example "1·" where a factor of 1 has
// to be left unwritten.
void NonContiene(const QString& testo, const QStringList& frasi) {
    for (const auto& frase : frasi)
        if (testo.contains(frase))
            QFAIL(qPrintable(QStringLiteral("unexpected: «%1» in\n%2").arg(frase, testo)));
}

// The examples a student tried: coefficients all under the threshold; a
// pivot that four decimals would write as -.0001; cells read only in part.
const Tabella Piccoli{{"0.000001", "0.000002", "0.000003"}, {"0.000002", "-0.000001", "0.000001"}};
// Row 2 is exactly five times row 1 (137035080773.6·5 = 685175403868, 197904610871.9·5 =
// 989523054359.5, b 4·5 = 20). Only rounding in the doubles leaves the second pivot -1.221E-04
// that the rows below expect.
const Tabella Grandi{{"137035080773.6", "197904610871.9", "4"},
                     {"685175403868", "989523054359.5", "20"}};
// The tests expect «2,5» to be read as 2 and «1/3» as 1, so the system solved is 2x + y = 3, x + y
// = 2.
const Tabella Parziali{{"2,5", "1", "3"}, {"1", "1/3", "2"}};

// Pivot column 2 in row 1, then column 1 in row 2: one inversion, and thirds.
const Tabella Scambio{{"1", "3", "0", "5"}, {"2", "1", "0", "3"}, {"0", "0", "2", "4"}};

// 2 on the diagonal and 1 elsewhere, b = 1 … n: x(i) = i - (1 + … + n) / (n + 1).
Tabella Diagonale(int n) {
    // Worked case n = 4: 1 + 2 + 3 + 4 = 10 and 10 / 5 = 2, so x(4) = 4 − 2 = 2, the "t = 2" that
    // classe expects. For n = 5: 15 / 6 = 2.5, giving x(1) = -1.5 and x(5) = 2.5.
    Tabella t;
    // Rows and columns count from 1, so i == j marks the diagonal cell of row i.
    for (int i = 1; i <= n; ++i) {
        QStringList riga;
        for (int j = 1; j <= n; ++j)
            riga << (i == j ? "2" : "1");
        // The last << appends b = i after the n coefficients, and the extended list is what is
        // pushed.
        t.push_back(riga << QString::number(i));
    }
    return t;
}

// The class's notation for one test, Calcolo's again after it, pass or fail.
struct InClasse {
    // Switching the global notation in a constructor, with the destructor switching back, restores
    // it even when a QVERIFY returns early from the slot.
    InClasse() { Notazione::Imposta(Notazione::Stile::Classe); }
    ~InClasse() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    // Copying is deleted so only one object ever restores the notation.
    InClasse(const InClasse&) = delete;
    InClasse& operator=(const InClasse&) = delete;
};

// What is left of a LaTeX text outside $...$ and \[ ... \].
QString FuoriDallaMatematica(QString latex) {
    // Display blocks go first, non-greedy and with DotMatchesEverythingOption so one block may
    // span lines but stops at its own \]. Any $ inside them is then gone before inline pairs are
    // matched.
    latex.remove(
        QRegularExpression(R"(\\\[.*?\\\])", QRegularExpression::DotMatchesEverythingOption));
    // [^$]* keeps each match inside a single $...$ pair, so text between two inline formulas
    // survives and is checked.
    latex.remove(QRegularExpression(R"(\$[^$]*\$)"));
    return latex;
}

} // namespace

// QTest runs the private slots in declaration order. initTestCase runs first, and each name ending
// in _data fills the table for the slot of the same name without it.
class ProvaTestoPassaggi : public QObject {
    Q_OBJECT
  private slots:
    // These texts are checked in Calcolo's notation; the class's has tests of its own.
    void initTestCase() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    void decimali_data();
    void decimali();
    void lasciaIlCalcoloComeEra();
    void frazioni_data();
    void frazioni();
    void pivotEsattoNullo();
    void senzaDati();
    void latex_data();
    void latex();
    void classe_data();
    void classe();
    void classeLatex();
};

// Each row gives the cells, the sentences that must appear and the phrases that must not.
void ProvaTestoPassaggi::decimali_data() {
    QTest::addColumn<Tabella>("righe");
    QTest::addColumn<QStringList>("frasi");
    QTest::addColumn<QStringList>("assenti");
    // clang-format off
    QTest::newRow("scambio di colonne") << Scambio << QStringList{
        "Riga 1: il pivot è 3 (colonna 2, il più grande in valore assoluto nella riga). R1 ← R1 / 3; R2 ← R2 − R1.\n",
        "      .3333 [ 1]  0  |  1.6667\n",
        "Riga 2: il pivot è 1.6667 (colonna 1, il più grande in valore assoluto nella riga). R2 ← R2 / 1.6667; R1 ← R1 − .3333·R2.\n",
        "R3 ← R3 / 2. Le altre righe hanno già 0 in colonna 3.",
        "Rango(A) = 3: il numero dei pivot trovati (colonne 2, 1 e 3).",
        "Det(A) è il prodotto dei pivot, 3 · 1.6667 · 2 ≈ 10,",
        "Pivot(1) = 2 > Pivot(2) = 1: un'inversione, il segno cambia\n",
        "Det(A) = -10\n",
        "X(1) = .8 (b della riga 2)\n    X(2) = 1.4 (b della riga 1)\n    X(3) = 2 (b della riga 3)\n"}
        << QStringList{"fra valori uguali", "1·", "Questi sono i passaggi", "lette solo in parte"};
    // Row 2 is twice row 1, so R2 ← R2 − 2·R1 leaves 0 0 | 0 and that row is passed over. With
    // three rows and two unknowns the story must still give no Det(A) and never divide by 1.
    QTest::newRow("riga senza pivot") << Tabella{{"1", "1", "3"}, {"2", "2", "6"}, {"1", "-1", "1"}} << QStringList{
        "il pivot è 1 (colonna 1, il più grande in valore assoluto nella riga; fra valori uguali, il primo da sinistra). R2 ← R2 − 2·R1; R3 ← R3 − R1.\n",
        "     0  -2  | -2\n",
        "Riga 2: nessun coefficiente supera 0.00001 in valore assoluto; b = 0: la riga dice 0 = 0 ed è trascurata.",
        "Riga 3: il pivot è -2 (colonna 2, il più grande in valore assoluto nella riga). R3 ← R3 / (-2); R1 ← R1 − R3.\n",
        "Sistema determinato",
        "X(1) = 2 (b della riga 1)\n    X(2) = 1 (b della riga 3)\n"}
        << QStringList{"Det(A)", "incompatibile", "/ 1", "1·"};
    // In row 1, column 2 wins (2 > 1), giving .5 1 | 1.5. Then R2 − 4·R1 gives 0 0 | 7 − 6 = 1,
    // and R3 − R1 gives .5 0 | -.5, which are the rows expected. The 0 = 1 stops elimination
    // before row 3.
    QTest::newRow("incompatibile") << Tabella{{"1", "2", "3"}, {"2", "4", "7"}, {"1", "1", "1"}} << QStringList{
        "Riga 2: nessun coefficiente supera 0.00001 in valore assoluto, ma b = 1: la riga dice 0 = 1, il sistema è incompatibile: l'eliminazione si ferma. La riga 3 non viene ridotta.",
        "     .5 [ 1] |  1.5\n      0   0  |    1\n     .5   0  |  -.5\n",
        "Rango(A) = 1: il numero dei pivot trovati (colonna 2).",
        "Sistema incompatibile: la riga 2 dice 0 = 1"}
        << QStringList{"Riga 3:", "Det(A)", "X(1) ="};
    // The first pivot is already 1 and column 1 below it is already 0, so there is no division and
    // no subtraction. X(3) has no pivot and stays free in both formulas.
    QTest::newRow("indeterminato") << Tabella{{"1", "0", "1", "4"}, {"0", "1", "-1", "1"}} << QStringList{
        "Sistema indeterminato: Rango(A) = 2 < N = 3. X(1) e X(2) hanno un pivot, X(3) è libera. Dalla riga del suo pivot, ogni incognita con pivot vale b meno il coefficiente della riga per l'incognita libera:\n",
        "   [ 1]  0   1  |  4\n     0   1  -1  |  1\n",
        "Il pivot è già 1 e le altre righe hanno già 0 in colonna 1: la matrice non cambia.",
        "X(1) = 4 − 1·X(3)\n    X(2) = 1 + 1·X(3)\n"}
        << QStringList{"Det(A)", "R2 ← R2 − ", "/ 1"};
    // 2E-05 is above the 0.00001 threshold, so it stays a pivot: 1 / 2E-05 = 50000. The
    // determinant rounds to 0 at four decimals, yet the text must still state it as 2E-05.
    QTest::newRow("pivot piccolo, non arrotondato a 0") << Tabella{{"0.00002", "1"}} << QStringList{
        "Riga 1: il pivot è 2E-05 (colonna 1, il più grande in valore assoluto nella riga). R1 ← R1 / (2E-05).",
        "   [ 1] |  50000\n",
        "Det(A) è l'unico pivot, 2E-05, con il segno",
        "Un solo pivot: nessuna inversione, il segno resta\n",
        "Det(A) = 2E-05, che arrotondato a quattro decimali è 0\n",
        "X(1) = 50000 (b della riga 1)\n"}
        << QStringList{"Det(A) = 0", "crescono"};
    // The threshold is strict: 0.00001 is not above 0.00001, so there is no pivot. The matrix must
    // still show the cell as read, 1E-05, and not as 0.
    QTest::newRow("soglia esatta: nessun pivot") << Tabella{{"0.00001", "-0.00001"}} << QStringList{
        "Riga 1: nessun coefficiente supera 0.00001 in valore assoluto; b = -1E-05, anch'essa non sopra 0.00001: la riga è letta come 0 = 0 e trascurata. La matrice non cambia. (I suoi coefficienti non sono tutti 0, ma nessuno supera 0.00001: il programma li tratta come 0.)\n",
        "     1E-05  | -1E-05\n",
        "Rango(A) = 0: nessuna riga ha un pivot.",
        "Sistema indeterminato: nessuna incognita ha un pivot, X(1) è libera: ogni valore risolve il sistema."}
        << QStringList{"Det(A)", " 0  |"};
    // With a cell at 1E308 the program reports an error. The story still prints the matrix as
    // read, but gives no rank.
    QTest::newRow("numeri troppo grandi") << Tabella{{"1E308", "1"}} << QStringList{
        "Il programma non mostra risultati: Errore: numeri troppo grandi.\n",
        "     1E+308  |  1\n"}
        << QStringList{"Rango(A)"};
    // Every coefficient and every b is below the threshold. The opening warns that the exact
    // result differs, and each b is quoted as read, never as 0.
    QTest::newRow("tutto sotto la soglia") << Piccoli << QStringList{
        "Questi sono i passaggi del programma; il risultato esatto è diverso: vedi Verifica.\n\nIl sistema come il programma lo legge dalle celle (A | b):\n",
        "     1E-06   2E-06  |  3E-06\n     2E-06  -1E-06  |  1E-06\n",
        "Riga 1: nessun coefficiente supera 0.00001 in valore assoluto; b = 3E-06, anch'essa sotto 0.00001: la riga è letta come 0 = 0 e trascurata.",
        "Riga 2: nessun coefficiente supera 0.00001 in valore assoluto; b = 1E-06, anch'essa sotto 0.00001: la riga è letta come 0 = 0 e trascurata.",
        "X(1) e X(2) sono entrambe libere"}
        << QStringList{"b = 0", "   0   0  |", "tutte libere"};
    // The coefficient 1E-06 is under the threshold while b = 2E-05 is over it, so the row reads as
    // 0 = 2E-05 and the system is incompatible.
    QTest::newRow("b sopra la soglia") << Tabella{{"0.000001", "0.00002"}} << QStringList{
        "     1E-06  |  2E-05\n",
        "nessun coefficiente supera 0.00001 in valore assoluto, ma b = 2E-05: la riga dice 0 = 2E-05, il sistema è incompatibile"}
        << QStringList{"b = 0"};
    // The small second pivot must be written in E notation, never as -.0001. The determinant is an
    // approximate product, written with ≈, never with =.
    QTest::newRow("pivot e prodotto da numeri arrotondati") << Grandi << QStringList{
        "Questi sono i passaggi del programma; il risultato esatto è diverso: vedi Verifica.\n",
        "Riga 1: il pivot è 197904610871.9 (colonna 2, il più grande in valore assoluto nella riga). R1 ← R1 / 197904610871.9; R2 ← R2 − 989523054359.5·R1.\n",
        "         .6924 [ 1] |  2.021E-11\n    -1.221E-04   0  | -3.553E-15\n",
        "Riga 2: il pivot è -1.221E-04 (colonna 1, il più grande in valore assoluto nella riga). R2 ← R2 / (-1.221E-04); R1 ← R1 − .6924·R2.\n",
        "Det(A) è il prodotto dei pivot, 197904610871.9 · (-1.221E-04) ≈ -24158277.6943,",
        "X(1) = 2.91E-11 (b della riga 2), che arrotondato a quattro decimali è 0\n"}
        << QStringList{"-.0001", "R1 / 1;", "1·", " = -24158277.6943"};
    // After R1 / 2, row 1 is 1 -.5 | .5 and row 2 becomes 0 4.5 | 1.5. Clearing column 2 of row 1
    // subtracts -.5·R2, which must be told as + .5·R2 with no bracketed negative factor.
    QTest::newRow("fattore negativo") << Tabella{{"2", "-1", "1"}, {"1", "4", "2"}} << QStringList{
        "R1 ← R1 / 2; R2 ← R2 − R1.\n",
        "R2 ← R2 / 4.5; R1 ← R1 + .5·R2.\n"}
        << QStringList{"(-.5)", "1·"};
    // Column 1 holds the pivot 1, and X(2) with coefficient 0.00005 is free. Its term is at or
    // under 0.0001, so the formula shows X(1) = 1 and says why the term is missing.
    QTest::newRow("termine omesso come nelle soluzioni") << Tabella{{"1", "0.00005", "1"}} << QStringList{
        "X(1) ha un pivot, X(2) è libera. Dalla riga del suo pivot, l'incognita con pivot vale b meno il coefficiente della riga per l'incognita libera:\n",
        "X(1) = 1\n    Il termine con coefficiente non oltre 0.0001 in valore assoluto è omesso, come nella finestra delle soluzioni\n"}
        << QStringList{};
    // The pivots fall in columns 3, 1 and 2. The pairs (3, 1) and (3, 2) are two inversions, so
    // the sign of the product 1 stays, and the count is written in words.
    QTest::newRow("due inversioni") << Tabella{{"0", "0", "1", "1"}, {"1", "0", "0", "2"}, {"0", "1", "0", "3"}} << QStringList{
        "Det(A) è il prodotto dei pivot, 1 · 1 · 1 = 1,",
        "In tutto due inversioni: il segno resta\n"}
        << QStringList{"In tutto 2"};
    // The note on partly-read cells comes before the matrix, which shows the values read (2 1 |
    // 3), and it replaces the usual opening about the exact result.
    QTest::newRow("celle lette in parte") << Parziali << QStringList{
        "Alcune celle sono state lette solo in parte: il programma legge «2,5» (riga 1, colonna 1) come 2 e «1/3» (riga 2, colonna 2) come 1. I passaggi seguono i valori letti (vedi Verifica).\n\nIl sistema come il programma lo legge dalle celle (A | b):\n     2   1  |  3\n"}
        << QStringList{"Questi sono i passaggi"};
    // The matrix as read keeps every digit of its cells; a candidate that
    // reads as the pivot is told apart from it.
    QTest::newRow("cifre lette e pivot che sembrano uguali") << Tabella{{"2.000001", "2", "1"}, {"1", ".333333", "2"}} << QStringList{
        " 2.000001 ", " .333333 ",
        "Riga 1: il pivot è 2 (colonna 1, il più grande in valore assoluto nella riga; in colonna 2 c'è 2, che sembra uguale, ma il pivot è più grande di 1E-06 in valore assoluto)."}
        << QStringList{"  .3333  |"};
    // With one partly-read cell the note uses the singular wording.
    QTest::newRow("una cella letta in parte") << Tabella{{"2", "1x", "3"}, {"1", "1", "2"}} << QStringList{
        "Una cella è stata letta solo in parte: il programma legge «1x» (riga 1, colonna 2) come 1. I passaggi seguono il valore letto (vedi Verifica).\n\n"}
        << QStringList{};
    // clang-format on
}

void ProvaTestoPassaggi::decimali() {
    QFETCH(Tabella, righe);
    QFETCH(QStringList, frasi);
    QFETCH(QStringList, assenti);
    // Each row is solved afresh from its cells before it is told.
    const Soluzione s = Risolvi(righe);
    const QString testo = Semplice(Decimali(s));
    Contiene(testo, frasi);
    NonContiene(testo, assenti);
}

// Telling rounds copies only: the state and the record keep every bit.
void ProvaTestoPassaggi::lasciaIlCalcoloComeEra() {
    const Soluzione s = Risolvi(Scambio);
    // The copy is taken before either telling, so any change they made to s would show up against
    // it.
    const Soluzione prima = s;
    Semplice(Decimali(s));
    Semplice(Frazioni(s));
    const auto& d = s.Risolto;
    const auto& e = prima.Risolto;
    QVERIFY(d.A == e.A && d.Pivot == e.Pivot);
    QCOMPARE(d.Det, e.Det); // already rounded by the solve, never again by the window
    // The size, the rank and the two verdict flags must come through both tellings unchanged.
    QVERIFY(d.M == e.M && d.N == e.N && d.Rango == e.Rango && d.Compatibile == e.Compatibile &&
            d.Quadrato == e.Quadrato);
    // The recorded steps must match in number and, step by step, in row, column, pivot and matrix.
    QCOMPARE(s.Passi.size(), prima.Passi.size());
    for (std::size_t p = 0; p < s.Passi.size(); ++p) {
        QCOMPARE(s.Passi[p].Riga, prima.Passi[p].Riga);
        QCOMPARE(s.Passi[p].Colonna, prima.Passi[p].Colonna);
        QCOMPARE(s.Passi[p].Pivot, prima.Passi[p].Pivot);
        QVERIFY(s.Passi[p].A == prima.Passi[p].A);
    }
}

// Same three columns as the decimal table, here checked against the telling in fractions.
void ProvaTestoPassaggi::frazioni_data() {
    QTest::addColumn<Tabella>("righe");
    QTest::addColumn<QStringList>("frasi");
    QTest::addColumn<QStringList>("assenti");
    // clang-format off
    QTest::newRow("terzi") << Scambio << QStringList{
        "Il sistema in frazioni esatte, come le celle lo scrivono (A | b):\n",
        "     1/3 [ 1]  0  |  5/3\n     5/3   0   0  |  4/3\n",
        "Riga 2: il pivot è 5/3 (colonna 1, il più grande in valore assoluto nella riga). R2 ← R2 / (5/3); R1 ← R1 − (1/3)·R2.\n",
        "Det(A) è il prodotto dei pivot, 3 · (5/3) · 2 = 10,",
        "Det(A) = -10\n",
        "X(1) = 4/5 (b della riga 2)\n    X(2) = 7/5 (b della riga 1)\n"}
        << QStringList{"decimali"};
    // 3x + y = 1 gives x = 1/3 − (1/3)·y. Row 2 is all zero and is told with the threshold wording
    // even in fractions.
    QTest::newRow("coefficienti liberi in frazioni") << Tabella{{"3", "1", "1"}, {"0", "0", "0"}} << QStringList{
        "X(1) = 1/3 − 1/3·X(2)\n",
        "Riga 2: nessun coefficiente supera 0.00001"}
        << QStringList{};
    // A cell whose fraction is already too long makes the story stay in decimals throughout. The
    // single pivot is then given to four decimals, 1.2346.
    QTest::newRow("troppo lunghe dall'inizio") << Tabella{{"1.2345678", "2"}} << QStringList{
        "Le frazioni sono troppo lunghe da leggere (più di 12 cifre): restano i decimali.\n",
        "Il sistema come il programma lo legge dalle celle (A | b):\n     1.2345678  |  2\n",
        "Det(A) è l'unico pivot, 1.2346, con il segno"}
        << QStringList{"frazioni esatte"};
    // Piccoli in fractions: 0.000002 is 1/500000. The rows are still dropped by the program's
    // threshold, and b is quoted as its fraction.
    QTest::newRow("un milionesimo") << Piccoli << QStringList{
        "Questi sono i passaggi del programma; il risultato esatto è diverso: vedi Verifica.\n\nIl sistema in frazioni esatte, come le celle lo scrivono (A | b):\n",
        "     1/1000000    1/500000  |  3/1000000\n      1/500000  -1/1000000  |  1/1000000\n",
        "b = 3/1000000, anch'essa sotto 0.00001: la riga è letta come 0 = 0 e trascurata."}
        << QStringList{"troppo lunghe", "b = 0"};
    // Row 1 is told in fractions, with the pivot 9123/10000 and not .9123. From row 2 the
    // fractions grow too long, so the same matrix is repeated in decimals and the story goes on in
    // them.
    QTest::newRow("decimali dal passo in poi") << Tabella{{"0.1234", "0.5678", "0.9123", "1"}, {"17.1", "19", "23", "2"}, {"29", "31", "37.7", "3"}} << QStringList{
        "Il sistema in frazioni esatte, come le celle lo scrivono (A | b):\n     617/5000   2839/5000   9123/10000  |  1\n",
        "Riga 1: il pivot è 9123/10000 (colonna 3, il più grande in valore assoluto nella riga). R1 ← R1 / (9123/10000); R2 ← R2 − 23·R1; R3 ← R3 − (377/10)·R1.\n",
        "     1276213/91230     42743/9123   0  | -211754/9123\n",
        "Riga 2: da qui le frazioni diventano troppo lunghe da leggere (più di 12 cifre), e i passaggi continuano in decimali, come il programma li calcola. La stessa matrice in decimali:\n       .1353    .6224 [ 1] |   1.0961\n      13.989   4.6852   0  |  -23.211\n",
        "Riga 2: il pivot è 13.989 (colonna 1, il più grande in valore assoluto nella riga). R2 ← R2 / 13.989;",
        "Det(A) è il prodotto dei pivot, .9123 · 13.989 · (-.4686) ≈ -5.9809,"}
        << QStringList{"restano i decimali", "Riga 1: il pivot è .9123"};
    // With partly-read cells the fractions come from the values read, so the heading says "come il
    // programma lo legge" rather than "come le celle lo scrivono".
    QTest::newRow("celle lette in parte") << Parziali << QStringList{
        "(vedi Verifica).\n\nIl sistema in frazioni esatte, come il programma lo legge dalle celle (A | b):\n     2   1  |  3\n     1   1  |  2\n"}
        << QStringList{"come le celle lo scrivono"};
    // clang-format on
}

void ProvaTestoPassaggi::frazioni() {
    QFETCH(Tabella, righe);
    QFETCH(QStringList, frasi);
    QFETCH(QStringList, assenti);
    // The solution is a temporary here, because only the text is checked.
    const QString testo = Semplice(Frazioni(Risolvi(righe)));
    Contiene(testo, frasi);
    NonContiene(testo, assenti);
}

// Where the doubles found a pivot that is exactly 0, the fractions stop.
void ProvaTestoPassaggi::pivotEsattoNullo() {
    // A record built by hand: a single cell "0" with b "1", and one step whose double pivot 3e-5
    // sits where the exact value is 0.
    Esatto::Registro r;
    r.Celle = Modulo::Celle{{"0", "1"}};
    // The exact reading of the cells gives the fractions the telling compares the recorded pivot
    // against.
    r.Letto = Esatto::LeggiCelle(r.Celle);
    // emplace_back returns a reference to the new step, which is filled in place.
    Modulo::Passo& passo = r.Passi.emplace_back();
    passo.Riga = 1;
    passo.Colonna = 1;
    passo.Pivot = 3e-5;
    // Only the telling in fractions meets the exact zero, and it must stop at that row.
    const QString t = QString::fromStdString(Passaggi::TestoSemplice(Passaggi::Frazioni(r)));
    Contiene(t, {"Riga 1: in frazioni il coefficiente della colonna 1 vale esattamente 0 (in "
                 "decimali 3E-05, un resto degli arrotondamenti): non può fare da pivot, e le "
                 "frazioni si fermano qui.\n"});
    // Once the fractions stop, no rank line follows.
    QVERIFY(!t.contains("Rango(A)"));
}

// Before any data the solve reads no cell: nothing to reduce, and the story says so.
void ProvaTestoPassaggi::senzaDati() {
    // A default state with no cells read. The reader passed to Registra returns the same empty
    // text for any row and column.
    Modulo::Stato s;
    const Esatto::Registro r = Esatto::Registra(s, [](int, int) { return std::string(); });
    const QString atteso = "Non c'è una matrice da ridurre: nessuna cella è stata letta. Il "
                           "programma mostra: Rango(A)=  0, Det(A)=  1.\n\n";
    // Both tellings must give exactly this one paragraph, and nothing else.
    QCOMPARE(Semplice(Passaggi::Decimali(r)), atteso);
    QCOMPARE(Semplice(Passaggi::Frazioni(r)), atteso);
}

// Every number of a sentence, and (A | b), in math mode: minus signs and bars
// print as such with any preamble. Outside math no digit is left.
void ProvaTestoPassaggi::latex_data() {
    // Only sentences that must appear are checked here; the absence of digits outside math mode is
    // checked for every row in latex.
    QTest::addColumn<Tabella>("righe");
    QTest::addColumn<QStringList>("frasi");
    // clang-format off
    QTest::newRow("scambio") << Scambio << QStringList{
        "Il sistema come il programma lo legge dalle celle $(A \\mid b)$:\n",
        "\\quad Pivot($1$) = $2$ $>$ Pivot($2$) = $1$: un'inversione, il segno cambia\n",
        "\\quad Det(A) = $-10$\n",
        "R_{2} \\leftarrow R_{2} - R_{1}\n"};
    // A small pivot becomes a power of ten in math mode. As a divisor it is wrapped in \left(
    // \right).
    QTest::newRow("pivot piccolo") << Grandi << QStringList{
        "Riga $2$: il pivot è $-1.221 \\cdot 10^{-4}$ (colonna $1$,",
        "R_{2} \\leftarrow R_{2} / \\left(-1.221 \\cdot 10^{-4}\\right) \\\\\n",
        "$197904610871.9$ $\\cdot$ ($-1.221 \\cdot 10^{-4}$) $\\approx$ $-24158277.6943$"};
    // A negative factor is written as + .5 \cdot R_{2}, as in the plain text.
    QTest::newRow("fattore negativo") << Tabella{{"2", "-1", "1"}, {"1", "4", "2"}} << QStringList{
        "R_{1} \\leftarrow R_{1} + .5 \\cdot R_{2}\n"};
    // clang-format on
}

void ProvaTestoPassaggi::latex() {
    QFETCH(Tabella, righe);
    QFETCH(QStringList, frasi);
    // The text is rendered as LaTeX from the decimal telling.
    const QString latex = QString::fromStdString(Passaggi::TestoLatex(Decimali(Risolvi(righe))));
    // The first line names the amsmath package that the output needs.
    QVERIFY(latex.startsWith("% richiede \\usepackage{amsmath}\n"));
    Contiene(latex, frasi);
    // What is left outside $...$ and \[ ... \] holds no number.
    const QString testo = FuoriDallaMatematica(latex);
    // Any digit left outside $...$ or \[ ... \] means a number set as plain text; the whole
    // remainder is printed when this fails.
    QVERIFY2(!testo.contains(QRegularExpression("[0-9]")), qPrintable(testo));
}

// The program's steps in the class's notation: the line that ties the names
// to Calcolo's columns first and once, then x, y, z (t, x₁ … beyond), the
// program's own numbers with a comma, "impossibile" for a class's verdict
// beside Calcolo's own word.
void ProvaTestoPassaggi::classe_data() {
    // The extra bool picks the telling in fractions over the one in decimals.
    QTest::addColumn<Tabella>("righe");
    QTest::addColumn<bool>("frazioni");
    QTest::addColumn<QStringList>("frasi");
    QTest::addColumn<QStringList>("assenti");
    // clang-format off
    QTest::newRow("scambio") << Scambio << false << QStringList{
        "Le incognite: x = X(1), y = X(2), z = X(3) (le colonne di Calcolo).\n\nIl sistema come il programma lo legge",
        "     0,3333 [ 1]  0  |  1,6667\n",
        "R2 ← R2 / 1,6667; R1 ← R1 − 0,3333·R2.\n",
        "Det(A) è il prodotto dei pivot, 3 · 1,6667 · 2 ≈ 10,",
        "ogni incognita ha un pivot, e il suo valore è il b della riga del suo pivot.",
        "x = 0,8 (b della riga 2)\n    y = 1,4 (b della riga 1)\n    z = 2 (b della riga 3)\n"}
        << QStringList{".3333", "1.6667"};
    // In fractions the class names replace X(1) and X(2) just as in decimals.
    QTest::newRow("frazioni") << Scambio << true << QStringList{
        "x = 4/5 (b della riga 2)\n    y = 7/5 (b della riga 1)\n"}
        << QStringList{};
    // The class word "impossibile" replaces "incompatibile" everywhere, and the verdict quotes the
    // program's own phrase once in brackets.
    QTest::newRow("impossibile") << Tabella{{"1", "2", "3"}, {"2", "4", "7"}, {"1", "1", "1"}} << false << QStringList{
        "nessun coefficiente supera 0,00001 in valore assoluto, ma b = 1: la riga dice 0 = 1, il sistema è impossibile: l'eliminazione si ferma.",
        "     0,5 [ 1] |  1,5\n",
        "Sistema impossibile (Calcolo scrive «Sistema incompatibile»): la riga 2 dice 0 = 1"}
        << QStringList{"è incompatibile"};
    // Free and pivot unknowns are named x, y, z in the general formulas too.
    QTest::newRow("indeterminato") << Tabella{{"1", "0", "1", "4"}, {"0", "1", "-1", "1"}} << false << QStringList{
        "x e y hanno un pivot, z è libera.", "x = 4 − 1·z\n    y = 1 + 1·z\n"}
        << QStringList{};
    // Four columns bring t as the fourth name; by the formula above, t = 4 − 10/5 = 2.
    QTest::newRow("quattro incognite") << Diagonale(4) << false << QStringList{
        "Le incognite: x = X(1), y = X(2), z = X(3), t = X(4) (le colonne di Calcolo).",
        "    t = 2 (b della riga "}
        << QStringList{};
    // Five columns switch every name to subscripts x₁ … x₅; x₁ = 1 − 15/6 = -1,5 and x₅ = 5 − 2.5
    // = 2,5, with decimal commas.
    QTest::newRow("cinque incognite") << Diagonale(5) << false << QStringList{
        "x₁ = X(1), x₂ = X(2), x₃ = X(3), x₄ = X(4), x₅ = X(5)",
        "    x₁ = -1,5 (b della riga ", "    x₅ = 2,5 (b della riga "}
        << QStringList{};
    // E notation keeps the comma too: -1,221E-04.
    QTest::newRow("pivot piccolo") << Grandi << false << QStringList{
        "Riga 2: il pivot è -1,221E-04 (colonna 1,"}
        << QStringList{};
    // The value read is also given with a comma, 0,5, in the class's notation.
    QTest::newRow("letta in parte") << Tabella{{"0.5x", "1", "3"}, {"1", "1", "2"}} << false << QStringList{
        "il programma legge «0.5x» (riga 1, colonna 1) come 0,5."}
        << QStringList{};
    // clang-format on
}

void ProvaTestoPassaggi::classe() {
    QFETCH(Tabella, righe);
    QFETCH(bool, frazioni);
    QFETCH(QStringList, frasi);
    QFETCH(QStringList, assenti);
    // The class notation holds only for this slot and is undone when classe goes out of scope,
    // even if the slot returns early.
    InClasse classe;
    const Soluzione s = Risolvi(righe);
    const QString testo = Semplice(frazioni ? Frazioni(s) : Decimali(s));
    // The line that ties names to columns depends only on the column count N of the cells.
    const QString legame = QString::fromStdString(Notazione::Legame(s.Celle.N()));
    // The tie line must open the text, followed by a blank line.
    QVERIFY2(testo.startsWith(legame + "\n\n"), qPrintable(testo));
    // It appears once only, not again before later sections.
    QCOMPARE(testo.count(legame), 1);
    // Apart from that line, no Calcolo name X(…) may remain in the class text.
    QVERIFY2(!QString(testo).remove(legame).contains("X("), qPrintable(testo));
    Contiene(testo, frasi);
    NonContiene(testo, assenti);
}

// Copia LaTeX in the class's notation: decimal commas in math mode, in the
// matrices and the row operations too; subscripts below their letter.
void ProvaTestoPassaggi::classeLatex() {
    InClasse classe;
    const QString scambio =
        QString::fromStdString(Passaggi::TestoLatex(Decimali(Risolvi(Scambio))));
    // {,} keeps LaTeX from adding space after the decimal comma in math mode. The check covers a
    // matrix row, a row operation and a solution line.
    Contiene(scambio, {"0{,}3333 & \\boxed{1} & 0 & 1{,}6667 \\\\\n",
                       "R_{1} \\leftarrow R_{1} - 0{,}3333 \\cdot R_{2}\n",
                       "\\quad x = $0{,}8$ (b della riga $2$)\n"});
    const QString cinque =
        QString::fromStdString(Passaggi::TestoLatex(Decimali(Risolvi(Diagonale(5)))));
    // A subscript is written as math, x$_{1}$, right after its letter.
    Contiene(cinque, {"\\quad x$_{1}$ = $-1{,}5$ (b della riga $"});
    // Both documents must keep every digit inside math mode.
    for (const QString& latex : {scambio, cinque})
        QVERIFY2(!FuoriDallaMatematica(latex).contains(QRegularExpression("[0-9]")),
                 qPrintable(latex));
}

// QTEST_APPLESS_MAIN builds main without a QApplication, which is enough since no widget is made.
QTEST_APPLESS_MAIN(ProvaTestoPassaggi)
#include "tst_testo_passaggi.moc"
