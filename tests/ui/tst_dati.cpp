// SPDX-License-Identifier: MIT
// Data entry on FormCalc: the size check, the table and typing into cells.
#include "aiuti.h"

#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/base/toolkit.h"
#include "ui/form_calc.h"
#include "ui/form_video.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {
const QString messaggio = QStringLiteral("M ed N >1 e < 9");
}

class ProvaDati : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { TaciPiattaforma(); }
    void dimensioneAccettata_data();
    void dimensioneAccettata();
    void dimensioneRifiutata_data();
    void dimensioneRifiutata();
    void clicInUnCampoAzzera_data();
    void clicInUnCampoAzzera();
    void campoRaggiuntoConTabNonAzzera();
    void soloIlClicSinistroAzzera_data();
    void soloIlClicSinistroAzzera();
    void menuDelCampoIncollaSenzaAzzerare();
    void secondaDatiPiuPiccolaTieneLeCelle();
    void digitareInUnaCella_data();
    void digitareInUnaCella();
    void testataDigitataDaTastiera();
    void invioPremeIlPulsante_data();
    void invioPremeIlPulsante();
};

void ProvaDati::dimensioneAccettata_data() {
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("n");
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("colonne");
    // clang-format off
    QTest::newRow("2 x 3")                      << "2"    << "3" << 2 << 3;
    QTest::newRow("1 x 9")                      << "1"    << "9" << 1 << 9;
    QTest::newRow("9 x 1")                      << "9"    << "1" << 9 << 1;
    QTest::newRow("letto fin dove e un numero") << "3abc" << "2" << 3 << 2;
    QTest::newRow("con spazi")                  << " 4 "  << "4" << 4 << 4;
    // clang-format on
}

void ProvaDati::dimensioneAccettata() {
    QFETCH(QString, m);
    QFETCH(QString, n);
    QFETCH(int, righe);
    QFETCH(int, colonne);
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    QSignalSpy beep(&Toolkit::Avvisi(), &Toolkit::Segnalatore::Beep);

    Dimensioni(calc, m, n);

    QCOMPARE(e.stato.M, righe);
    QCOMPARE(e.stato.N, colonne);
    QCOMPARE(beep.count(), 0);
    QVERIFY(!calc.TxtMsg->isVisible());
    QVERIFY(calc.Matrice->isVisible());
    QCOMPARE(calc.Matrice->Rows(), righe + 1);
    QCOMPARE(calc.Matrice->Cols(), colonne + 2);
    QStringList sinistra{"      A"}, sopra{"      A"};
    for (int i = 1; i <= righe; ++i)
        sinistra << "      " + QString::number(i);
    for (int j = 1; j <= colonne; ++j)
        sopra << "      " + QString::number(j);
    sopra << "     b";
    QCOMPARE(Colonna(*calc.Matrice, 0), sinistra);
    QStringList testata;
    for (int j = 0; j < calc.Matrice->Cols(); ++j)
        testata << Cella(*calc.Matrice, 0, j);
    QCOMPARE(testata, sopra);
    for (int i = 1; i <= righe; ++i)
        for (int j = 1; j <= colonne + 1; ++j)
            QCOMPARE(Cella(*calc.Matrice, i, j), QString());
    QCOMPARE(calc.Matrice->Row(), 0);
    QCOMPARE(calc.Matrice->Col(), colonne + 1);
}

void ProvaDati::dimensioneRifiutata_data() {
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("n");
    QTest::addColumn<double>("mLetto");
    QTest::addColumn<double>("nLetto");
    // clang-format off
    QTest::newRow("M = 0")            << "0"   << "3"   << 0.0  << 3.0;
    QTest::newRow("M = 10")           << "10"  << "3"   << 10.0 << 3.0;
    QTest::newRow("M = 2.5")          << "2.5" << "3"   << 2.5  << 3.0;
    QTest::newRow("M vuoto")          << ""    << "3"   << 0.0  << 3.0;
    QTest::newRow("M non numerico")   << "abc" << "3"   << 0.0  << 3.0;
    QTest::newRow("N = 10")           << "2"   << "10"  << 2.0  << 10.0;
    QTest::newRow("N negativo")       << "2"   << "-1"  << 2.0  << -1.0;
    QTest::newRow("virgola decimale") << "2"   << "2,5" << 2.0  << 2.0;
    // clang-format on
}

