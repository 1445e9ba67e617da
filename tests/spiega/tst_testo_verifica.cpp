// SPDX-License-Identifier: MIT
// The text of the window "Verifica esatta", apart from any widget: for each
// kind of certificate, from cells solved and certified, and the tooltip of a
// partly-read cell.
#include "locale_in_uso.h"

#include "core/modulo.h"
#include "esatto/esatto.h"
#include "spiega/notazione.h"
#include "spiega/testo_verifica.h"

#include "sistemi_scritti.h"

#include <QObject>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <string>
#include <vector>

using Tabella = std::vector<std::vector<std::string>>;
using Esatto::Tipo;

namespace {

// One verification case: the cells as typed, what the program showed, and the exact certificate.
// Testo turns these three into the window's text.
struct Caso {
    // The cells as typed; their column count N() also decides the singular or plural tie line in
    // classe.
    Modulo::Celle celle;
    // What the program showed: rank, the determinant or verdict, solution strings, and possibly an
    // error.
    Modulo::Esito esito;
    // The exact result that the window compares with what was shown.
    Esatto::Certificato certificato;
};

// Exact values as they are written: "9/2".
mpq_class F(const char* frazione) {
    // Parsed with GMP's rational syntax, so "9/2" or "-1/500000000000" stay exact instead of
    // passing through a double.
    return mpq_class(frazione);
}
// Builds a vector of exact values, in order, for solutions and residuals.
std::vector<mpq_class> F(std::initializer_list<const char*> frazioni) {
    std::vector<mpq_class> valori;
    for (const char* f : frazioni)
        valori.push_back(F(f));
    return valori;
}

// What the reader sees, near enough: the HTML with each line break and block
// end as a new line, table cells apart by " | ", tags dropped, entities read.
QString Testo(const Caso& c) {
    // Only the cells, the shown result, the exact reading of the cells and the certificate are
    // filled; the other members stay empty.
    const Esatto::Registro registro{c.celle, {},           c.esito, {}, Esatto::LeggiCelle(c.celle),
                                    {},      c.certificato};
    // The HTML of the window is converted step by step into plain text below.
    QString t = QString::fromStdString(TestoVerifica::Html(registro));
    // Cell boundaries become " | " first, while the tags that mark them still exist. The table
    // checks then read as "X(2) | 1.0001 | 1".
    t.replace(QRegularExpression(QStringLiteral("</t[dh]>\\s*<t[dh][^>]*>")),
              QStringLiteral(" | "));
    // Line breaks and the ends of paragraphs, headings and table rows each become a new line.
    t.replace(QRegularExpression(QStringLiteral("<br>|</p>|</h3>|</tr>")), QStringLiteral("\n"));
    // All other tags are dropped, keeping only their text.
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // &amp; is decoded last so that a written "&amp;lt;" ends as "&lt;" and is not decoded twice
    // into "<".
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return t;
}

using Scritti::Certificato;
using Scritti::Esito;

// 2x + 3y = 5 and x − y = 0 give x = y = 1, with det = 2·(−1) − 3·1 = -5 and residuals 0, matching
// what was shown.
Caso Unica() {
    Caso c{{{"2", "3", "5"}, {"1", "-1", "0"}},
           Esito("Rango(A)=  2", "Det(A)= -5", {"  1", "  1"}),
           Certificato(2, 2, 2, 2, Tipo::Unica, Tipo::Unica, 2, true)};
    c.certificato.Soluzione = F({"1", "1"});
    c.certificato.Det = F("-5");
    c.certificato.Residui = F({"0", "0"});
    return c;
}

// Every coefficient below the pivot threshold: shown as indeterminate.
Caso Soglia() {
    Caso c{{{"0.000001", "0.000002", "0.000005"}, {"0.000003", "0.000004", "0.000006"}},
           Esito("Rango(A)=  0", "Sistema indeterminato", {}, true),
           Certificato(2, 2, 2, 2, Tipo::Unica, Tipo::Infinite, 0, false)};
    // Exact det = 0.000001·0.000004 − 0.000002·0.000003 = -2E-12, that is -1/500000000000. Cramer
    // gives x = (20 − 12)E-12 / (-2E-12) = -4 and y = (6 − 15)E-12 / (-2E-12) = 9/2.
    c.certificato.Soluzione = F({"-4", "9/2"});
    c.certificato.Det = F("-1/500000000000");
    return c;
}

// Numbers above the threshold whose difference is not.
Caso Sottrazione() {
    // det = 1·1.000001 − 1·1 = 1/1000000, and (1, 1) fits both rows (1 + 1.000001 = 2.000001).
    // Subtracting row 1 from row 2 leaves only 0.000001, under the threshold.
    Caso c{{{"1", "1", "2"}, {"1", "1.000001", "2.000001"}},
           Esito("Rango(A)=  1", "Sistema indeterminato", {}, true),
           Certificato(2, 2, 2, 2, Tipo::Unica, Tipo::Infinite, 1, false)};
    c.certificato.Soluzione = F({"1", "1"});
    c.certificato.Det = F("1/1000000");
    return c;
}

Caso Generale() {
    // Each entry of Generale gives a pivot unknown, its constant and free-unknown coefficients:
    // X(1) = 4 − X(3) and X(2) = 1 + X(3).
    Caso c{{{"1", "0", "1", "4"}, {"0", "1", "-1", "1"}},
           Esito("Rango(A)=  2", "Sistema indeterminato", {}, true),
           Certificato(2, 3, 2, 2, Tipo::Infinite, Tipo::Infinite, 2, true)};
    c.certificato.Libere = {3};
    c.certificato.Generale = {{1, F("4"), {{3, F("-1")}}}, {2, F("1"), {{3, F("1")}}}};
    return c;
}

Caso DueLibere() {
    // 2X(1) + X(2) − 3X(3) = 0 gives X(1) = -(1/2)·X(2) + (3/2)·X(3). The constant 0 must not be
    // written.
    Caso c{{{"2", "1", "-3", "0"}},
           Esito("Rango(A)=  1", "Sistema indeterminato", {}, true),
           Certificato(1, 3, 1, 1, Tipo::Infinite, Tipo::Infinite, 1, true)};
    c.certificato.Libere = {2, 3};
    c.certificato.Generale = {{1, F("0"), {{2, F("-1/2")}, {3, F("3/2")}}}};
    return c;
}

Caso Nessuna() {
    // x + y = 1 and 2x + 2y = 3 have rank 1 against 2 for A|b, so there is no solution and no
    // solution section.
    Caso c{{{"1", "1", "1"}, {"2", "2", "3"}},
           Esito("Rango(A)=  1", "Sistema incompatibile"),
           Certificato(2, 2, 1, 2, Tipo::Nessuna, Tipo::Nessuna, 1, true)};
    c.certificato.Det = F("0");
    return c;
}

// Large numbers that cancel: exactly rank 1, in doubles a pivot survives.
Caso Arrotondamento() {
    // Row 2 is exactly three times row 1, so the exact rank is 1. X(1) = (1 − 100000000001·X(2)) /
    // 100000000000, yet the doubles report a single solution.
    Caso c{{{"100000000000", "100000000001", "1"}, {"300000000000", "300000000003", "3"}},
           Esito("Rango(A)=  2", "Det(A)=  .0001", {"  1", " -1"}),
           Certificato(2, 2, 1, 1, Tipo::Infinite, Tipo::Unica, 2, false)};
    c.certificato.Det = F("0");
    c.certificato.Libere = {2};
    c.certificato.Generale = {{1, F("1/100000000000"), {{2, F("-100000000001/100000000000")}}}};
    c.certificato.Residui = F({"0", "0"});
    return c;
}

Caso ValoriDiversi() {
    // The exact solution is (1, 1) but X(2) was shown as 1.0001. The residuals of the shown values
    // are 2 − 2.0001 = -.0001 and 0 − (1 − 1.0001) = .0001.
    Caso c{{{"1", "1", "2"}, {"1", "-1", "0"}},
           Esito("Rango(A)=  2", "Det(A)= -2", {"  1", "  1.0001"}),
           Certificato(2, 2, 2, 2, Tipo::Unica, Tipo::Unica, 2, false)};
    c.certificato.Soluzione = F({"1", "1"});
    c.certificato.Det = F("-2");
    c.certificato.ValoriDiversi = {2};
    c.certificato.Residui = F({"-1/10000", "1/10000"});
    return c;
}

Caso Parziale() {
    // The solved system is 2x = 5, since «2,5» was read as 2. Each partial cell lists row, column,
    // text, part read and part ignored.
    Caso c{{{"2,5", "5"}},
           Esito("Rango(A)=  1", "Det(A)=  2", {"  2.5"}),
           Certificato(1, 1, 1, 1, Tipo::Unica, Tipo::Unica, 1, true)};
    c.certificato.Soluzione = F({"5/2"});
    c.certificato.Det = F("2");
    c.certificato.Residui = F({"0"});
    c.certificato.Parziali = {{1, 1, "2,5", " 2", ",5"}};
    return c;
}

Caso Niente() {
    // Everything empty except an error: the window has nothing to check and names no rank or row.
    Caso c;
    c.esito.Errore = "Numeri troppo grandi";
    return c;
}

// The solve showed an error, yet the cells it read are told.
Caso NienteConParziale() {
    // The certificate size is set by hand to one row and one unknown, so column 2 of the partial
    // cell is told as b.
    Caso c{{{"1e999", "2,5"}}, {}, {}};
    c.esito.Errore = "Numeri troppo grandi";
    c.certificato.M = c.certificato.N = 1;
    c.certificato.Parziali = {{1, 2, "2,5", " 2", ",5"}};
    return c;
}

} // namespace

