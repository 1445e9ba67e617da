// SPDX-License-Identifier: MIT
// The grid layer through its own interface: sizes, current cell, texts and keys.
#include "ui/base/griglia.h"

#include "ui/base/toolkit.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The five colours differ from one another, so each role comparison in
// testateIndirizzabiliEColorate can tell a header cell from a data cell.
const ColoriGriglia colori{Qt::blue, Qt::lightGray, Qt::red, Qt::gray, Qt::yellow};

// A window that counts the keys its grid left unconsumed.
class Finestra : public QWidget {
  public:
    // Counts the key presses that reach the window, which happens only after the grid has declined
    // them. Tests read it to tell a consumed key from a passed-on one.
    int tastiRicevuti = 0;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        ++tastiRicevuti;
        // Accepting stops the event here, so it is counted once and goes no further up.
        e->accept();
    }
};

// Fixture for one test: a shown window holding a grid of the given size, with every KeyPress code
// recorded in arrival order. Setting annulla makes the handler zero each code.
struct Banco {
    std::unique_ptr<Finestra> finestra = std::make_unique<Finestra>();
    // The grid is a child of finestra, which is declared first and so built first; destroying the
    // window through the unique_ptr also deletes the grid.
    Griglia* griglia = new Griglia(true, colori, finestra.get());
    std::vector<char16_t> codici;
    bool annulla = false;

    Banco(int righe, int colonne) {
        // The grid fills the whole 400×200 window, so the visual rectangles that the click tests
        // compute fall inside the shown viewport.
        finestra->resize(400, 200);
        griglia->setGeometry(0, 0, 400, 200);
        griglia->SetRows(righe);
        griglia->SetCols(colonne);
        // The handler gets the code by reference. It records the code before zeroing it, so codici
        // keeps the original code even when annulla consumes the key.
        QObject::connect(griglia, &Griglia::KeyPress, [this](char16_t& k) {
            codici.push_back(k);
            if (annulla) k = 0;
        });
        finestra->show();
    }

    // Both moves must succeed. If either fails, QVERIFY marks the test failed and returns from
    // this helper before any text is written.
    void Scrivi(int r, int c, const QString& t) {
        QVERIFY(griglia->SetRow(r));
        QVERIFY(griglia->SetCol(c));
        griglia->SetText(t);
    }

    QString Leggi(int r, int c) {
        // Reading moves the current cell as a side effect. A refused move gives the marker text
        // instead of the text of some other cell.
        if (!griglia->SetRow(r) || !griglia->SetCol(c)) return QStringLiteral("<rifiutata>");
        return griglia->Text();
    }

    // Lists the cells row by row as "rc=text", so cell (r, c) is at index r*Cols()+c; in a 3×4
    // grid, (1, 2) is entry 6, "12=…". It leaves the last cell current.
    QStringList Tutte() {
        QStringList t;
        for (int r = 0; r < griglia->Rows(); ++r)
            for (int c = 0; c < griglia->Cols(); ++c)
                t << QString::number(r) + QString::number(c) + "=" + Leggi(r, c);
        return t;
    }
};

// For example, Nome(2, 3) gives "r2c3".
QString Nome(int r, int c) {
    return QStringLiteral("r%1c%2").arg(r).arg(c);
}

} // namespace

// Each private slot is a test; a slot ending in _data supplies the rows for the test of the same
// name.
class ProvaGriglia : public QObject {
    Q_OBJECT
  private slots:
    void ridimensionareTieneITesti_data();
    void ridimensionareTieneITesti();
    void testateIndirizzabiliEColorate();
    void fuoriDallaGrigliaRifiutato_data();
    void fuoriDallaGrigliaRifiutato();
    void clicEFrecceMuovonoLaCellaCorrente();
    void clicDopoSetRowSetColVince_data();
    void clicDopoSetRowSetColVince();
    void tastiSollevanoKeyPress_data();
    void tastiSollevanoKeyPress();
    void annullareConsumaIlTasto();
    void tastiConCtrlNonScrivono_data();
    void tastiConCtrlNonScrivono();
    void altGrScrive();
    void controlliDisegnatiVisibili_data();
    void controlliDisegnatiVisibili();
    void testoLungoTroncato();
    void colonneComeLeMisuraQt();
    void fuocoUscitoComeRidisegnato();
};

