// SPDX-License-Identifier: MIT
// What the picture of a system in one or two unknowns says and where it first
// looks, worked out without any widget.
#include "spiega/geometria_grafico.h"

#include "core/modulo.h"
#include "esatto/esatto.h"
#include "spiega/didascalia.h"
#include "spiega/notazione.h"
#include "spiega/pezzi_testo.h"

#include "sistemi_scritti.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>

using Scritti::Celle;

namespace {

using Scritti::Leggi;
using Scritti::Letti;

// Maps p to pixels with Grafico::InPixel for a view of that size and accepts it only strictly more
// than 10 pixels inside every edge; for a 400 by 400 view both X and Y must fall between 10 and
// 390.
bool Contiene(const Grafico::Vista& v, double larghezza, double altezza, Grafico::Punto p) {
    const Grafico::Punto q = Grafico::InPixel(v, larghezza, altezza, p);
    return q.X > 10 && q.X < larghezza - 10 && q.Y > 10 && q.Y < altezza - 10;
}

// The caption after the solve that Calcolo runs on the same cells, and its
// exact check.
QString DidascaliaDopoCalcolo(const Celle& celle) {
    // The picture is analysed from r.Letto, the values the solve actually read, so the caption
    // describes what was read and not the text typed in the cells.
    const Scritti::Soluzione r = Scritti::RisolviCelle(celle);
    const auto a = Grafico::Analizza(r.Letto);
    return QString::fromStdString(
        Didascalia::Completa(a.Frase, a.Esatta, r.Mostrato, r.Certificato));
}

// The class's notation for one test; the others read Calcolo's.
struct StileClasse {
    // Notazione::Imposta changes a notation shared by every later call, so the destructor puts
    // back Calcolo's, the same one initTestCase sets.
    StileClasse() { Notazione::Imposta(Notazione::Stile::Classe); }
    ~StileClasse() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    // Copies are deleted so the notation is restored exactly once, by the single object that
    // changed it.
    StileClasse(const StileClasse&) = delete;
    StileClasse& operator=(const StileClasse&) = delete;
};

} // namespace

// Each X_data slot adds QtTest rows and the slot X runs once per row, fetching the columns by
// name; in righe, rows are split by "|" and values by spaces, and the last value of a row is the
// constant term, so two values mean one unknown.
class ProvaGeometriaGrafico : public QObject {
    Q_OBJECT

