// SPDX-License-Identifier: MIT
// The class's notation: names of unknowns, their tie to Calcolo's columns,
// decimals with a comma, and the same in LaTeX; Calcolo's style unchanged.
#include "spiega/notazione.h"
#include "spiega/testo_passaggi.h"
#include "spiega/testo_passaggi_numeri.h"

#include <QObject>
#include <QTest>

namespace {

// Converts a std::string into a QString so that QCOMPARE prints both sides readably on failure.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// One sentence as Copia LaTeX writes it, without the preamble's comment.
QString Latex(const std::string& frase) {
    // Renders one sentence through TestoLatex, drops everything up to the first newline, which is
    // the preamble's comment line, and trims the rest.
    const QString t = Q(Passaggi::TestoLatex({Passaggi::Solo(frase)}));
    return t.mid(t.indexOf(u'\n') + 1).trimmed();
}

} // namespace

class ProvaNotazione : public QObject {
    Q_OBJECT
  private slots:
    // Runs before every test function, so each one starts in the class's style. calcolo switches
    // to Calcolo's style for itself.
    void init() { Notazione::Imposta(Notazione::Stile::Classe); }
    void incognite_data();
    void incognite();
    void decimali_data();
    void decimali();
    void latex();
    void calcolo();
};

void ProvaNotazione::incognite_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("nomi");
    QTest::addColumn<QString>("legame");
    QTest::newRow("una") << 1 << "x"
                         << "L'incognita: x = X(1) (la colonna di Calcolo).";
    QTest::newRow("tre") << 3 << "x y z"
                         << "Le incognite: x = X(1), y = X(2), z = X(3) (le colonne di Calcolo).";
    QTest::newRow("quattro") << 4 << "x y z t"
                             << "Le incognite: x = X(1), y = X(2), z = X(3), t = X(4) (le "
                                "colonne di Calcolo).";
    // From five unknowns on, the names are x with a subscript instead of single letters.
    QTest::newRow("cinque") << 5 << "x₁ x₂ x₃ x₄ x₅"
                            << "Le incognite: x₁ = X(1), x₂ = X(2), x₃ = X(3), x₄ = X(4), x₅ = "
                               "X(5) (le colonne di Calcolo).";
}

void ProvaNotazione::incognite() {
    QFETCH(int, n);
    QFETCH(QString, nomi);
    QFETCH(QString, legame);
    QStringList scritti;
    for (int k = 1; k <= n; ++k)
        scritti << Q(Notazione::Incognita(k, n));
    QCOMPARE(scritti.join(u' '), nomi);
    QCOMPARE(Q(Notazione::Legame(n)), legame);
}

void ProvaNotazione::decimali_data() {
    QTest::addColumn<QString>("programma");
    QTest::addColumn<QString>("classe");
    // In the class's style a bare leading point gains a 0 and the point becomes a comma. A leading
    // space, a sign, an exponent, integers and fractions are kept as they are.
    QTest::newRow("senza zero") << ".333333"
                                << "0,333333";
    QTest::newRow("negativo") << "-2.5"
                              << "-2,5";
    QTest::newRow("negativo senza zero") << "-.0002"
                                         << "-0,0002";
    QTest::newRow("spazio del segno") << " .5"
                                      << " 0,5";
    QTest::newRow("esponente") << "3.333333E-07"
                               << "3,333333E-07";
    QTest::newRow("intero") << "-4"
                            << "-4";
    QTest::newRow("frazione") << "9/2"
                              << "9/2";
}

void ProvaNotazione::decimali() {
    QFETCH(QString, programma);
    QFETCH(QString, classe);
    QCOMPARE(Q(Notazione::Decimale(programma.toStdString())), classe);
}

// The class's names and commas typeset as a class writes them.
void ProvaNotazione::latex() {
    // The braces in {,} keep TeX math from adding space after the decimal comma. Subscripts are
    // switched to math mode on their own.
    QCOMPARE(Latex("x₁ = 0,5"), QStringLiteral("x$_{1}$ = $0{,}5$"));
    QCOMPARE(Latex("y ≈ -2,25"), QStringLiteral("y $\\approx$ $-2{,}25$"));
    // A list keeps its commas as text.
    QCOMPARE(Latex("righe 1, 2 e 3"), QStringLiteral("righe $1$, $2$ e $3$"));
}

// Calcolo's style writes what Calcolo writes, and no line ties the names.
void ProvaNotazione::calcolo() {
    // In Calcolo's style names are X(k) whatever the number of unknowns, the tie line is empty,
    // and decimals are left untouched.
    Notazione::Imposta(Notazione::Stile::Calcolo);
    QCOMPARE(Q(Notazione::Incognita(2, 3)), QStringLiteral("X(2)"));
    QCOMPARE(Q(Notazione::Incognita(7, 9)), QStringLiteral("X(7)"));
    QVERIFY(Notazione::Legame(3).empty());
    QCOMPARE(Q(Notazione::Decimale(".5")), QStringLiteral(".5"));
}

QTEST_APPLESS_MAIN(ProvaNotazione)
#include "tst_notazione.moc"
