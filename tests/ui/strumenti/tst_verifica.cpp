// SPDX-License-Identifier: MIT
// The window "Verifica esatta": its text for each kind of certificate, the
// warning face of the button, the marks on partly-read cells, and hiding.
#include "aiuti.h"

#include "core/modulo.h"
#include "esatto/esatto.h"
#include "spiega/testo_verifica.h"
#include "ui/base/appunti.h"
#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/form_calc.h"
#include "ui/strumenti/avviso_verifica.h"
#include "ui/strumenti/form_verifica.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolTip>

#include <string>
#include <vector>

using Tabella = std::vector<std::vector<std::string>>;
using Esatto::Tipo;

namespace {

struct Caso {
    Tabella celle;
    Modulo::Esito esito;
    Esatto::Certificato certificato;
};

// What the reader sees: the HTML rendered to plain text.
QString Testo(const Caso& c) {
    QTextDocument documento;
    documento.setHtml(TestoVerifica::Html(c.celle, c.esito, c.certificato));
    return documento.toPlainText();
}

Modulo::Esito Esito(const std::string& rango, const std::string& esito,
                    std::vector<std::string> soluzione = {}, bool indeterminato = false) {
    Modulo::Esito e;
    e.TestoRango = rango;
    e.TestoEsito = esito;
    if (!soluzione.empty()) {
        soluzione.insert(soluzione.begin(), "   X");
        e.TestiSoluzione = soluzione;
    }
    e.Indeterminato = indeterminato;
    return e;
}

Esatto::Certificato Certificato(int m, int n, int rangoA, int rangoAb, Tipo esatto, Tipo mostrato,
                                int rangoMostrato, bool concorda) {
    Esatto::Certificato c;
    c.Verificato = true;
    c.M = m;
    c.N = n;
    c.RangoA = rangoA;
    c.RangoAb = rangoAb;
    c.Esatto = esatto;
    c.Mostrato = mostrato;
    c.RangoMostrato = rangoMostrato;
    c.Concorda = concorda;
    return c;
}

Caso Unica() {
    Caso c{{{"2", "3", "5"}, {"1", "-1", "0"}},
           Esito("Rango(A)=  2", "Det(A)= -5", {"  1", "  1"}),
           Certificato(2, 2, 2, 2, Tipo::Unica, Tipo::Unica, 2, true)};
    c.certificato.Soluzione = {"1", "1"};
    c.certificato.Det = "-5";
    c.certificato.Residui = {"0", "0"};
    return c;
}

// Every coefficient below the pivot threshold: shown as indeterminate.
Caso Soglia() {
    Caso c{{{"0.000001", "0.000002", "0.000005"}, {"0.000003", "0.000004", "0.000006"}},
           Esito("Rango(A)=  0", "Sistema indeterminato", {}, true),
           Certificato(2, 2, 2, 2, Tipo::Unica, Tipo::Infinite, 0, false)};
    c.certificato.Soluzione = {"-4", "9/2"};
    c.certificato.Det = "-1/500000000000";
    return c;
}

// Numbers above the threshold whose difference is not.
Caso Sottrazione() {
    Caso c{{{"1", "1", "2"}, {"1", "1.000001", "2.000001"}},
           Esito("Rango(A)=  1", "Sistema indeterminato", {}, true),
           Certificato(2, 2, 2, 2, Tipo::Unica, Tipo::Infinite, 1, false)};
    c.certificato.Soluzione = {"1", "1"};
    c.certificato.Det = "1/1000000";
    return c;
}

Caso Generale() {
    Caso c{{{"1", "0", "1", "4"}, {"0", "1", "-1", "1"}},
           Esito("Rango(A)=  2", "Sistema indeterminato", {}, true),
           Certificato(2, 3, 2, 2, Tipo::Infinite, Tipo::Infinite, 2, true)};
    c.certificato.Libere = {3};
    c.certificato.Generale = {{1, "4", {{3, "-1"}}}, {2, "1", {{3, "1"}}}};
    return c;
}

Caso DueLibere() {
    Caso c{{{"2", "1", "-3", "0"}},
           Esito("Rango(A)=  1", "Sistema indeterminato", {}, true),
           Certificato(1, 3, 1, 1, Tipo::Infinite, Tipo::Infinite, 1, true)};
    c.certificato.Libere = {2, 3};
    c.certificato.Generale = {{1, "0", {{2, "-1/2"}, {3, "3/2"}}}};
    return c;
}

Caso Nessuna() {
    Caso c{{{"1", "1", "1"}, {"2", "2", "3"}},
           Esito("Rango(A)=  1", "Sistema incompatibile"),
           Certificato(2, 2, 1, 2, Tipo::Nessuna, Tipo::Nessuna, 1, true)};
    c.certificato.Det = "0";
    return c;
}

// Large numbers that cancel: exactly rank 1, in doubles a pivot survives.
Caso Arrotondamento() {
    Caso c{{{"100000000000", "100000000001", "1"}, {"300000000000", "300000000003", "3"}},
           Esito("Rango(A)=  2", "Det(A)=  .0001", {"  1", " -1"}),
           Certificato(2, 2, 1, 1, Tipo::Infinite, Tipo::Unica, 2, false)};
    c.certificato.Det = "0";
    c.certificato.Libere = {2};
    c.certificato.Generale = {{1, "1/100000000000", {{2, "-100000000001/100000000000"}}}};
    c.certificato.Residui = {"0", "0"};
    return c;
}

Caso ValoriDiversi() {
    Caso c{{{"1", "1", "2"}, {"1", "-1", "0"}},
           Esito("Rango(A)=  2", "Det(A)= -2", {"  1", "  1.0001"}),
           Certificato(2, 2, 2, 2, Tipo::Unica, Tipo::Unica, 2, false)};
    c.certificato.Soluzione = {"1", "1"};
    c.certificato.Det = "-2";
    c.certificato.ValoriDiversi = {2};
    c.certificato.Residui = {"-1/10000", "1/10000"};
    return c;
}

Caso Parziale() {
    Caso c{{{"2,5", "5"}},
           Esito("Rango(A)=  1", "Det(A)=  2", {"  2.5"}),
           Certificato(1, 1, 1, 1, Tipo::Unica, Tipo::Unica, 1, true)};
    c.certificato.Soluzione = {"5/2"};
    c.certificato.Det = "2";
    c.certificato.Residui = {"0"};
    c.certificato.Parziali = {{1, 1, "2,5", " 2", ",5"}};
    return c;
}

Caso Niente() {
    Caso c;
    c.esito.Errore = "Numeri troppo grandi";
    return c;
}

// The solve showed an error, yet the cells it read are told.
Caso NienteConParziale() {
    Caso c{{{"1e999", "2,5"}}, {}, {}};
    c.esito.Errore = "Numeri troppo grandi";
    c.certificato.M = c.certificato.N = 1;
    c.certificato.Parziali = {{1, 2, "2,5", " 2", ",5"}};
    return c;
}

} // namespace