void ProvaGriglia::ridimensionareTieneITesti_data() {
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("colonne");
    // clang-format off
    QTest::newRow("piu piccola")                << 2 << 2;
    QTest::newRow("piu grande")                 << 6 << 7;
    QTest::newRow("meno righe, piu colonne")    << 1 << 8;
    // Shrinks the grid to column 0 alone.
    QTest::newRow("la sola colonna di testata") << 2 << 1;
    // clang-format on
}

// Every cell of a 4×5 grid is named, then the grid is resized. A cell inside both sizes keeps its
// name and a new cell is empty; with 6×7, (3, 4) reads "r3c4" and (5, 6) reads "".
void ProvaGriglia::ridimensionareTieneITesti() {
    QFETCH(int, righe);
    QFETCH(int, colonne);
    Banco b(4, 5);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            b.Scrivi(r, c, Nome(r, c));

    b.griglia->SetRows(righe);
    b.griglia->SetCols(colonne);

    QCOMPARE(b.griglia->Rows(), righe);
    QCOMPARE(b.griglia->Cols(), colonne);
    // The model the view shows must agree with Rows() and Cols().
    QCOMPARE(b.griglia->model()->rowCount(), righe);
    QCOMPARE(b.griglia->model()->columnCount(), colonne);
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c)
            QCOMPARE(b.Leggi(r, c), r < 4 && c < 5 ? Nome(r, c) : QString());

    // Dropped cells do not come back when the grid grows again.
    b.griglia->SetRows(6);
    b.griglia->SetCols(7);
    // Only rows at or past the shrunken count are checked. With 1×8, rows 1 to 3 once held text
    // but must now read empty.
    for (int r = righe; r < 6; ++r)
        for (int c = 0; c < 7; ++c)
            QCOMPARE(b.Leggi(r, c), QString());
}

// Header cells, row 0 and column 0 here, still take and return text, and they get the header
// colours while inner cells get the data colours.
void ProvaGriglia::testateIndirizzabiliEColorate() {
    Banco b(3, 3);
    b.Scrivi(0, 0, "A");
    b.Scrivi(0, 2, "b");
    b.Scrivi(2, 0, "2");
    b.Scrivi(1, 1, "5");
    QCOMPARE(b.Leggi(0, 0), "A");
    QCOMPARE(b.Leggi(0, 2), "b");
    QCOMPARE(b.Leggi(2, 0), "2");
    // Reads a role straight from the model, not through the delegate's painting.
    const auto colore = [&](int r, int c, int ruolo) {
        return b.griglia->model()->index(r, c).data(ruolo).value<QColor>();
    };
    QCOMPARE(colore(0, 2, Qt::ForegroundRole), colori.testoTestata);
    QCOMPARE(colore(2, 0, Qt::BackgroundRole), colori.sfondoTestata);
    QCOMPARE(colore(1, 1, Qt::ForegroundRole), colori.testoDati);
    QCOMPARE(colore(1, 1, Qt::BackgroundRole), colori.sfondoDati);

    // Without a header column, column 0 holds data.
    Griglia soluzioni(false, colori, nullptr);
    soluzioni.SetRows(2);
    soluzioni.SetCols(1);
    QCOMPARE(soluzioni.model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(),
             colori.sfondoDati);
    QCOMPARE(soluzioni.model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(),
             colori.sfondoTestata);
}

// riga chooses between SetRow and SetCol; the values are exactly the count, beyond it, and
// negative.
void ProvaGriglia::fuoriDallaGrigliaRifiutato_data() {
    QTest::addColumn<bool>("riga");
    QTest::addColumn<int>("valore");
    // clang-format off
    QTest::newRow("riga = Rows")      << true  << 3;
    QTest::newRow("riga lontana")     << true  << 12;
    QTest::newRow("riga negativa")    << true  << -1;
    QTest::newRow("colonna = Cols")   << false << 4;
    QTest::newRow("colonna negativa") << false << -1;
    // clang-format on
}

