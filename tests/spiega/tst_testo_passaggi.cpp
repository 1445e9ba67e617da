// SPDX-License-Identifier: MIT
// The story of the steps as it is told and written, without any widget: what
// it says for hand-worked systems, in decimals and fractions, and that it
// leaves the solve as it found it.
#include "spiega/testo_passaggi.h"

#include <QObject>
#include <QStringList>
#include <QTest>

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

QString Semplice(const Passaggi::Racconto& r) {
    return QString::fromStdString(Passaggi::TestoSemplice(r));
}

void Contiene(const QString& testo, const QStringList& frasi) {
    for (const auto& frase : frasi)
        if (!testo.contains(frase))
            QFAIL(qPrintable(QStringLiteral("missing: «%1» in\n%2").arg(frase, testo)));
}

// Pivot column 2 in row 1, then column 1 in row 2: one inversion, and thirds.
const Tabella Scambio{{"1", "3", "0", "5"}, {"2", "1", "0", "3"}, {"0", "0", "2", "4"}};

} // namespace

class ProvaTestoPassaggi : public QObject {
    Q_OBJECT
  private slots:
    void decimali_data();
    void decimali();
    void lasciaIlCalcoloComeEra();
    void frazioni_data();
    void frazioni();
    void pivotEsattoNullo();
    void senzaDati();
};

void ProvaTestoPassaggi::decimali_data() {
    QTest::addColumn<Tabella>("righe");
    QTest::addColumn<QStringList>("frasi");
    QTest::addColumn<QStringList>("assenti");
    // clang-format off
    QTest::newRow("scambio di colonne") << Scambio << QStringList{
        "Riga 1: il pivot è 3 (colonna 2, il più grande in valore assoluto). R1 ← R1 / 3; R2 ← R2 − 1·R1.\n",
        "      .3333 [ 1]  0  |  1.6667\n",
        "Riga 2: il pivot è 1.6667 (colonna 1, il più grande in valore assoluto). R2 ← R2 / 1.6667; R1 ← R1 − .3333·R2.\n",
        "R3 ← R3 / 2. Le altre righe hanno già 0 in colonna 3.",
        "Rango(A) = 3: il numero dei pivot trovati (colonne 2, 1 e 3).",
        "Pivot(1) = 2 > Pivot(2) = 1: un'inversione, il segno cambia\n",
        "Det(A) = -10\n",
        "X(1) = .8 (b della riga 2)\n    X(2) = 1.4 (b della riga 1)\n    X(3) = 2 (b della riga 3)\n"}
        << QStringList{"a pari valore"};
    QTest::newRow("riga senza pivot") << Tabella{{"1", "1", "3"}, {"2", "2", "6"}, {"1", "-1", "1"}} << QStringList{
        "il pivot è 1 (colonna 1, il più grande in valore assoluto; a pari valore assoluto vale il più a sinistra). R1 ← R1 / 1; R2 ← R2 − 2·R1; R3 ← R3 − 1·R1.\n",
        "     0  -2  | -2\n",
        "Riga 2: nessun coefficiente supera 0.00001 in valore assoluto; b = 0: la riga dice 0 = 0 ed è trascurata.",
        "Riga 3: il pivot è -2 (colonna 2, il più grande in valore assoluto). R3 ← R3 / (-2); R1 ← R1 − 1·R3.\n",
        "Sistema determinato",
        "X(1) = 2 (b della riga 1)\n    X(2) = 1 (b della riga 3)\n"}
        << QStringList{"Det(A)", "incompatibile"};
    QTest::newRow("incompatibile") << Tabella{{"1", "2", "3"}, {"2", "4", "7"}, {"1", "1", "1"}} << QStringList{
        "Riga 2: nessun coefficiente supera 0.00001 in valore assoluto, ma b = 1: la riga dice 0 = 1, il sistema è incompatibile: l'eliminazione si ferma. La riga 3 non viene ridotta.",
        "     .5 [ 1] |  1.5\n      0   0  |    1\n     .5   0  |  -.5\n",
        "Rango(A) = 1: il numero dei pivot trovati (colonna 2).",
        "Sistema incompatibile: la riga 2 dice 0 = 1"}
        << QStringList{"Riga 3:", "Det(A)", "X(1) ="};
    QTest::newRow("indeterminato") << Tabella{{"1", "0", "1", "4"}, {"0", "1", "-1", "1"}} << QStringList{
        "Sistema indeterminato: Rango(A) = 2 < N = 3. X(1) e X(2) hanno un pivot, X(3) è libera.",
        "   [ 1]  0   1  |  4\n     0   1  -1  |  1\n",
        "X(1) = 4 − 1·X(3)\n    X(2) = 1 + 1·X(3)\n"}
        << QStringList{"Det(A)", "R2 ← R2 − "};
    QTest::newRow("pivot piccolo, non arrotondato a 0") << Tabella{{"0.00002", "1"}} << QStringList{
        "Riga 1: il pivot è 2E-05 (colonna 1, il più grande in valore assoluto). R1 ← R1 / (2E-05).",
        "   [ 1] |  50000\n",
        "Det(A) = 0, arrotondato a quattro decimali\n",
        "X(1) = 50000 (b della riga 1)\n"}
        << QStringList{};
    QTest::newRow("soglia esatta: nessun pivot") << Tabella{{"0.00001", "-0.00001"}} << QStringList{
        "Riga 1: nessun coefficiente supera 0.00001 in valore assoluto; b = 0: la riga dice 0 = 0 ed è trascurata. La matrice non cambia. (I suoi numeri non sono tutti 0, ma nessuno supera 0.00001: il programma li tratta come 0.)\n",
        "     0  |  0\n", // rounded as the program writes them
        "Rango(A) = 0: nessuna riga ha un pivot.",
        "Sistema indeterminato: nessuna incognita ha un pivot, X(1) è libera: ogni valore risolve il sistema."}
        << QStringList{"Det(A)"};
    QTest::newRow("numeri troppo grandi") << Tabella{{"1E308", "1"}} << QStringList{
        "Il programma non mostra risultati: Errore: numeri troppo grandi.\n",
        "     1E+308  |  1\n"}
        << QStringList{"Rango(A)"};
    // clang-format on
}

