// SPDX-License-Identifier: MIT
// What the picture of a system in three unknowns says, and where it first
// looks, worked out without any widget.
#include "spiega/geometria_spazio.h"
#include "spiega/notazione.h"

#include "sistemi_scritti.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <cmath>

using Celle = std::vector<std::vector<std::string>>;

namespace {

using Scritti::Leggi;
using Scritti::Letti;

// Returns the residual of q in the plane's equation, zero when q lies on the plane; it uses the
// plane's Normale and Termine as given.
double Scarto(const Spazio::Piano& p, const Spazio::Punto& q) {
    return p.Normale[0] * q[0] + p.Normale[1] * q[1] + p.Normale[2] * q[2] - p.Termine;
}

// Euclidean length of q, using the three-argument std::hypot.
double Norma(const Spazio::Punto& q) {
    return std::hypot(q[0], q[1], q[2]);
}

// The class's notation for one test; the others read Calcolo's.
struct StileClasse {
    // Notazione::Imposta changes a notation shared by every later call, so the destructor puts
    // back Calcolo's, the same one initTestCase sets.
    StileClasse() { Notazione::Imposta(Notazione::Stile::Classe); }
    ~StileClasse() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    // Copies are deleted so the notation is restored exactly once.
    StileClasse(const StileClasse&) = delete;
    StileClasse& operator=(const StileClasse&) = delete;
};

} // namespace

// Each X_data slot adds rows and X runs once per row; a row has three coefficients and the
// constant term, and rows are split by "|".
class ProvaGeometriaSpazio : public QObject {
    Q_OBJECT