// Declared at global scope, as Qt requires, so QFETCH(Caso, …) can carry a whole case.
Q_DECLARE_METATYPE(Caso)

class ProvaTestoVerifica : public QObject {
    Q_OBJECT
  private slots:
    // The program runs under the user's locale: an Italian one writes "2,5".
    // These texts are checked in Calcolo's notation; the class's has tests of its own.
    void initTestCase() {
        // Uses the environment's locale, so the program's number formatting is the one a user
        // would see.
        UsaLocaleDellAmbiente();
        Notazione::Imposta(Notazione::Stile::Calcolo);
    }

    // The hand-built cases fix exactly what was shown and certified, independent of the solver.
    void testo_data();
    void testo();
    // Here the shown result and the certificate come from actually solving the cells.
    void dalleCelle_data();
    void dalleCelle();
    // SuggerimentoCella is checked alone, on a single partly-read cell.
    void suggerimento_data();
    void suggerimento();

    // The class's notation: x, y, z tied once to Calcolo's columns, decimal
    // commas in the window's words, Calcolo's texts quoted as it shows them.
    void cleanup() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    void classe_data();
    void classe();
    void suggerimentoClasse_data();
    void suggerimentoClasse();
};

// Each row gives a case, phrases that must appear and phrases that must not.
void ProvaTestoVerifica::testo_data() {
    QTest::addColumn<Caso>("caso");
    QTest::addColumn<QStringList>("presenti");
    QTest::addColumn<QStringList>("assenti");
    // clang-format off
    QTest::newRow("unica, concorda") << Unica()
        << QStringList{"concorda con quello mostrato", "riga 1:  2·X(1) + 3·X(2) = 5",
                       "riga 2:  1·X(1) - 1·X(2) = 0", "Rango di A: 2.  Rango di A|b: 2.",
                       "il sistema ha una sola soluzione", "X(1) = 1\nX(2) = 1",
                       "det(A) = -5", "Rango(A)=  2", "Det(A)= -5",
                       "Residui della soluzione mostrata", "riga 2: 0"}
        << QStringList{"Attenzione", "libera", "lette solo in parte"};
    // The shown verdict says infinite solutions while the exact answer is a single one. The table
    // lists both side by side, and there are no residuals since nothing was shown to check.
    QTest::newRow("soglia")          << Soglia()
        << QStringList{"Attenzione. Il programma ha concluso che il sistema ha infinite soluzioni, "
                       "ma esattamente ne ha una sola",
                       "tra i coefficienti è 0.000004",
                       "sotto la soglia fissa 0.00001",
                       "ha preso le righe come nulle",
                       "X(1) = -4\nX(2) = 9/2 = 4.5", "det(A) = -1/500000000000 = -2E-12",
                       "soluzioni | infinite | una sola", "rango di A | 0 | 2",
                       "Sistema indeterminato"}
        << QStringList{"concorda", "Residui"};
    // Here the blame falls on the subtraction of nearly equal numbers, not on small coefficients,
    // so the coefficient wording must be absent.
    QTest::newRow("sottrazione")     << Sottrazione()
        << QStringList{"sottraendo numeri quasi uguali (fino a 2.000001 in valore assoluto)",
                       "soglia fissa 0.00001", "X(1) = 1\nX(2) = 1"}
        << QStringList{"tra i coefficienti"};
    // One free unknown: no determinant, residuals or warning. Coefficients of ±1 are written
    // without the 1.
    QTest::newRow("generale")        << Generale()
        << QStringList{"minore di N = 3", "N − rango = 1, cioè un'incognita libera",
                       "per ogni valore dell'incognita libera X(3):",
                       "X(1) = 4 - X(3)\nX(2) = 1 + X(3)"}
        << QStringList{"det(A)", "Residui", "Attenzione", "parametr", "t₁"};
    // With two free unknowns the count is in words and the zero constant is omitted.
    QTest::newRow("due libere")      << DueLibere()
        << QStringList{"cioè due incognite libere",
                       "per ogni valore di X(2) e X(3), entrambe libere:",
                       "X(1) = -(1/2)·X(2) + (3/2)·X(3)"}
        << QStringList{"X(1) = 0", "2 incognite"};
    // Incompatible: the window explains the 0 = c row and gives det(A) = 0, with neither exact
    // solution nor residuals.
    QTest::newRow("nessuna")         << Nessuna()
        << QStringList{"rango(A) = 1 e rango(A|b) = 2 sono diversi", "non ha soluzioni",
                       "0 = c, con c diverso da 0", "det(A) = 0", "Sistema incompatibile"}
        << QStringList{"Soluzione esatta", "Residui"};
    // Here the doubles found one solution where the exact answer has infinitely many. The largest
    // magnitude, 300000000003, is quoted as the source.
    QTest::newRow("arrotondamento")  << Arrotondamento()
        << QStringList{"ha una sola soluzione, ma esattamente ne ha infinite",
                       "doppia precisione", "fino a 300000000003",
                       "supera la soglia fissa 0.00001",
                       "X(1) = 1/100000000000 - (100000000001/100000000000)·X(2)",
                       "soluzioni | una sola | infinite"}
        << QStringList{"concorda"};
    // Only X(2) differs, so only X(2) gets a table row. The residual -1/10000 is given as the
    // decimal -.0001.
    QTest::newRow("valori diversi")  << ValoriDiversi()
        << QStringList{"Il valore mostrato di X(2) non è quello esatto",
                       "supera le quattro decimali mostrate", "X(2) = 1.0001",
                       "riga 1: -.0001", "| mostrato | esatto", "X(2) | 1.0001 | 1"}
        << QStringList{"concorda", "I valori", "X(1) |", "-1/10000"};
    // A partial cell changes the opening: the program and the exact solve read the same value, so
    // the banner says the shown result is right for the system read.
    QTest::newRow("cella parziale")  << Parziale()
        << QStringList{"Attenzione. Celle lette solo in parte: il sistema risolto non è quello "
                       "scritto. Il programma, come il calcolo esatto, ha letto \"2,5\" come 2 "
                       "(vedi sotto). Il sistema risolto ha una sola soluzione (X(1) = 5/2 = 2.5). "
                       "Risolto esattamente, il sistema letto dà il risultato mostrato.",
                       "riga 1, colonna 1: \"2,5\" letto come 2, ignorato \",5\" — scrivi 2.5",
                       "riga 1:  2·X(1) = 5"}
        << QStringList{"doppia precisione", "Il programma ha"};
    // With only an error there is no rank, no equation rows and no partial-cell note.
    QTest::newRow("niente")          << Niente()
        << QStringList{"Non c'è niente da verificare"}
        << QStringList{"Rango", "riga", "lette solo in parte"};
    // Even after an error, a partly-read cell is reported, here in the b column.
    QTest::newRow("niente, parziale") << NienteConParziale()
        << QStringList{"Non c'è niente da verificare",
                       "riga 1, colonna 2 (b): \"2,5\" letto come 2"}
        << QStringList{"Rango"};
    // clang-format on
}

