// SPDX-License-Identifier: MIT
// The buttons beside the results (Verifica, Passaggi, Grafico), their windows
// and the marks on partly-read cells, reached as a user reaches them.
#include "aiuti.h"

#include "spiega/notazione.h"
#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/form_calc.h"
#include "ui/form_intro.h"
#include "ui/strumenti/disegno_spazio.h"
#include "ui/strumenti/form_grafico.h"
#include "ui/strumenti/form_passaggi.h"
#include "ui/strumenti/form_verifica.h"

#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace {

using Tabella = std::vector<QStringList>;

void Risolvi(FormCalc& calc, const QString& m, const QString& n, const Tabella& righe) {
    Dimensioni(calc, m, n);
    Riempi(calc, righe);
    Clicca(calc.Risolvi);
}

QString Visibili(const FormCalc& calc) {
    QStringList nomi;
    for (const QWidget* w :
         {static_cast<QWidget*>(calc.Verifica), static_cast<QWidget*>(calc.Passaggi),
          static_cast<QWidget*>(calc.Grafico)})
        if (w->isVisible()) nomi << w->objectName();
    return nomi.join(' ');
}

QString Suggerimento(const Griglia& griglia, int riga, int colonna) {
    return griglia.model()->index(riga, colonna).data(Qt::ToolTipRole).toString();
}

template <class Finestra> Finestra* Aperta(FormCalc& calc) {
    auto* f = calc.findChild<Finestra*>();
    return f && f->isVisible() ? f : nullptr;
}

const QString diverso = QStringLiteral("Il risultato esatto è diverso da quello mostrato");

} // namespace

class ProvaStrumenti : public QObject {
    Q_OBJECT
  private slots:
    // These texts are checked in Calcolo's notation; the class's has tests of its own.
    void initTestCase() {
        TaciPiattaforma();
        Notazione::Imposta(Notazione::Stile::Calcolo);
    }
    void pulsanti_data();
    void pulsanti();
    void nascostiConIRisultati();
    void avvisoQuandoIlRisultatoEDiverso();
    void finestre();
    void graficoPreparatoPrima();
    void indietroEdEsc();
    void celleLetteInParte();
};

void ProvaStrumenti::pulsanti_data() {
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("n");
    QTest::addColumn<Tabella>("righe");
    QTest::addColumn<QString>("visibili");
    // clang-format off
    QTest::newRow("una incognita")       << "1" << "1" << Tabella{{"2", "4"}}                                   << "Verifica Passaggi Grafico";
    QTest::newRow("due incognite")       << "2" << "2" << Tabella{{"1", "1", "3"}, {"1", "-1", "1"}}            << "Verifica Passaggi Grafico";
    QTest::newRow("tre incognite")       << "1" << "3" << Tabella{{"1", "2", "3", "4"}}                         << "Verifica Passaggi Grafico";
    QTest::newRow("quattro incognite")   << "1" << "4" << Tabella{{"1", "2", "3", "4", "5"}}                    << "Verifica Passaggi";
    QTest::newRow("incompatibile")       << "2" << "2" << Tabella{{"1", "1", "1"}, {"2", "2", "3"}}             << "Verifica Passaggi Grafico";
    QTest::newRow("numeri troppo grandi") << "2" << "2" << Tabella{{"1e400", "1", "1"}, {"1", "1", "2"}}        << "";
    // clang-format on
}

// Shown with the results of a solve; the picture only for one, two or three unknowns.
void ProvaStrumenti::pulsanti() {
    QFETCH(QString, m);
    QFETCH(QString, n);
    QFETCH(Tabella, righe);
    QFETCH(QString, visibili);
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    QCOMPARE(Visibili(calc), QString());
    Risolvi(calc, m, n, righe);
    QCOMPARE(calc.TxtRango->isVisible(), !visibili.isEmpty());
    QCOMPARE(Visibili(calc), visibili);
}

