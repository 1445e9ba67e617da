// SPDX-License-Identifier: MIT
// The steps of the elimination on their own window: the story in view, in
// decimals and fractions, its copies, and how the window goes away.
#include "aiuti.h"

#include "spiega/testo_passaggi.h"
#include "ui/strumenti/form_passaggi.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

using Tabella = std::vector<QStringList>;
Q_DECLARE_METATYPE(Tabella)

namespace {

// One solve as FormCalc makes it, with its record.
struct Soluzione {
    std::vector<std::vector<std::string>> celle;
    Modulo::Stato stato;
    Modulo::Esito esito;
    std::vector<Modulo::Passo> passi;
};

Soluzione Risolvi(const Tabella& righe) {
    Soluzione s;
    for (const auto& riga : righe) {
        auto& r = s.celle.emplace_back();
        for (const auto& c : riga)
            r.push_back(c.toStdString());
    }
    s.stato.M = static_cast<double>(s.celle.size());
    s.stato.N = static_cast<double>(s.celle[0].size() - 1);
    s.esito = Modulo::CalcolaEsito(
        s.stato, [&s](int i, int j) { return s.celle[i - 1][j - 1]; }, &s.passi);
    return s;
}

void Mostra(FormPassaggi& f, const Soluzione& s) {
    f.Mostra(s.celle, s.passi, s.stato, s.esito);
}

void Contiene(const QString& testo, const QStringList& frasi) {
    for (const auto& frase : frasi)
        if (!testo.contains(frase))
            QFAIL(qPrintable(QStringLiteral("missing: «%1» in\n%2").arg(frase, testo)));
}

// Pivot column 2 in row 1, then column 1 in row 2: one inversion, and thirds.
const Tabella Scambio{{"1", "3", "0", "5"}, {"2", "1", "0", "3"}, {"0", "0", "2", "4"}};

} // namespace

class ProvaPassaggi : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { TaciPiattaforma(); }
    void vista_data();
    void vista();
    void senzaDati();
    void copie();
    void indietroEChiusuraNascondono();
    void immagini();
};

void ProvaPassaggi::vista_data() {
    QTest::addColumn<Tabella>("righe");
    QTest::addColumn<QString>("decimali"); // a line of a matrix in view
    QTest::addColumn<QString>("frazioni");
    QTest::newRow("scambio di colonne") << Scambio << "      .3333 [ 1]  0  |  1.6667"
                                        << "     1/3 [ 1]  0  |  5/3";
    QTest::newRow("incompatibile")
        << Tabella{{"1", "2", "3"}, {"2", "4", "7"}, {"1", "1", "1"}} << "     .5 [ 1] |  1.5"
        << "     1/2 [ 1] |  3/2";
    QTest::newRow("troppo lunghe") << Tabella{{"1.2345678", "2"}} << "     1.2346  |  2"
                                   << "Le frazioni diventano troppo lunghe da leggere";
}

// The window shows the story of the steps, in decimals and, with Frazioni
// pressed, in fractions; pressed again, the decimals come back.
void ProvaPassaggi::vista() {
    QFETCH(Tabella, righe);
    QFETCH(QString, decimali);
    QFETCH(QString, frazioni);
    const Soluzione s = Risolvi(righe);
    FormPassaggi f;
    Mostra(f, s);
    QVERIFY(f.isVisible());
    const auto testo = [](const Passaggi::Racconto& r) {
        return QString::fromStdString(Passaggi::TestoSemplice(r));
    };
    QCOMPARE(f.TestoSemplice(), testo(Passaggi::Decimali(s.celle, s.passi, s.stato, s.esito)));
    Contiene(f.Testo->toPlainText(), {decimali});
    QTest::mouseClick(f.Frazioni, Qt::LeftButton);
    QVERIFY(f.Frazioni->isChecked());
    QCOMPARE(f.TestoSemplice(), testo(Passaggi::Frazioni(s.celle, s.passi, s.stato, s.esito)));
    Contiene(f.Testo->toPlainText(), {frazioni});
    QTest::mouseClick(f.Frazioni, Qt::LeftButton);
    QCOMPARE(f.TestoSemplice(), testo(Passaggi::Decimali(s.celle, s.passi, s.stato, s.esito)));
}

