// SPDX-License-Identifier: MIT
// Tables through the clipboard: the text rules, then paste and copy as a user
// does them, with the keys and the context menu, through the real clipboard.
#include "aiuti.h"

#include "core/modulo.h"
#include "ui/base/appunti.h"
#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/base/superficie.h"
#include "ui/form_calc.h"
#include "ui/form_intro.h"
#include "ui/form_video.h"
#include "ui/programma.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

namespace {

using Tavola = QList<QStringList>;

// Cells between bars, rows between slashes: differences show at a glance.
QString Mostra(const Tavola& righe) {
    // Rows are joined with " / ", so an empty row shows as nothing between two slashes:
    // {{"1","2"},{},{"3"}} gives "1|2 /  / 3". No rows and a single empty row both show as "",
    // which is why tabella also compares sizes.
    QStringList linee;
    for (const QStringList& riga : righe)
        linee << riga.join(QLatin1Char('|'));
    return linee.join(QLatin1String(" / "));
}

// Every cell of the grid, headers included.
Tavola TutteLeCelle(const Griglia& g) {
    Tavola righe;
    // Reads through the model, so row 0 and column 0 are the headers, as testata2x3 shows them.
    for (int r = 0; r < g.model()->rowCount(); ++r) {
        QStringList riga;
        for (int c = 0; c < g.model()->columnCount(); ++c)
            riga << g.model()->index(r, c).data().toString();
        righe << riga;
    }
    return righe;
}

// A run of its own with FormCalc open, a table of M x N set up and its data
// cells filled with "rc" (row and column), so that a paste shows what it replaced.
struct EsecuzioneCalc : Esecuzione {
    // Bound in the member initializer through Apri(), which uses programma from the already built
    // Esecuzione base.
    FormCalc& calc;
    // Counts KeyPress signals from the grid; each test expects 0, so clipboard keys must never
    // reach the grid as typed keys.
    int tastiGriglia = 0;

    EsecuzioneCalc() : calc(Apri()) {
        QObject::connect(calc.Matrice, &Griglia::KeyPress, [this](char16_t&) { ++tastiGriglia; });
    }

    FormCalc& Apri() {
        // Clicking Avanti on the intro is the way to reach the calc form.
        programma.Intro().Avanti->click();
        return programma.Calc();
    }

    // Clicks Dati with M and N set, then fills rows 1..m and columns 1..n+1, the last being the b
    // column. For 2 x 3 the data cells become 11..14 and 21..24, the values incolla expects to
    // survive where nothing is pasted.
    void Tabella(int m, int n) {
        calc.TxtM->setText(QString::number(m));
        calc.TxtN->setText(QString::number(n));
        calc.Dati->click();
        for (int i = 1; i <= m; ++i)
            for (int j = 1; j <= n + 1; ++j) {
                // The current cell is moved first because SetText writes into the current cell.
                calc.Matrice->SetRow(i);
                calc.Matrice->SetCol(j);
                calc.Matrice->SetText(QString::number(i) + QString::number(j));
            }
    }

    // A failing QVERIFY only returns from this helper: the failure is recorded, but the calling
    // test goes on.
    void Corrente(int r, int c) {
        QVERIFY(calc.Matrice->SetRow(r));
        QVERIFY(calc.Matrice->SetCol(c));
    }
};

// Two equations in three unknowns, tab-separated with LF endings; unisci, copia and menuSoluzione
// all reuse it.
const QString stradaTesto = QStringLiteral("1\t0\t1\t4\n0\t1\t-1\t1\n");

} // namespace

class ProvaAppunti : public QObject {
    Q_OBJECT

  private slots:
    // Taken before any window exists, so later font changes made by the windows don't reach it.
    void initTestCase() { desktop = QApplication::font(); }
    void tabella_data();
    void tabella();
    void unisci_data();
    void unisci();
    void incolla_data();
    void incolla();
    void senzaTabella_data();
    void senzaTabella();
    void copia_data();
    void copia();
    void menuSoluzione();
    void daiPulsanti();

  private:
    QFont desktop; // the default face before any window exists
};