Q_DECLARE_METATYPE(Caso)

class ProvaVerifica : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { TaciPiattaforma(); }

    void testo_data();
    void testo();
    void dalleCelle_data();
    void dalleCelle();
    void suggerimento_data();
    void suggerimento();
    void aspettoDelPulsante();
    void segnoSuCellaParziale();
    void segnoVaQuandoCambiaLaCella_data();
    void segnoVaQuandoCambiaLaCella();
    void segnoRestaSeIlTestoNonCambia();
    void indietroEChiusuraNascondono();
    void testoSiCopia();
    void immagini();
};

void ProvaVerifica::testo_data() {
    QTest::addColumn<Caso>("caso");
    QTest::addColumn<QStringList>("presenti");
    QTest::addColumn<QStringList>("assenti");
    // clang-format off
    QTest::newRow("unica, concorda") << Unica()
        << QStringList{"concorda con quello mostrato", "riga 1:  2·X(1) + 3·X(2) = 5",
                       "riga 2:  1·X(1) - 1·X(2) = 0", "Rango di A: 2.  Rango di A|b: 2.",
                       "il sistema ha una sola soluzione", "X(1) = 1\nX(2) = 1",
                       "det(A) = -5", "Rango(A)=  2", "Det(A)= -5",
                       "Residui della soluzione mostrata", "riga 2:  0"}
        << QStringList{"Attenzione", "libera", "lette solo in parte"};
    QTest::newRow("soglia")          << Soglia()
        << QStringList{"Attenzione. Il programma ha concluso che il sistema ha infinite soluzioni, "
                       "ma esattamente ne ha una sola",
                       "tra i coefficienti è 0.000004",
                       "sotto la soglia fissa 0.00001",
                       "ha preso le righe come nulle",
                       "X(1) = -4\nX(2) = 9/2", "det(A) = -1/500000000000",
                       "Sistema indeterminato"}
        << QStringList{"concorda", "Residui"};
    QTest::newRow("sottrazione")     << Sottrazione()
        << QStringList{"sottraendo numeri quasi uguali (fino a 2.000001 in valore assoluto)",
                       "soglia fissa 0.00001", "X(1) = 1\nX(2) = 1"}
        << QStringList{"tra i coefficienti"};
    QTest::newRow("generale")        << Generale()
        << QStringList{"minore di N = 3", "con N − rango = 1 incognita libera",
                       "per ogni valore dei parametri t₁:",
                       "X(1) = 4 - t₁\nX(2) = 1 + t₁\nX(3) = t₁ (libera)"}
        << QStringList{"det(A)", "Residui", "Attenzione"};
    QTest::newRow("due libere")      << DueLibere()
        << QStringList{"2 incognite libere", "parametri t₁, t₂:",
                       "X(1) = -(1/2)·t₁ + (3/2)·t₂\nX(2) = t₁ (libera)\nX(3) = t₂ (libera)"}
        << QStringList{"X(1) = 0"};
    QTest::newRow("nessuna")         << Nessuna()
        << QStringList{"rango(A) = 1 e rango(A|b) = 2 sono diversi", "non ha soluzioni",
                       "0 = c, con c diverso da 0", "det(A) = 0", "Sistema incompatibile"}
        << QStringList{"Soluzione esatta", "Residui"};
    QTest::newRow("arrotondamento")  << Arrotondamento()
        << QStringList{"ha una sola soluzione, ma esattamente ne ha infinite",
                       "doppia precisione", "fino a 300000000003",
                       "supera la soglia fissa 0.00001",
                       "X(1) = 1/100000000000 - (100000000001/100000000000)·t₁"}
        << QStringList{"concorda"};
    QTest::newRow("valori diversi")  << ValoriDiversi()
        << QStringList{"I valori mostrati di X(2) non sono quelli esatti",
                       "supera le quattro decimali mostrate", "X(2) = 1.0001",
                       "riga 1:  -1/10000"}
        << QStringList{"concorda"};
    QTest::newRow("cella parziale")  << Parziale()
        << QStringList{"Attenzione. Il risultato esatto concorda con quello mostrato, ma alcune "
                       "celle sono state lette solo in parte",
                       "riga 1, colonna 1: \"2,5\" letto come 2, ignorato \",5\" — usa il punto "
                       "come separatore decimale",
                       "riga 1:  2·X(1) = 5"}
        << QStringList{"doppia precisione", "Il programma ha"};
    QTest::newRow("niente")          << Niente()
        << QStringList{"Non c'è niente da verificare"}
        << QStringList{"Rango", "riga", "lette solo in parte"};
    QTest::newRow("niente, parziale") << NienteConParziale()
        << QStringList{"Non c'è niente da verificare",
                       "riga 1, colonna 2 (b): \"2,5\" letto come 2"}
        << QStringList{"Rango"};
    // clang-format on
}