// Before any data the solve reads no cell: the window says there is nothing to reduce.
void ProvaPassaggi::senzaDati() {
    Modulo::Stato s;
    const auto esito = Modulo::CalcolaEsito(s, [](int, int) { return std::string(); });
    FormPassaggi f;
    f.Mostra({}, {}, s, esito);
    QVERIFY(f.Testo->toPlainText().startsWith("Non c'è una matrice"));
    f.Frazioni->click();
    QVERIFY(f.Testo->toPlainText().startsWith("Non c'è una matrice"));
}

void ProvaPassaggi::copie() {
    FormPassaggi f;
    Mostra(f, Risolvi({{"0", "1", "1"}, {"1", "0", "2"}}));
    QTest::mouseClick(f.CopiaLatex, Qt::LeftButton);
    const QString latex = QGuiApplication::clipboard()->text();
    QCOMPARE(latex, f.TestoLatex());
    Contiene(latex, {"\\[\n\\left(\\begin{array}{rr|r}\n"
                     "0 & \\boxed{1} & 1 \\\\\n"
                     "1 & 0 & 2\n"
                     "\\end{array}\\right)\n"
                     "\\qquad\n\\begin{array}{l}\nR_{1} \\leftarrow R_{1} / 1\n\\end{array}\n\\]\n",
                     "\\quad Pivot(1) = 2 $>$ Pivot(2) = 1: un'inversione, il segno cambia\n",
                     "\\quad Det(A) = -1\n"});
    QTest::mouseClick(f.CopiaTesto, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), f.TestoSemplice());

    // The text's context menu offers both copies beside the usual ones.
    emit f.Testo->customContextMenuRequested(QPoint(10, 10));
    QMenu* menu = nullptr;
    for (auto* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
    QVERIFY(menu);
    QAction* copiaLatex = nullptr;
    for (auto* a : menu->actions())
        if (a->text() == "Copia LaTeX") copiaLatex = a;
    QVERIFY(copiaLatex);
    copiaLatex->trigger();
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), f.TestoLatex());
    Contiene(f.TestoSemplice(), {"     0 [ 1] |  1\n     1   0  |  2\n"});

    // Fractions and negative factors in LaTeX.
    Mostra(f, Risolvi(Scambio));
    f.Frazioni->setChecked(true);
    QTest::mouseClick(f.CopiaLatex, Qt::LeftButton);
    Contiene(QGuiApplication::clipboard()->text(),
             {"\\frac{1}{3} & \\boxed{1} & 0 & \\frac{5}{3} \\\\\n",
              "R_{2} \\leftarrow R_{2} / \\left(\\frac{5}{3}\\right) \\\\\n"
              "R_{1} \\leftarrow R_{1} - \\left(\\frac{1}{3}\\right) \\cdot R_{2}\n"});
}

void ProvaPassaggi::indietroEChiusuraNascondono() {
    FormPassaggi f;
    QCOMPARE(f.windowTitle(), QStringLiteral("Passaggi dell'eliminazione"));
    QVERIFY(f.Testo->isReadOnly());
    QVERIFY(!f.Testo->accessibleName().isEmpty());
    const Soluzione s = Risolvi(Scambio);
    Mostra(f, s);
    QTest::mouseClick(f.Indietro, Qt::LeftButton);
    QVERIFY(!f.isVisible());
    Mostra(f, s);
    QVERIFY(f.isVisible());
    QVERIFY(!f.close()); // the frame's close is refused: the window hides instead
    QVERIFY(!f.isVisible());
    QVERIFY(f.TestoSemplice().contains("Det(A) = -10"));
}

void ProvaPassaggi::immagini() {
    FormPassaggi f;
    Mostra(f, Risolvi(Scambio));
    QVERIFY(f.grab().save("/tmp/passaggi_decimali.png"));
    f.Frazioni->setChecked(true);
    QVERIFY(f.grab().save("/tmp/passaggi_frazioni.png"));
    // The widest: nine unknowns, 2 on the diagonal and 1 elsewhere, scrolled to the end.
    Tabella nove;
    for (int i = 1; i <= 9; ++i) {
        QStringList riga;
        for (int j = 1; j <= 9; ++j)
            riga << (i == j ? "2" : "1");
        nove.push_back(riga << QString::number(i));
    }
    Mostra(f, Risolvi(nove));
    f.Testo->verticalScrollBar()->setValue(f.Testo->verticalScrollBar()->maximum() / 2);
    QVERIFY(f.grab().save("/tmp/passaggi_9x9.png"));
}

QTEST_MAIN(ProvaPassaggi)
#include "tst_passaggi.moc"