void ProvaTestoVerifica::testo() {
    QFETCH(Caso, caso);
    QFETCH(QStringList, presenti);
    QFETCH(QStringList, assenti);
    // The same text conversion serves every case; a failure prints the missing phrase and the
    // whole text.
    const QString t = Testo(caso);
    for (const QString& p : presenti)
        QVERIFY2(t.contains(p), qPrintable(QStringLiteral("manca «%1» in:\n%2").arg(p, t)));
    for (const QString& a : assenti)
        QVERIFY2(!t.contains(a), qPrintable(QStringLiteral("c'è «%1» in:\n%2").arg(a, t)));
}

namespace {

// What the working window does: solve the cells on a fresh state, then certify.
Caso DalleCelle(const Tabella& celle) {
    // RisolviCelle solves the cells as the working window does, and the test keeps the shown
    // result and certificate it returns.
    Scritti::Soluzione s = Scritti::RisolviCelle(celle);
    return {celle, s.Mostrato, s.Certificato};
}

} // namespace

// The bool says whether the certificate should agree with what was shown.
void ProvaTestoVerifica::dalleCelle_data() {
    QTest::addColumn<Caso>("caso");
    QTest::addColumn<bool>("concorda");
    QTest::addColumn<QStringList>("presenti");
    // clang-format off
    QTest::newRow("soglia")         << DalleCelle({{"0.000001", "0.000002", "0.000005"},
                                                   {"0.000003", "0.000004", "0.000006"}}) << false
        << QStringList{"Rango(A)=  0", "Sistema indeterminato", "X(1) = -4\nX(2) = 9/2",
                       "tra i coefficienti è 0.000004", "sotto la soglia fissa 0.00001"};
    // Worked system: 2x + 3y = 5 and x − y = 0, solved by the program, agreeing with x = y = 1 and
    // det(A) = -5.
    QTest::newRow("unica")          << DalleCelle({{"2", "3", "5"}, {"1", "-1", "0"}}) << true
        << QStringList{"concorda con quello mostrato", "X(1) = 1\nX(2) = 1", "det(A) = -5",
                       "riga 1: 0\nriga 2: 0"};
    QTest::newRow("determinato")    << DalleCelle({{"1", "0", "1"}, {"0", "1", "2"},
                                                   {"1", "1", "3"}}) << true
        << QStringList{"Sistema determinato", "X(1) = 1\nX(2) = 2", "riga 3: 0"};
    QTest::newRow("generale")       << DalleCelle({{"1", "0", "1", "4"},
                                                   {"0", "1", "-1", "1"}}) << true
        << QStringList{"X(1) = 4 - X(3)\nX(2) = 1 + X(3)", "un'incognita libera"};
    QTest::newRow("nessuna")        << DalleCelle({{"1", "1", "1"}, {"2", "2", "3"}}) << true
        << QStringList{"Sistema incompatibile", "non ha soluzioni", "det(A) = 0"};
    // Row 2 is exactly 1E12 times row 1, so the system has infinitely many solutions. 0.3, 0.7 and
    // 0.9 are not exact in binary doubles, and the program reports a contradiction instead.
    QTest::newRow("arrotondamento") << DalleCelle({{"0.3", "0.7", "0.9"},
                                                   {"300000000000", "700000000000",
                                                    "900000000000"}}) << false
        << QStringList{"Sistema incompatibile",
                       "il sistema non ha soluzioni, ma esattamente ne ha infinite",
                       "doppia precisione", "fino a 900000000000"};
    // With u = 99999999999, det = (u + 1)(u − 1) − u² = -1 exactly, yet the doubles lose it to
    // cancellation and report no single solution.
    QTest::newRow("sottrazione")    << DalleCelle({{"100000000000", "99999999999", "1"},
                                                   {"99999999999", "99999999998", "1"}}) << false
        << QStringList{"ma esattamente ne ha una sola", "sottraendo numeri quasi uguali",
                       "det(A) = -1"};
    // The banner opens with what was written against what was solved, and
    // each one's solution.
    QTest::newRow("virgola")        << DalleCelle({{"2,5", "5"}}) << true
        << QStringList{"Attenzione. Celle lette solo in parte: il sistema risolto non è quello "
                       "scritto. Il programma, come il calcolo esatto, ha letto \"2,5\" come 2 "
                       "(vedi sotto). Come è scritto, il sistema ha una sola soluzione (X(1) = 2); "
                       "quello risolto ne ha una sola (X(1) = 5/2 = 2.5).",
                       "riga 1, colonna 1: \"2,5\" letto come 2, ignorato \",5\" — scrivi 2.5",
                       "X(1) = 5/2"};
    // The residuals of the values as written, 1.1429 and -.4286, not of the
    // doubles behind them; the exact values as fraction and decimal.
    QTest::newRow("residui dei valori scritti") << DalleCelle({{"2", "3", "1"}, {"4", "-1", "5"}}) << true
        << QStringList{"X(1) = 1.1429\nX(2) = -.4286", "riga 1: 0\nriga 2: -.0002",
                       "X(1) = 8/7 ≈ 1.142857\nX(2) = -3/7 ≈ -.428571",
                       "calcolato esattamente sui valori mostrati, come sono scritti"};
    // The program's pivot is the largest of its row: its free unknown is X(1).
    QTest::newRow("altre libere") << DalleCelle({{"1", "0", "2", "4"}, {"0", "1", "-1", "1"}}) << true
        << QStringList{"per ogni valore dell'incognita libera X(3):",
                       "La finestra della soluzione generale prende come libera X(1): sono le "
                       "stesse soluzioni scritte in un altro modo"};
    // The rank shown at a contradiction counts the pivots found before it:
    // not the rank of A, so a difference, however right "no solution" is.
    QTest::newRow("rango alla contraddizione") << DalleCelle({{"1", "1", "1", "1"}, {"2", "2", "2", "3"},
                                                              {"1", "-1", "0", "0"}}) << false
        << QStringList{"Attenzione. Rango(A)= 1 non è il rango di A: conta i pivot trovati prima "
                       "della riga che dice 0 = c, dove il calcolo si ferma; il rango di A è 2.",
                       "rango di A | 1 | 2", "Sistema incompatibile"};
    // Rows 1 and 2 share A but not b, so the contradiction appears after one pivot, while the
    // exact rank of A is 2.
    QTest::newRow("rango alla contraddizione, righe uguali") << DalleCelle({{"1", "1", "1", "1"}, {"1", "1", "1", "4"},
                                                                           {"1", "-1", "0", "0"}}) << false
        << QStringList{"Attenzione. Rango(A)= 1 non è il rango di A", "rango di A | 1 | 2"};
    // A determinant that rounds to 0 beside a single solution.
    QTest::newRow("determinante arrotondato a zero") << DalleCelle({{"0.001", "0.002", "0.003"},
                                                                   {"0.003", "0.001", "0.004"}}) << false
        << QStringList{"Attenzione. Det(A)= 0 è arrotondato a quattro decimali: il determinante "
                       "esatto è -1/200000 = -.000005, diverso da 0: il sistema ha una sola "
                       "soluzione.",
                       "det(A) | 0 | -.000005"};
    // Every differing item in the table, the determinant included, and a
    // fraction too long to read shown by its decimal.
    QTest::newRow("determinante e valori") << DalleCelle({{"100000084640", "99999443822", "-514475"},
                                                          {"100000709896", "100000069087", "152364"}}) << false
        << QStringList{"I valori mostrati di X(1), X(2) e det(A) non sono quelli esatti",
                       "det(A) | 1300675539367.41 | 1300676061168",
                       "X(1) | -51268.6283 | ≈ -51268.60776",
                       "X(1) ≈ -51268.60776 (la frazione esatta ha 17 cifre sopra e 13 sotto: "
                       "-66683850802029533/1300676061168)"};
    // The system as meant, beside the one read: "2,5" is 5/2, "1/3" is 1/3.
    QTest::newRow("come è scritto") << DalleCelle({{"2,5", "1", "3"}, {"1", "1/3", "2"}}) << true
        << QStringList{"Come è scritto, il sistema ha una sola soluzione (X(1) = 6 e X(2) = -12); "
                       "quello risolto ne ha una sola (X(1) = 1 e X(2) = 1)",
                       "Il sistema come è scritto",
                       "riga 1, colonna 1: 2,5 = 5/2\nriga 2, colonna 2: 1/3\n",
                       "X(1) = 6\nX(2) = -12", "Il sistema come è scritto è risolto in fondo.",
                       "Soluzione esatta:\nX(1) = 1\nX(2) = 1"};
    // Cells whose meaning is unclear, like "2#" or "1/0", block solving the system as written, and
    // the text makes no guess.
    QTest::newRow("come è scritto, celle oscure") << DalleCelle({{"2#", "1", "3"}, {"1", "1/0", "2"}}) << true
        << QStringList{"Le celle riga 1, colonna 1: \"2#\" e riga 2, colonna 2: \"1/0\" non "
                       "dicono chiaramente un numero: non si fa nessuna ipotesi"};
    // A letter is a parameter: Verifica names it and sends to Discussione.
    QTest::newRow("con un parametro") << DalleCelle({{"2k", "1", "3"}, {"1", "k", "2"}}) << true
        << QStringList{"Le celle contengono il parametro k: come è scritto, è un sistema per ogni "
                       "valore di k", "si discute nella finestra Discussione"};
    // A parameter beside a division by zero: the window names the unreadable cell first.
    QTest::newRow("parametro, cella illeggibile") << DalleCelle({{"2k", "1", "3"}, {"1", "1/0", "2"}}) << true
        << QStringList{"La cella in riga 2, colonna 2 non si legge: divisione per zero."};
    // clang-format on
}