void ProvaVerifica::testo() {
    QFETCH(Caso, caso);
    QFETCH(QStringList, presenti);
    QFETCH(QStringList, assenti);
    const QString t = Testo(caso);
    for (const QString& p : presenti)
        QVERIFY2(t.contains(p), qPrintable(QStringLiteral("manca «%1» in:\n%2").arg(p, t)));
    for (const QString& a : assenti)
        QVERIFY2(!t.contains(a), qPrintable(QStringLiteral("c'è «%1» in:\n%2").arg(a, t)));
}

namespace {

// What the working window does: solve the cells on a fresh state, then certify.
Caso DalleCelle(const Tabella& celle) {
    Modulo::Stato s;
    s.M = static_cast<double>(celle.size());
    s.N = static_cast<double>(celle[0].size() - 1);
    const auto testo = [&](int i, int j) { return celle[i - 1][j - 1]; };
    Caso c{celle, Modulo::CalcolaEsito(s, testo), {}};
    c.certificato = Esatto::Certifica(s, c.esito, testo);
    return c;
}

} // namespace

void ProvaVerifica::dalleCelle_data() {
    QTest::addColumn<Caso>("caso");
    QTest::addColumn<bool>("concorda");
    QTest::addColumn<QStringList>("presenti");
    // clang-format off
    QTest::newRow("soglia")         << DalleCelle({{"0.000001", "0.000002", "0.000005"},
                                                   {"0.000003", "0.000004", "0.000006"}}) << false
        << QStringList{"Rango(A)=  0", "Sistema indeterminato", "X(1) = -4\nX(2) = 9/2",
                       "tra i coefficienti è 0.000004", "sotto la soglia fissa 0.00001"};
    QTest::newRow("unica")          << DalleCelle({{"2", "3", "5"}, {"1", "-1", "0"}}) << true
        << QStringList{"concorda con quello mostrato", "X(1) = 1\nX(2) = 1", "det(A) = -5",
                       "riga 1:  0\nriga 2:  0"};
    QTest::newRow("determinato")    << DalleCelle({{"1", "0", "1"}, {"0", "1", "2"},
                                                   {"1", "1", "3"}}) << true
        << QStringList{"Sistema determinato", "X(1) = 1\nX(2) = 2", "riga 3:  0"};
    QTest::newRow("generale")       << DalleCelle({{"1", "0", "1", "4"},
                                                   {"0", "1", "-1", "1"}}) << true
        << QStringList{"X(1) = 4 - t₁\nX(2) = 1 + t₁\nX(3) = t₁ (libera)",
                       "1 incognita libera"};
    QTest::newRow("nessuna")        << DalleCelle({{"1", "1", "1"}, {"2", "2", "3"}}) << true
        << QStringList{"Sistema incompatibile", "non ha soluzioni", "det(A) = 0"};
    QTest::newRow("arrotondamento") << DalleCelle({{"0.3", "0.7", "0.9"},
                                                   {"300000000000", "700000000000",
                                                    "900000000000"}}) << false
        << QStringList{"Sistema incompatibile",
                       "il sistema non ha soluzioni, ma esattamente ne ha infinite",
                       "doppia precisione", "fino a 900000000000"};
    QTest::newRow("sottrazione")    << DalleCelle({{"100000000000", "99999999999", "1"},
                                                   {"99999999999", "99999999998", "1"}}) << false
        << QStringList{"ma esattamente ne ha una sola", "sottraendo numeri quasi uguali",
                       "det(A) = -1"};
    QTest::newRow("virgola")        << DalleCelle({{"2,5", "5"}}) << true
        << QStringList{"lette solo in parte",
                       "riga 1, colonna 1: \"2,5\" letto come 2, ignorato \",5\" — usa il "
                       "punto come separatore decimale",
                       "X(1) = 5/2"};
    // clang-format on
}

