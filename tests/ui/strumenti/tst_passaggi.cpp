// SPDX-License-Identifier: MIT
// The steps of the elimination on their own window: the story in view, in
// decimals and fractions, its copies, and how the window goes away.
#include "aiuti.h"
#include "spiega/notazione.h"

#include "spiega/metodi/metodi.h"
#include "spiega/testo_passaggi.h"
#include "ui/form_calc.h"
#include "ui/strumenti/form_passaggi.h"

#include "sistemi_scritti.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>

using Tabella = std::vector<QStringList>;
Q_DECLARE_METATYPE(Tabella)

namespace {

using Scritti::Risolvi;
using Scritti::Soluzione;

void Mostra(FormPassaggi& f, const Soluzione& s) {
    f.Mostra(s);
}

void Contiene(const QString& testo, const QStringList& frasi) {
    for (const auto& frase : frasi)
        if (!testo.contains(frase))
            QFAIL(qPrintable(QStringLiteral("missing: «%1» in\n%2").arg(frase, testo)));
}

// Pivot column 2 in row 1, then column 1 in row 2: one inversion, and thirds.
const Tabella Scambio{{"1", "3", "0", "5"}, {"2", "1", "0", "3"}, {"0", "0", "2", "4"}};

QStringList Offerti(const QComboBox& c) {
    QStringList voci;
    for (int i = 0; i < c.count(); ++i)
        voci << c.itemText(i);
    return voci;
}

// A click opens the list; the arrow keys reach the item, Enter chooses it.
void ScegliMetodo(FormPassaggi& f, const QString& nome) {
    Clicca(f.Metodo);
    QAbstractItemView* lista = f.Metodo->view();
    QTRY_VERIFY(lista->isVisible());
    const int riga = f.Metodo->findText(nome);
    QVERIFY(riga >= 0);
    QTest::keyClick(lista, Qt::Key_Home);
    for (int i = 0; i < riga; ++i)
        QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Return);
    QTRY_VERIFY(!lista->isVisible());
    QCOMPARE(f.Metodo->currentText(), nome);
}

// The class's notation for one test, Calcolo's again after it, pass or fail.
struct InClasse {
    InClasse() { Notazione::Imposta(Notazione::Stile::Classe); }
    ~InClasse() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    InClasse(const InClasse&) = delete;
    InClasse& operator=(const InClasse&) = delete;
};

QString Cramer(const Tabella& righe) {
    return QString::fromStdString(Passaggi::TestoSemplice(Metodi::Cramer(Risolvi(righe))));
}

} // namespace

class ProvaPassaggi : public QObject {
    Q_OBJECT
  private slots:
    // These texts are checked in Calcolo's notation; the class's has tests of its own.
    void initTestCase() {
        TaciPiattaforma();
        Notazione::Imposta(Notazione::Stile::Calcolo);
    }
    void vista_data();
    void vista();
    void senzaDati();
    void altraSoluzione();
    void daCalcolo();
    void copie();
    void indietroEChiusuraNascondono();
    void stessaSoluzione();
    void immagini();
    void metodi();
    void ripiego_data();
    void ripiego();
    void immaginiMetodi();
    void classe();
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
    QTest::newRow("troppo lunghe") << Tabella{{"1.2345678", "2"}} << "     1.2345678  |  2"
                                   << "Le frazioni sono troppo lunghe da leggere";
    QTest::newRow("un milionesimo")
        << Tabella{{"0.000001", "0.000002", "0.000003"}, {"0.000002", "-0.000001", "0.000001"}}
        << "     1E-06   2E-06  |  3E-06"
        << "     1/1000000    1/500000  |  3/1000000";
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
    const auto decimaliInVista = testo(Passaggi::Decimali(s));
    QCOMPARE(f.TestoSemplice(), decimaliInVista);
    Contiene(f.Testo->toPlainText(), {decimali});
    QTest::mouseClick(f.Frazioni, Qt::LeftButton);
    QVERIFY(f.Frazioni->isChecked());
    QCOMPARE(f.TestoSemplice(), testo(Passaggi::Frazioni(s)));
    Contiene(f.Testo->toPlainText(), {frazioni});
    QTest::mouseClick(f.Frazioni, Qt::LeftButton);
    QCOMPARE(f.TestoSemplice(), decimaliInVista);
}