void ProvaAppunti::tabella_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<Tavola>("attese");

    // clang-format off
    QTest::newRow("foglio di calcolo, CR LF")          << QStringLiteral("1\t0\t1\t4\r\n0\t1\t-1\t1\r\n")                << Tavola{{"1", "0", "1", "4"}, {"0", "1", "-1", "1"}};
    // Semicolons split the cells, and a plain decimal comma becomes a point: "2,5" gives "2.5".
    QTest::newRow("punto e virgola, virgola decimale") << QStringLiteral("2,5;-0,75\n1;+3,25\n")                         << Tavola{{"2.5", "-0.75"}, {"1", "+3.25"}};
    // With neither tabs nor semicolons, runs of spaces split the cells and leading spaces are
    // dropped.
    QTest::newRow("spazi ripetuti")                    << QStringLiteral("  1   0  1 4\n0 1 -1 1")                       << Tavola{{"1", "0", "1", "4"}, {"0", "1", "-1", "1"}};
    QTest::newRow("spazi, virgola decimale")           << QStringLiteral("2,5 -0,75")                                    << Tavola{{"2.5", "-0.75"}};
    // Tab and semicolon both split when they appear in the same line.
    QTest::newRow("tab e punto e virgola insieme")     << QStringLiteral("1;2\t3")                                       << Tavola{{"1", "2", "3"}};
    // Tabs keep empty cells, at the start and at the end of a line alike.
    QTest::newRow("celle vuote con i tab")             << QStringLiteral("1\t\t3\n\t5\t")                                << Tavola{{"1", "", "3"}, {"", "5", ""}};
    // Once a semicolon splits the line, spaces no longer split: " 2,5 " keeps its spaces and "x y"
    // stays one cell.
    QTest::newRow("spazi attorno alle celle restano")  << QStringLiteral("1; 2,5 ;x y")                                  << Tavola{{"1", " 2.5 ", "x y"}};
    // An empty line in the middle becomes an empty row; it isn't dropped.
    QTest::newRow("riga vuota in mezzo")               << QStringLiteral("1 2\n\n3 4")                                   << Tavola{{"1", "2"}, {}, {"3", "4"}};
    // A lone CR ends a row, and a final line ending adds no extra row.
    QTest::newRow("solo CR")                           << QStringLiteral("1\r2\r")                                       << Tavola{{"1"}, {"2"}};
    QTest::newRow("una cella")                         << QStringLiteral("7\n")                                          << Tavola{{"7"}};
    // Empty text gives no rows, but a lone newline gives one empty row.
    QTest::newRow("vuoto")                             << QString()                                                      << Tavola{};
    QTest::newRow("solo a capo")                       << QStringLiteral("\n")                                           << Tavola{{}};
    // Only a plain decimal comma changes; whatever else stays for the solve to read.
    QTest::newRow("altri testi restano")               << QStringLiteral("abc\t1.5\t2,5e3\t1.234,5\t,5\t2,\t1,2,3\t-,5") << Tavola{{"abc", "1.5", "2,5e3", "1.234,5", ".5", "2,", "1,2,3", "-.5"}};
    // clang-format on
}

void ProvaAppunti::tabella() {
    QFETCH(QString, testo);
    QFETCH(Tavola, attese);
    QCOMPARE(Mostra(Appunti::Tabella(testo)), Mostra(attese));
    QCOMPARE(Appunti::Tabella(testo).size(), attese.size());
}

void ProvaAppunti::unisci_data() {
    QTest::addColumn<Tavola>("righe");
    QTest::addColumn<QString>("atteso");

    // clang-format off
    QTest::newRow("strada")      << Tavola{{"1", "0", "1", "4"}, {"0", "1", "-1", "1"}} << stradaTesto;
    QTest::newRow("celle vuote") << Tavola{{"", "2.5"}, {"-0.75", ""}}                  << QStringLiteral("\t2.5\n-0.75\t\n");
    QTest::newRow("una cella")   << Tavola{{"7"}}                                       << QStringLiteral("7\n");
    // clang-format on
}

void ProvaAppunti::unisci() {
    QFETCH(Tavola, righe);
    QFETCH(QString, atteso);
    // Cells are joined with tabs and every row ends with "\n", the last one included, so {{"7"}}
    // gives "7\n".
    QCOMPARE(Appunti::Unisci(righe), atteso);
    // What is copied pastes back the same.
    QCOMPARE(Mostra(Appunti::Tabella(atteso)), Mostra(righe));
}

