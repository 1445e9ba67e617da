// SPDX-License-Identifier: MIT
// The window "Verifica esatta" (its text is tested in tests/spiega): the
// warning face of the button, the marks on partly-read cells, and hiding;
// with Passaggi, the read-only text they share: no caret, no marks read out.
#include "aiuti.h"

#include "core/modulo.h"
#include "esatto/esatto.h"
#include "spiega/notazione.h"
#include "ui/base/appunti.h"
#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/form_calc.h"
#include "ui/form_video.h"
#include "ui/strumenti/avviso_verifica.h"
#include "ui/strumenti/finestra_aggiunta.h"
#include "ui/strumenti/form_verifica.h"
#include "ui/strumenti/salva.h"

#include "sistemi_scritti.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>

#include <string>
#include <vector>

using Esatto::Tipo;
using RigheDati = std::vector<QStringList>;
Q_DECLARE_METATYPE(RigheDati)
Q_DECLARE_METATYPE(Esatto::Registro)

namespace {

using Caso = Esatto::Registro;

using Scritti::Certificato;
using Scritti::Esito;

// Every coefficient below the pivot threshold: shown as indeterminate.
Caso Soglia() {
    Caso c;
    c.Celle = {{"0.000001", "0.000002", "0.000005"}, {"0.000003", "0.000004", "0.000006"}};
    c.Letto = Esatto::LeggiCelle(c.Celle);
    c.Mostrato = Esito("Rango(A)=  0", "Sistema indeterminato", {}, true);
    c.Certificato = Certificato(2, 2, 2, 2, Tipo::Unica, Tipo::Infinite, 0, false);
    c.Certificato.Soluzione = {mpq_class(-4), mpq_class(9, 2)};
    c.Certificato.Det = mpq_class(-1, 500000000000);
    return c;
}

// The characters a screen reader would spell out or stumble on: private
// use, the text document's own marks, line and paragraph separators.
QString Segni(const QString& testo) {
    QString segni;
    for (const QChar c : testo) {
        const char16_t u = c.unicode();
        if ((u >= 0xE000 && u <= 0xF8FF) || (u >= 0xFDD0 && u <= 0xFDEF) || u == 0x2028 ||
            u == 0x2029 || u == 0xFFFC)
            segni += QStringLiteral("U+%1 ").arg(u, 4, 16, QLatin1Char('0'));
    }
    return segni;
}

// What the working window does: solve the cells on a fresh state, then certify.
Caso DalleCelle(const Modulo::Celle& celle) {
    return Scritti::RisolviCelle(celle);
}

} // namespace

class ProvaVerifica : public QObject {
    Q_OBJECT
  private slots:
    // These texts are checked in Calcolo's notation; the class's has tests of its own.
    void initTestCase() {
        TaciPiattaforma();
        Notazione::Imposta(Notazione::Stile::Calcolo);
    }

    void aspettoDelPulsante_data();
    void aspettoDelPulsante();
    void segnoSuCellaParziale();
    void segnoVaQuandoCambiaLaCella_data();
    void segnoVaQuandoCambiaLaCella();
    void segnoRestaSeIlTestoNonCambia();
    void indietroEChiusuraNascondono();
    void testoSiCopia();
    void numeriCheIngannano_data();
    void numeriCheIngannano();
    void soluzioneGeneraleSmentita();
    void immagini();
    void letturaSenzaCursoreNeSegni_data();
    void letturaSenzaCursoreNeSegni();

    // The class's notation, through the window and the grid.
    void cleanup() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    void classe_data();
    void classe();
    void suggerimentoClasse();
};