// Before any data the solve reads no cell: the window says there is nothing to reduce.
void ProvaPassaggi::senzaDati() {
    Modulo::Stato s;
    FormPassaggi f;
    f.Mostra(Esatto::Registra(s, [](int, int) { return std::string(); }));
    QVERIFY(f.Testo->toPlainText().startsWith("Non c'è una matrice"));
    f.Frazioni->click();
    QVERIFY(f.Testo->toPlainText().startsWith("Non c'è una matrice"));
}

// Each story is told when first asked for: a later solve is told afresh in
// both writings, whichever was in view or copied before.
void ProvaPassaggi::altraSoluzione() {
    const auto testo = [](const Passaggi::Racconto& r) {
        return QString::fromStdString(Passaggi::TestoSemplice(r));
    };
    const Soluzione prima = Risolvi(Scambio);
    const Soluzione dopo = Risolvi({{"1", "2", "3"}, {"2", "4", "7"}, {"1", "1", "1"}});
    FormPassaggi f;
    Mostra(f, prima);
    QTest::mouseClick(f.Frazioni, Qt::LeftButton);
    QCOMPARE(f.TestoSemplice(), testo(Passaggi::Frazioni(prima)));
    Mostra(f, dopo); // with the fractions still in view
    QCOMPARE(f.TestoSemplice(), testo(Passaggi::Frazioni(dopo)));
    QCOMPARE(f.Testo->toPlainText(),
             QTextDocumentFragment::fromHtml(
                 QString::fromStdString(Passaggi::TestoRicco(Passaggi::Frazioni(dopo))))
                 .toPlainText());
    QTest::mouseClick(f.Frazioni, Qt::LeftButton);
    QCOMPARE(f.TestoSemplice(), testo(Passaggi::Decimali(dopo)));
    QTest::mouseClick(f.CopiaLatex, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(Passaggi::TestoLatex(Passaggi::Decimali(dopo))));
}

// From Calcolo the window gets the exact check too: it says first when the
// exact answer differs, and names the cells read only in part.
void ProvaPassaggi::daCalcolo() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "2", "2");
    Riempi(calc, {{"0.000001", "0.000002", "0.000003"}, {"0.000002", "-0.000001", "0.000001"}});
    Clicca(calc.Risolvi);
    Clicca(calc.Passaggi);
    auto* f = calc.findChild<FormPassaggi*>();
    QVERIFY(f && f->isVisible());
    QVERIFY(f->TestoSemplice().startsWith(
        "Questi sono i passaggi del programma; il risultato esatto è diverso: vedi Verifica.\n"));
    QVERIFY(f->Testo->toPlainText().startsWith("Questi sono i passaggi del programma"));
    Dimensioni(calc, "2", "2");
    Riempi(calc, {{"2,5", "1", "3"}, {"1", "1/3", "2"}});
    Clicca(calc.Risolvi);
    Clicca(calc.Passaggi);
    QVERIFY2(f->TestoSemplice().startsWith("Alcune celle sono state lette solo in parte: il "
                                           "programma legge «2,5» (riga 1, colonna 1) come 2"),
             qPrintable(f->TestoSemplice()));
}