// Hidden whenever the rank box is: Dati, a click into a size field, AVANTI.
void ProvaStrumenti::nascostiConIRisultati() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    const Tabella righe{{"1", "1", "3"}, {"1", "-1", "1"}};

    Risolvi(calc, "2", "2", righe);
    Clicca(calc.Dati);
    QCOMPARE(Visibili(calc), QString());

    Clicca(calc.Risolvi);
    Clicca(calc.TxtN);
    QCOMPARE(Visibili(calc), QString());

    Risolvi(calc, "2", "2", righe);
    Clicca(calc.Indietro);
    Clicca(e.programma.Intro().Avanti);
    QVERIFY(!calc.TxtRango->isVisible());
    QCOMPARE(Visibili(calc), QString());
}

void ProvaStrumenti::avvisoQuandoIlRisultatoEDiverso() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    // Every coefficient below the pivot threshold: shown indeterminate, exactly one solution.
    Risolvi(calc, "2", "2",
            {{"0.000001", "0.000002", "0.000005"}, {"0.000003", "0.000004", "0.000006"}});
    QCOMPARE(calc.TxtDet->text(), "Sistema indeterminato");
    QCOMPARE(calc.Verifica->accessibleDescription(), diverso);
    QVERIFY(!calc.Verifica->icon().isNull());

    QCOMPARE(calc.Verifica->toolTip(), diverso);

    // The answer agrees, yet "2,5" and "1/3" were read as 2 and 1.
    Risolvi(calc, "2", "2", {{"2,5", "1", "3"}, {"1", "1/3", "2"}});
    QCOMPARE(calc.TxtDet->text(), "Det(A)=  1");
    const QString inParte = "Alcune celle sono state lette solo in parte";
    QCOMPARE(calc.Verifica->accessibleDescription(), inParte);
    QCOMPARE(calc.Verifica->toolTip(), inParte);
    QVERIFY(!calc.Verifica->icon().isNull());

    Risolvi(calc, "2", "2", {{"1", "1", "3"}, {"1", "-1", "1"}});
    QCOMPARE(calc.Verifica->accessibleDescription(), QString());
    QCOMPARE(calc.Verifica->toolTip(), QString());
    QVERIFY(calc.Verifica->icon().isNull());
}

// Each button opens its window on the last solve; Dati and a click into a size
// field close them.
void ProvaStrumenti::finestre() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Risolvi(calc, "2", "2",
            {{"0.000001", "0.000002", "0.000005"}, {"0.000003", "0.000004", "0.000006"}});

    Clicca(calc.Verifica);
    auto* verifica = Aperta<FormVerifica>(calc);
    QVERIFY(verifica);
    QVERIFY(verifica->isWindow());
    QVERIFY(verifica->Testo->toPlainText().contains("X(2) = 9/2"));

    Clicca(calc.Passaggi);
    auto* passaggi = Aperta<FormPassaggi>(calc);
    QVERIFY(passaggi);
    QVERIFY(passaggi->Testo->toPlainText().contains("Riga 1:"));

    Clicca(calc.Grafico);
    auto* grafico = Aperta<FormGrafico>(calc);
    QVERIFY(grafico);
    QVERIFY(grafico->accessibleDescription().contains("X(1) = -4"));

    Clicca(calc.Dati);
    QVERIFY(!Aperta<FormVerifica>(calc) && !Aperta<FormPassaggi>(calc) &&
            !Aperta<FormGrafico>(calc));

    Clicca(calc.Risolvi);
    Clicca(calc.Verifica);
    Clicca(calc.Passaggi);
    Clicca(calc.TxtM);
    QVERIFY(!Aperta<FormVerifica>(calc) && !Aperta<FormPassaggi>(calc));
}

// Grafico is set up while the answer is read: opened after the set-up, or
// before it, it shows the last solve, and once turned it opens as new again.
void ProvaStrumenti::graficoPreparatoPrima() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    const auto apri = [&calc](bool attendi) {
        if (attendi) QTest::qWait(100);
        Clicca(calc.Grafico);
        return Aperta<FormGrafico>(calc);
    };
    const Tabella piani{{"1", "0", "0", "1"}, {"0", "1", "0", "-1"}, {"0", "0", "1", "2"}};
    Risolvi(calc, "3", "3", piani);
    FormGrafico* grafico = apri(true);
    QVERIFY(grafico);
    QVERIFY(grafico->accessibleDescription().contains("X(3) = 2"));
    // Turned and closed: the next click starts from the view it first had.
    QTest::keyClick(grafico->Spaziale, Qt::Key_Left);
    const QImage girato = grafico->Spaziale->grab().toImage();
    grafico->close();
    grafico = apri(false);
    QVERIFY(grafico->Spaziale->grab().toImage() != girato);
    grafico->close();

    for (const bool attendi : {true, false}) {
        Risolvi(calc, "2", "2", {{"1", "1", "3"}, {"1", "-1", attendi ? "1" : "-1"}});
        grafico = apri(attendi);
        QVERIFY(grafico);
        QVERIFY2(grafico->accessibleDescription().contains(attendi ? "X(1) = 2" : "X(1) = 1"),
                 qPrintable(grafico->accessibleDescription()));
        grafico->close();
    }
}