// Message and beep; the size read stays stored, and the grid stays as it was.
void ProvaDati::dimensioneRifiutata() {
    QFETCH(QString, m);
    QFETCH(QString, n);
    QFETCH(double, mLetto);
    QFETCH(double, nLetto);
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    const bool accettata = mLetto == 2 && nLetto == 2; // "2,5" reads as 2
    QSignalSpy beep(&Toolkit::Avvisi(), &Toolkit::Segnalatore::Beep);

    Dimensioni(calc, m, n);

    QCOMPARE(e.stato.M, mLetto);
    QCOMPARE(e.stato.N, nLetto);
    if (accettata) {
        QVERIFY(calc.Matrice->isVisible());
        QCOMPARE(beep.count(), 0);
        return;
    }
    QVERIFY(calc.TxtMsg->isVisible());
    QCOMPARE(calc.TxtMsg->text(), messaggio);
    QCOMPARE(beep.count(), 1);
    QVERIFY(!calc.Matrice->isVisible());

    // A grid in view before the rejection stays so, with its texts.
    Dimensioni(calc, "1", "1");
    Riempi(calc, {{"4", "8"}});
    Clicca(calc.Risolvi);
    for (const char* atteso : {"Dati", "Matrice", "TxtM"}) {
        Tab(true); // no click: no reset
        QCOMPARE(Focus(), atteso);
    }
    Sostituisci(calc.TxtM, m);
    // Back past the buttons beside the results; Avanti is hidden.
    for (const char* atteso : {"Grafico", "Passaggi", "Verifica", "TxtN"}) {
        Tab(true);
        QCOMPARE(Focus(), atteso);
    }
    Sostituisci(calc.TxtN, n);
    Clicca(calc.Dati);
    QCOMPARE(beep.count(), 2);
    QVERIFY(calc.Matrice->isVisible());
    QCOMPARE(calc.Matrice->Rows(), 2);
    QCOMPARE(Cella(*calc.Matrice, 1, 2), "8");
    QVERIFY(!calc.TxtRango->isVisible());
    QVERIFY(!calc.TxtDet->isVisible());
    QVERIFY(!calc.Soluz->isVisible());
}

void ProvaDati::clicInUnCampoAzzera_data() {
    QTest::addColumn<QString>("campo");
    // clang-format off
    QTest::newRow("TxtM") << "TxtM";
    QTest::newRow("TxtN") << "TxtN";
    // clang-format on
}

// Everything shown goes, the table shrinks to its header column; the stored
// size and FormVideo are left alone.
void ProvaDati::clicInUnCampoAzzera() {
    QFETCH(QString, campo);
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "12", "2"); // its message stays through what follows
    Tab(true);
    QCOMPARE(Focus(), "TxtM");
    Sostituisci(calc.TxtM, "1");
    Clicca(calc.Dati);
    Riempi(calc, {{"1", "1", "3"}});
    Clicca(calc.Risolvi);
    Clicca(calc.Avanti);
    FormVideo& video = e.programma.Video();
    QVERIFY(video.isVisible());
    e.programma.MostraCalc();
    for (QWidget* w : {static_cast<QWidget*>(calc.TxtMsg), static_cast<QWidget*>(calc.TxtRango),
                       static_cast<QWidget*>(calc.TxtDet), static_cast<QWidget*>(calc.Avanti),
                       static_cast<QWidget*>(calc.Matrice)})
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));

    Clicca(calc.findChild<Casella*>(campo));

    for (QWidget* w : {static_cast<QWidget*>(calc.TxtDet), static_cast<QWidget*>(calc.Avanti),
                       static_cast<QWidget*>(calc.Matrice), static_cast<QWidget*>(calc.Soluz),
                       static_cast<QWidget*>(calc.TxtMsg), static_cast<QWidget*>(calc.TxtRango)})
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QCOMPARE(calc.Matrice->Rows(), 2);
    QCOMPARE(calc.Matrice->Cols(), 1);
    QCOMPARE(Colonna(*calc.Matrice, 0), (QStringList{"      A", "      1"}));
    QCOMPARE(e.stato.M, 1.0);
    QCOMPARE(e.stato.N, 2.0);
    QVERIFY(video.isVisible());
}

void ProvaDati::campoRaggiuntoConTabNonAzzera() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "2", "2");
    Riempi(calc, {{"1", "0", "5"}, {"0", "1", "6"}});
    Clicca(calc.Risolvi);
    QCOMPARE(Focus(), "Risolvi");
    for (const char* atteso : {"Dati", "Matrice", "TxtM"}) {
        Tab(true);
        QCOMPARE(Focus(), atteso);
    }
    QVERIFY(calc.Matrice->isVisible());
    QVERIFY(calc.TxtRango->isVisible());
    QVERIFY(calc.Soluz->isVisible());
    QCOMPARE(calc.TxtDet->text(), "Det(A)=  1");
}

namespace {

// FormCalc after a solve of a 2 x 2 system: table, rank, determinant, solution.
FormCalc& Risolto(Esecuzione& e) {
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "2", "2");
    Riempi(calc, {{"1", "0", "5"}, {"0", "1", "6"}});
    Clicca(calc.Risolvi);
    return calc;
}