void ProvaGriglia::fuoriDallaGrigliaRifiutato() {
    QFETCH(bool, riga);
    QFETCH(int, valore);
    Banco b(3, 4);
    b.Scrivi(2, 3, "ultima");
    // Taken while (1, 2) is still empty. Tutte leaves (2, 3) current, and Scrivi then makes (1, 2)
    // current.
    const QStringList prima = b.Tutte();
    b.Scrivi(1, 2, "corrente");

    // A refused move must leave everything alone: the current cell, its text, the size and every
    // other cell. Only entry 1*4+2 = 6 changes, through the later SetText.
    QVERIFY(!(riga ? b.griglia->SetRow(valore) : b.griglia->SetCol(valore)));
    QCOMPARE(b.griglia->Row(), 1);
    QCOMPARE(b.griglia->Col(), 2);
    QCOMPARE(b.griglia->Text(), "corrente");
    b.griglia->SetText("ancora qui");
    QCOMPARE(b.griglia->Rows(), 3);
    QCOMPARE(b.griglia->Cols(), 4);
    QStringList atteso = prima;
    atteso[1 * 4 + 2] = "12=ancora qui";
    QCOMPARE(b.Tutte(), atteso);
}

// A click on the centre of (2, 3), then Left and Up, gives (1, 2). Arrow keys raise no KeyPress,
// so codici stays empty.
void ProvaGriglia::clicEFrecceMuovonoLaCellaCorrente() {
    Banco b(4, 4);
    const QModelIndex cella = b.griglia->model()->index(2, 3);
    QTest::mouseClick(b.griglia->viewport(), Qt::LeftButton, {},
                      b.griglia->visualRect(cella).center());
    QCOMPARE(b.griglia->Row(), 2);
    QCOMPARE(b.griglia->Col(), 3);
    QTest::keyClick(b.griglia, Qt::Key_Left);
    QTest::keyClick(b.griglia, Qt::Key_Up);
    QCOMPARE(b.griglia->Row(), 1);
    QCOMPARE(b.griglia->Col(), 2);
    b.griglia->SetText("qui");
    QCOMPARE(b.griglia->model()->index(1, 2).data().toString(), "qui");
    QVERIFY(b.codici.empty());
}

// "la stessa cella" clicks (1, 1), the cell Scrivi left current. The 40-character row widens
// column 1 before the click point is computed.
void ProvaGriglia::clicDopoSetRowSetColVince_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("riga");
    QTest::addColumn<int>("colonna");
    // clang-format off
    QTest::newRow("altra cella")                          << ""               << 2 << 3;
    QTest::newRow("la stessa cella")                      << ""               << 1 << 1;
    QTest::newRow("dopo un testo che allarga la colonna") << QString(40, 'x') << 3 << 2;
    // clang-format on
}

// The handler's moves and the user's click come in one event-loop turn.
void ProvaGriglia::clicDopoSetRowSetColVince() {
    QFETCH(QString, testo);
    QFETCH(int, riga);
    QFETCH(int, colonna);
    Banco b(4, 4);
    // Waits for the window to be exposed, so visualRect and the click use the geometry on screen.
    QVERIFY(QTest::qWaitForWindowExposed(b.finestra.get()));
    b.Scrivi(1, 1, QString());
    // Flushes the events queued by Scrivi before the sequence under test begins.
    QCoreApplication::processEvents();
    b.griglia->SetText(testo);
    const QModelIndex cella = b.griglia->model()->index(riga, colonna);
    const QPoint punto = b.griglia->visualRect(cella).center();
    // The programmatic move to (0, 3) and the click come with no event processing between them.
    // The click must win at once and still after the queue is flushed.
    QVERIFY(b.griglia->SetRow(0));
    QVERIFY(b.griglia->SetCol(3));
    QTest::mouseClick(b.griglia->viewport(), Qt::LeftButton, {}, punto);
    QCOMPARE(b.griglia->Row(), riga);
    QCOMPARE(b.griglia->Col(), colonna);
    QCoreApplication::processEvents();
    QCOMPARE(b.griglia->Row(), riga);
    QCOMPARE(b.griglia->Col(), colonna);
    QCOMPARE(b.griglia->currentIndex(), cella);
    // The selection must hold exactly the clicked cell, not also (0, 3).
    QCOMPARE(b.griglia->selectionModel()->selectedIndexes(), QModelIndexList{cella});
}