void ProvaPassaggi::copie() {
    FormPassaggi f;
    Mostra(f, Risolvi({{"0", "1", "1"}, {"1", "0", "2"}}));
    QTest::mouseClick(f.CopiaLatex, Qt::LeftButton);
    const QString latex = QGuiApplication::clipboard()->text();
    QCOMPARE(latex, f.TestoLatex());
    QVERIFY(latex.startsWith("% richiede \\usepackage{amsmath}\n"));
    Contiene(latex,
             {"\\[\n\\left(\\begin{array}{rr|r}\n"
              "0 & \\boxed{1} & 1 \\\\\n"
              "1 & 0 & 2\n"
              "\\end{array}\\right)\n\\]\n",
              "\\quad Pivot($1$) = $2$ $>$ Pivot($2$) = $1$: un'inversione, il segno cambia\n",
              "\\quad Det(A) = $-1$\n"});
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

// The same cells solved again show the same text, from its start with
// nothing selected, as a first showing does; other cells are told anew.
void ProvaPassaggi::stessaSoluzione() {
    FormPassaggi f;
    Mostra(f, Risolvi(Scambio));
    f.resize(f.width(), 200);
    QTest::mouseClick(f.Frazioni, Qt::LeftButton);
    const QString testo = f.Testo->toPlainText();
    f.Testo->selectAll();
    QScrollBar* barra = f.Testo->verticalScrollBar();
    barra->setValue(barra->maximum());
    QVERIFY(barra->value() > 0);
    QTest::mouseClick(f.Indietro, Qt::LeftButton);
    Mostra(f, Risolvi(Scambio));
    QVERIFY(f.isVisible());
    QCOMPARE(f.Testo->toPlainText(), testo);
    QCOMPARE(barra->value(), 0);
    QVERIFY(!f.Testo->textCursor().hasSelection());
    QCOMPARE(f.Testo->textCursor().position(), 0);
    Mostra(f, Risolvi({{"1", "2", "3"}, {"2", "4", "7"}, {"1", "1", "1"}}));
    QVERIFY(f.Testo->toPlainText() != testo);
}

void ProvaPassaggi::immagini() {
    FormPassaggi f;
    Mostra(f, Risolvi(Scambio));
    QVERIFY(f.grab().save("/tmp/passaggi_decimali.png"));
    f.Frazioni->setChecked(true);
    QVERIFY(f.grab().save("/tmp/passaggi_frazioni.png"));
    // The examples of numbers under the threshold and of a tiny pivot, both ways, at two sizes.
    const std::pair<const char*, Tabella> esempi[] = {
        {"piccoli", {{"0.000001", "0.000002", "0.000003"}, {"0.000002", "-0.000001", "0.000001"}}},
        {"grandi",
         {{"137035080773.6", "197904610871.9", "4"}, {"685175403868", "989523054359.5", "20"}}},
        {"parziali", {{"2,5", "1", "3"}, {"1", "1/3", "2"}}}};
    for (const auto& [nome, righe] : esempi) {
        f.Frazioni->setChecked(false);
        Mostra(f, Risolvi(righe));
        QVERIFY(f.grab().save(QStringLiteral("/tmp/passaggi_%1.png").arg(nome)));
        f.Frazioni->setChecked(true);
        QVERIFY(f.grab().save(QStringLiteral("/tmp/passaggi_%1_frazioni.png").arg(nome)));
    }
    const QSize prima = f.size();
    f.resize(420, 360);
    QVERIFY(f.grab().save("/tmp/passaggi_stretta.png"));
    f.resize(prima);
    f.Frazioni->setChecked(false);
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

// Cramer chosen on a 3 × 3 shows Sarrus' products and is copied as shown;
// the choice holds for the next solve, gives way on a 5 × 5 where it does
// not apply, saying so first, and comes back after it.
void ProvaPassaggi::metodi() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "3", "3");
    Riempi(calc, Scambio);
    Clicca(calc.Risolvi);
    Clicca(calc.Passaggi);
    auto* f = calc.findChild<FormPassaggi*>();
    QVERIFY(f && f->isVisible());
    QCOMPARE(Offerti(*f->Metodo),
             (QStringList{"Il metodo del programma", "Cramer", "Riduzione", "Sostituzione",
                          "Confronto", "Eliminazione di Gauss"}));
    QVERIFY(!f->Frazioni->isHidden());
    ScegliMetodo(*f, "Cramer");
    QVERIFY(f->Frazioni->isHidden());
    QCOMPARE(f->windowTitle(), QStringLiteral("Metodo di Cramer"));
    QCOMPARE(f->Testo->accessibleName(), QStringLiteral("Metodo di Cramer"));
    QCOMPARE(f->TestoSemplice(), Cramer(Scambio));
    Contiene(f->Testo->toPlainText(),
             {"diagonale che scende: 1·1·2 = 2", "diagonale che sale: 0·1·0 = 0",
              "X(3) = D(3) / D = (-20) / (-10) = 2"});
    Clicca(f->CopiaLatex);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(Passaggi::TestoLatex(Metodi::Cramer(Risolvi(Scambio)))));

    const Tabella due{{"2", "3", "5"}, {"-1", "5", "2"}};
    Dimensioni(calc, "2", "2");
    Riempi(calc, due);
    Clicca(calc.Risolvi);
    Clicca(calc.Passaggi);
    QCOMPARE(f->Metodo->currentText(), QStringLiteral("Cramer"));
    QCOMPARE(f->TestoSemplice(), Cramer(due));
    Contiene(f->Testo->toPlainText(), {"D = 2·5 − 3·(-1) = 10 − (-3) = 13"});

    Tabella cinque;
    for (int i = 1; i <= 5; ++i) {
        QStringList riga;
        for (int j = 1; j <= 5; ++j)
            riga << (i == j ? "2" : "1");
        cinque.push_back(riga << QString::number(i));
    }
    Dimensioni(calc, "5", "5");
    Riempi(calc, cinque);
    Clicca(calc.Risolvi);
    Clicca(calc.Passaggi);
    QCOMPARE(f->Metodo->currentText(), QStringLiteral("Cramer"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Passaggi dell'eliminazione"));
    QVERIFY(!f->Frazioni->isHidden());
    QCOMPARE(
        f->TestoSemplice(),
        "Il metodo di Cramer si usa con tante equazioni quante incognite, e qui fino a "
        "quattro; per questo sistema (5 equazioni, 5 incognite) mostro il metodo del "
        "programma.\n\n" +
            QString::fromStdString(Passaggi::TestoSemplice(Passaggi::Decimali(Risolvi(cinque)))));

    Dimensioni(calc, "3", "3");
    Riempi(calc, Scambio);
    Clicca(calc.Risolvi);
    Clicca(calc.Passaggi);
    QCOMPARE(f->Metodo->currentText(), QStringLiteral("Cramer"));
    QCOMPARE(f->TestoSemplice(), Cramer(Scambio));
}

// A method chosen on a system it fits gives way on one it does not: the combo
// keeps the student's choice, the story is another method's, and its first
// line says why, in one line.
void ProvaPassaggi::ripiego_data() {
    QTest::addColumn<QString>("metodo");
    QTest::addColumn<Tabella>("prima");
    QTest::addColumn<Tabella>("dopo");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QString>("riga");
    const Tabella due{{"2", "3", "8"}, {"1", "-1", "-1"}};
    const Tabella quattro{{"1", "1", "0", "0", "2"},
                          {"0", "1", "1", "0", "2"},
                          {"0", "0", "1", "1", "2"},
                          {"1", "0", "0", "2", "3"}};
    QTest::newRow("Confronto su un 3 × 3")
        << "Confronto" << due << Scambio << "Passaggi dell'eliminazione"
        << "Il metodo del confronto si usa con due equazioni in due incognite; per questo "
           "sistema (3 equazioni, 3 incognite) mostro il metodo del programma.";
    QTest::newRow("Riduzione su un 4 × 4")
        << "Riduzione" << due << quattro << "Eliminazione di Gauss"
        << "Il metodo di riduzione si usa qui con sistemi fino a tre incognite; per questo "
           "sistema (4 equazioni, 4 incognite) mostro l'eliminazione di Gauss.";
}

void ProvaPassaggi::ripiego() {
    QFETCH(QString, metodo);
    QFETCH(Tabella, prima);
    QFETCH(Tabella, dopo);
    QFETCH(QString, titolo);
    QFETCH(QString, riga);
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    const auto risolvi = [&calc](const Tabella& t) {
        Dimensioni(calc, QString::number(t.size()), QString::number(t[0].size() - 1));
        Riempi(calc, t);
        Clicca(calc.Risolvi);
        Clicca(calc.Passaggi);
    };
    risolvi(prima);
    auto* f = calc.findChild<FormPassaggi*>();
    QVERIFY(f && f->isVisible());
    ScegliMetodo(*f, metodo);
    QVERIFY(f->Testo->toPlainText().startsWith("Il sistema in frazioni esatte"));
    risolvi(dopo);
    QCOMPARE(f->Metodo->currentText(), metodo);
    QCOMPARE(f->windowTitle(), titolo);
    const QStringList righe = f->Testo->toPlainText().split('\n');
    QCOMPARE(righe[0], riga);
    QVERIFY(!righe[1].startsWith("Il metodo"));
    // The rest is the story of the method shown, as it is told on its own.
    QVERIFY(f->TestoSemplice().startsWith(riga + "\n\n"));
    QVERIFY(f->TestoLatex().contains(QStringLiteral("per questo sistema")));
    risolvi(prima);
    QCOMPARE(f->Metodo->currentText(), metodo);
    QCOMPARE(f->windowTitle(), QString::fromStdString(Metodi::Titolo(
                                   static_cast<Metodi::Metodo>(f->Metodo->currentData().toInt()))));
    QVERIFY(f->Testo->toPlainText().startsWith("Il sistema in frazioni esatte"));
}

// The window with a method in view, light and dark, at two sizes.
void ProvaPassaggi::immaginiMetodi() {
    FormPassaggi f;
    FormPassaggi ripiego; // Confronto chosen, a 3 × 3 in view
    Mostra(ripiego, Risolvi({{"2", "3", "8"}, {"1", "-1", "-1"}}));
    ScegliMetodo(ripiego, "Confronto");
    Mostra(ripiego, Risolvi(Scambio));
    Mostra(f, Risolvi(Scambio));
    ScegliMetodo(f, "Cramer");
    f.Testo->verticalScrollBar()->setValue(f.Testo->verticalScrollBar()->maximum() / 6);
    QVERIFY(f.grab().save("/tmp/passaggi_cramer.png"));
    QVERIFY(ripiego.grab().save("/tmp/passaggi_ripiego.png"));
    const QSize prima = f.size();
    f.resize(460, 360);
    ripiego.resize(460, 360);
    QVERIFY(f.grab().save("/tmp/passaggi_cramer_stretta.png"));
    QVERIFY(ripiego.grab().save("/tmp/passaggi_ripiego_stretta.png"));
    f.resize(prima);
    ripiego.resize(prima);
    const QPalette chiara = QApplication::palette();
    QPalette scura = chiara;
    scura.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    scura.setColor(QPalette::WindowText, Qt::white);
    scura.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    scura.setColor(QPalette::Text, Qt::white);
    scura.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    scura.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(scura);
    QVERIFY(f.grab().save("/tmp/passaggi_cramer_scura.png"));
    QVERIFY(ripiego.grab().save("/tmp/passaggi_ripiego_scura.png"));
    f.resize(460, 360);
    QVERIFY(f.grab().save("/tmp/passaggi_cramer_scura_stretta.png"));
    QApplication::setPalette(chiara);
}

// The window in the class's notation: the program's steps and Cramer in x,
// y, z with decimal commas, as shown, as Copia testo and Copia LaTeX give
// them; Cramer's Dz with its letter below. Pictures to look at.
void ProvaPassaggi::classe() {
    InClasse classe;
    FormPassaggi f;
    Mostra(f, Risolvi(Scambio));
    const QString legame =
        QStringLiteral("Le incognite: x = X(1), y = X(2), z = X(3) (le colonne di Calcolo).");
    QVERIFY(f.Testo->toPlainText().startsWith(legame + u'\n'));
    Contiene(f.TestoSemplice(),
             {legame + "\n\n", "R1 ← R1 − 0,3333·R2", "x = 0,8 (b della riga 2)"});
    Contiene(f.TestoLatex(), {"0{,}3333 & \\boxed{1}"});
    QVERIFY(f.grab().save("/tmp/passaggi_classe.png"));
    ScegliMetodo(f, "Cramer");
    QVERIFY(f.Testo->toPlainText().startsWith(legame + u'\n'));
    Contiene(f.Testo->toPlainText(), {"z = Dz / D = (-20) / (-10) = 2"});
    QVERIFY(f.Testo->toHtml().contains("vertical-align:sub"));
    Contiene(f.TestoSemplice(), {"z = Dz / D = (-20) / (-10) = 2"});
    Contiene(f.TestoLatex(), {"z = D$_{z}$ / D"});
    f.Testo->verticalScrollBar()->setValue(f.Testo->verticalScrollBar()->maximum() / 6);
    QVERIFY(f.grab().save("/tmp/passaggi_classe_cramer.png"));
    // Five unknowns, x₁ … x₅: the program's own steps, scrolled to the answer.
    Tabella cinque;
    for (int i = 1; i <= 5; ++i) {
        QStringList riga;
        for (int j = 1; j <= 5; ++j)
            riga << (i == j ? "2" : "1");
        cinque.push_back(riga << QString::number(i));
    }
    ScegliMetodo(f, "Il metodo del programma");
    Mostra(f, Risolvi(cinque));
    Contiene(f.Testo->toPlainText(), {"x₁ = -1,5 (b della riga "});
    f.Testo->verticalScrollBar()->setValue(f.Testo->verticalScrollBar()->maximum());
    QVERIFY(f.grab().save("/tmp/passaggi_classe_5x5.png"));
}

QTEST_MAIN(ProvaPassaggi)
#include "tst_passaggi.moc"