void RisoltoIntatto(const FormCalc& calc) {
    QVERIFY(calc.Matrice->isVisible());
    QVERIFY(calc.Soluz->isVisible());
    QVERIFY(calc.TxtRango->isVisible());
    QCOMPARE(calc.TxtDet->text(), "Det(A)=  1");
    QCOMPARE(calc.Matrice->Rows(), 3);
    QCOMPARE(Colonna(*calc.Matrice, 3), (QStringList{"     b", "5", "6"}));
}

// The text box's context menu, when one is open; it closes on leaving.
struct MenuAperto {
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ~MenuAperto() {
        if (menu) menu->close();
    }
};

} // namespace

void ProvaDati::soloIlClicSinistroAzzera_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<Qt::MouseButton>("tasto");
    QTest::addColumn<bool>("rilascioFuori");
    QTest::addColumn<bool>("azzera");
    QTest::addColumn<bool>("menu");
    // clang-format off
    QTest::newRow("TxtM sinistro")        << "TxtM" << Qt::LeftButton   << false << true  << false;
    QTest::newRow("TxtM sinistro, fuori") << "TxtM" << Qt::LeftButton   << true  << false << false;
    QTest::newRow("TxtM destro")          << "TxtM" << Qt::RightButton  << false << false << true;
    QTest::newRow("TxtM centrale")        << "TxtM" << Qt::MiddleButton << false << false << false;
    QTest::newRow("TxtN sinistro")        << "TxtN" << Qt::LeftButton   << false << true  << false;
    QTest::newRow("TxtN sinistro, fuori") << "TxtN" << Qt::LeftButton   << true  << false << false;
    QTest::newRow("TxtN destro")          << "TxtN" << Qt::RightButton  << false << false << true;
    QTest::newRow("TxtN centrale")        << "TxtN" << Qt::MiddleButton << false << false << false;
    // clang-format on
}

// A click is the left button pressed and released inside the field; the other
// buttons, or a release elsewhere, leave the table and the results in place.
void ProvaDati::soloIlClicSinistroAzzera() {
    QFETCH(QString, campo);
    QFETCH(Qt::MouseButton, tasto);
    QFETCH(bool, rilascioFuori);
    QFETCH(bool, azzera);
    QFETCH(bool, menu);
    Esecuzione e;
    FormCalc& calc = Risolto(e);
    Casella* c = calc.findChild<Casella*>(campo);
    // Through the window, as the window system sends them: a right press
    // there brings the context menu too.
    QWindow* finestra = calc.windowHandle();
    const QPoint dentro = c->mapTo(&calc, c->rect().center());
    const QPoint fuori = dentro + QPoint(0, c->height() + 20);

    QTest::mousePress(finestra, tasto, {}, dentro);
    QTest::mouseRelease(finestra, tasto, {}, rilascioFuori ? fuori : dentro);
    QCoreApplication::processEvents();

    const MenuAperto aperto;
    QCOMPARE(aperto.menu != nullptr, menu);
    if (azzera) {
        QVERIFY(!calc.Matrice->isVisible());
        QVERIFY(!calc.TxtRango->isVisible());
        QCOMPARE(calc.Matrice->Rows(), 2);
        return;
    }
    RisoltoIntatto(calc);
    // The field still answers a click afterwards.
    Clicca(c);
    QVERIFY(!calc.Matrice->isVisible());
}

// A size pasted from the field's own menu: nothing else changes.
void ProvaDati::menuDelCampoIncollaSenzaAzzerare() {
    Esecuzione e;
    FormCalc& calc = Risolto(e);
    Sostituisci(calc.TxtN, ""); // typed, not clicked: no reset
    QApplication::clipboard()->setText(QStringLiteral("3"));
    const QPoint dentro = calc.TxtN->mapTo(&calc, calc.TxtN->rect().center());
    QTest::mouseClick(calc.windowHandle(), Qt::RightButton, {}, dentro);
    QCoreApplication::processEvents();

    const MenuAperto aperto;
    QVERIFY(aperto.menu);
    // Its texts are the toolkit's; the paste entry ends with the paste key.
    const QString tasto =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* incolla = nullptr;
    for (QAction* a : aperto.menu->actions())
        if (a->text().endsWith(tasto)) incolla = a;
    QVERIFY(incolla && incolla->isEnabled());
    incolla->trigger();
    QCOMPARE(calc.TxtN->text(), "3");
    RisoltoIntatto(calc);
}