// The bool of each row gives whether exact and shown results agree.
void ProvaTestoVerifica::dalleCelle() {
    QFETCH(Caso, caso);
    QFETCH(bool, concorda);
    QFETCH(QStringList, presenti);
    // Solving from cells must always yield a verified certificate.
    QVERIFY(caso.certificato.Verificato);
    QCOMPARE(caso.certificato.Concorda, concorda);
    const QString t = Testo(caso);
    for (const QString& p : presenti)
        QVERIFY2(t.contains(p), qPrintable(QStringLiteral("manca «%1» in:\n%2").arg(p, t)));
    // The sentence of full agreement appears exactly when the results agree and no cell was read
    // in part.
    QCOMPARE(t.contains(QStringLiteral("concorda con quello mostrato.")),
             concorda && caso.certificato.Parziali.empty());
}

// Each row builds one partial cell from the typed text, the part read and the part ignored, and
// gives the expected hint.
void ProvaTestoVerifica::suggerimento_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("letto");
    QTest::addColumn<QString>("ignorato");
    QTest::addColumn<QString>("atteso");
    // clang-format off
    QTest::newRow("virgola")       << "2,5" << " 2" << ",5"  << "letto come 2, ignorato \",5\" — scrivi 2.5";
    // A lone comma is read as 0. The hint gives .5, keeping the leading form typed.
    QTest::newRow("solo virgola")  << ",5"  << " 0" << ",5"  << "letto come 0, ignorato \",5\" — scrivi .5";
    // Surrounding spaces are dropped from the suggestion, and the sign of "-0" read is kept.
    QTest::newRow("negativa")      << " -0,75 " << "-0" << ",75" << "letto come -0, ignorato \",75\" — scrivi -0.75";
    // A fraction gets no rewrite. The hint says the program reads decimals only, while Verifica
    // also solves what is written.
    QTest::newRow("frazione")      << "1/2" << " 1" << "/2"  << "letto come 1, ignorato \"/2\" — il programma legge solo numeri decimali; Verifica risolve anche il sistema come è scritto";
    QTest::newRow("zero sotto")    << "1/0" << " 1" << "/0"  << "letto come 1, ignorato \"/0\"";
    QTest::newRow("due punti")     << "3..4" << " 3" << ".4" << "letto come 3, ignorato \".4\"";
    QTest::newRow("lettere")       << "abc" << " 0" << "abc" << "letto come 0, ignorato \"abc\"";
    QTest::newRow("negativo")      << "-3#" << "-3" << "#"   << "letto come -3, ignorato \"#\"";
    // A letter in the ignored part is named as a parameter.
    QTest::newRow("parametro")     << "-3x" << "-3" << "x"   << "letto come -3, ignorato \"x\" — contiene il parametro x";
    // clang-format on
}

