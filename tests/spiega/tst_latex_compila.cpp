// SPDX-License-Identifier: MIT
// Copia LaTeX run through pdflatex: each story, the methods' and the
// discussion's included, cells read in part included, compiles in a document
// that loads nothing but amsmath.
#include "spiega/discussione/testo_discussione.h"
#include "spiega/metodi/metodi.h"
#include "spiega/notazione.h"
#include "spiega/testo_passaggi.h"

#include "parametro/lettura_parametro.h"

#include "sistemi_scritti.h"

#include <QFile>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <string_view>

using Tabella = std::vector<QStringList>;
// Has pdflatex compile the LaTeX texts that the explaining code writes, one document per test row.
// compila_data lists systems of cells, first in Calcolo's notation and then some again in the
// class's. compila solves each system with Scritti::Risolvi and joins the decimal steps, the
// fraction steps and the story of every method that applies, separated by \newpage. discussione
// builds a parametric discussion by hand and compiles its story. Compila wraps each body in an
// article preamble, runs pdflatex in a temporary directory and needs a zero exit and a PDF.
Q_DECLARE_METATYPE(Tabella)

class ProvaLatexCompila : public QObject {
    Q_OBJECT
  private slots:
    // These texts are checked in Calcolo's notation; the class's has tests of its own.
    void initTestCase() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    // Each row carries a table of cell texts and whether the class's notation is used.
    void compila_data();
    void compila();
    void discussione();

  private:
    // Shared by both tests: writes the body into a full document and fails the test on any
    // pdflatex error.
    static void Compila(const std::string& corpo);
};

// Decimals and fractions of the same systems; the partly-read cells hold what
// a student types: a decimal comma, a fraction, "½", an Enter, Ctrl+Z, quotes.
// A few again in the class's notation: x₁, Dx, decimal commas.
void ProvaLatexCompila::compila_data() {
    QTest::addColumn<Tabella>("righe");
    // true makes compila tell the row in Notazione::Stile::Classe.
    QTest::addColumn<bool>("classe");
    // clang-format off
    const std::vector<std::pair<const char*, Tabella>> sistemi{
        {"determinante", {{"1", "3", "0", "5"}, {"2", "1", "0", "3"}, {"0", "0", "2", "4"}}},
        {"lette in parte", {{"2,5", "1", "3"}, {"1", "1/3", "2"}}},
        {"caratteri strani", {{"1½", "12\r1", "3\x1a"}, {"2x<y|z", "«4»", "5 & 6% _#$~^\\{}\"þ"}}},
        {"piccoli", {{"0.000001", "0.000002", "0.000003"}, {"0.000002", "-0.000001", "0.000001"}}},
        {"grandi", {{"137035080773.6", "197904610871.9", "4"}, {"685175403868", "989523054359.5", "20"}}},
        {"soluzione generale", {{"1", "1", "1", "3"}, {"2", "2", "2", "6"}}},
        {"incompatibile", {{"1", "1", "1"}, {"1", "1", "2"}}},
        {"riga nulla e decimali", {{"0.5", "-1.25", "0", "2"}, {"0", "0", "0", "0"}, {"1", "1", "1", "3"}}},
        {"Cramer 3 × 3", {{"2", "1", "-1", "8"}, {"-3", "-1", "2", "-11"}, {"-2", "1", "2", "-3"}}},
        {"Cramer 4 × 4", {{"1", "0", "2", "-1", "3"}, {"0.5", "3", "0", "1", "1/2"}, {"0", "1", "4", "0", "2"}, {"2", "-1", "1", "3", "0"}}},
    };
    // clang-format on
    for (const auto& [nome, righe] : sistemi)
        QTest::newRow(nome) << righe << false;
    // A 5 × 5 system with 2 on the diagonal, 1 elsewhere and constant term i in row i, so each row
    // holds six cells.
    Tabella cinque;
    for (int i = 1; i <= 5; ++i) {
        QStringList riga;
        for (int j = 1; j <= 5; ++j)
            riga << (i == j ? "2" : "1");
        // The constant term is appended to the row before the row is stored.
        cinque.push_back(riga << QString::number(i));
    }
    QTest::newRow("classe: cinque incognite") << cinque << true;
    // Four of the named systems again, found by name, with a prefix so that each QTest row name
    // stays distinct.
    for (const char* nome : {"determinante", "lette in parte", "Cramer 3 × 3", "Cramer 4 × 4"})
        for (const auto& [questo, righe] : sistemi)
            if (std::string_view(questo) == nome)
                QTest::newRow(qPrintable(QStringLiteral("classe: ") + nome)) << righe << true;
}