void ProvaAppunti::incolla_data() {
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("riga");
    QTest::addColumn<int>("colonna");
    QTest::addColumn<QKeyCombination>("tasto");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<Tavola>("attese");

    // Ctrl+V and Shift+Insert are both paste keys.
    const QKeyCombination ctrlV(Qt::ControlModifier, Qt::Key_V);
    const QKeyCombination maiuscIns(Qt::ShiftModifier, Qt::Key_Insert);
    // The header row: the corner "A", one column number per unknown, then b, padded as the grid
    // shows them.
    const QStringList testata2x3{"      A", "      1", "      2", "      3", "     b"};

    // clang-format off
    QTest::newRow("strada dalla prima cella")               << 2 << 3 << 1 << 1 << ctrlV     << stradaTesto                      << Tavola{testata2x3, {"      1", "1", "0", "1", "4"}, {"      2", "0", "1", "-1", "1"}};
    // A one-row, two-cell paste replaces only 11 and 12; every other cell keeps its "rc" value.
    QTest::newRow("Maiusc+Ins, foglio italiano")            << 2 << 3 << 1 << 1 << maiuscIns << QStringLiteral("2,5;-0,75\r\n")  << Tavola{testata2x3, {"      1", "2.5", "-0.75", "13", "14"}, {"      2", "21", "22", "23", "24"}};
    // From (2,3), "a b c" puts a in column 3 and b in the b column, and c is dropped. The second
    // line would need a row 3, so it is dropped as well.
    QTest::newRow("quello che esce dalla tabella cade")     << 2 << 3 << 2 << 3 << ctrlV     << QStringLiteral("a b c\nd e f\n") << Tavola{testata2x3, {"      1", "11", "12", "13", "14"}, {"      2", "21", "22", "a", "b"}};
    // From the corner (0,0), the paste starts at the first data cell (1,1).
    QTest::newRow("dalla testata in alto a sinistra")       << 2 << 3 << 0 << 0 << ctrlV     << QStringLiteral("x\ty\n")         << Tavola{testata2x3, {"      1", "x", "y", "13", "14"}, {"      2", "21", "22", "23", "24"}};
    // Where Dati leaves the current cell: the paste goes down into the b column.
    QTest::newRow("dalla testata di b")                     << 2 << 3 << 0 << 4 << ctrlV     << QStringLiteral("5 6\n7 8\n")     << Tavola{testata2x3, {"      1", "11", "12", "13", "5"}, {"      2", "21", "22", "23", "7"}};
    // From the header of row 2, the paste starts in column 1 of that row.
    QTest::newRow("dalla testata di una riga")              << 2 << 3 << 2 << 0 << ctrlV     << QStringLiteral("9\n")            << Tavola{testata2x3, {"      1", "11", "12", "13", "14"}, {"      2", "9", "22", "23", "24"}};
    // The three empty cells clear 11, 12 and 13. The empty second line leaves row 2 untouched
    // instead of clearing it.
    QTest::newRow("celle vuote svuotano, riga vuota salta") << 2 << 3 << 1 << 1 << ctrlV     << QStringLiteral("\t\t\n\n")       << Tavola{testata2x3, {"      1", "", "", "", "14"}, {"      2", "21", "22", "23", "24"}};
    QTest::newRow("appunti vuoti")                          << 2 << 3 << 1 << 1 << ctrlV     << QString()                        << Tavola{testata2x3, {"      1", "11", "12", "13", "14"}, {"      2", "21", "22", "23", "24"}};
    // In a 1 x 1 table the header is just the corner, one column and b, and the paste fills both
    // data cells.
    QTest::newRow("1 x 1")                                  << 1 << 1 << 1 << 1 << ctrlV     << QStringLiteral("3 6\n1 1\n")     << Tavola{{"      A", "      1", "     b"}, {"      1", "3", "6"}};
    // clang-format on
}

void ProvaAppunti::incolla() {
    QFETCH(int, m);
    QFETCH(int, n);
    QFETCH(int, riga);
    QFETCH(int, colonna);
    QFETCH(QKeyCombination, tasto);
    QFETCH(QString, testo);
    QFETCH(Tavola, attese);

    // A fresh run for each data row, so no table or clipboard state carries over between rows.
    EsecuzioneCalc e;
    e.Tabella(m, n);
    e.Corrente(riga, colonna);
    QApplication::clipboard()->setText(testo);
    // The key goes straight to the grid widget, the way a user presses it there.
    QTest::keyClick(e.calc.Matrice, tasto.key(), tasto.keyboardModifiers());

    QCOMPARE(Mostra(TutteLeCelle(*e.calc.Matrice)), Mostra(attese));
    // Nothing else: no key typed into a cell, the current cell and the clipboard as they were.
    QCOMPARE(e.tastiGriglia, 0);
    QCOMPARE(e.calc.Matrice->Row(), riga);
    QCOMPARE(e.calc.Matrice->Col(), colonna);
    QCOMPARE(QApplication::clipboard()->text(), testo);
    // The paste must leave the stored M at the size Tabella set.
    QCOMPARE(e.stato.M, double(m));
}