void ProvaVerifica::dalleCelle() {
    QFETCH(Caso, caso);
    QFETCH(bool, concorda);
    QFETCH(QStringList, presenti);
    QVERIFY(caso.certificato.Verificato);
    QCOMPARE(caso.certificato.Concorda, concorda);
    FormVerifica f;
    f.Mostra(caso.celle, caso.esito, caso.certificato);
    const QString t = f.Testo->toPlainText();
    for (const QString& p : presenti)
        QVERIFY2(t.contains(p), qPrintable(QStringLiteral("manca «%1» in:\n%2").arg(p, t)));
    QCOMPARE(t.contains(QStringLiteral("concorda con quello mostrato.")),
             concorda && caso.certificato.Parziali.empty());
}

void ProvaVerifica::suggerimento_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("letto");
    QTest::addColumn<QString>("ignorato");
    QTest::addColumn<QString>("atteso");
    // clang-format off
    QTest::newRow("virgola")       << "2,5" << " 2" << ",5"  << "letto come 2, ignorato \",5\" — usa il punto come separatore decimale";
    QTest::newRow("solo virgola")  << ",5"  << " 0" << ",5"  << "letto come 0, ignorato \",5\" — usa il punto come separatore decimale";
    QTest::newRow("frazione")      << "1/2" << " 1" << "/2"  << "letto come 1, ignorato \"/2\"";
    QTest::newRow("lettere")       << "abc" << " 0" << "abc" << "letto come 0, ignorato \"abc\"";
    QTest::newRow("negativo")      << "-3x" << "-3" << "x"   << "letto come -3, ignorato \"x\"";
    // clang-format on
}