void ProvaTestoVerifica::suggerimento() {
    QFETCH(QString, testo);
    QFETCH(QString, letto);
    QFETCH(QString, ignorato);
    QFETCH(QString, atteso);
    const Esatto::CellaParziale c{1, 1, testo.toStdString(), letto.toStdString(),
                                  ignorato.toStdString()};
    // The hint is compared whole, so every dash and quote matters.
    QCOMPARE(QString::fromStdString(TestoVerifica::SuggerimentoCella(c)), atteso);
}

// primoNome is the first text naming an unknown. The tie line must come before it.
void ProvaTestoVerifica::classe_data() {
    QTest::addColumn<Caso>("caso");
    QTest::addColumn<QStringList>("presenti");
    QTest::addColumn<QString>("primoNome"); // the first text that names an unknown
    // clang-format off
    QTest::newRow("due") << DalleCelle({{"2", "3", "1"}, {"4", "-1", "5"}})
        << QStringList{"Il sistema letto\nLe incognite: x = X(1), y = X(2) (le colonne di Calcolo).\n"
                       "riga 1:  2·x + 3·y = 1",
                       "X(1) = 1.1429\nX(2) = -.4286", "x = 8/7 ≈ 1,142857\ny = -3/7 ≈ -0,428571",
                       "Rouché–Capelli il sistema è determinato, con una sola soluzione.",
                       "Per ogni riga, il termine noto meno il primo membro calcolato con i valori "
                       "mostrati, come sono scritti, al posto delle incognite",
                       "riga 2: -0,0002"}
        << "riga 1:";
    // The coefficients 0,5 and 0,25 get commas in the class text, while "Det(A)= 10.5" and ".0714"
    // quote the program as it shows them.
    QTest::newRow("tre, decimali") << DalleCelle({{"0.5", "1", "1", "2"}, {"1", "-1", "2", "1"},
                                                  {"3", "1", "-1", ".25"}})
        << QStringList{"Le incognite: x = X(1), y = X(2), z = X(3) (le colonne di Calcolo).",
                       "riga 1:  0,5·x + 1·y + 1·z = 2", "riga 3:  3·x + 1·y - 1·z = 0,25",
                       "Det(A)=  10.5\nX(1) = .0714", "det(A) = 21/2 = 10,5",
                       "x = 1/14 ≈ 0,071429\ny = 1\nz = 27/28 ≈ 0,964286", "riga 3: 0,0001"}
        << "riga 1:";
    // Four unknowns name the fourth t. The window's own solution takes z and t as free, and it
    // then notes that the program takes y and z.
    QTest::newRow("quattro, generale") << DalleCelle({{"1", "0", "1", "1", "4"},
                                                      {"0", "1", "-1", "2", "1"}})
        << QStringList{"z = X(3), t = X(4) (le colonne di Calcolo)",
                       "riga 2:  0·x + 1·y - 1·z + 2·t = 1",
                       "il sistema è indeterminato, con infinite soluzioni e N − rango = 2, cioè due "
                       "incognite libere.",
                       "per ogni valore di z e t, entrambe libere:\nx = 4 - z - t\ny = 1 + z - 2·t",
                       "prende come libere y e z"}
        << "riga 1:";
    // A single equation in five unknowns leaves four free and uses x₁ … x₅ throughout.
    QTest::newRow("cinque") << DalleCelle({{"1", "2", "3", "4", "5", "6"}})
        << QStringList{"x₄ = X(4), x₅ = X(5) (le colonne di Calcolo)",
                       "riga 1:  1·x₁ + 2·x₂ + 3·x₃ + 4·x₄ + 5·x₅ = 6",
                       "delle incognite libere x₂, x₃, x₄ e x₅:\nx₁ = 6 - 2·x₂ - 3·x₃ - 4·x₄ - 5·x₅"}
        << "riga 1:";
    // A name in the box and the table: the tie comes above them.
    QTest::newRow("valori diversi") << ValoriDiversi()
        << QStringList{"Le incognite: x = X(1), y = X(2) (le colonne di Calcolo).\nAttenzione. Il "
                       "valore mostrato di y non è quello esatto",
                       "y | 1.0001 | 1", "X(2) = 1.0001", "riga 1: -0,0001"}
        << "Il valore";
    // The exact decimal of the table gets a comma; the program's shown numbers keep its point.
    QTest::newRow("determinante e valori") << DalleCelle({{"100000084640", "99999443822", "-514475"},
                                                          {"100000709896", "100000069087", "152364"}})
        << QStringList{"I valori mostrati di x, y e det(A)",
                       "det(A) | 1300675539367.41 | 1300676061168",
                       "x | -51268.6283 | ≈ -51268,60776", "Det(A)=  1300675539367.41"}
        << "I valori";
    QTest::newRow("soglia") << DalleCelle({{"0.000001", "0.000002", "0.000005"},
                                           {"0.000003", "0.000004", "0.000006"}})
        << QStringList{"tra i coefficienti è 0,000004", "sotto la soglia fissa 0,00001",
                       "soluzioni | infinite | una sola", "y = 9/2 = 4,5"}
        << "riga 1:";
    // With the class's notation, Rouché–Capelli's verdict reads "impossibile".
    QTest::newRow("nessuna") << DalleCelle({{"1", "1", "1"}, {"2", "2", "3"}})
        << QStringList{"Sistema incompatibile",
                       "Rouché–Capelli il sistema è impossibile, senza soluzioni."}
        << "riga 1:";
    QTest::newRow("rango alla contraddizione") << DalleCelle({{"1", "1", "1", "1"}, {"2", "2", "2", "3"},
                                                              {"1", "-1", "0", "0"}})
        << QStringList{"Attenzione. Rango(A)=  1 non è il rango di A", "rango di A | 1 | 2"}
        << "riga 1:";
    // Both the warning and the table give the exact determinant -1/200000 as -0,000005.
    QTest::newRow("determinante arrotondato") << DalleCelle({{"0.001", "0.002", "0.003"},
                                                             {"0.003", "0.001", "0.004"}})
        << QStringList{"Attenzione. Det(A)=  0 è arrotondato a quattro decimali: il determinante "
                       "esatto è -1/200000 = -0,000005",
                       "det(A) | 0 | -0,000005", "riga 1:  0,001·x + 0,002·y = 0,003"}
        << "riga 1:";
    // With one unknown the tie line is singular, and the hint adds "con il punto" so a comma user
    // sees why.
    QTest::newRow("virgola") << DalleCelle({{"2,5", "5"}})
        << QStringList{"L'incognita: x = X(1) (la colonna di Calcolo).\nAttenzione.",
                       "ha letto \"2,5\" come 2 (vedi sotto). Come è scritto, il sistema ha una sola "
                       "soluzione (x = 2); quello risolto ne ha una sola (x = 5/2 = 2,5).",
                       "\"2,5\" letto come 2, ignorato \",5\" — scrivi 2.5, con il punto",
                       "X(1) = 2.5"}
        << "(x = 2)";
    // A partial cell whose read part is a decimal is quoted with a comma, 1,5, in the equation and
    // the hint.
    QTest::newRow("letta in parte, decimale") << DalleCelle({{"1.5#", "3"}})
        << QStringList{"ha letto \"1.5#\" come 1,5", "riga 1:  1,5·x = 3",
                       "\"1.5#\" letto come 1,5, ignorato \"#\""}
        << "(x = 2)";
    // «0,5» is read as 0, so row 1 solved is 0·x + 1·y = 2. As written it is x/2 + y = 2, solved
    // to x = 2 and y = 1.
    QTest::newRow("come è scritto") << DalleCelle({{"0,5", "1", "2"}, {"1", "-1", "1"}})
        << QStringList{"(x = 2 e y = 1); quello risolto ne ha una sola (x = 3 e y = 2)",
                       "riga 1:  0·x + 1·y = 2", "riga 1, colonna 1: 0,5 = 1/2",
                       "N = 2: per il teorema di Rouché–Capelli il sistema è determinato, con una "
                       "sola soluzione.\nSoluzione esatta:\nx = 2\ny = 1"}
        << "(x = 2";
    // The window takes z as free while the program's pivots free x, and the note names x with the
    // class's letter.
    QTest::newRow("altre libere") << DalleCelle({{"1", "0", "2", "4"}, {"0", "1", "-1", "1"}})
        << QStringList{"per ogni valore dell'incognita libera z:\nx = 4 - 2·z\ny = 1 + z",
                       "prende come libera x:"}
        << "riga 1:";
    // clang-format on
}

