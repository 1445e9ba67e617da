// SPDX-License-Identifier: MIT
// The simulated user that the window tests share: clicks, keys, reading widgets.
#include "aiuti.h"

#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/base/superficie.h"
#include "ui/form_calc.h"
#include "ui/form_intro.h"
#include "ui/form_video.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// QVERIFY returns from this function on failure, so a hidden widget fails the test instead of
// taking a click it could never get.
void Clicca(QWidget* controllo) {
    QVERIFY(controllo->isVisible());
    QTest::mouseClick(controllo, Qt::LeftButton);
}

// One key event per character, as a keyboard layout that has it would send.
void Digita(QWidget* controllo, const QString& testo) {
    // ASCII characters go through keyClick as Latin-1; any other character is sent as Key_unknown
    // carrying only its text, which is what a line edit inserts.
    for (const QChar c : testo) {
        if (c.unicode() < 0x80)
            QTest::keyClick(controllo, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, controllo, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }
}

namespace {
// Set by TaciPiattaforma and read by the filter it installs, which forwards to it every message it
// does not drop.
QtMessageHandler precedente = nullptr;
}

void TaciPiattaforma() {
    precedente = qInstallMessageHandler(
        [](QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
            // Only messages starting with this text are dropped.
            if (!testo.startsWith(QLatin1String("This plugin does not support")))
                precedente(tipo, contesto, testo);
        });
}

void Sostituisci(QWidget* casella, const QString& testo) {
    // Ctrl+A selects everything and Backspace clears it, so the typed text replaces the old one
    // instead of being inserted at the cursor.
    QTest::keyClick(casella, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(casella, Qt::Key_Backspace);
    Digita(casella, testo);
}

void CliccaCella(Griglia& griglia, int riga, int colonna) {
    const QModelIndex cella = griglia.model()->index(riga, colonna);
    // QVERIFY returns early on an index outside the model; the scroll comes first so the cell's
    // visual rectangle lies inside the viewport.
    QVERIFY(cella.isValid());
    griglia.scrollTo(cella);
    QTest::mouseClick(griglia.viewport(), Qt::LeftButton, {}, griglia.visualRect(cella).center());
}

void Tab(bool indietro) {
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    QTest::keyClick(w, Qt::Key_Tab, indietro ? Qt::ShiftModifier : Qt::NoModifier);
}

FormCalc& ApriCalc(Esecuzione& e) {
    // QVERIFY returns void on failure, so it is wrapped in a lambda to fit a function that returns
    // a reference; a failure returns only from the lambda, and calc is still returned.
    QTest::mouseClick(e.programma.Intro().Avanti, Qt::LeftButton);
    FormCalc& calc = e.programma.Calc();
    [&] { QVERIFY(QTest::qWaitForWindowActive(&calc)); }();
    return calc;
}

void Dimensioni(FormCalc& calc, const QString& m, const QString& n) {
    Clicca(calc.TxtM);
    Sostituisci(calc.TxtM, m);
    Clicca(calc.TxtN);
    Sostituisci(calc.TxtN, n);
    Clicca(calc.Dati);
}

void Riempi(FormCalc& calc, const std::vector<QStringList>& righe) {
    for (std::size_t i = 0; i < righe.size(); ++i)
        for (int j = 0; j < righe[i].size(); ++j) {
            // The +1 skips the grid's row and column 0: righe[0][0] goes into cell (1, 1).
            CliccaCella(*calc.Matrice, static_cast<int>(i) + 1, j + 1);
            Digita(calc.Matrice, righe[i][j]);
        }
}

FormVideo& VersoSoluzione(Esecuzione& e, FormCalc& calc, const QString& m, const QString& n,
                          const std::vector<QStringList>& righe) {
    Dimensioni(calc, m, n);
    Riempi(calc, righe);
    Clicca(calc.Risolvi);
    Clicca(calc.Avanti);
    return e.programma.Video();
}

QString Cella(const Griglia& griglia, int riga, int colonna) {
    return griglia.model()->index(riga, colonna).data().toString();
}

QString TestoTabella(const FormCalc& calc, int prima) {
    QStringList righe;
    // Rows are joined with " / " and cells with "|": a 2×2 block from prima reads "a|b / c|d".
    for (int r = prima; r < calc.Matrice->Rows(); ++r) {
        QStringList riga;
        for (int c = prima; c < calc.Matrice->Cols(); ++c)
            riga << Cella(*calc.Matrice, r, c);
        righe << riga.join(u'|');
    }
    return righe.join(QStringLiteral(" / "));
}

QStringList Colonna(const Griglia& griglia, int colonna) {
    QStringList testi;
    for (int r = 0; r < griglia.model()->rowCount(); ++r)
        testi << Cella(griglia, r, colonna);
    return testi;
}

QStringList Righe(const FormVideo& video) {
    QStringList righe = video.Testo->toPlainText().split(QLatin1Char('\n'));
    // A text ending in a newline splits into a last empty string: "a\nb\n" gives ["a", "b"].
    if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    return righe;
}

QString Focus() {
    const QWidget* w = QApplication::focusWidget();
    // An empty name when no widget has the focus.
    return w ? w->objectName() : QString();
}