void ProvaVerifica::aspettoDelPulsante_data() {
    QTest::addColumn<bool>("concorda");
    QTest::addColumn<bool>("parziali");
    QTest::addColumn<QString>("perche"); // empty for the designed cyan
    // clang-format off
    QTest::newRow("diverso")           << false << false << "Il risultato esatto è diverso da quello mostrato";
    QTest::newRow("letto in parte")    << true  << true  << "Alcune celle sono state lette solo in parte";
    QTest::newRow("entrambi")          << false << true  << "Il risultato esatto è diverso da quello mostrato; alcune celle sono state lette solo in parte";
    QTest::newRow("concorda")          << true  << false << "";
    // clang-format on
}

void ProvaVerifica::aspettoDelPulsante() {
    QFETCH(bool, concorda);
    QFETCH(bool, parziali);
    QFETCH(QString, perche);
    QPushButton pulsante(QStringLiteral("Verifica"));
    // From the other face, so that every change is seen.
    AspettoVerifica(pulsante, !perche.isEmpty(), false);
    if (perche.isEmpty()) AspettoVerifica(pulsante, false, true);
    AspettoVerifica(pulsante, concorda, parziali);
    QCOMPARE(pulsante.palette().color(QPalette::Button),
             perche.isEmpty() ? QColor(0, 255, 255) : QColor(255, 191, 0));
    QCOMPARE(pulsante.icon().isNull(), perche.isEmpty());
    QCOMPARE(pulsante.accessibleDescription(), perche);
    QCOMPARE(pulsante.toolTip(), perche);
    QCOMPARE(pulsante.text(), QStringLiteral("Verifica"));
}

namespace {

QVariant Ruolo(const Griglia& g, int r, int c, int ruolo) {
    return g.model()->index(r, c).data(ruolo);
}

bool Segnata(const Griglia& g, int r, int c) {
    return Ruolo(g, r, c, Qt::ToolTipRole).isValid();
}

const QString sugg = QStringLiteral("letto come 2, ignorato \",5\"");

// A 2 × 2 table with "2,5" in cell (1, 1), marked.
FormCalc& TabellaSegnata(Esecuzione& e) {
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, QStringLiteral("2"), QStringLiteral("2"));
    Riempi(calc, {{"2,5", "1", "3"}, {"1", "1", "1"}});
    calc.Matrice->SegnaCella(1, 1, sugg);
    return calc;
}

} // namespace