void ProvaAppunti::senzaTabella_data() {
    QTest::addColumn<QString>("prima");
    // clang-format off
    QTest::newRow("prima di Inserisci")        << QString();
    // The test expects a click on the M field, after a table is set up, to leave the grid taking
    // no paste and giving no copy.
    QTest::newRow("dopo un clic su M")         << QStringLiteral("clic");
    QTest::newRow("dopo una misura rifiutata") << QStringLiteral("rifiutata");
    // clang-format on
}

void ProvaAppunti::senzaTabella() {
    QFETCH(QString, prima);

    EsecuzioneCalc e;
    if (prima == QLatin1String("clic")) {
        e.Tabella(2, 3);
        QTest::mouseClick(e.calc.TxtM, Qt::LeftButton);
    } else if (prima == QLatin1String("rifiutata")) {
        // An M of 0 followed by Dati is a size the test expects to be refused, so no table exists
        // afterwards.
        e.calc.TxtM->setText(QStringLiteral("0"));
        e.calc.Dati->click();
    }
    const Tavola griglia = TutteLeCelle(*e.calc.Matrice);
    // A copy would overwrite this text, and a paste would show up in the grid, so either action
    // makes the checks below fail.
    const QString sentinella = QStringLiteral("gia' negli appunti");
    QApplication::clipboard()->setText(sentinella);

    QTest::keyClick(e.calc.Matrice, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(e.calc.Matrice, Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(Mostra(TutteLeCelle(*e.calc.Matrice)), Mostra(griglia));
    QCOMPARE(QApplication::clipboard()->text(), sentinella);
    QCOMPARE(e.tastiGriglia, 0);
}

void ProvaAppunti::copia_data() {
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("n");
    QTest::addColumn<QKeyCombination>("tasto");
    QTest::addColumn<QString>("atteso");

    // clang-format off
    QTest::newRow("Ctrl+C")   << 2 << 3 << QKeyCombination(Qt::ControlModifier, Qt::Key_C)      << QStringLiteral("11\t12\t13\t14\n21\t22\t23\t24\n");
    // Ctrl+Insert copies too; a 1 x 1 table gives its unknown and b on one line.
    QTest::newRow("Ctrl+Ins") << 1 << 1 << QKeyCombination(Qt::ControlModifier, Qt::Key_Insert) << QStringLiteral("11\t12\n");
    // clang-format on
}

void ProvaAppunti::copia() {
    QFETCH(int, m);
    QFETCH(int, n);
    QFETCH(QKeyCombination, tasto);
    QFETCH(QString, atteso);

    EsecuzioneCalc e;
    e.Tabella(m, n);
    // The current cell is off the first data cell, to show that the copy takes the whole table and
    // leaves the current cell where it was.
    e.Corrente(1, 2);
    const Tavola griglia = TutteLeCelle(*e.calc.Matrice);
    QTest::keyClick(e.calc.Matrice, tasto.key(), tasto.keyboardModifiers());

    QCOMPARE(QApplication::clipboard()->text(), atteso);
    QCOMPARE(Mostra(TutteLeCelle(*e.calc.Matrice)), Mostra(griglia));
    QCOMPARE(e.calc.Matrice->Row(), 1);
    QCOMPARE(e.calc.Matrice->Col(), 2);
    QCOMPARE(e.tastiGriglia, 0);

    // Pasted back over a cleared table, the copy gives the same cells.
    e.calc.TxtN->setText(QStringLiteral("1"));
    e.calc.Dati->click();
    e.calc.TxtN->setText(QString::number(n));
    e.calc.Dati->click();
    e.Corrente(1, 1);
    QTest::keyClick(e.calc.Matrice, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Mostra(TutteLeCelle(*e.calc.Matrice)), Mostra(griglia));
}

// Ctrl+V and Ctrl+C pressed on a button of Calcolo act on the table, as in it.
void ProvaAppunti::daiPulsanti() {
    EsecuzioneCalc e;
    e.Tabella(2, 2);
    e.Corrente(1, 1);
    // Two rows of three cells: two unknowns plus b, filling the 2 x 2 table.
    const QString blocco = QStringLiteral("5\t6\t9\n7\t8\t10\n");
    QApplication::clipboard()->setText(blocco);
    // The focus is on a button, not the grid, yet the paste lands at the grid's current cell
    // (1,1).
    e.calc.Risolvi->setFocus();
    QTest::keyClick(e.calc.Risolvi, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Cella(*e.calc.Matrice, 1, 1), QStringLiteral("5"));
    // (2,3) is the b column of row 2, so the whole block arrived.
    QCOMPARE(Cella(*e.calc.Matrice, 2, 3), QStringLiteral("10"));
    // The clipboard is cleared so that only the copy from the Dati button can refill it.
    QApplication::clipboard()->clear();
    e.calc.Dati->setFocus();
    QTest::keyClick(e.calc.Dati, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), blocco);
    QCOMPARE(e.calc.Risolvi->text(), QStringLiteral("Risolvi"));
}

// The road's general solution, copied from the context menu of the text surface.
void ProvaAppunti::menuSoluzione() {
    EsecuzioneCalc e;
    e.Tabella(2, 3);
    e.Corrente(1, 1);
    QApplication::clipboard()->setText(stradaTesto);
    QTest::keyClick(e.calc.Matrice, Qt::Key_V, Qt::ControlModifier);
    // Avanti only has to be visible once the solve has gone through; it leads on to the video
    // form.
    e.calc.Risolvi->click();
    QVERIFY(e.calc.Avanti->isVisible());
    e.calc.Avanti->click();
    FormVideo& video = e.programma.Video();

    // Sends a mouse context menu event to the centre of the viewport, then takes the QMenu that
    // appears as a child of Testo.
    const auto apriMenu = [&video]() -> QMenu* {
        QWidget* superficie = video.Testo->viewport();
        const QPoint dove = superficie->rect().center();
        QContextMenuEvent evento(QContextMenuEvent::Mouse, dove, superficie->mapToGlobal(dove));
        QApplication::sendEvent(superficie, &evento);
        return video.Testo->findChild<QMenu*>();
    };
    const auto azione = [](QMenu* menu, const QString& testo) -> QAction* {
        for (QAction* a : menu->actions())
            if (a->text() == testo) return a;
        return nullptr;
    };
    // The menu is deleted as well as closed so that the next findChild can't return this stale
    // one.
    const auto chiudi = [](QMenu* menu) {
        menu->close();
        delete menu;
    };

    // Nothing printed yet: nothing to copy.
    QMenu* menu = apriMenu();
    QVERIFY(menu);
    // The windows' face became the default; the menu keeps the desktop's.
    QCOMPARE(QApplication::font(), e.calc.font());
    QCOMPARE(menu->font(), desktop);
    // Nothing has been shown on the surface yet, so the whole-solution copy must be disabled.
    QVERIFY(!azione(menu, QStringLiteral("Copia la soluzione"))->isEnabled());
    chiudi(menu);

    // Visualizza shows the solution. The clipboard is then set to "altro" so that a working copy
    // has to overwrite it.
    video.Visualizza->click();
    QApplication::clipboard()->setText(QStringLiteral("altro"));
    menu = apriMenu();
    QVERIFY(menu);
    QAction* copia = azione(menu, QStringLiteral("Copia"));
    QAction* tutte = azione(menu, QStringLiteral("Copia la soluzione"));
    QVERIFY(copia && tutte);
    // With no selection, plain Copia is disabled, while the solution copy is enabled.
    QVERIFY(!copia->isEnabled());
    QVERIFY(tutte->isEnabled());
    tutte->trigger();
    // From the strada rows, x1 + x3 = 4 gives X(1) = 4 - X(3), and x2 - x3 = 1 gives X(2) = 1 +
    // X(3), one line each.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("   X( 1)= 4 -  1 *X( 3)\n   X( 2)= 1 +  1 *X( 3)\n"));
    chiudi(menu);

    // A selection is copied as it is.
    QTextCursor cursore = video.Testo->textCursor();
    // Positions 3 to 8 skip the three leading spaces and take the five characters "X( 1)".
    cursore.setPosition(3);
    cursore.setPosition(8, QTextCursor::KeepAnchor);
    video.Testo->setTextCursor(cursore);
    menu = apriMenu();
    azione(menu, QStringLiteral("Copia"))->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("X( 1)"));
    chiudi(menu);
}

// QTEST_MAIN creates the application and runs every private slot in turn; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(ProvaAppunti)
#include "tst_appunti.moc"
