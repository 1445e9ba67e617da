// SPDX-License-Identifier: MIT
// Copia LaTeX run through pdflatex: each story, the methods' included, cells
// read in part included, compiles in a document that loads nothing but amsmath.
#include "spiega/metodi/metodi.h"
#include "spiega/testo_passaggi.h"

#include "sistemi_scritti.h"

#include <QFile>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

using Tabella = std::vector<QStringList>;
Q_DECLARE_METATYPE(Tabella)

class ProvaLatexCompila : public QObject {
    Q_OBJECT
  private slots:
    void compila_data();
    void compila();
};

// Decimals and fractions of the same systems; the partly-read cells hold what
// a student types: a decimal comma, a fraction, "½", an Enter, Ctrl+Z, quotes.
void ProvaLatexCompila::compila_data() {
    QTest::addColumn<Tabella>("righe");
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
        QTest::newRow(nome) << righe;
}

void ProvaLatexCompila::compila() {
    QFETCH(Tabella, righe);
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty()) QSKIP("pdflatex is not installed (scripts/install-deps.sh)");
    const Scritti::Soluzione s = Scritti::Risolvi(righe);
    std::string corpo = Passaggi::TestoLatex(Passaggi::Decimali(s)) + "\n\\newpage\n" +
                        Passaggi::TestoLatex(Passaggi::Frazioni(s));
    for (const auto m : {Metodi::Metodo::Cramer, Metodi::Metodo::Riduzione,
                         Metodi::Metodo::Sostituzione, Metodi::Metodo::Confronto})
        if (Metodi::SiApplica(m, s.Celle.M(), s.Celle.N()))
            corpo += "\n\\newpage\n" + Passaggi::TestoLatex(Metodi::Racconta(m, s));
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
    latex.start(pdflatex, {QStringLiteral("-interaction=nonstopmode"),
                           QStringLiteral("-halt-on-error"), QStringLiteral("passaggi.tex")});
    QVERIFY(latex.waitForFinished(-1));
    const QString uscita = QString::fromUtf8(latex.readAllStandardOutput());
    QVERIFY2(latex.exitStatus() == QProcess::NormalExit && latex.exitCode() == 0,
             qPrintable(uscita.right(2000) + QString::fromStdString("\n" + corpo)));
    QVERIFY(QFile::exists(cartella.filePath(QStringLiteral("passaggi.pdf"))));
}

QTEST_APPLESS_MAIN(ProvaLatexCompila)
#include "tst_latex_compila.moc"