void ProvaVerifica::segnoSuCellaParziale() {
    Esecuzione e;
    FormCalc& calc = TabellaSegnata(e);
    const Griglia& g = *calc.Matrice;
    QCOMPARE(Ruolo(g, 1, 1, Qt::ToolTipRole).toString(), sugg);
    QCOMPARE(Ruolo(g, 1, 1, Qt::AccessibleDescriptionRole).toString(), sugg);
    const QColor tinta = Ruolo(g, 1, 1, Qt::BackgroundRole).value<QColor>();
    const QColor dati = Ruolo(g, 1, 2, Qt::BackgroundRole).value<QColor>();
    QCOMPARE(dati, QColor(224, 224, 224));
    QVERIFY(tinta != dati);
    QVERIFY(!Segnata(g, 1, 2));
    QCOMPARE(Cella(g, 1, 1), QStringLiteral("2,5")); // the text stays as typed

    // The mouse resting on the cell brings the tooltip up, on no other cell.
    const auto suggerito = [&](int r, int c) {
        const QPoint punto = g.visualRect(g.model()->index(r, c)).center();
        QHelpEvent aiuto(QEvent::ToolTip, punto, g.viewport()->mapToGlobal(punto));
        QApplication::sendEvent(g.viewport(), &aiuto);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(suggerito(1, 2), QString()); // first: a tooltip takes a while to go
    QCOMPARE(suggerito(1, 1), sugg);
    QToolTip::hideText();
    QVERIFY(calc.grab().save(QStringLiteral("/tmp/verifica_cella_segnata.png")));

    // Headers and cells outside the table are refused.
    QVERIFY(!calc.Matrice->SegnaCella(0, 1, sugg));
    QVERIFY(!calc.Matrice->SegnaCella(1, 0, sugg));
    QVERIFY(!calc.Matrice->SegnaCella(3, 1, sugg));
    QVERIFY(!calc.Matrice->SegnaCella(1, 4, sugg));
    QVERIFY(!Segnata(g, 0, 1) && !Segnata(g, 1, 0));

    calc.Matrice->SegnaCella(2, 3, sugg);
    calc.Matrice->TogliSegni();
    QVERIFY(!Segnata(g, 1, 1) && !Segnata(g, 2, 3));
    QCOMPARE(Ruolo(g, 1, 1, Qt::BackgroundRole).value<QColor>(), dati);

    // The integrator's path: the marks of one solve replace those of the last.
    calc.Matrice->SegnaCella(1, 1, sugg);
    SegnaParziali(*calc.Matrice, {{2, 3, "1/2", " 1", "/2"}});
    QVERIFY(!Segnata(g, 1, 1));
    QCOMPARE(Ruolo(g, 2, 3, Qt::ToolTipRole).toString(),
             QStringLiteral("letto come 1, ignorato \"/2\" — il programma legge solo numeri "
                            "decimali; Verifica risolve anche il sistema come è scritto"));
}

void ProvaVerifica::segnoVaQuandoCambiaLaCella_data() {
    QTest::addColumn<QString>("azione");
    // clang-format off
    QTest::newRow("digitare")            << "digitare";
    QTest::newRow("cancellare indietro") << "cancellare";
    QTest::newRow("incollare")           << "incollare";
    QTest::newRow("meno righe")          << "righe";
    QTest::newRow("meno colonne")        << "colonne";
    QTest::newRow("clic in TxtM")        << "TxtM";
    QTest::newRow("clic in TxtN")        << "TxtN";
    // clang-format on
}

void ProvaVerifica::segnoVaQuandoCambiaLaCella() {
    QFETCH(QString, azione);
    Esecuzione e;
    FormCalc& calc = TabellaSegnata(e);
    Griglia& g = *calc.Matrice;
    calc.Matrice->SegnaCella(2, 2, sugg);
    QVERIFY(Segnata(g, 1, 1) && Segnata(g, 2, 2));

    if (azione == "digitare") {
        CliccaCella(g, 2, 2);
        Digita(&g, QStringLiteral("0"));
        QCOMPARE(Cella(g, 2, 2), QStringLiteral("10"));
    } else if (azione == "cancellare") {
        CliccaCella(g, 2, 2);
        QTest::keyClick(&g, Qt::Key_Backspace);
        QCOMPARE(Cella(g, 2, 2), QString());
    } else if (azione == "incollare") {
        CliccaCella(g, 2, 2);
        Appunti::Incolla(g, QStringLiteral("7"));
        QCOMPARE(Cella(g, 2, 2), QStringLiteral("7"));
    } else if (azione == "righe") {
        g.SetRows(2);
        g.SetRows(3);
    } else if (azione == "colonne") {
        g.SetCols(2);
        g.SetCols(4);
    } else {
        Clicca(azione == "TxtM" ? static_cast<QWidget*>(calc.TxtM) : calc.TxtN);
        Dimensioni(calc, QStringLiteral("2"), QStringLiteral("2"));
    }
    QVERIFY(!Segnata(g, 2, 2));
    QCOMPARE(Ruolo(g, 2, 2, Qt::BackgroundRole).value<QColor>(), QColor(224, 224, 224));
    // Any other cell keeps its mark, unless the whole table was reset.
    const bool azzerata = azione == "TxtM" || azione == "TxtN";
    QCOMPARE(Segnata(g, 1, 1), !azzerata);
}

void ProvaVerifica::segnoRestaSeIlTestoNonCambia() {
    Esecuzione e;
    FormCalc& calc = TabellaSegnata(e);
    Griglia& g = *calc.Matrice;
    // A solve reads every cell, a click moves there, and a larger table keeps them.
    Clicca(calc.Risolvi);
    CliccaCella(g, 1, 1);
    g.SetRows(4);
    g.SetCols(5);
    QVERIFY(Segnata(g, 1, 1));
    QCOMPARE(Cella(g, 1, 1), QStringLiteral("2,5"));
}

void ProvaVerifica::indietroEChiusuraNascondono() {
    QWidget padre;
    padre.show();
    auto* f = new FormVerifica(&padre);
    f->setWindowFlag(Qt::Window);
    QCOMPARE(f->objectName(), QStringLiteral("FormVerifica"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Verifica esatta"));
    QVERIFY(f->Testo->isReadOnly());
    QVERIFY(f->Testo->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(!f->Testo->accessibleName().isEmpty());

    f->Mostra(Soglia());
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    Clicca(f->Indietro);
    QVERIFY(!f->isVisible());
    QVERIFY(padre.isVisible());

    f->show();
    QVERIFY(!f->close());
    QVERIFY(!f->isVisible());
    QVERIFY(padre.isVisible());
    // Shown again, it keeps its text.
    QVERIFY(f->Testo->toPlainText().contains(QStringLiteral("X(2) = 9/2")));
}

void ProvaVerifica::testoSiCopia() {
    FormVerifica f;
    f.Mostra(Soglia());
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.Testo->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(f.Testo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.Testo, Qt::Key_C, Qt::ControlModifier);
    const QString copiato = QApplication::clipboard()->text();
    QVERIFY(copiato.contains(QStringLiteral("X(2) = 9/2")));
    QVERIFY(copiato.contains(QStringLiteral("Rango(A)=  0")));
    // Keys never change it.
    QTest::keyClicks(f.Testo, QStringLiteral("xyz"));
    QVERIFY(!f.Testo->toPlainText().contains(QStringLiteral("xyz")));
}

void ProvaVerifica::numeriCheIngannano_data() {
    QTest::addColumn<QString>("M");
    QTest::addColumn<QString>("N");
    QTest::addColumn<RigheDati>("righe");
    QTest::addColumn<bool>("ambra");
    QTest::addColumn<QString>("fascia"); // the line below the table, empty when hidden
    const QString scritto = QStringLiteral(
        "Celle lette solo in parte: il sistema risolto non è quello scritto; vedi Verifica.");
    // clang-format off
    QTest::newRow("determinante arrotondato a 0") << "2" << "2" << RigheDati{{"0.001", "0.002", "0.003"}, {"0.003", "0.001", "0.004"}} << true << "";
    QTest::newRow("rango fermato alla contraddizione") << "3" << "3" << RigheDati{{"1", "1", "1", "1"}, {"1", "1", "1", "4"}, {"1", "-1", "0", "0"}} << true << "";
    QTest::newRow("cella letta in parte") << "2" << "2" << RigheDati{{"2,5", "1", "3"}, {"1", "1", "2"}} << true << scritto;
    QTest::newRow("concorda") << "2" << "2" << RigheDati{{"2", "3", "5"}, {"1", "-1", "0"}} << false << "";
    // clang-format on
}

// Through the window: the button's face, and the band's line when the
// solved system is not the written one.
void ProvaVerifica::numeriCheIngannano() {
    QFETCH(QString, M);
    QFETCH(QString, N);
    QFETCH(RigheDati, righe);
    QFETCH(bool, ambra);
    QFETCH(QString, fascia);
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, M, N);
    Riempi(calc, righe);
    Clicca(calc.Risolvi);
    QCOMPARE(calc.Verifica->palette().color(QPalette::Button),
             ambra ? QColor(255, 191, 0) : QColor(0, 255, 255));
    QCOMPARE(calc.AvvisoLetture->isVisible(), !fascia.isEmpty());
    if (!fascia.isEmpty()) {
        QCOMPARE(calc.AvvisoLetture->text(), fascia);
        // One line, whole.
        const QLabel& l = *calc.AvvisoLetture;
        QVERIFY(QFontMetrics(l.font()).horizontalAdvance(fascia) <= l.contentsRect().width());
    }
    QVERIFY(calc.grab().save(QStringLiteral("/tmp/fiducia_calc_%1.png")
                                 .arg(QString::fromLatin1(QTest::currentDataTag())
                                          .replace(QLatin1Char(' '), QLatin1Char('_')))));
    // A new size clears the line with the results.
    Clicca(calc.TxtM);
    QVERIFY(!calc.AvvisoLetture->isVisible());
}

// The general solution that the exact check contradicts points to Verifica,
// as one of a system read only in part does; one it confirms says nothing more.
void ProvaVerifica::soluzioneGeneraleSmentita() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    FormVideo& video =
        VersoSoluzione(e, calc, QStringLiteral("2"), QStringLiteral("2"),
                       {{"0.000001", "0.000002", "0.000005"}, {"3000000", "1000000", "5000000"}});
    Clicca(video.Visualizza);
    QVERIFY(video.AvvisoVerifica->isVisible());
    QCOMPARE(video.AvvisoVerifica->text(),
             QStringLiteral("Il calcolo esatto dice altro: vedi Verifica."));
    QVERIFY(video.grab().save(QStringLiteral("/tmp/fiducia_video_smentita.png")));

    Clicca(video.Indietro);
    VersoSoluzione(e, calc, QStringLiteral("2"), QStringLiteral("2"),
                   {{"1", "1", "2"}, {"2", "2", "4"}});
    Clicca(video.Visualizza);
    QVERIFY(!video.AvvisoVerifica->isVisible());
    QVERIFY(video.grab().save(QStringLiteral("/tmp/fiducia_video_concorda.png")));

    // A cell read only in part: the solution printed is of the system read.
    Clicca(video.Indietro);
    VersoSoluzione(e, calc, QStringLiteral("2"), QStringLiteral("2"),
                   {{"1", "1", "2"}, {"2", "2", "4x"}});
    Clicca(video.Visualizza);
    QCOMPARE(video.AvvisoVerifica->text(),
             QStringLiteral("Celle lette solo in parte: vedi Verifica."));
    QVERIFY(video.AvvisoVerifica->isVisible());
}

// Grabs for a look: a disagreement, an agreement, the button in both faces.
void ProvaVerifica::immagini() {
    const struct {
        const char* nome;
        Caso caso;
    } finestre[] = {
        {"/tmp/verifica_disaccordo.png",
         DalleCelle({{"0.000001", "0.000002", "0.000005"}, {"0.000003", "0.000004", "0.000006"}})},
        {"/tmp/verifica_arrotondamento.png",
         DalleCelle({{"0.3", "0.7", "0.9"}, {"300000000000", "700000000000", "900000000000"}})},
        {"/tmp/verifica_accordo.png", DalleCelle({{"2", "3", "5"}, {"1", "-1", "0"}})},
        {"/tmp/verifica_parziale.png", DalleCelle({{"2,5", "1", "5"}, {"1", "1", "2"}})},
        {"/tmp/verifica_come_scritto.png", DalleCelle({{"2,5", "1", "3"}, {"1", "1/3", "2"}})},
        {"/tmp/verifica_differenze.png", DalleCelle({{"100000084640", "99999443822", "-514475"},
                                                     {"100000709896", "100000069087", "152364"}})},
        {"/tmp/verifica_determinante.png",
         DalleCelle({{"0.001", "0.002", "0.003"}, {"0.003", "0.001", "0.004"}})},
        {"/tmp/verifica_contraddizione.png",
         DalleCelle({{"1", "1", "1", "1"}, {"2", "2", "2", "3"}, {"1", "-1", "0", "0"}})}};
    for (const auto& [nome, caso] : finestre) {
        FormVerifica f;
        f.Mostra(caso);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.grab().save(QString::fromLatin1(nome)));
        // A second size, larger than the first.
        f.resize(1000, 800);
        QVERIFY(f.grab().save(QString::fromLatin1(nome).replace(".png", "_grande.png")));
    }
    QWidget riga;
    auto* si = new QPushButton(QStringLiteral("Verifica"), &riga);
    auto* no = new QPushButton(QStringLiteral("Verifica"), &riga);
    si->setGeometry(10, 10, 100, 25);
    no->setGeometry(120, 10, 100, 25);
    AspettoVerifica(*si, true, false);
    AspettoVerifica(*no, false, false);
    riga.resize(230, 45);
    riga.show();
    QVERIFY(QTest::qWaitForWindowExposed(&riga));
    QVERIFY(riga.grab().save(QStringLiteral("/tmp/verifica_pulsante.png")));
}

void ProvaVerifica::letturaSenzaCursoreNeSegni_data() {
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("frase"); // read out as shown
    // clang-format off
    QTest::newRow("Verifica") << "Verifica" << "FormVerifica" << "Il sistema letto\nriga 1:";
    QTest::newRow("Passaggi") << "Passaggi" << "FormPassaggi" << "\nRiga 1: il pivot è ";
    // clang-format on
}

// The read-only text shows no caret, even focused, yet keeps keyboard
// selection; a screen reader reads it, and every name around it, in words.
void ProvaVerifica::letturaSenzaCursoreNeSegni() {
    QFETCH(QString, pulsante);
    QFETCH(QString, finestra);
    QFETCH(QString, frase);
    QGuiApplication::styleHints()->setCursorFlashTime(0); // a caret, if any, stays drawn
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, "2", "2");
    Riempi(calc, {{"0.001", "0.002", "0.003"}, {"0.003", "0.001", "0.004"}});
    Clicca(calc.Risolvi);
    Clicca(calc.findChild<QPushButton*>(pulsante));
    auto* f = calc.findChild<FinestraAggiunta*>(finestra);
    QVERIFY(QTest::qWaitForWindowActive(f));
    auto* testo = f->findChild<QTextBrowser*>(QStringLiteral("Testo"));

    // The focus as the window system gives it, whether or not this platform
    // lets the window become active.
    auto fuoco = [testo](QEvent::Type tipo) {
        QFocusEvent evento(tipo, Qt::TabFocusReason);
        QApplication::sendEvent(testo, &evento);
        return testo->viewport()->grab().toImage();
    };
    QCOMPARE(fuoco(QEvent::FocusIn), fuoco(QEvent::FocusOut));
    testo->setFocus();
    QTest::keyClick(testo, Qt::Key_Down, Qt::ShiftModifier);
    QVERIFY(testo->textCursor().hasSelection());

    QAccessibleInterface* lettura = QAccessible::queryAccessibleInterface(testo);
    QCOMPARE(lettura->role(), QAccessible::StaticText);
    QAccessibleTextInterface* t = lettura->textInterface();
    QVERIFY(t);
    const QString letto = t->text(0, t->characterCount());
    QCOMPARE(letto.size(), t->characterCount());
    QCOMPARE(Segni(letto), QString());
    QVERIFY2(letto.contains(frase), qPrintable(letto.left(600)));
    int inizio = 0, fine = 0;
    t->selection(0, &inizio, &fine);
    QCOMPARE(inizio, testo->textCursor().selectionStart());
    QCOMPARE(t->text(inizio, fine).size(), testo->textCursor().selectedText().size());

    std::vector<QAccessibleInterface*> daLeggere{QAccessible::queryAccessibleInterface(f)};
    while (!daLeggere.empty()) {
        QAccessibleInterface* a = daLeggere.back();
        daLeggere.pop_back();
        for (auto tipo : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
            QVERIFY2(Segni(a->text(tipo)).isEmpty(), qPrintable(a->text(QAccessible::Name)));
        for (int k = 0; k < a->childCount(); ++k)
            daLeggere.push_back(a->child(k));
    }
}

void ProvaVerifica::classe_data() {
    QTest::addColumn<Caso>("caso");
    QTest::addColumn<QStringList>("presenti");
    // clang-format off
    QTest::newRow("tre, decimali") << DalleCelle({{"0.5", "1", "1", "2"}, {"1", "-1", "2", "1"},
                                                  {"3", "1", "-1", ".25"}})
        << QStringList{"Le incognite: x = X(1), y = X(2), z = X(3) (le colonne di Calcolo).\n"
                       "riga 1:  0,5·x + 1·y + 1·z = 2",
                       "x = 1/14 ≈ 0,071429"};
    QTest::newRow("differenze") << DalleCelle({{"100000084640", "99999443822", "-514475"},
                                               {"100000709896", "100000069087", "152364"}})
        << QStringList{"Le incognite: x = X(1), y = X(2) (le colonne di Calcolo).\nAttenzione.",
                       "x\n-51268.6283\n≈ -51268,60776"};
    QTest::newRow("come è scritto") << DalleCelle({{"0,5", "1", "2"}, {"1", "-1", "1"}})
        << QStringList{"(x = 2 e y = 1); quello risolto ne ha una sola (x = 3 e y = 2)"};
    QTest::newRow("cinque") << DalleCelle({{"1", "2", "3", "4", "5", "6"},
                                           {"1", "0", "0", "0", "-1", "2"}})
        << QStringList{"x₅ = X(5) (le colonne di Calcolo).\nriga 1:  1·x₁ + 2·x₂", "x₁ = 2 + x₅"};
    // clang-format on
}

// Grabs for a look at each, in the class's notation.
void ProvaVerifica::classe() {
    QFETCH(Caso, caso);
    QFETCH(QStringList, presenti);
    Notazione::Imposta(Notazione::Stile::Classe);
    FormVerifica f;
    f.Mostra(caso);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QString testo = f.Testo->toPlainText();
    for (const QString& p : presenti)
        QVERIFY2(testo.contains(p), qPrintable(testo));
    const QString nome = QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_');
    QVERIFY(f.grab().save(QStringLiteral("/tmp/verifica_classe_%1.png").arg(nome)));
    f.resize(1000, 900);
    QVERIFY(f.grab().save(QStringLiteral("/tmp/verifica_classe_%1_grande.png").arg(nome)));

    // The PDF says the same: names with subscripts, decimals with a comma.
    const QString lettore = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (lettore.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("verifica.pdf"));
    QVERIFY(Salva::ScriviPdf(*f.Testo->document(), pdf, f.windowTitle(), QString()));
    QProcess processo;
    processo.start(lettore,
                   {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY(processo.waitForFinished());
    const auto compatto = [](QString t) {
        return t.remove(QRegularExpression(QStringLiteral("\\s+")));
    };
    const QString letto = compatto(QString::fromUtf8(processo.readAllStandardOutput()));
    QVERIFY2(letto.contains(compatto(presenti.front())), qPrintable(letto));
}

// The tooltip a solve puts on a partly-read cell writes the value read as a
// class does, and the advice what to type in Calcolo.
void ProvaVerifica::suggerimentoClasse() {
    Notazione::Imposta(Notazione::Stile::Classe);
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, QStringLiteral("2"), QStringLiteral("2"));
    Riempi(calc, {{"1.5#", "1", "3"}, {"1", "2,5", "2"}});
    Clicca(calc.Risolvi);
    const Griglia& g = *calc.Matrice;
    QCOMPARE(Ruolo(g, 1, 1, Qt::ToolTipRole).toString(),
             QStringLiteral("letto come 1,5, ignorato \"#\""));
    QCOMPARE(Ruolo(g, 2, 2, Qt::ToolTipRole).toString(),
             QStringLiteral("letto come 2, ignorato \",5\" — scrivi 2.5, con il punto"));
    QCOMPARE(Cella(g, 2, 2), QStringLiteral("2,5"));
}

QTEST_MAIN(ProvaVerifica)
#include "tst_verifica.moc"