void ProvaLatexCompila::compila() {
    QFETCH(Tabella, righe);
    QFETCH(bool, classe);
    // Set per row, because the stories take their unknowns' names from the notation in force when
    // they are told.
    Notazione::Imposta(classe ? Notazione::Stile::Classe : Notazione::Stile::Calcolo);
    const Scritti::Soluzione s = Scritti::Risolvi(righe);
    std::string corpo = Passaggi::TestoLatex(Passaggi::Decimali(s)) + "\n\\newpage\n" +
                        Passaggi::TestoLatex(Passaggi::Frazioni(s));
    // A method's story is added only where SiApplica accepts its M equations and N unknowns.
    for (const auto m :
         {Metodi::Metodo::Cramer, Metodi::Metodo::Riduzione, Metodi::Metodo::Sostituzione,
          Metodi::Metodo::Confronto, Metodi::Metodo::Gauss})
        if (Metodi::SiApplica(m, s.Celle.M(), s.Celle.N()))
            corpo += "\n\\newpage\n" + Passaggi::TestoLatex(Metodi::Racconta(m, s));
    // Calcolo's notation is back before compiling, so the next row starts from it whatever
    // Compila's checks decide.
    Notazione::Imposta(Notazione::Stile::Calcolo);
    Compila(corpo);
}

// A discussion with every kind of special value: rational, a quadratic's
// two roots, a cubic's three, and a generic solution in fractions of k.
void ProvaLatexCompila::discussione() {
    using namespace Parametro;
    // Coefficients go from the constant term up, as the roots listed with each special value bear
    // out: {-2, 1} is k - 2 with root 2, and {1, -3, 0, 1} is k³ - 3k + 1.
    const auto p = [](std::vector<mpq_class> c) { return Polinomio{std::move(c)}; };
    Discussione d;
    // The read must succeed and must hold a SistemaParametrico; otherwise the dereference or
    // std::get fails before anything compiles.
    d.Sistema = std::get<SistemaParametrico>(
        *LeggiSistemaParametrico(Modulo::Celle{{"k^2-1", "1/2k", "2"}, {"k", "1", "k-1"}}));
    d.Minori = {{{1, 2}, {1, 2}, p({1, 0, 1}), {1, {{p({1, -3, 0, 1}), 1}, {p({-1, -1, 1}), 2}}}}};
    const SoluzioneK una{{}, {{p({0, 2, 1}), p({-2, 1})}, {p({-1})}}, {{}, {}}};
    const SoluzioneK libera{{2}, {{p({mpq_class(1, 2)})}, {}}, {{{p({-1})}}, {{p({1})}}}};
    // The generic case and three special ones: k = 2 with no solution, the roots of k² - k - 1
    // with infinitely many, and the roots of k³ - 3k + 1 with a unique one. Each lists its roots
    // as decimals.
    d.Casi = {{std::nullopt, 2, 2, Modulo::Verdetto::Unica, una},
              {ValoreSpeciale{p({-2, 1}), mpq_class(2), {2.0}}, 1, 2, Modulo::Verdetto::Nessuna,
               std::nullopt},
              {ValoreSpeciale{p({-1, -1, 1}), std::nullopt, {-0.618, 1.618}}, 1, 1,
               Modulo::Verdetto::Infinite, libera},
              {ValoreSpeciale{p({1, -3, 0, 1}), std::nullopt, {-1.879, 0.347, 1.532}}, 2, 2,
               Modulo::Verdetto::Unica, una, true}};
    Compila(Passaggi::TestoLatex(TestoDiscussione::Racconta(d)));
}

void ProvaLatexCompila::Compila(const std::string& corpo) {
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty()) QSKIP("pdflatex is not installed (scripts/install-deps.sh)");
    // The body must open with the package note that TestoLatex writes, which the preamble below
    // satisfies.
    QVERIFY(corpo.starts_with("% richiede \\usepackage{amsmath}\n"));
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    QFile tex(cartella.filePath(QStringLiteral("passaggi.tex")));
    QVERIFY(tex.open(QIODevice::WriteOnly));
    tex.write("\\documentclass{article}\n\\usepackage{amsmath}\n\\begin{document}\n");
    tex.write(corpo.c_str());
    tex.write("\\end{document}\n");
    tex.close();
    QProcess latex;
    latex.setWorkingDirectory(cartella.path());
    // nonstopmode stops pdflatex from waiting for input, and halt-on-error makes it exit non-zero
    // at the first error.
    latex.start(pdflatex, {QStringLiteral("-interaction=nonstopmode"),
                           QStringLiteral("-halt-on-error"), QStringLiteral("passaggi.tex")});
    // A timeout of -1 waits for as long as the compilation takes.
    QVERIFY(latex.waitForFinished(-1));
    const QString uscita = QString::fromUtf8(latex.readAllStandardOutput());
    // On failure the message shows the last 2000 characters of the log, then the body, so the
    // offending text is visible.
    QVERIFY2(latex.exitStatus() == QProcess::NormalExit && latex.exitCode() == 0,
             qPrintable(uscita.right(2000) + QString::fromStdString("\n" + corpo)));
    QVERIFY(QFile::exists(cartella.filePath(QStringLiteral("passaggi.pdf"))));
}

// Applless: nothing here needs a QApplication.
QTEST_APPLESS_MAIN(ProvaLatexCompila)
#include "tst_latex_compila.moc"