// Columns: the key, the event text, the codes KeyPress must carry in order, and the rows the
// current cell moves. A character outside the basic plane arrives as its two UTF-16 units.
void ProvaGriglia::tastiSollevanoKeyPress_data() {
    QTest::addColumn<int>("tasto");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QList<int>>("codici");
    QTest::addColumn<int>("righeSpostate");
    // clang-format off
    QTest::newRow("cifra")                   << int(Qt::Key_7)         << "7"                          << QList<int>{'7'}            << 0;
    QTest::newRow("lettera accentata")       << int(Qt::Key_unknown)   << QStringLiteral("\u00e8")     << QList<int>{0xe8}           << 0;
    QTest::newRow("fuori dal piano di base") << int(Qt::Key_unknown)   << QStringLiteral("\U0001D465") << QList<int>{0xD835, 0xDC65} << 0;
    QTest::newRow("backspace")               << int(Qt::Key_Backspace) << ""                           << QList<int>{8}              << 0;
    QTest::newRow("invio")                   << int(Qt::Key_Return)    << "\r"                         << QList<int>{13}             << 0;
    QTest::newRow("invio del tastierino")    << int(Qt::Key_Enter)     << "\r"                         << QList<int>{13}             << 0;
    QTest::newRow("canc")                    << int(Qt::Key_Delete)    << ""                           << QList<int>{}               << 0;
    QTest::newRow("freccia in giu")          << int(Qt::Key_Down)      << ""                           << QList<int>{}               << 1;
    // clang-format on
}

void ProvaGriglia::tastiSollevanoKeyPress() {
    QFETCH(int, tasto);
    QFETCH(QString, testo);
    QFETCH(QList<int>, codici);
    QFETCH(int, righeSpostate);
    Banco b(4, 4);
    b.Scrivi(1, 1, "x");
    // Tutte leaves (3, 3) current, so the next two lines return to (1, 1) before the key.
    const QStringList prima = b.Tutte();
    b.griglia->SetRow(1);
    b.griglia->SetCol(1);

    // Sent straight to the grid with explicit text, so the test does not depend on any keyboard
    // layout.
    QTest::sendKeyEvent(QTest::Click, b.griglia, Qt::Key(tasto), testo, Qt::NoModifier);

    QCOMPARE(QList<int>(b.codici.begin(), b.codici.end()), codici);
    QCOMPARE(b.griglia->Row(), 1 + righeSpostate);
    QCOMPARE(b.griglia->Col(), 1);
    // Typing alone changes no cell.
    QCOMPARE(b.Tutte(), prima);
}

// Runs both cases. One code is recorded either way; the window gets the key only when the handler
// left the code nonzero.
void ProvaGriglia::annullareConsumaIlTasto() {
    for (bool annulla : {false, true}) {
        Banco b(3, 3);
        b.annulla = annulla;
        QTest::keyClick(b.griglia, Qt::Key_5);
        QCOMPARE(b.codici.size(), std::size_t(1));
        QCOMPARE(b.finestra->tastiRicevuti, annulla ? 0 : 1);
    }
}

// Each Ctrl combination carries the control character that such a key produces as text. No
// KeyPress may be raised for it.
void ProvaGriglia::tastiConCtrlNonScrivono_data() {
    QTest::addColumn<int>("tasto");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("modi");
    // clang-format off
    QTest::newRow("ctrl+z")       << int(Qt::Key_Z)      << "\x1a" << int(Qt::ControlModifier);
    QTest::newRow("ctrl+shift+z") << int(Qt::Key_Z)      << "\x1a" << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("ctrl+y")       << int(Qt::Key_Y)      << "\x19" << int(Qt::ControlModifier);
    QTest::newRow("ctrl+o")       << int(Qt::Key_O)      << "\x0f" << int(Qt::ControlModifier);
    QTest::newRow("ctrl+s")       << int(Qt::Key_S)      << "\x13" << int(Qt::ControlModifier);
    QTest::newRow("ctrl+v")       << int(Qt::Key_V)      << "\x16" << int(Qt::ControlModifier);
    QTest::newRow("ctrl+invio")   << int(Qt::Key_Return) << "\n"   << int(Qt::ControlModifier);
    // clang-format on
}

// A key with Ctrl that no shortcut took goes on to the window, never typed.
void ProvaGriglia::tastiConCtrlNonScrivono() {
    QFETCH(int, tasto);
    QFETCH(QString, testo);
    QFETCH(int, modi);
    Banco b(3, 3);
    QTest::sendKeyEvent(QTest::Click, b.griglia, Qt::Key(tasto), testo,
                        Qt::KeyboardModifiers(modi));
    QCOMPARE(QList<int>(b.codici.begin(), b.codici.end()), QList<int>{});
    QVERIFY(b.finestra->tastiRicevuti > 0);
}