void ProvaVerifica::suggerimento() {
    QFETCH(QString, testo);
    QFETCH(QString, letto);
    QFETCH(QString, ignorato);
    QFETCH(QString, atteso);
    const Esatto::CellaParziale c{1, 1, testo.toStdString(), letto.toStdString(),
                                  ignorato.toStdString()};
    QCOMPARE(TestoVerifica::SuggerimentoCella(c), atteso);
}

void ProvaVerifica::aspettoDelPulsante() {
    QPushButton pulsante(QStringLiteral("Verifica"));
    AspettoVerifica(pulsante, false);
    QCOMPARE(pulsante.palette().color(QPalette::Button), QColor(255, 191, 0));
    QVERIFY(!pulsante.icon().isNull());
    QCOMPARE(pulsante.accessibleDescription(),
             QStringLiteral("Il risultato esatto è diverso da quello mostrato"));
    QCOMPARE(pulsante.text(), QStringLiteral("Verifica"));

    AspettoVerifica(pulsante, true);
    QCOMPARE(pulsante.palette().color(QPalette::Button), QColor(0, 255, 255));
    QVERIFY(pulsante.icon().isNull());
    QVERIFY(pulsante.accessibleDescription().isEmpty());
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
             QStringLiteral("letto come 1, ignorato \"/2\""));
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

    f->Mostra(Soglia().celle, Soglia().esito, Soglia().certificato);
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
    f.Mostra(Soglia().celle, Soglia().esito, Soglia().certificato);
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
        {"/tmp/verifica_parziale.png", DalleCelle({{"2,5", "1", "5"}, {"1", "1", "2"}})}};
    for (const auto& [nome, caso] : finestre) {
        FormVerifica f;
        f.Mostra(caso.celle, caso.esito, caso.certificato);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.grab().save(QString::fromLatin1(nome)));
    }
    QWidget riga;
    auto* si = new QPushButton(QStringLiteral("Verifica"), &riga);
    auto* no = new QPushButton(QStringLiteral("Verifica"), &riga);
    si->setGeometry(10, 10, 100, 25);
    no->setGeometry(120, 10, 100, 25);
    AspettoVerifica(*si, true);
    AspettoVerifica(*no, false);
    riga.resize(230, 45);
    riga.show();
    QVERIFY(QTest::qWaitForWindowExposed(&riga));
    QVERIFY(riga.grab().save(QStringLiteral("/tmp/verifica_pulsante.png")));
}

QTEST_MAIN(ProvaVerifica)
#include "tst_verifica.moc"
