// SPDX-License-Identifier: MIT
// The moves between the three windows, by real clicks, and the end of the run.
#include "aiuti.h"

#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/base/toolkit.h"
#include "ui/form_calc.h"
#include "ui/form_intro.h"
#include "ui/form_video.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// Each slot builds its own Esecuzione on the stack and drives the windows only through clicks,
// keys and close(), then checks what is visible.
class ProvaNavigazione : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this once before the first slot, so TaciPiattaforma is in force for every test
    // below.
    void initTestCase() { TaciPiattaforma(); }
    void siPartePerFormIntro();
    void avantiMostraFormCalc();
    void andataERitornoTengonoLaTabella();
    void indietroDaFormVideo();
    void fineTerminaLEsecuzione();
    void chiusuraDallaCornice_data();
    void chiusuraDallaCornice();
};

// A new run shows FormIntro and has built neither FormCalc nor FormVideo yet; these checks fail if
// either is created at start.
void ProvaNavigazione::siPartePerFormIntro() {
    Esecuzione e;
    QVERIFY(e.programma.Intro().isVisible());
    QVERIFY(!e.programma.CalcCreata());
    QVERIFY(!e.programma.VideoCreata());
}

// Going forward leaves FormIntro visible too: FormCalc opens beside it rather than replacing it.
void ProvaNavigazione::avantiMostraFormCalc() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    QVERIFY(calc.isVisible());
    QVERIFY(e.programma.Intro().isVisible());
    // Until the first solve, the message, rank, verdict, table, solution column and forward button
    // are all hidden; the object name in the failure text tells which one showed. The casts give
    // the braced list a single element type.
    for (QWidget* nascosto :
         {static_cast<QWidget*>(calc.TxtMsg), static_cast<QWidget*>(calc.TxtRango),
          static_cast<QWidget*>(calc.TxtDet), static_cast<QWidget*>(calc.Matrice),
          static_cast<QWidget*>(calc.Soluz), static_cast<QWidget*>(calc.Avanti)})
        QVERIFY2(!nascosto->isVisible(), qPrintable(nascosto->objectName()));
    for (QWidget* visibile : {static_cast<QWidget*>(calc.TxtM), static_cast<QWidget*>(calc.TxtN),
                              static_cast<QWidget*>(calc.Dati), static_cast<QWidget*>(calc.Risolvi),
                              static_cast<QWidget*>(calc.Indietro)})
        QVERIFY2(visibile->isVisible(), qPrintable(visibile->objectName()));
}

// Only the message, rank and verdict are hidden on coming back; the table,
// the solution column and the size fields stay as they were left.
void ProvaNavigazione::andataERitornoTengonoLaTabella() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "0", "2"); // the rejection leaves its message
    Tab(true);                  // back to TxtM without a click: no reset
    // Focus() reports the focused widget by object name.
    QCOMPARE(Focus(), "TxtM");
    Sostituisci(calc.TxtM, "2");
    Clicca(calc.Dati);
    Riempi(calc, {{"0", "1", "1"}, {"1", "0", "2"}});
    Clicca(calc.Risolvi);
    QVERIFY(calc.TxtMsg->isVisible() && calc.TxtRango->isVisible() && calc.TxtDet->isVisible());
    const QStringList soluzione = Colonna(*calc.Soluz, 0);
    // Rows 0·x + 1·y = 1 and 1·x + 0·y = 2 give y = 1 and x = 2; the column's first cell is its
    // "X" heading.
    QCOMPARE(soluzione, (QStringList{"   X", "  2", "  1"}));

    Clicca(calc.Indietro);
    QVERIFY(!calc.isVisible());
    QVERIFY(e.programma.Intro().isVisible());

    // FormIntro's Avanti shows the same FormCalc again, so the reference taken by ApriCalc stays
    // valid.
    Clicca(e.programma.Intro().Avanti);
    QVERIFY(calc.isVisible());
    QVERIFY(!calc.TxtMsg->isVisible());
    QVERIFY(!calc.TxtRango->isVisible());
    QVERIFY(!calc.TxtDet->isVisible());
    QVERIFY(calc.Matrice->isVisible());
    QVERIFY(calc.Soluz->isVisible());
    QCOMPARE(Colonna(*calc.Soluz, 0), soluzione);
    // Column 0 holds the row labels and N+1 holds b: (1, 2) is the first row's second coefficient,
    // (2, 3) the second row's b.
    QCOMPARE(Cella(*calc.Matrice, 1, 2), "1");
    QCOMPARE(Cella(*calc.Matrice, 2, 3), "2");
    QCOMPARE(calc.TxtM->text(), "2");
    QCOMPARE(calc.TxtN->text(), "2");
}