// Ctrl+Alt with a printable character is AltGr (the "@" of an Italian
// keyboard on some desktops): typed as ever.
void ProvaGriglia::altGrScrive() {
    Banco b(3, 3);
    QTest::sendKeyEvent(QTest::Click, b.griglia, Qt::Key_At, QStringLiteral("@"),
                        Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(QList<int>(b.codici.begin(), b.codici.end()), QList<int>{'@'});
}

// testo is what is stored and disegnato is what the delegate shows: control characters become
// visible symbols, and plain text passes unchanged.
void ProvaGriglia::controlliDisegnatiVisibili_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("disegnato");
    // clang-format off
    QTest::newRow("invio")       << "12\r1"     << QStringLiteral("12\u23ce1");
    QTest::newRow("a capo")      << "2\n"       << QStringLiteral("2\u23ce");
    QTest::newRow("tab")         << "3\t4"      << QStringLiteral("3\u24094");
    QTest::newRow("ctrl+z")      << "\x1a"      << QStringLiteral("\u241a");
    QTest::newRow("canc")        << "5\x7f"     << QStringLiteral("5\u2421");
    QTest::newRow("senza")       << "-1.5 x"    << "-1.5 x";
    // clang-format on
}

// "12", Enter, "1" is read as 12: it is drawn so, not as "121"; the text stays.
void ProvaGriglia::controlliDisegnatiVisibili() {
    QFETCH(QString, testo);
    QFETCH(QString, disegnato);
    Banco b(3, 3);
    b.Scrivi(1, 1, testo);
    const QModelIndex i = b.griglia->model()->index(1, 1);
    // If the grid used another kind of delegate, the cast would give null and QVERIFY would stop
    // the test here.
    auto* disegno = qobject_cast<QStyledItemDelegate*>(b.griglia->itemDelegateForIndex(i));
    QVERIFY(disegno);
    QCOMPARE(disegno->displayText(i.data(), QLocale()), disegnato);
    QCOMPARE(b.Leggi(1, 1), testo);
    QCOMPARE(i.data().toString(), testo);
}

// However long, a text never widens its column past the view; the tooltip
// holds it whole.
void ProvaGriglia::testoLungoTroncato() {
    // The 400-character text must stay within the viewport. The short "7" must leave column 2 as
    // wide as column 0.
    Banco b(3, 3);
    const QString lungo = QStringLiteral("1234567890").repeated(40);
    b.Scrivi(1, 1, lungo);
    b.Scrivi(2, 2, QStringLiteral("7"));
    // Widths are read only after Sincronizza.
    b.griglia->Sincronizza();
    const int vista = b.griglia->viewport()->width();
    QVERIFY(b.griglia->columnWidth(1) <= vista);
    QCOMPARE(b.griglia->columnWidth(2), b.griglia->columnWidth(0));

    const QRect cella = b.griglia->visualRect(b.griglia->model()->index(1, 1));
    // x is capped at half the viewport, so the help event lands inside the viewport even when the
    // wide cell's centre lies past it.
    const QPoint dove(std::min(cella.center().x(), vista / 2), cella.center().y());
    QHelpEvent evento(QEvent::ToolTip, dove, b.griglia->viewport()->mapToGlobal(dove));
    QApplication::sendEvent(b.griglia->viewport(), &evento);
    QCOMPARE(QToolTip::text(), lungo);
}