// Only cells reached by the keyboard-entered smaller size stay, with their texts.
void ProvaDati::secondaDatiPiuPiccolaTieneLeCelle() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "3", "3");
    Riempi(calc, {{"11", "12", "13", "14"}, {"21", "22", "23", "24"}, {"31", "32", "33", "34"}});
    Tab(true); // from the grid to TxtM, with no click
    QCOMPARE(Focus(), "TxtM");
    Sostituisci(calc.TxtM, "2");
    Tab(true);
    QCOMPARE(Focus(), "TxtN");
    Sostituisci(calc.TxtN, "2");
    Clicca(calc.Dati);

    QCOMPARE(calc.Matrice->Rows(), 3);
    QCOMPARE(calc.Matrice->Cols(), 4);
    QCOMPARE(Colonna(*calc.Matrice, 1), (QStringList{"      1", "11", "21"}));
    QCOMPARE(Colonna(*calc.Matrice, 2), (QStringList{"      2", "12", "22"}));
    QCOMPARE(Colonna(*calc.Matrice, 3), (QStringList{"     b", "13", "23"}));
}

void ProvaDati::digitareInUnaCella_data() {
    QTest::addColumn<QList<int>>("tasti"); // Qt keys; printable ones as their character
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("esito");
    const int bs = Qt::Key_Backspace, invio = Qt::Key_Return;
    // clang-format off
    QTest::newRow("backspace svuota la cella") << QList<int>{'1', '2', bs, '7'}        << "7"                       << "Det(A)=  7";
    QTest::newRow("invio si accoda")           << QList<int>{'5', invio}               << "5\r"                     << "Det(A)=  5";
    QTest::newRow("invio, poi cifre")          << QList<int>{'5', invio, '3'}          << "5\r3"                    << "Det(A)=  5";
    QTest::newRow("segno e punto")             << QList<int>{'-', '.', '5'}            << "-.5"                     << "Det(A)= -.5";
    QTest::newRow("lettera accentata")         << QList<int>{0xe8, '2'}                << QStringLiteral("\u00e82") << "Sistema incompatibile";
    QTest::newRow("canc non cancella")         << QList<int>{'4', int(Qt::Key_Delete)} << "4"                       << "Det(A)=  4";
    // clang-format on
}

// Typed into the coefficient of a 1 x 1 system with b = 1, then solved: the
// verdict tells what number the cell was read as.
void ProvaDati::digitareInUnaCella() {
    QFETCH(QList<int>, tasti);
    QFETCH(QString, testo);
    QFETCH(QString, esito);
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "1", "1");
    Riempi(calc, {{"", "1"}});
    CliccaCella(*calc.Matrice, 1, 1);
    for (int t : tasti) {
        if (t < 0x100 && QChar(t).isPrint())
            Digita(calc.Matrice, QString(QChar(t)));
        else
            QTest::keyClick(calc.Matrice, Qt::Key(t));
    }
    QCOMPARE(Cella(*calc.Matrice, 1, 1), testo);

    Clicca(calc.Risolvi);
    QCOMPARE(calc.TxtDet->text(), esito);
    QCOMPARE(Cella(*calc.Matrice, 1, 1), testo); // the cell keeps what was typed
}

// Focus on the grid by the keyboard right after Dati: the current cell is the
// header (0, N + 1), and typing goes there.
void ProvaDati::testataDigitataDaTastiera() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "2", "3");
    QCOMPARE(Focus(), "Dati");
    Tab(true);
    QCOMPARE(Focus(), "Matrice");
    Digita(calc.Matrice, "5");
    QCOMPARE(Cella(*calc.Matrice, 0, 4), "     b5");

    CliccaCella(*calc.Matrice, 2, 1);
    Digita(calc.Matrice, "9");
    QTest::keyClick(calc.Matrice, Qt::Key_Right);
    Digita(calc.Matrice, "8");
    QCOMPARE(Cella(*calc.Matrice, 2, 1), "9");
    QCOMPARE(Cella(*calc.Matrice, 2, 2), "8");
}

void ProvaDati::invioPremeIlPulsante_data() {
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("modi");
    QTest::newRow("invio") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("invio del tastierino") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// Enter on a focused button presses it, as Space does: Dati makes the table,
// Risolvi solves it.
void ProvaDati::invioPremeIlPulsante() {
    QFETCH(int, tasto);
    QFETCH(int, modi);
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Sostituisci(calc.TxtM, "1");
    Sostituisci(calc.TxtN, "1");
    calc.Dati->setFocus();
    QCOMPARE(Focus(), "Dati");
    QTest::keyClick(calc.Dati, Qt::Key(tasto), Qt::KeyboardModifiers(modi));
    QVERIFY(calc.Matrice->isVisible());
    QCOMPARE(calc.Matrice->Cols(), 3);

    Riempi(calc, {{"2", "4"}});
    calc.Risolvi->setFocus();
    QTest::keyClick(calc.Risolvi, Qt::Key(tasto), Qt::KeyboardModifiers(modi));
    QVERIFY(calc.Soluz->isVisible());
    QCOMPARE(Cella(*calc.Matrice, 1, 1), "2"); // the key typed nothing
}

QTEST_MAIN(ProvaDati)
#include "tst_dati.moc"