// The three alike: Indietro bottom left, Escape hides each from the control
// that has the focus, Enter on Indietro does too, and Calcolo's Indietro
// takes them away with it.
void ProvaStrumenti::indietroEdEsc() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Risolvi(calc, "2", "2", {{"1", "1", "3"}, {"1", "-1", "1"}});
    Clicca(calc.Verifica);
    Clicca(calc.Passaggi);
    Clicca(calc.Grafico);
    const QList<QWidget*> finestre{Aperta<FormVerifica>(calc), Aperta<FormPassaggi>(calc),
                                   Aperta<FormGrafico>(calc)};
    for (QWidget* f : finestre) {
        QVERIFY(f);
        auto* indietro = f->findChild<QPushButton*>(QStringLiteral("Indietro"));
        QVERIFY(indietro);
        for (const QPushButton* altro : f->findChildren<QPushButton*>()) {
            QVERIFY(altro->x() >= indietro->x());
            QVERIFY(altro->geometry().bottom() <= indietro->geometry().bottom());
        }
        QWidget* fuoco = f->focusWidget() ? f->focusWidget() : f;
        QTest::keyClick(fuoco, Qt::Key_Escape);
        QVERIFY2(!f->isVisible(), qPrintable(f->objectName()));
    }

    // Enter and keypad Enter on a focused Indietro press it, as Space does.
    for (const Qt::Key invio : {Qt::Key_Return, Qt::Key_Enter})
        for (QWidget* f : finestre) {
            Clicca(qobject_cast<FormVerifica*>(f)   ? calc.Verifica
                   : qobject_cast<FormPassaggi*>(f) ? calc.Passaggi
                                                    : calc.Grafico);
            auto* indietro = f->findChild<QPushButton*>(QStringLiteral("Indietro"));
            indietro->setFocus();
            QTest::keyClick(indietro, invio,
                            invio == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            QVERIFY2(!f->isVisible(), qPrintable(f->objectName()));
        }

    Clicca(calc.Verifica);
    Clicca(calc.Grafico);
    Clicca(calc.Indietro);
    for (QWidget* f : finestre)
        QVERIFY2(!f->isVisible(), qPrintable(f->objectName()));
}

// A cell read only in part is marked after Risolvi; typing into it takes the
// mark away, and its text and reading never change.
void ProvaStrumenti::celleLetteInParte() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Risolvi(calc, "1", "1", {{"2,5", "5"}});
    QCOMPARE(calc.TxtDet->text(), "Det(A)=  2");
    QCOMPARE(Cella(*calc.Matrice, 1, 1), "2,5");
    const QString suggerimento = Suggerimento(*calc.Matrice, 1, 1);
    QVERIFY2(suggerimento.contains("ignorato \",5\""), qPrintable(suggerimento));
    QVERIFY(suggerimento.contains("— scrivi 2.5"));
    QCOMPARE(Suggerimento(*calc.Matrice, 1, 2), QString());

    CliccaCella(*calc.Matrice, 1, 1);
    QTest::keyClick(calc.Matrice, Qt::Key_Backspace);
    QCOMPARE(Suggerimento(*calc.Matrice, 1, 1), QString());

    Digita(calc.Matrice, "3x");
    Clicca(calc.Risolvi);
    QVERIFY(Suggerimento(*calc.Matrice, 1, 1).contains("ignorato \"x\""));
    Clicca(calc.TxtM);
    Dimensioni(calc, "1", "1");
    QCOMPARE(Suggerimento(*calc.Matrice, 1, 1), QString());
}

QTEST_MAIN(ProvaStrumenti)
#include "tst_strumenti.moc"