// Typed a key at a time, the columns are as wide as Qt's own measure of
// every row makes them, within the share and the view; so after a new size
// or font. The grid measures only what changed, and estimates short texts.
void ProvaGriglia::colonneComeLeMisuraQt() {
    // After each change, column c must be clamp(sizeHint, quota, tetto), with quota =
    // max(vista/Cols, Twips(540)) and tetto = max(quota, vista-quota). For a 390-pixel view and
    // Twips(540) below 65, that gives quota 65 and tetto 325.
    Banco b(4, 6);
    const auto controlla = [&b](const QString& quando) {
        Griglia& g = *b.griglia;
        g.Sincronizza();
        const int vista = g.viewport()->width();
        const int quota = std::max(vista / g.Cols(), Toolkit::Twips(540));
        const int tetto = std::max(quota, vista - quota);
        for (int c = 0; c < g.Cols(); ++c) {
            // QAbstractItemView declares sizeHintForColumn public where QTableView has it
            // protected. The cast gives access, and the call still dispatches virtually.
            const int qt = static_cast<QAbstractItemView&>(g).sizeHintForColumn(c);
            if (g.columnWidth(c) != std::clamp(qt, quota, tetto))
                QFAIL(qPrintable(QStringLiteral("%1, colonna %2: %3 invece di %4")
                                     .arg(quando)
                                     .arg(c)
                                     .arg(g.columnWidth(c))
                                     .arg(std::clamp(qt, quota, tetto))));
        }
    };
    // The texts mix digits, signs, wide and narrow letters, spaces, a line break, accents and a
    // long number. Each is typed one prefix at a time into column 2, in rows 1, 2, 3, 1…
    const QStringList testi = {"7",          "-12.5",        "WWWWWWW", "1/3",
                               "mmmmmmmmmm", "9,75e-3",      "  1  ",   "\u221a2",
                               "a\nb",       "\u00e9\u00e9", "@@@@@@",  "1234567890123456789012",
                               "1"};
    int riga = 1;
    for (const QString& testo : testi) {
        for (qsizetype k = 1; k <= testo.size(); ++k) {
            b.Scrivi(riga, 2, testo.left(k));
            controlla(testo.left(k));
            // A QFAIL inside the lambda returns only from the lambda, so the loop stops here at
            // the first failure.
            if (QTest::currentTestFailed()) return;
        }
        riga = riga % 3 + 1;
    }
    // Resizes the grid alone, narrower, wider, then back, to check the widths against each new
    // view.
    for (const int larghezza : {180, 900, 400}) {
        b.griglia->resize(larghezza, 200);
        controlla(QStringLiteral("larga %1").arg(larghezza));
    }
    QFont grande = b.griglia->font();
    // Doubles the font size, so every measure must be taken again.
    grande.setPointSizeF(grande.pointSizeF() * 2);
    b.griglia->setFont(grande);
    controlla(QStringLiteral("carattere grande"));
    b.Scrivi(2, 3, QStringLiteral("MMMMMMMM"));
    controlla(QStringLiteral("MMMMMMMM, carattere grande"));
}

// When the focus leaves for a control of the window, or for another window,
// the screen holds what a full repaint of the window draws: the current
// cell's focus frame is gone, and nothing else changed.
void ProvaGriglia::fuocoUscitoComeRidisegnato() {
    Banco b(4, 4);
    // The window is made taller so the line edit fits below the 200-pixel grid.
    b.finestra->resize(400, 240);
    auto* altro = new QLineEdit(b.finestra.get());
    altro->setGeometry(0, 210, 100, 25);
    altro->show();
    b.Scrivi(1, 1, QStringLiteral("1,5"));
    b.Scrivi(2, 3, QStringLiteral("-7"));
    b.Scrivi(2, 2, QStringLiteral("12"));
    b.finestra->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.finestra.get()));
    // Waits 50 ms for repaints, then compares what the screen holds for the window with a fresh
    // render of it. Both images are converted to RGB32, so only the pixels are compared.
    const auto uguali = [&b] {
        QTest::qWait(50);
        const QImage schermo = b.finestra->screen()
                                   ->grabWindow(b.finestra->winId())
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        return schermo == b.finestra->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    b.griglia->setFocus();
    QVERIFY(b.griglia->hasFocus());
    QVERIFY(uguali());
    altro->setFocus();
    QVERIFY(uguali());
    b.griglia->setFocus();
    QVERIFY(uguali());
    // A second top-level window that takes activation away from finestra.
    QWidget altra;
    altra.resize(100, 100);
    altra.show();
    altra.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&altra));
    QVERIFY(uguali());
    b.finestra->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.finestra.get()));
    // When the window is activated again, focus returns to the grid that last had it.
    QVERIFY(b.griglia->hasFocus());
    QVERIFY(uguali());
    // The focus leaves through both paths in a row: first to the line edit, then to another
    // window.
    altro->setFocus();
    altra.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&altra));
    QVERIFY(uguali());
}

// QTEST_MAIN supplies main and runs every slot. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(ProvaGriglia)
#include "tst_griglia.moc"