  private slots:
    // These texts are checked in Calcolo's notation; the class's has tests of its own.
    void initTestCase() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    // The expected outcome is stored as an int because the column type is int; each row's Esito is
    // compared after the same cast.
    void frase_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<int>("esito");
        using T = Esatto::Tipo;
        // clang-format off
        QTest::newRow("incontro")      << "1 1 3|1 -1 -1"            << "Le due rette si incontrano nel punto X(1) = 1, X(2) = 2"      << int(T::Unica);
        QTest::newRow("tre_rette")     << "1 1 3|1 -1 -1|2 1 4"      << "Le tre rette si incontrano nel punto X(1) = 1, X(2) = 2"      << int(T::Unica);
        // 3·X(1) = 1 and 3·X(2) = -2 give 1/3 and -2/3, written rounded to four decimals with no
        // leading zero.
        QTest::newRow("frazioni")      << "3 0 1|0 3 -2"             << "Le due rette si incontrano nel punto X(1) = .3333, X(2) = -.6667" << int(T::Unica);
        // Subtracting the first row from the second leaves .000001·X(1) = .000001, so X(1) = 1 and
        // X(2) = 2 - 1 = 1; the lines are nearly parallel yet one point is still found.
        QTest::newRow("quasi_parall")  << "1 1 2|1.000001 1 2.000001" << "Le due rette si incontrano nel punto X(1) = 1, X(2) = 1"     << int(T::Unica);
        // Here the difference is .000001·X(1) = .000002, so X(1) = 2 and X(2) = 0; a change in the
        // sixth decimal moves the point by a whole unit.
        QTest::newRow("quasi_par_2")   << "1 1 2|1.000001 1 2.000002" << "Le due rette si incontrano nel punto X(1) = 2, X(2) = 0"     << int(T::Unica);
        QTest::newRow("parallele")     << "1 2 3|2 4 7"              << "Le rette 1 e 2 sono parallele: nessun punto comune"         << int(T::Nessuna);
        // Rows 1 and 3 share the left side X(1) + X(2) with constants 2 and 5, so the sentence
        // names that pair rather than 1 and 2.
        QTest::newRow("terza_parall")  << "1 1 2|1 -1 0|1 1 5"       << "Le rette 1 e 3 sono parallele: nessun punto comune"         << int(T::Nessuna);
        // X(1) = 0, X(2) = 0 and X(1) + X(2) = 1 meet two at a time but the three crossings
        // differ.
        QTest::newRow("triangolo")     << "1 0 0|0 1 0|1 1 1"        << "Le tre rette non passano per uno stesso punto: nessun punto comune" << int(T::Nessuna);
        // Rows 2 and 3 are row 1 times 2 and times -.5, so all three lines are the same.
        QTest::newRow("coincidenti")   << "1 2 3|2 4 6|-.5 -1 -1.5"  << "Le rette 1, 2 e 3 coincidono: infinite soluzioni"          << int(T::Infinite);
        QTest::newRow("una_retta")     << "0 2 4"                    << "Ogni punto della retta 1 è soluzione: infinite soluzioni"  << int(T::Infinite);
        QTest::newRow("verticale")     << "2 0 4|0 3 -3"             << "Le due rette si incontrano nel punto X(1) = 2, X(2) = -1"     << int(T::Unica);
        // The 0 = 0 row is left out of the count, so the sentence still speaks of two lines.
        QTest::newRow("ogni_punto")    << "1 1 3|0 0 0|1 -1 -1"      << "Le due rette si incontrano nel punto X(1) = 1, X(2) = 2"      << int(T::Unica);
        // A 0 = 5 row decides the outcome before any line is compared.
        QTest::newRow("nessun_punto")  << "1 1 3|0 0 5|1 -1 -1"      << "La riga 2 dice 0 = 5: nessuna soluzione"                    << int(T::Nessuna);
        QTest::newRow("piano_intero")  << "0 0 0|0 0 0"              << "Ogni punto del piano è soluzione: infinite soluzioni"      << int(T::Infinite);
        // With one unknown, 2·X(1) = 6 and 1·X(1) = 3 both give 3.
        QTest::newRow("n1_coincidono") << "2 6|1 3"                  << "I due punti coincidono in X(1) = 3"                           << int(T::Unica);
        QTest::newRow("n1_uno")        << "4 -2"                     << "La riga 1 dà il punto X(1) = -.5: una sola soluzione"      << int(T::Unica);
        // Rows 1 and 2 both give 3 while row 3 gives 4, so the first differing pair named is 1 and
        // 3.
        QTest::newRow("n1_diversi")    << "2 6|1 3|1 4"              << "I punti delle righe 1 e 3 sono diversi: nessuna soluzione" << int(T::Nessuna);
        QTest::newRow("n1_zero")       << "0 0"                      << "Ogni punto della retta è soluzione: infinite soluzioni"    << int(T::Infinite);
        QTest::newRow("n1_nessuno")    << "1 2|0 -3"                 << "La riga 2 dice 0 = -3: nessuna soluzione"                   << int(T::Nessuna);
        // clang-format on
    }
    // Besides the text and the outcome, a point must be present exactly when the outcome is a
    // single solution.
    void frase() {
        QFETCH(QString, righe);
        QFETCH(QString, frase);
        QFETCH(int, esito);
        const auto a = Grafico::Analizza(Letti(righe));
        QCOMPARE(QString::fromStdString(a.Frase), frase);
        QCOMPARE(int(a.Esito), esito);
        QCOMPARE(a.Soluzione.has_value(), esito == int(Esatto::Tipo::Unica));
    }

    // The view first holds the solution and every crossing, at one scale for both axes.
    void vista_data() {
        QTest::addColumn<QString>("righe");
        // clang-format off
        QTest::newRow("incontro")     << "1 1 3|1 -1 -1";
        // The point (1000, -2000) is far from the origin, so the view has to move as well as
        // scale.
        QTest::newRow("lontano")      << "1 0 1000|0 1 -2000";
        // The crossings (1000, 1000.5), (1000, 1001) and (1000.5, 1000.5) are half a unit apart,
        // so the spread check below needs a half-width under 2.5.
        QTest::newRow("vicino_lont")  << "1 0 1000|0 1 1000.5|1 1 2001";
        QTest::newRow("triangolo")    << "1 0 0|0 1 0|1 1 1";
        // The point (.000001, .000002) needs a very small half-width that must still be positive
        // and finite.
        QTest::newRow("minuscolo")    << "1 0 .000001|0 1 .000002";
        QTest::newRow("parallele")    << "1 2 3|2 4 7";
        // X(2) = 10 and 2·X(2) = -6 are horizontal parallels, at 10 and -3, with no crossing.
        QTest::newRow("orizzontali")  << "0 1 10|0 2 -6";
        QTest::newRow("quasi_parall") << "1 1 2|1.000001 1 2.000001";
        // With one unknown, the two different points 3 and -40 must both fit in the view.
        QTest::newRow("n1")           << "2 6|1 -40";
        // clang-format on
    }
    void vista() {
        QFETCH(QString, righe);
        const auto a = Grafico::Analizza(Letti(righe));
        const auto& v = a.Iniziale;
        QVERIFY(v.Semiampiezza > 0 && std::isfinite(v.Semiampiezza));
        // Height is kept at 400 while width takes 400 and 900, so the crossings must stay inside
        // in a square window and in a wide one.
        for (double w : {400.0, 900.0})
            for (const auto& p : a.Incroci)
                QVERIFY2(Contiene(v, w, 400, p.Posizione), qPrintable(QString::number(w)));
        // Every row needs a positive, finite half-width; the crossings, any solution and, when
        // there are no crossings, each line's anchor point must be inside the view.
        if (a.Soluzione) QVERIFY(Contiene(v, 400, 400, *a.Soluzione));
        if (a.Incroci.empty())
            // Parallels: their points nearest the origin, so both lines are in view.
            for (const auto& r : a.Righe)
                QVERIFY(Contiene(v, 400, 400, r.Ancora));
        // Not lost in a corner: the points fill a fair part of the view.
        if (a.Incroci.size() > 1) {
            // The largest difference in X or in Y between any two crossings must exceed a fifth of
            // the half-width.
            double lato = 0;
            for (const auto& p : a.Incroci)
                for (const auto& q : a.Incroci)
                    lato = std::max({lato, std::fabs(p.Posizione.X - q.Posizione.X),
                                     std::fabs(p.Posizione.Y - q.Posizione.Y)});
            QVERIFY(lato > v.Semiampiezza / 5);
        }
    }

    // One line of solutions is first seen with the points where it cuts the axes.
    void intercette_data() {
        // Intercepts are listed as "x y" pairs split by "|"; X(1) + X(2) = 2 cuts the axes at (2,
        // 0) and (0, 2).
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QString>("punti");
        // clang-format off
        QTest::newRow("retta")          << "1 1 2"       << "2 0|0 2";
        // The second row is the first times 2, so the picture and its intercepts are the same as
        // for one row.
        QTest::newRow("retta_ripetuta") << "1 1 2|2 2 4" << "2 0|0 2";
        // 3·X(1) - X(2) = 6 gives X(1) = 2 on one axis and X(2) = -6 on the other.
        QTest::newRow("obliqua")        << "3 -1 6"      << "2 0|0 -6";
        // clang-format on
    }
    void intercette() {
        QFETCH(QString, righe);
        QFETCH(QString, punti);
        const auto a = Grafico::Analizza(Letti(righe));
        QCOMPARE(int(a.Esito), int(Esatto::Tipo::Infinite));
        const auto& v = a.Iniziale;
        for (const QString& punto : punti.split(u'|')) {
            const QStringList x = punto.split(u' ');
            // Each intercept must lie within the half-width divided by Inquadratura::Margine of
            // the view's centre on both axes; the 1e-9 absorbs rounding.
            const double margine = v.Semiampiezza / Inquadratura::Margine + 1e-9;
            QVERIFY2(std::fabs(x[0].toDouble() - v.CentroX) <= margine, qPrintable(punto));
            QVERIFY2(std::fabs(x[1].toDouble() - v.CentroY) <= margine, qPrintable(punto));
        }
    }

    // The caption ends by saying so whenever Calcolo showed another answer,
    // and names cells read only in part.
    void didascalia_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QString>("didascalia");
        // Both endings are appended to the expected sentence, and in "entrambi" the partial-cells
        // note comes before the differing-result sentence.
        const QString diverso = QStringLiteral(
            ". Il risultato mostrato nella finestra Calcolo è diverso: vedi Verifica.");
        const QString parziali = QStringLiteral(" (celle lette solo in parte: vedi Verifica)");
        // clang-format off
        QTest::newRow("concorda")     << "1 1 3|1 -1 -1"       << "Le due rette si incontrano nel punto X(1) = 1, X(2) = 2";
        QTest::newRow("parallele")    << "1 2 3|2 4 7"         << "Le rette 1 e 2 sono parallele: nessun punto comune";
        QTest::newRow("coincidenti")  << "1 2 3|2 4 6"         << "Le rette 1 e 2 coincidono: infinite soluzioni";
        // Calcolo says "Sistema indeterminato": every coefficient is under the pivot threshold.
        QTest::newRow("indet_unica")  << "0.000001 0.000002 0.000005|0.000003 0.000004 0.000006"
                                      << "Le due rette si incontrano nel punto X(1) = -4, X(2) = 4.5" + diverso;
        // Both infinite, but Calcolo's rank 0 makes the whole plane the answer, not a line.
        QTest::newRow("rango")        << "0.000001 0.000002 0.000003|0.000002 0.000004 0.000006"
                                      << "Le rette 1 e 2 coincidono: infinite soluzioni" + diverso;
        // The same kind, another point: X(1) shown -51268.6283, exactly -51268.6078.
        QTest::newRow("punto")        << "100000084640 99999443822 -514475|100000709896 100000069087 152364"
                                      << "Le due rette si incontrano nel punto X(1) = -51268.6078, X(2) = 51268.9363" + diverso;
        // 1e-6·X(1) = 3e-6 gives exactly 3, yet the caption still reports that Calcolo's shown
        // result differs.
        QTest::newRow("n1_piccolo")   << "0.000001 0.000003"  << "La riga 1 dà il punto X(1) = 3: una sola soluzione" + diverso;
        // If "2,5" is read as 2 and "1/3" as 1, the system is 2·X(1) + X(2) = 3 and X(1) + X(2) =
        // 2, giving (1, 1).
        QTest::newRow("parziali")     << "2,5 1 3|1 1/3 2"     << "Le due rette si incontrano nel punto X(1) = 1, X(2) = 1" + parziali;
        // The part read of "6E-06x" leaves the same system as indet_unica, so the caption carries
        // both endings.
        QTest::newRow("entrambi")     << "0.000001 0.000002 0.000005|0.000003 0.000004 6E-06x"
                                      << "Le due rette si incontrano nel punto X(1) = -4, X(2) = 4.5" + parziali + diverso;
        // clang-format on
    }
    // Leggi gives raw cells for the same solve Calcolo runs, and the caption is built from that
    // solve.
    void didascalia() {
        QFETCH(QString, righe);
        QFETCH(QString, didascalia);
        QCOMPARE(DidascaliaDopoCalcolo(Leggi(righe)), didascalia);
    }

    // Each pair of lines that cross, with the point written as the program
    // rounds, for the pointer to show.
    void incroci_data() {
        // Rows are X(1) = 1, X(2) = 1 and X(1) + X(2) = 3, so the crossings are (1, 1), (1, 2) and
        // (2, 1), listed by pair of row numbers.
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QStringList>("incroci");
        // clang-format off
        QTest::newRow("triangolo") << "1 0 1|0 1 1|1 1 3"   << QStringList{"1 2: X(1) = 1, X(2) = 1", "1 3: X(1) = 1, X(2) = 2", "2 3: X(1) = 2, X(2) = 1"};
        // Rows 1 and 2 are parallel and give no entry; X(2) = -1 meets them at X(1) = 3 + 2 = 5
        // and at 2·X(1) = 7 - 4, so 5.5.
        QTest::newRow("parallele") << "1 2 3|2 4 7|0 1 -1"  << QStringList{"1 3: X(1) = 5, X(2) = -1", "2 3: X(1) = 5.5, X(2) = -1"};
        // Row 3 reads 0 = 4 and takes part in no crossing.
        QTest::newRow("terzi")     << "3 0 1|0 3 -2|0 0 4"  << QStringList{"1 2: X(1) = .3333, X(2) = -.6667"};
        // clang-format on
    }
    // Each crossing becomes "first second: text", in the order Analizza returns them.
    void incroci() {
        QFETCH(QString, righe);
        QFETCH(QStringList, incroci);
        QStringList trovati;
        for (const auto& i : Grafico::Analizza(Letti(righe)).Incroci)
            trovati << QStringLiteral("%1 %2: %3")
                           .arg(i.Prima)
                           .arg(i.Seconda)
                           .arg(QString::fromStdString(i.Testo));
        QCOMPARE(trovati, incroci);
    }

    // Numbers 0 to 10 come back as words and 11 comes back as digits.
    void in_parole_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("parola");
        QTest::newRow("zero") << 0 << "zero";
        QTest::newRow("due") << 2 << "due";
        QTest::newRow("nove") << 9 << "nove";
        QTest::newRow("dieci") << 10 << "dieci";
        QTest::newRow("undici") << 11 << "11";
    }
    void in_parole() {
        QFETCH(int, n);
        QFETCH(QString, parola);
        QCOMPARE(QString::fromStdString(PezziTesto::InParole(n)), parola);
    }

    void legenda_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QStringList>("legende");
        // clang-format off
        QTest::newRow("segni")    << "2 -3 5|-1 1.5 -2"   << QStringList{"riga 1: 2·X(1) - 3·X(2) = 5", "riga 2: -1·X(1) + 1.5·X(2) = -2"};
        // Zero terms are dropped; a row with no unknowns says whether every point or no point
        // satisfies it.
        QTest::newRow("zeri")     << "0 3 0|2 0 4|0 0 0|0 0 -1.25" << QStringList{"riga 1: 3·X(2) = 0", "riga 2: 2·X(1) = 4", "riga 3: 0 = 0, ogni punto", "riga 4: 0 = -1.25, nessun punto"};
        // "1e3" is read as 1000 and "2,5" as 2, and .5 loses its leading zero.
        QTest::newRow("decimali") << "0.5 1e3 2,5"         << QStringList{"riga 1: .5·X(1) + 1000·X(2) = 2"};
        QTest::newRow("n1")       << "-4 2"                << QStringList{"riga 1: -4·X(1) = 2"};
        // clang-format on
    }
    // One legend per row, in row order, including the all-zero rows.
    void legenda() {
        QFETCH(QString, righe);
        QFETCH(QStringList, legende);
        const auto a = Grafico::Analizza(Letti(righe));
        QStringList scritte;
        for (const auto& r : a.Righe)
            scritte << QString::fromStdString(r.Legenda);
        QCOMPARE(scritte, legende);
    }

    // In the class's notation: x and y, decimals with a comma ("≈" where
    // rounded), no coefficient 1, the verdict words every added window uses;
    // the endings that set the picture beside Calcolo stay as they are.
    void classe_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QString>("didascalia");
        QTest::addColumn<QStringList>("legende");
        // clang-format off
        QTest::newRow("incontro")    << "2 3 8|1 -1 -1"   << "Le due rette si incontrano nel punto x = 1, y = 2"           << QStringList{"riga 1: 2·x + 3·y = 8", "riga 2: x - y = -1"};
        // Calcolo reads "0,5" as 0: the picture draws what it read.
        QTest::newRow("virgola")     << "0,5 1 2|1 -1 1"  << "Le due rette si incontrano nel punto x = 3, y = 2 (celle lette solo in parte: vedi Verifica)" << QStringList{"riga 1: y = 2", "riga 2: x - y = 1"};
        // 3·X(1) = 1 gives x ≈ 0,3333, and y = 2 - .5/3 ≈ 1,8333; both are rounded, so both get
        // "≈".
        QTest::newRow("decimali")    << ".5 1 2|3 0 1"    << "Le due rette si incontrano nel punto x ≈ 0,3333, y ≈ 1,8333" << QStringList{"riga 1: 0,5·x + y = 2", "riga 2: 3·x = 1"};
        QTest::newRow("parallele")   << "1 2 3|2 4 7"     << "Le rette 1 e 2 sono parallele: sistema impossibile"          << QStringList{"riga 1: x + 2·y = 3", "riga 2: 2·x + 4·y = 7"};
        QTest::newRow("coincidenti") << "1 2 3|2 4 6"     << "Le rette 1 e 2 coincidono: sistema indeterminato"            << QStringList{"riga 1: x + 2·y = 3", "riga 2: 2·x + 4·y = 6"};
        QTest::newRow("zero")        << "1 1 3|0 0 -1.25" << "La riga 2 dice 0 = -1,25: sistema impossibile"               << QStringList{"riga 1: x + y = 3", "riga 2: 0 = -1,25, nessun punto"};
        // Very small coefficients stay in E notation even in the class's notation.
        QTest::newRow("diverso")     << "0.000001 0.000002 0.000005|0.000003 0.000004 0.000006"
                                     << "Le due rette si incontrano nel punto x = -4, y = 4,5. Il risultato mostrato nella finestra Calcolo è diverso: vedi Verifica."
                                     << QStringList{"riga 1: 1E-06·x + 2E-06·y = 5E-06", "riga 2: 3E-06·x + 4E-06·y = 6E-06"};
        QTest::newRow("n1")          << "4 -2"            << "La riga 1 dà il punto x = -0,5: sistema determinato"         << QStringList{"riga 1: 4·x = -2"};
        // A coefficient of -1 is written as a bare minus sign, "-x".
        QTest::newRow("n1_diversi")  << "2 6|-1 4"        << "I punti delle righe 1 e 2 sono diversi: sistema impossibile" << QStringList{"riga 1: 2·x = 6", "riga 2: -x = 4"};
        QTest::newRow("n1_zero")     << "0 0"             << "Ogni punto della retta è soluzione: sistema indeterminato"   << QStringList{"riga 1: 0 = 0, ogni punto"};
        // clang-format on
    }
    // The StileClasse object lives for the whole test; QCOMPARE returns on failure, so its
    // destructor still restores Calcolo's notation.
    void classe() {
        QFETCH(QString, righe);
        QFETCH(QString, didascalia);
        QFETCH(QStringList, legende);
        const StileClasse classe;
        QCOMPARE(DidascaliaDopoCalcolo(Leggi(righe)), didascalia);
        QStringList scritte;
        for (const auto& r : Grafico::Analizza(Letti(righe)).Righe)
            scritte << QString::fromStdString(r.Legenda);
        QCOMPARE(scritte, legende);
    }

    // What the pointer shows on a crossing: its point in x and y.
    void classe_incroci() {
        const StileClasse classe;
        QStringList trovati;
        // Rows are x = 1, y = .5 and x + y = 3, so the crossings are (1, .5), (1, 2) and (2.5,
        // .5).
        for (const auto& i : Grafico::Analizza(Letti("1 0 1|0 1 .5|1 1 3")).Incroci)
            trovati << QString::fromStdString(i.Testo);
        QCOMPARE(trovati, (QStringList{"x = 1, y = 0,5", "x = 1, y = 2", "x = 2,5, y = 0,5"}));
    }

    void passo_tacche_data() {
        QTest::addColumn<double>("minimo");
        QTest::addColumn<double>("passo");
        // clang-format off
        QTest::newRow("uno")     << 0.7    << 1.0;
        QTest::newRow("due")     << 1.3    << 2.0;
        QTest::newRow("cinque")  << 3.0    << 5.0;
        QTest::newRow("dieci")   << 6.0    << 10.0;
        QTest::newRow("esatto")  << 20.0   << 20.0;
        QTest::newRow("piccolo") << 0.0003 << 0.0005;
        // clang-format on
    }
    void passo_tacche() {
        QFETCH(double, minimo);
        QFETCH(double, passo);
        QCOMPARE(Grafico::PassoTacche(minimo), passo);
    }
};

// Runs the slots without creating a QApplication, so nothing here may need a widget.
QTEST_APPLESS_MAIN(ProvaGeometriaGrafico)
#include "tst_geometria_grafico.moc"