void ProvaTestoPassaggi::decimali() {
    QFETCH(Tabella, righe);
    QFETCH(QStringList, frasi);
    QFETCH(QStringList, assenti);
    const Soluzione s = Risolvi(righe);
    const QString testo = Semplice(Passaggi::Decimali(s.celle, s.passi, s.stato, s.esito));
    Contiene(testo, frasi);
    for (const auto& a : assenti)
        QVERIFY2(!testo.contains(a), qPrintable(a));
}

// Telling rounds copies only: the state and the record keep every bit.
void ProvaTestoPassaggi::lasciaIlCalcoloComeEra() {
    const Soluzione s = Risolvi(Scambio);
    const Soluzione prima = s;
    Semplice(Passaggi::Decimali(s.celle, s.passi, s.stato, s.esito));
    Semplice(Passaggi::Frazioni(s.celle, s.passi, s.stato, s.esito));
    const auto& d = s.stato;
    const auto& e = prima.stato;
    QVERIFY(d.A == e.A && d.Pivot == e.Pivot);
    QCOMPARE(d.Det, e.Det); // already rounded by the solve, never again by the window
    QVERIFY(d.M == e.M && d.N == e.N && d.Rango == e.Rango && d.Compatibile == e.Compatibile &&
            d.Quadrato == e.Quadrato);
    QCOMPARE(s.passi.size(), prima.passi.size());
    for (std::size_t p = 0; p < s.passi.size(); ++p) {
        QCOMPARE(s.passi[p].Riga, prima.passi[p].Riga);
        QCOMPARE(s.passi[p].Colonna, prima.passi[p].Colonna);
        QCOMPARE(s.passi[p].Pivot, prima.passi[p].Pivot);
        QVERIFY(s.passi[p].A == prima.passi[p].A);
    }
}

void ProvaTestoPassaggi::frazioni_data() {
    QTest::addColumn<Tabella>("righe");
    QTest::addColumn<QStringList>("frasi");
    // clang-format off
    QTest::newRow("terzi") << Scambio << QStringList{
        "Il sistema in frazioni esatte",
        "     1/3 [ 1]  0  |  5/3\n     5/3   0   0  |  4/3\n",
        "Riga 2: il pivot è 5/3 (colonna 1, il più grande in valore assoluto). R2 ← R2 / (5/3); R1 ← R1 − (1/3)·R2.\n",
        "Det(A) è il prodotto dei pivot, 3 · (5/3) · 2 = 10,",
        "Det(A) = -10\n",
        "X(1) = 4/5 (b della riga 2)\n    X(2) = 7/5 (b della riga 1)\n"};
    QTest::newRow("coefficienti liberi in frazioni") << Tabella{{"3", "1", "1"}, {"0", "0", "0"}} << QStringList{
        "X(1) = 1/3 − 1/3·X(2)\n",
        "Riga 2: nessun coefficiente supera 0.00001"};
    QTest::newRow("troppo lunghe") << Tabella{{"1.2345678", "2"}} << QStringList{
        "Le frazioni diventano troppo lunghe da leggere (più di 6 cifre): restano i decimali.\n",
        "Il sistema come il programma lo legge dalle celle (A | b):\n     1.2346  |  2\n",
        "Det(A) è l'unico pivot, 1.2346, con il segno"};
    // clang-format on
}

void ProvaTestoPassaggi::frazioni() {
    QFETCH(Tabella, righe);
    QFETCH(QStringList, frasi);
    const Soluzione s = Risolvi(righe);
    Contiene(Semplice(Passaggi::Frazioni(s.celle, s.passi, s.stato, s.esito)), frasi);
}

// Where the doubles found a pivot that is exactly 0, the fractions stop.
void ProvaTestoPassaggi::pivotEsattoNullo() {
    const std::vector<std::vector<std::string>> celle{{"0", "1"}};
    Modulo::Passo passo;
    passo.Riga = 1;
    passo.Colonna = 1;
    passo.Pivot = 3e-5;
    const QString t =
        QString::fromStdString(Passaggi::TestoSemplice(Passaggi::Frazioni(celle, {passo}, {}, {})));
    Contiene(t, {"Riga 1: in frazioni il coefficiente della colonna 1 vale esattamente 0 (in "
                 "decimali 3E-05, un resto degli arrotondamenti): non può fare da pivot, e le "
                 "frazioni si fermano qui.\n"});
    QVERIFY(!t.contains("Rango(A)"));
}

// Before any data the solve reads no cell: nothing to reduce, and the story says so.
void ProvaTestoPassaggi::senzaDati() {
    Modulo::Stato s;
    const auto esito = Modulo::CalcolaEsito(s, [](int, int) { return std::string(); });
    const QString atteso = "Non c'è una matrice da ridurre: nessuna cella è stata letta. Il "
                           "programma mostra: Rango(A)=  0, Det(A)=  1.\n\n";
    QCOMPARE(Semplice(Passaggi::Decimali({}, {}, s, esito)), atteso);
    QCOMPARE(Semplice(Passaggi::Frazioni({}, {}, s, esito)), atteso);
}

QTEST_APPLESS_MAIN(ProvaTestoPassaggi)
#include "tst_testo_passaggi.moc"