void ProvaNavigazione::indietroDaFormVideo() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    FormVideo& video = VersoSoluzione(e, calc, "1", "2", {{"1", "1", "3"}});
    QVERIFY(video.isVisible());

    Clicca(video.Indietro);
    // FormCalc must become the active window before its state is read.
    QVERIFY(QTest::qWaitForWindowActive(&calc));
    QVERIFY(calc.isVisible());
    QVERIFY(!calc.Avanti->isVisible());
    // FormVideo is not hidden by its own Indietro; FormCalc only comes back in front of it.
    QVERIFY(video.isVisible());
}

void ProvaNavigazione::fineTerminaLEsecuzione() {
    Esecuzione e;
    ApriCalc(e);
    // The spy is attached after ApriCalc, so it counts only what the Fine click emits.
    QSignalSpy fini(&Toolkit::Avvisi(), &Toolkit::Segnalatore::Fine);
    Clicca(e.programma.Intro().Fine);
    QCOMPARE(fini.count(), 1);
    QVERIFY(!e.programma.Intro().isVisible());
    QVERIFY(!e.programma.Calc().isVisible());
}

void ProvaNavigazione::chiusuraDallaCornice_data() {
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<bool>("fine");
    // clang-format off
    QTest::newRow("FormIntro") << "FormIntro" << true;
    QTest::newRow("FormCalc")  << "FormCalc"  << false;
    QTest::newRow("FormVideo") << "FormVideo" << false;
    // clang-format on
}

// Closing FormIntro ends the run; the others only hide, keeping their contents.
void ProvaNavigazione::chiusuraDallaCornice() {
    QFETCH(QString, finestra);
    QFETCH(bool, fine);
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    // 1·x + 0·y = 0 has rank 1 below N = 2, so FormVideo opens; Visualizza fills it with one line
    // before any window is closed.
    Clicca(VersoSoluzione(e, calc, "1", "2", {{"1", "0", "0"}}).Visualizza);
    QWidget* f = finestra == "FormIntro"  ? static_cast<QWidget*>(&e.programma.Intro())
                 : finestra == "FormCalc" ? static_cast<QWidget*>(&calc)
                                          : static_cast<QWidget*>(&e.programma.Video());
    // Attached just before close(), so only the close's emission of Fine is counted.
    QSignalSpy fini(&Toolkit::Avvisi(), &Toolkit::Segnalatore::Fine);

    f->close();

    QVERIFY(!f->isVisible());
    QCOMPARE(fini.count(), fine ? 1 : 0);
    if (fine) return;
    QVERIFY(e.programma.Intro().isVisible());
    QVERIFY(!calc.Matrice->isHidden());
    // With N = 2 the heading's column 3 is b. The zero coefficient of X(2) leaves no term on the
    // video line.
    QCOMPARE(Cella(*calc.Matrice, 0, 3), "     b");
    QCOMPARE(Righe(e.programma.Video()), QStringList{"   X( 1)= 0"});
}

QTEST_MAIN(ProvaNavigazione)
#include "tst_navigazione.moc"