  private slots:
    // These texts are checked in Calcolo's notation; the class's has tests of its own.
    void initTestCase() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    void frase_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<int>("esito");
        using T = Esatto::Tipo;
        // clang-format off
        QTest::newRow("punto")          << "1 0 0 1|0 1 0 2|0 0 1 3"          << "I tre piani si incontrano nel punto X(1) = 1, X(2) = 2, X(3) = 3" << int(T::Unica);
        // X(1) + X(2) + X(3) = 6, X(1) - X(2) = -1 and X(2) - X(3) = -1 meet at (1, 2, 3).
        QTest::newRow("punto_obliquo")  << "1 1 1 6|1 -1 0 -1|0 1 -1 -1"      << "I tre piani si incontrano nel punto X(1) = 1, X(2) = 2, X(3) = 3" << int(T::Unica);
        QTest::newRow("frazioni")       << "3 0 0 1|0 3 0 -2|0 0 7 1"         << "I tre piani si incontrano nel punto X(1) = .3333, X(2) = -.6667, X(3) = .1429" << int(T::Unica);
        QTest::newRow("quasi_parall")   << "1 1 1 3|1.000001 1 1 3.000001|0 0 1 1" << "I tre piani si incontrano nel punto X(1) = 1, X(2) = 1, X(3) = 1" << int(T::Unica);
        // Subtracting the first two rows leaves .000001·X(1) = .000002, so X(1) = 2, X(3) = 1 and
        // X(2) = 0.
        QTest::newRow("quasi_par_2")    << "1 1 1 3|1.000001 1 1 3.000002|0 0 1 1" << "I tre piani si incontrano nel punto X(1) = 2, X(2) = 0, X(3) = 1" << int(T::Unica);
        QTest::newRow("verticale")      << "1 1 0 2|1 -1 0 0|0 0 1 5"         << "I tre piani si incontrano nel punto X(1) = 1, X(2) = 1, X(3) = 5" << int(T::Unica);
        QTest::newRow("origine")        << "1 2 3 0|2 -1 1 0|3 1 -1 0"        << "I tre piani si incontrano nel punto X(1) = 0, X(2) = 0, X(3) = 0" << int(T::Unica);
        // Row 3 is row 1 plus row 2, so all three planes share the line where the first two meet.
        QTest::newRow("retta")          << "1 1 1 3|1 -1 0 0|2 0 1 3"         << "I tre piani passano per una stessa retta: infinite soluzioni" << int(T::Infinite);
        QTest::newRow("coincidono_1_2") << "1 1 1 3|2 2 2 6|1 -1 0 0"         << "I piani 1 e 2 coincidono; il piano 3 li taglia lungo una retta: infinite soluzioni" << int(T::Infinite);
        QTest::newRow("coincidono_2_3") << "1 -1 0 0|1 1 1 3|2 2 2 6"         << "I piani 2 e 3 coincidono; il piano 1 li taglia lungo una retta: infinite soluzioni" << int(T::Infinite);
        // X(1) = 0, X(2) = 0 and X(1) + X(2) = 1 meet two at a time in three lines parallel to the
        // third axis.
        QTest::newRow("prisma")         << "1 0 0 0|0 1 0 0|1 1 0 1"          << "I piani si tagliano a due a due lungo tre rette parallele: nessun punto comune" << int(T::Nessuna);
        QTest::newRow("due_paralleli")  << "1 1 1 1|1 1 1 2|1 -1 0 0"         << "I piani 1 e 2 sono paralleli; il piano 3 li taglia: nessun punto comune" << int(T::Nessuna);
        QTest::newRow("tre_paralleli")  << "1 1 1 1|2 2 2 3|-1 -1 -1 5"       << "I tre piani sono paralleli: nessun punto comune" << int(T::Nessuna);
        QTest::newRow("tre_coincidono") << "1 2 3 4|2 4 6 8|.5 1 1.5 2"       << "I tre piani coincidono: infinite soluzioni" << int(T::Infinite);
        QTest::newRow("m1")             << "1 2 3 4"                          << "Ogni punto del piano 1 è soluzione: infinite soluzioni" << int(T::Infinite);
        QTest::newRow("m2_retta")       << "1 0 0 1|0 1 0 1"                  << "I due piani si tagliano lungo una retta: infinite soluzioni" << int(T::Infinite);
        QTest::newRow("m2_paralleli")   << "1 0 0 1|2 0 0 1"                  << "I due piani sono paralleli: nessun punto comune" << int(T::Nessuna);
        QTest::newRow("origine_retta")  << "1 1 1 0|1 -1 0 0"                 << "I due piani si tagliano lungo una retta: infinite soluzioni" << int(T::Infinite);
        QTest::newRow("quattro_punto")  << "1 0 0 1|0 1 0 2|0 0 1 3|1 1 1 6"  << "I quattro piani si incontrano nel punto X(1) = 1, X(2) = 2, X(3) = 3" << int(T::Unica);
        QTest::newRow("nove_punto")     << "1 0 0 1|0 1 0 -1|0 0 1 2|1 1 0 0|1 0 1 3|0 1 1 1|1 1 1 2|2 -1 1 5|1 2 3 5" << "I nove piani si incontrano nel punto X(1) = 1, X(2) = -1, X(3) = 2" << int(T::Unica);
        // The fourth plane gives 1 + 2 + 3 = 6, not 7, so the point of the first three misses it.
        QTest::newRow("quarto_manca")   << "1 0 0 1|0 1 0 2|0 0 1 3|1 1 1 7"  << "I piani 1, 2 e 3 si incontrano nel punto X(1) = 1, X(2) = 2, X(3) = 3; il piano 4 non vi passa: nessun punto comune" << int(T::Nessuna);
        QTest::newRow("coincide_punto") << "1 0 0 1|2 0 0 2|0 1 0 2|0 0 1 3"  << "I piani 1 e 2 coincidono; i quattro piani si incontrano nel punto X(1) = 1, X(2) = 2, X(3) = 3" << int(T::Unica);
        QTest::newRow("zero_nessuna")   << "1 0 0 1|0 0 0 5|0 1 0 2"          << "La riga 2 dice 0 = 5: nessuna soluzione" << int(T::Nessuna);
        // The 0 = 0 row is left out of the count, so the sentence speaks of three planes.
        QTest::newRow("zero_ogni")      << "1 0 0 1|0 0 0 0|0 1 0 2|0 0 1 3"  << "I tre piani si incontrano nel punto X(1) = 1, X(2) = 2, X(3) = 3" << int(T::Unica);
        QTest::newRow("spazio")         << "0 0 0 0|0 0 0 0"                  << "Ogni punto dello spazio è soluzione: infinite soluzioni" << int(T::Infinite);
        QTest::newRow("coincidono_parallelo") << "1 1 1 3|2 2 2 6|1 1 1 5"  << "I piani 1 e 2 coincidono; il piano 3 è parallelo a essi: nessun punto comune" << int(T::Nessuna);
        QTest::newRow("parallelo_coincidono") << "1 1 1 5|1 1 1 3|2 2 2 6"  << "I piani 2 e 3 coincidono; il piano 1 è parallelo a essi: nessun punto comune" << int(T::Nessuna);
        // Row 4 is row 3 times 3, so there are two distinct parallel planes.
        QTest::newRow("due_coppie_parallele") << "1 1 1 3|2 2 2 6|1 1 1 5|3 3 3 15" << "I piani 1 e 2 coincidono, e così i piani 3 e 4; i due piani distinti sono paralleli: nessun punto comune" << int(T::Nessuna);
        QTest::newRow("coppia_due_paralleli") << "1 0 0 0|2 0 0 0|1 0 0 1|1 0 0 2" << "I piani 1 e 2 coincidono; i piani 3 e 4 sono paralleli a essi e tra loro: nessun punto comune" << int(T::Nessuna);
        QTest::newRow("tre_paralleli_taglio") << "1 0 0 0|1 0 0 1|1 0 0 2|0 1 0 0" << "I piani 1, 2 e 3 sono paralleli; il piano 4 li taglia: nessun punto comune" << int(T::Nessuna);
        QTest::newRow("coppia_taglio")  << "1 1 1 3|2 2 2 6|1 1 1 5|1 -1 0 0" << "I piani 1 e 2 coincidono; il piano 3 è parallelo a essi; il piano 4 li taglia: nessun punto comune" << int(T::Nessuna);
        QTest::newRow("due_fasci")      << "1 0 0 0|1 0 0 1|0 1 0 0|0 2 0 1" << "I piani 1 e 2 sono paralleli; i piani 3 e 4 sono paralleli: nessun punto comune" << int(T::Nessuna);
        // The fifth plane, X(3) = 0, is not named once two families already rule out a common
        // point.
        QTest::newRow("fascio_coppia")  << "1 0 0 0|1 0 0 1|0 1 0 0|0 2 0 0|0 0 1 0" << "I piani 1 e 2 sono paralleli; i piani 3 e 4 coincidono: nessun punto comune" << int(T::Nessuna);
        // clang-format on
    }
    // Comune is expected only for infinitely many solutions with a coefficient rank of 2, the case
    // where the solutions form a line.
    void frase() {
        QFETCH(QString, righe);
        QFETCH(QString, frase);
        QFETCH(int, esito);
        const auto a = Spazio::Analizza(Letti(righe));
        QCOMPARE(QString::fromStdString(a.Frase), frase);
        QCOMPARE(int(a.Esito), esito);
        QCOMPARE(a.Soluzione.has_value(), esito == int(Esatto::Tipo::Unica));
        QCOMPARE(a.Comune.has_value(), esito == int(Esatto::Tipo::Infinite) && a.RangoA == 2);
    }

    // The first box holds the point, or a stretch of the line, or every line
    // where two planes meet; each plane crosses it and the view comes from
    // the first octant.
    void riquadro_data() {
        QTest::addColumn<QString>("righe");
        // clang-format off
        QTest::newRow("punto")        << "1 0 0 1|0 1 0 2|0 0 1 3";
        QTest::newRow("lontano")      << "1 0 0 1000|0 1 0 -2000|0 0 1 500";
        QTest::newRow("minuscolo")    << "1 0 0 .000001|0 1 0 .000002|0 0 1 -.000001";
        QTest::newRow("origine")      << "1 2 3 0|2 -1 1 0|3 1 -1 0";
        QTest::newRow("quasi_parall") << "1 1 1 3|1.000001 1 1 3.000001|0 0 1 1";
        QTest::newRow("retta")        << "1 1 1 3|1 -1 0 0|2 0 1 3";
        // X(1) = 1000 and X(2) = 1000 form a line parallel to the third axis, far from the origin.
        QTest::newRow("retta_lontana") << "1 0 0 1000|0 1 0 1000";
        QTest::newRow("retta_origine") << "1 1 1 0|1 -1 0 0";
        // X(1) = 2 and X(2) = 3 form a line parallel to the third axis.
        QTest::newRow("verticale")    << "1 0 0 2|0 1 0 3";
        QTest::newRow("prisma")       << "1 0 0 0|0 1 0 0|1 1 0 1";
        QTest::newRow("prisma_obliquo") << "1 1 1 1|1 -1 0 2|2 0 1 5";
        QTest::newRow("paralleli")    << "1 1 1 1|2 2 2 3|-1 -1 -1 5";
        QTest::newRow("m1")           << "0 0 1 4";
        QTest::newRow("nove_punto")   << "1 0 0 1|0 1 0 -1|0 0 1 2|1 1 0 0|1 0 1 3|0 1 1 1|1 1 1 2|2 -1 1 5|1 2 3 5";
        // clang-format on
    }
    // The half-side of the box must be positive and finite.
    void riquadro() {
        QFETCH(QString, righe);
        const auto a = Spazio::Analizza(Letti(righe));
        QVERIFY(a.Riquadro.Semilato > 0 && std::isfinite(a.Riquadro.Semilato));
        if (a.Soluzione) {
            // Soluzione is given in box coordinates, each within .9; mapping it back with NelMondo
            // must agree with SoluzioneMondo to 1e-9 times the half-side.
            for (double x : *a.Soluzione)
                QVERIFY(std::fabs(x) <= .9);
            const auto mondo = Spazio::NelMondo(a.Riquadro, *a.Soluzione);
            for (int j = 0; j < 3; ++j)
                QVERIFY(std::fabs(mondo[j] - (*a.SoluzioneMondo)[j]) <= 1e-9 * a.Riquadro.Semilato);
        }
        for (const auto& p : a.Piani) {
            // Only entries whose Tipo is Grafico::Genere::Retta are checked; the others, such as 0
            // = 0 rows, are skipped.
            if (p.Tipo != Grafico::Genere::Retta) continue;
            // It crosses the box well inside: through a point of [-.9, .9]³.
            const double uno =
                std::fabs(p.Normale[0]) + std::fabs(p.Normale[1]) + std::fabs(p.Normale[2]);
            // Over the cube [-.9, .9]³, n·q ranges up to .9 times |n1| + |n2| + |n3|, so this
            // bound holds exactly when the plane meets that cube.
            QVERIFY(std::fabs(p.Termine) <= .9 * uno);
            if (a.Soluzione) QVERIFY(std::fabs(Scarto(p, *a.Soluzione)) < 1e-9);
            if (a.Comune) QVERIFY(std::fabs(Scarto(p, a.Comune->Passaggio)) < 1e-9);
        }
        // A line well inside: its nearest point near the centre.
        if (a.Comune) QVERIFY(Norma(a.Comune->Passaggio) < .7);
        // Without a point, the lines where two planes meet are what it frames.
        if (!a.Soluzione)
            for (const auto& r : a.Rette)
                QVERIFY(Norma(r.Passaggio) < .9);
        // Both angles are strictly between 0 and 90 degrees, so the eye looks from the first
        // octant.
        QVERIFY(a.Iniziale.Azimut > 0 && a.Iniziale.Azimut < 90);
        QVERIFY(a.Iniziale.Elevazione > 0 && a.Iniziale.Elevazione < 90);
    }

    // A plane or a line of solutions is first seen with the points where it
    // cuts the axes (a line: the planes of the axes), inside the margin, as a
    // student draws it; an axis it runs along has no cut.
    void intercette_data() {
        // X(1) + X(2) + X(3) = 3 cuts each axis at 3; a line is checked where it meets the
        // coordinate planes.
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QString>("punti");
        // clang-format off
        QTest::newRow("piano")          << "1 1 1 3"               << "3 0 0|0 3 0|0 0 3";
        QTest::newRow("piano_ripetuto") << "1 1 1 3|2 2 2 6"       << "3 0 0|0 3 0|0 0 3";
        QTest::newRow("piano_tre")      << "1 1 1 3|2 2 2 6|-1 -1 -1 -3" << "3 0 0|0 3 0|0 0 3";
        // 2·X(1) - X(2) + 4·X(3) = 8 gives 4, -8 and 2 on the three axes.
        QTest::newRow("piano_obliquo")  << "2 -1 4 8"              << "4 0 0|0 -8 0|0 0 2";
        // X(1) + X(2) = 2 runs parallel to the third axis, so only two cuts are listed.
        QTest::newRow("lungo_asse")     << "1 1 0 2"               << "2 0 0|0 2 0";
        // With X(1) = X(2), the line meets X(1) = X(2) = 0 at X(3) = 3, and X(3) = 0 at X(1) =
        // X(2) = 1.5.
        QTest::newRow("retta")          << "1 1 1 3|1 -1 0 0"      << "0 0 3|1.5 1.5 0";
        QTest::newRow("retta_tre")      << "1 1 1 6|1 -1 0 0|2 0 1 6" << "0 0 6|3 3 0";
        // clang-format on
    }
    void intercette() {
        QFETCH(QString, righe);
        QFETCH(QString, punti);
        const auto a = Spazio::Analizza(Letti(righe));
        QCOMPARE(int(a.Esito), int(Esatto::Tipo::Infinite));
        for (const QString& punto : punti.split(u'|')) {
            const QStringList x = punto.split(u' ');
            // NelRiquadro maps a world point into box coordinates, where every coordinate must lie
            // within 1/Inquadratura::Margine.
            const auto q = Spazio::NelRiquadro(a.Riquadro,
                                               {x[0].toDouble(), x[1].toDouble(), x[2].toDouble()});
            for (double c : q)
                QVERIFY2(std::fabs(c) <= 1 / Inquadratura::Margine + 1e-9, qPrintable(punto));
        }
    }

    // Not seen end-on: the common line, the edges of a prism, a plane.
    void vista_non_di_taglio() {
        // The cases are two planes meeting in a line, a prism, and a single plane.
        for (const char* righe : {"1 -1 0 0|0 0 1 0", "1 0 0 0|0 1 0 0|1 1 0 1", "1 -1 0 0"}) {
            const auto a = Spazio::Analizza(Letti(QString::fromLatin1(righe)));
            // Converts degrees to radians; the eye direction below is the unit vector at that
            // azimuth and elevation.
            const double g = 3.14159265358979323846 / 180;
            const double az = a.Iniziale.Azimut * g, el = a.Iniziale.Elevazione * g;
            const Spazio::Punto occhio{std::cos(el) * std::cos(az), std::cos(el) * std::sin(az),
                                       std::sin(el)};
            auto per = [&](const Spazio::Punto& v) {
                return occhio[0] * v[0] + occhio[1] * v[1] + occhio[2] * v[2];
            };
            // A normal must have a dot product above .25 with the eye direction, so the plane is
            // not seen edge-on; a line's direction must stay below .95, so it is not seen end-on.
            for (const auto& p : a.Piani)
                QVERIFY2(std::fabs(per(p.Normale)) > .25, righe);
            if (a.Comune) QVERIFY2(std::fabs(per(a.Comune->Direzione)) < .95, righe);
            for (const auto& r : a.Rette)
                QVERIFY2(std::fabs(per(r.Direzione)) < .95, righe);
        }
    }

    void legenda() {
        // Row 4 is row 1 times 2, row 2 is 0 = 0 and row 3 is 0 = -1.25.
        const auto a = Spazio::Analizza(Letti("2 -3 1 5|0 0 0 0|0 0 0 -1.25|4 -6 2 10|0 .5 0 0"));
        QStringList legende;
        for (const auto& p : a.Piani)
            legende << QString::fromStdString(p.Legenda);
        QCOMPARE(legende,
                 (QStringList{"riga 1: 2·X(1) - 3·X(2) + 1·X(3) = 5", "riga 2: 0 = 0, ogni punto",
                              "riga 3: 0 = -1.25, nessun punto",
                              "riga 4: 4·X(1) - 6·X(2) + 2·X(3) = 10, stesso piano "
                              "della riga 1",
                              "riga 5: .5·X(2) = 0"}));
        // Uguale of the fourth entry is 1, the row it repeats; the first entry has 0.
        QCOMPARE(a.Piani[3].Uguale, 1);
        QCOMPARE(a.Piani[0].Uguale, 0);
    }

    // Lines where two planes meet: three through a point, one where all meet
    // along it, three side by side in a prism.
    void rette_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<int>("quante");
        // Three planes through one point meet two at a time in three lines, while planes sharing
        // one line give no separate lines.
        QTest::newRow("punto") << "1 0 0 1|0 1 0 2|0 0 1 3" << 3;
        QTest::newRow("retta") << "1 1 1 3|1 -1 0 0|2 0 1 3" << 0;
        QTest::newRow("prisma") << "1 0 0 0|0 1 0 0|1 1 0 1" << 3;
        // Rows 1 and 2 are parallel, so only the pairs (1, 3) and (2, 3) give lines.
        QTest::newRow("paralleli") << "1 1 1 1|1 1 1 2|1 -1 0 0" << 2;
        QTest::newRow("coincidenti") << "1 1 1 3|2 2 2 6|1 -1 0 0" << 0;
    }
    // Each line must lie on the two planes it comes from, which are found by matching Numero
    // against Riga1 and Riga2.
    void rette() {
        QFETCH(QString, righe);
        QFETCH(int, quante);
        const auto a = Spazio::Analizza(Letti(righe));
        QCOMPARE(int(a.Rette.size()), quante);
        for (const auto& r : a.Rette)
            for (const auto& p : a.Piani)
                if (p.Numero == r.Riga1 || p.Numero == r.Riga2)
                    QVERIFY(std::fabs(Scarto(p, r.Passaggio)) < 1e-9);
    }

    // In the class's notation: x, y and z, decimals with a comma ("≈" where
    // rounded), no coefficient 1, the verdict words every added window uses.
    void classe_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QStringList>("legende");
        // clang-format off
        QTest::newRow("punto")     << "1 1 1 6|1 -1 0 -1|0 1 -1 -1" << "I tre piani si incontrano nel punto x = 1, y = 2, z = 3"
                                   << QStringList{"riga 1: x + y + z = 6", "riga 2: x - y = -1", "riga 3: y - z = -1"};
        // .5·z = 1 gives exactly 2, so only the rounded x and y get "≈".
        QTest::newRow("decimali")  << "3 0 0 1|0 3 0 -2|0 0 .5 1"   << "I tre piani si incontrano nel punto x ≈ 0,3333, y ≈ -0,6667, z = 2"
                                   << QStringList{"riga 1: 3·x = 1", "riga 2: 3·y = -2", "riga 3: 0,5·z = 1"};
        QTest::newRow("retta")     << "1 1 1 3|2 2 2 6|1 -1 0 0"    << "I piani 1 e 2 coincidono; il piano 3 li taglia lungo una retta: sistema indeterminato"
                                   << QStringList{"riga 1: x + y + z = 3", "riga 2: 2·x + 2·y + 2·z = 6, stesso piano della riga 1", "riga 3: x - y = 0"};
        QTest::newRow("paralleli") << "1 1 1 1|2 2 2 3|-1 -1 -1 5"  << "I tre piani sono paralleli: sistema impossibile"
                                   << QStringList{"riga 1: x + y + z = 1", "riga 2: 2·x + 2·y + 2·z = 3", "riga 3: -x - y - z = 5"};
        QTest::newRow("zero")      << "1 0 0 1|0 0 0 -2.5|0 1 0 2"  << "La riga 2 dice 0 = -2,5: sistema impossibile"
                                   << QStringList{"riga 1: x = 1", "riga 2: 0 = -2,5, nessun punto", "riga 3: y = 2"};
        // clang-format on
    }
    void classe() {
        QFETCH(QString, righe);
        QFETCH(QString, frase);
        QFETCH(QStringList, legende);
        // The StileClasse object keeps the class's notation for the whole test and restores
        // Calcolo's on any return.
        const StileClasse classe;
        const auto a = Spazio::Analizza(Letti(righe));
        QCOMPARE(QString::fromStdString(a.Frase), frase);
        QStringList scritte;
        for (const auto& p : a.Piani)
            scritte << QString::fromStdString(p.Legenda);
        QCOMPARE(scritte, legende);
    }

    // A row of three values has only two unknowns, and Analizza answers with a sentence rather
    // than a picture.
    void non_tre_incognite() {
        const auto a = Spazio::Analizza(Letti("1 2 3"));
        QCOMPARE(
            QString::fromStdString(a.Frase),
            QStringLiteral("Il grafico nello spazio mostra soltanto sistemi in tre incognite"));
    }
};

// Runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(ProvaGeometriaSpazio)
#include "tst_geometria_spazio.moc"