void ProvaTestoVerifica::classe() {
    QFETCH(Caso, caso);
    QFETCH(QStringList, presenti);
    QFETCH(QString, primoNome);
    // The notation is switched here and reset by cleanup after the slot.
    Notazione::Imposta(Notazione::Stile::Classe);
    const QString t = Testo(caso);
    for (const QString& p : presenti)
        QVERIFY2(t.contains(p), qPrintable(QStringLiteral("manca «%1» in:\n%2").arg(p, t)));
    // One column gives the singular tie line; more columns give the plural.
    const QString legame =
        caso.celle.N() == 1 ? QStringLiteral("L'incognita: ") : QStringLiteral("Le incognite: ");
    // The tie appears exactly once in the text.
    QCOMPARE(t.count(legame), 1);
    // indexOf gives -1 for a missing primoNome, so this check also fails when that text is absent.
    QVERIFY2(t.indexOf(legame) < t.indexOf(primoNome), qPrintable(t));
}

// The same hints under the class's notation: the read value gets a comma, and comma hints add "con
// il punto".
void ProvaTestoVerifica::suggerimentoClasse_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("letto");
    QTest::addColumn<QString>("ignorato");
    QTest::addColumn<QString>("atteso");
    // clang-format off
    QTest::newRow("virgola")      << "2,5"  << " 2"  << ",5" << "letto come 2, ignorato \",5\" — scrivi 2.5, con il punto";
    QTest::newRow("solo virgola") << ",5"   << " 0"  << ",5" << "letto come 0, ignorato \",5\" — scrivi .5, con il punto";
    // The read part " .5" is given as 0,5, with the leading zero the class writes.
    QTest::newRow("decimale letto") << ".5x" << " .5" << "x" << "letto come 0,5, ignorato \"x\" — contiene il parametro x";
    QTest::newRow("negativo letto") << "-2.5#" << "-2.5" << "#" << "letto come -2,5, ignorato \"#\"";
    QTest::newRow("frazione")     << "1/2"  << " 1"  << "/2" << "letto come 1, ignorato \"/2\" — il programma legge solo numeri decimali; Verifica risolve anche il sistema come è scritto";
    // clang-format on
}

void ProvaTestoVerifica::suggerimentoClasse() {
    QFETCH(QString, testo);
    QFETCH(QString, letto);
    QFETCH(QString, ignorato);
    QFETCH(QString, atteso);
    // Set for this slot only; cleanup restores Calcolo's notation after it.
    Notazione::Imposta(Notazione::Stile::Classe);
    const Esatto::CellaParziale c{1, 1, testo.toStdString(), letto.toStdString(),
                                  ignorato.toStdString()};
    QCOMPARE(QString::fromStdString(TestoVerifica::SuggerimentoCella(c)), atteso);
}

// No QApplication is created: the texts are built without any widget.
QTEST_APPLESS_MAIN(ProvaTestoVerifica)
#include "tst_testo_verifica.moc"
