// SPDX-License-Identifier: MIT
// The picture of a system in one or two unknowns: what it says, where it
// looks, where it marks the solution, and how the user moves it.
#include "aiuti.h"

#include "core/modulo.h"
#include "esatto/esatto.h"
#include "parametro/discussione.h"
#include "parametro/lettura_parametro.h"
#include "spiega/geometria_grafico.h"
#include "spiega/notazione.h"
#include "ui/form_calc.h"
#include "ui/strumenti/disegno_grafico.h"
#include "ui/strumenti/disegno_grafico_tela.h"
#include "ui/strumenti/form_grafico.h"

#include "sistemi_scritti.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using Celle = std::vector<std::vector<std::string>>;
Q_DECLARE_METATYPE(Celle)

namespace {

using Scritti::Leggi;
using Scritti::Letti;

// Shows the picture of the cells after the solve Calcolo runs on them, and
// its exact check, as the button Grafico does.
void Mostra(FormGrafico& f, const QString& righe) {
    f.Mostra(Scritti::RisolviCelle(Leggi(righe)));
}

// Moves the view so that the plane's point p falls on the widget's pixel.
void PortaIn(DisegnoGrafico& d, Grafico::Punto p, QPointF pixel) {
    Grafico::Vista v = d.Vista();
    const double k = Grafico::Scala(v, d.width(), d.height());
    v.CentroX = p.X - (pixel.x() - d.width() / 2.0) / k;
    v.CentroY = p.Y + (pixel.y() - d.height() / 2.0) / k;
    d.ImpostaVista(v);
}

// Wheel notches at a pixel: positive zoom in.
void Ruota(DisegnoGrafico& d, QPointF pixel, int scatti) {
    QWheelEvent ruota(pixel, d.mapToGlobal(pixel), {}, QPoint(0, 120 * scatti), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&d, &ruota);
}

// Pixels of a text or an axis in grey (not a line's colour, not the light grid).
int Grigi(const QImage& immagine, const QRect& zona) {
    int quanti = 0;
    const QRect dentro = zona.intersected(immagine.rect());
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            quanti += std::max({c.red(), c.green(), c.blue()}) -
                              std::min({c.red(), c.green(), c.blue()}) <
                          24 &&
                      c.lightness() < 170;
        }
    return quanti;
}

// Pure black pixels (the solution's mark and its label) away from a pixel.
int Neri(const QImage& immagine, QPointF lontanoDa, double raggio) {
    int quanti = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            quanti += immagine.pixelColor(x, y) == QColor(Qt::black) &&
                      std::hypot(x - lontanoDa.x(), y - lontanoDa.y()) > raggio;
    return quanti;
}

// The class's notation for one test; the others read Calcolo's.
struct StileClasse {
    StileClasse() { Notazione::Imposta(Notazione::Stile::Classe); }
    ~StileClasse() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    StileClasse(const StileClasse&) = delete;
    StileClasse& operator=(const StileClasse&) = delete;
};

} // namespace

class ProvaGrafico : public QObject {
    Q_OBJECT

  private slots:
    // These texts are checked in Calcolo's notation; the class's has tests of its own.
    void initTestCase() {
        TaciPiattaforma();
        Notazione::Imposta(Notazione::Stile::Calcolo);
    }

    // Nearly parallel lines from scaled data still meet at (1, 1), and the mark
    // is drawn there: its black centre where the exact point maps.
    void segno_soluzione_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // clang-format off
        QTest::newRow("incontro")     << "1 1 3|1 -1 -1"               << 1.0  << 2.0;
        QTest::newRow("quasi_parall") << "1 1 2|1.000001 1 2.000001"   << 1.0  << 1.0;
        QTest::newRow("quasi_par_2")  << "1 1 2|1.000001 1 2.000002"   << 2.0  << 0.0;
        QTest::newRow("lontano")      << "1 0 1000|0 1 -2000"          << 1000.0 << -2000.0;
        QTest::newRow("n1")           << "2 7|4 14"                    << 3.5  << 0.0;
        // clang-format on
    }
    void segno_soluzione() {
        QFETCH(QString, righe);
        QFETCH(double, x);
        QFETCH(double, y);
        FormGrafico f;
        Mostra(f, righe);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const auto& a = f.Disegno->Dati();
        QVERIFY(a.Soluzione);
        QCOMPARE(a.Soluzione->X, x);
        QCOMPARE(a.Soluzione->Y, y);
        const QImage immagine = f.Disegno->grab().toImage();
        const QPointF c = f.Disegno->InPixel({x, y}) * immagine.devicePixelRatio();
        const QPoint centro(int(std::floor(c.x())), int(std::floor(c.y())));
        QVERIFY(immagine.rect().contains(centro));
        QCOMPARE(immagine.pixelColor(centro), QColor(Qt::black));
        // The ring around it, drawn over the lines.
        const int raggio = int(std::lround(9 * immagine.devicePixelRatio()));
        for (const QPoint lato : {QPoint(0, -raggio), QPoint(-raggio, 0)}) {
            const QColor anello = immagine.pixelColor(centro + lato);
            QVERIFY2(anello.lightness() < 90, qPrintable(anello.name()));
        }
    }

    // A line where its exact equation puts it: sample a pixel of each line
    // away from every crossing and find the line's colour there.
    void rette_disegnate() {
        FormGrafico f;
        Mostra(f, "1 2 3|2 4 7|0 1 -1");
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QImage immagine = f.Disegno->grab().toImage();
        immagine.save(QStringLiteral("/tmp/grafico_rette.png"));
        const double r = immagine.devicePixelRatio();
        // The view holds the crossings (5, -1) and (5.5, -1); one point of each line near them.
        struct Campione {
            int riga;
            Grafico::Punto p;
        };
        for (const Campione& c :
             {Campione{1, {5.4, -1.2}}, Campione{2, {5.3, -.9}}, Campione{3, {5.7, -1}}}) {
            const QPointF punto = f.Disegno->InPixel(c.p) * r;
            // A 2-pixel line, antialiased: its full colour within a pixel of the exact place.
            bool trovato = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    trovato |= immagine.pixelColor(int(std::floor(punto.x())) + dx,
                                                   int(std::floor(punto.y())) + dy) ==
                               DisegnoGrafico::ColoreRiga(c.riga);
            QVERIFY2(trovato, qPrintable(QString::number(c.riga)));
        }
    }

    void trascina_e_zoom() {
        FormGrafico f;
        Mostra(f, "1 1 3|1 -1 -1");
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* d = f.Disegno;
        const Grafico::Vista iniziale = d->Vista();
        const QPoint da = d->rect().center();
        const Grafico::Punto sotto =
            Grafico::InPiano(iniziale, d->width(), d->height(), {double(da.x()), double(da.y())});
        QTest::mousePress(d, Qt::LeftButton, {}, da);
        QTest::mouseMove(d, da + QPoint(50, 20));
        QTest::mouseRelease(d, Qt::LeftButton, {}, da + QPoint(80, -30));
        // What was under the pointer followed it.
        const QPointF dopo = d->InPixel(sotto);
        QVERIFY(std::fabs(dopo.x() - (da.x() + 80)) < 1e-6);
        QVERIFY(std::fabs(dopo.y() - (da.y() - 30)) < 1e-6);
        QCOMPARE(d->Vista().Semiampiezza, iniziale.Semiampiezza);

        // The wheel zooms in about the pointer: the point under it stays.
        const QPoint punta(60, 70);
        const Grafico::Punto prima =
            Grafico::InPiano(d->Vista(), d->width(), d->height(), {60, 70});
        QWheelEvent ruota(QPointF(punta), d->mapToGlobal(QPointF(punta)), {}, QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(d, &ruota);
        QVERIFY(d->Vista().Semiampiezza < iniziale.Semiampiezza);
        const QPointF fermo = d->InPixel(prima);
        QVERIFY(std::fabs(fermo.x() - 60) < 1e-6 && std::fabs(fermo.y() - 70) < 1e-6);

        Clicca(f.VistaIniziale);
        QCOMPARE(d->Vista().CentroX, iniziale.CentroX);
        QCOMPARE(d->Vista().CentroY, iniziale.CentroY);
        QCOMPARE(d->Vista().Semiampiezza, iniziale.Semiampiezza);
    }

    // The same moves from the keyboard, and Ctrl+C copies the picture.
    void tastiera() {
        FormGrafico f;
        Mostra(f, "1 1 3|1 -1 -1");
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* d = f.Disegno;
        const Grafico::Vista iniziale = d->Vista();
        d->setFocus();
        QTest::keyClick(d, Qt::Key_Right);
        QTest::keyClick(d, Qt::Key_Up);
        QVERIFY(d->Vista().CentroX > iniziale.CentroX);
        QVERIFY(d->Vista().CentroY > iniziale.CentroY);
        QTest::keyClick(d, Qt::Key_Plus);
        QVERIFY(d->Vista().Semiampiezza < iniziale.Semiampiezza);
        QTest::keyClick(d, Qt::Key_Minus);
        QTest::keyClick(d, Qt::Key_Minus);
        QVERIFY(d->Vista().Semiampiezza > iniziale.Semiampiezza);
        QTest::keyClick(d, Qt::Key_Home);
        QCOMPARE(d->Vista().CentroX, iniziale.CentroX);
        QCOMPARE(d->Vista().CentroY, iniziale.CentroY);
        QCOMPARE(d->Vista().Semiampiezza, iniziale.Semiampiezza);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(d, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());
    }

    // On the number line only the horizontal drag moves the view.
    void trascina_retta_numeri() {
        FormGrafico f;
        Mostra(f, "2 6");
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* d = f.Disegno;
        const QPoint da = d->rect().center();
        QTest::mousePress(d, Qt::LeftButton, {}, da);
        QTest::mouseRelease(d, Qt::LeftButton, {}, da + QPoint(40, 40));
        QCOMPARE(d->Vista().CentroY, 0.0);
        QVERIFY(d->Vista().CentroX < f.Disegno->Dati().Iniziale.CentroX);
    }

    void indietro_e_chiusura() {
        QWidget padre;
        auto* f = new FormGrafico(&padre);
        f->setWindowFlag(Qt::Window);
        Mostra(*f, "1 1 3|1 -1 -1");
        QVERIFY(f->isVisible());
        Clicca(f->Indietro);
        QVERIFY(!f->isVisible());
        Mostra(*f, "1 1 3|1 -1 -1");
        QVERIFY(f->isVisible());
        QVERIFY(!f->close());
        QVERIFY(!f->isVisible());
        // Kept for the next show.
        QCOMPARE(padre.findChild<FormGrafico*>(), f);
    }

    void testi_e_accessibilita() {
        FormGrafico f;
        Mostra(f, "1 2 3|2 4 7");
        const QString frase = QStringLiteral("Le rette 1 e 2 sono parallele: nessun punto comune");
        QCOMPARE(f.Disegno->accessibleDescription(), frase);
        QCOMPARE(f.Didascalia->toPlainText(),
                 frase +
                     QStringLiteral("\nriga 1: 1·X(1) + 2·X(2) = 3\nriga 2: 2·X(1) + 4·X(2) = 7"));
        QVERIFY(f.Didascalia->isReadOnly());
        QCOMPARE(f.windowTitle(), QStringLiteral("Grafico del sistema"));
        QCOMPARE(f.objectName(), QStringLiteral("FormGrafico"));
        QCOMPARE(f.accessibleName(), QStringLiteral("Grafico del sistema"));
        QCOMPARE(f.accessibleDescription(), frase);
        // A second show tells the new system.
        Mostra(f, "1 2 3|2 4 6");
        QCOMPARE(f.Disegno->accessibleDescription(),
                 QStringLiteral("Le rette 1 e 2 coincidono: infinite soluzioni"));
    }

    // Through the program: Calcolo says "Sistema indeterminato" (every
    // coefficient under the pivot threshold), the lines meet in one point,
    // and the caption links the two.
    void diverso_da_calcolo() {
        Esecuzione e;
        FormCalc& calc = ApriCalc(e);
        Dimensioni(calc, "2", "2");
        Riempi(calc, {{"0.000001", "0.000002", "0.000005"}, {"0.000003", "0.000004", "0.000006"}});
        Clicca(calc.Risolvi);
        Clicca(calc.Grafico);
        auto* f = calc.findChild<FormGrafico*>();
        QVERIFY(f && f->isVisible());
        const QString frase = QStringLiteral(
            "Le due rette si incontrano nel punto X(1) = -4, X(2) = 4.5. Il risultato mostrato "
            "nella finestra Calcolo è diverso: vedi Verifica.");
        QCOMPARE(f->accessibleDescription(), frase);
        QVERIFY(f->Didascalia->toPlainText().startsWith(frase + u'\n'));
    }

    void copia_immagine() {
        FormGrafico f;
        Mostra(f, "1 1 3|1 -1 -1");
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QGuiApplication::clipboard()->clear();
        auto* azione = f.Disegno->findChild<QAction*>(QStringLiteral("CopiaImmagine"));
        QVERIFY(azione);
        QCOMPARE(azione->text(), QStringLiteral("Copia immagine"));
        azione->trigger();
        const QImage immagine = QGuiApplication::clipboard()->image();
        QCOMPARE(immagine.size(), f.Disegno->size() * f.Disegno->devicePixelRatio());
    }

    // Values near the ends of the double range, and views zoomed and moved
    // to the limits: the picture still paints, and says what it sees.
    void valori_estremi_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QString>("frase");
        // clang-format off
        QTest::newRow("enormi")     << "1e300 1 1|1 1e-300 1"  << "Le rette 1 e 2 sono parallele: nessun punto comune";
        QTest::newRow("lontane")    << "1e-300 1 1e300|1 1 0"  << "Le due rette si incontrano nel punto X(1) = -1E+300, X(2) = 1E+300";
        QTest::newRow("parall_enor") << "1e300 1e300 1|1 1 1e300" << "Le rette 1 e 2 sono parallele: nessun punto comune";
        QTest::newRow("n1_minimo")  << "1e300 1e-300"          << "La riga 1 dà il punto X(1) = 0: una sola soluzione";
        // clang-format on
    }
    void valori_estremi() {
        QFETCH(QString, righe);
        QFETCH(QString, frase);
        FormGrafico f;
        Mostra(f, righe);
        QCOMPARE(f.Disegno->accessibleDescription(), frase);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* d = f.Disegno;
        for (int delta : {120, -120}) {
            for (int volte = 0; volte < 3000; ++volte) {
                QWheelEvent ruota(QPointF(30, 40), d->mapToGlobal(QPointF(30, 40)), {},
                                  QPoint(0, delta * 4), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(d, &ruota);
            }
            QVERIFY(std::isfinite(d->Vista().Semiampiezza) && d->Vista().Semiampiezza > 0);
            QVERIFY(!d->grab().isNull());
        }
        QTest::mousePress(d, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(d, Qt::LeftButton, {}, QPoint(300, 200));
        QVERIFY(!d->grab().isNull());
    }

    // The first view of three lines through (2, 1): the y axis's values
    // nearest the top and bottom edges (2 and -1) would be cut there, so
    // they are left out. Nothing grey touches the edges beside the axis.
    void valori_ai_bordi() {
        FormGrafico f;
        Mostra(f, "1 1 3|1 -1 1|2 1 5");
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* d = f.Disegno;
        const QImage immagine = d->grab().toImage();
        immagine.save(QStringLiteral("/tmp/grafico_bordi.png"));
        const double r = immagine.devicePixelRatio();
        const int asse = int(std::lround(d->InPixel({0, 0}).x() * r));
        // Left of the axis, clear of the ticks' marks (3 pixels long).
        const int alto = int(std::lround(5 * r)), largo = int(std::lround(30 * r));
        const int fine = asse - int(std::lround(5 * r));
        QCOMPARE(Grigi(immagine, QRect(QPoint(asse - largo, 0), QPoint(fine, alto))), 0);
        QCOMPARE(Grigi(immagine, QRect(QPoint(asse - largo, immagine.height() - alto),
                                       QPoint(fine, immagine.height() - 1))),
                 0);
    }

    // The solution's values beside its mark stay in sight: moved out from
    // under the legend, where their black text would fade.
    void soluzione_fuori_dalla_legenda() {
        FormGrafico f;
        Mostra(f, "1 1 3|1 -1 -1");
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* d = f.Disegno;
        // Just under the legend (the mark touching it, or clear of it), where
        // the label's first place, above to the right, falls inside the legend.
        for (const QPointF dove : {QPointF(40, 55), QPointF(40, 62)}) {
            PortaIn(*d, *d->Dati().Soluzione, dove);
            const QImage immagine = d->grab().toImage();
            const double r = immagine.devicePixelRatio();
            QVERIFY(Neri(immagine, dove * r, 14 * r) > 20);
        }
    }

    // A solution just out of view: no mark and no label at the edge.
    void soluzione_fuori_vista() {
        FormGrafico f;
        Mostra(f, "1 1 3|1 -1 -1");
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* d = f.Disegno;
        for (const QPointF dove : {QPointF(-15, d->height() / 2.0), QPointF(d->width() + 15, 200),
                                   QPointF(300, -12), QPointF(300, d->height() + 12)}) {
            PortaIn(*d, *d->Dati().Soluzione, dove);
            const QImage immagine = d->grab().toImage();
            QCOMPARE(Neri(immagine, dove * immagine.devicePixelRatio(), 14), 0);
        }
    }

    // At every size and zoom, each label lies whole inside the picture,
    // apart from the legend and from every other label, and a tick's value
    // is its whole number, sign and digits, standing at its own tick.
    void etichette_intere_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QSize>("misura");
        QTest::addColumn<int>("scatti");    // wheel notches in at the solution, out when negative
        QTest::addColumn<QPoint>("spinta"); // then a drag
        // clang-format off
        QTest::newRow("tre_prima")      << "1 1 3|1 -1 1|2 1 5"          << QSize(620, 350) << 0   << QPoint();
        QTest::newRow("tre_piccola")    << "1 1 3|1 -1 1|2 1 5"          << QSize(220, 160) << 0   << QPoint();
        QTest::newRow("tre_larga")      << "1 1 3|1 -1 1|2 1 5"          << QSize(1200, 300) << 0  << QPoint();
        QTest::newRow("decimali_zoom")  << "1 0 -.280219|0 1 .5"         << QSize(620, 350) << 30  << QPoint();
        QTest::newRow("decimali_asse")  << "1 0 -.280219|0 1 .5"         << QSize(620, 350) << 30  << QPoint(300, 0);
        QTest::newRow("quarantamila")   << "1 0 40000|0 1 -40000"        << QSize(620, 350) << 0   << QPoint();
        QTest::newRow("quaranta_zoom")  << "1 0 40000|0 1 -40000"        << QSize(620, 350) << 12  << QPoint(-250, 120);
        QTest::newRow("quaranta_fuori") << "1 0 40000|0 1 -40000"        << QSize(400, 300) << -15 << QPoint(180, -90);
        QTest::newRow("zoom_massimo")   << "1 0 1.000001|0 1 -3.000002"  << QSize(620, 350) << 200 << QPoint();
        QTest::newRow("estremi")        << "1e-300 1 1e300|1 1 0"        << QSize(620, 350) << 40  << QPoint(40, 40);
        QTest::newRow("n1")             << "2 6|1 3|1 -2"                << QSize(620, 350) << 0   << QPoint();
        QTest::newRow("n1_stretta")     << "2 6|1 3|1 -2"                << QSize(210, 160) << 0   << QPoint();
        QTest::newRow("n1_zoom")        << "3 -.840657"                  << QSize(620, 350) << 25  << QPoint(100, 0);
        QTest::newRow("nove")           << "1 1 3|1 -1 -1|2 1 4|1 0 1|0 1 2|3 -1 1|1 2 5|-1 3 5|5 1 7" << QSize(400, 260) << 0 << QPoint();
        // clang-format on
    }
    void etichette_intere() {
        QFETCH(QString, righe);
        QFETCH(QSize, misura);
        QFETCH(int, scatti);
        QFETCH(QPoint, spinta);
        DisegnoGrafico d;
        d.resize(misura);
        d.Imposta(Grafico::Analizza(Letti(righe)));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        if (scatti != 0)
            Ruota(d,
                  d.Dati().Soluzione ? d.InPixel(*d.Dati().Soluzione) : QPointF(d.rect().center()),
                  scatti);
        if (!spinta.isNull()) {
            const QPoint da = d.rect().center();
            QTest::mousePress(&d, Qt::LeftButton, {}, da);
            QTest::mouseRelease(&d, Qt::LeftButton, {}, da + spinta);
        }
        const QImage immagine = d.grab().toImage();
        immagine.save(QStringLiteral("/tmp/grafico_etichette_%1.png").arg(QTest::currentDataTag()));
        const auto& etichette = d.Etichette();
        const QRectF vista(QPointF(0, 0), QSizeF(d.size()));
        int tacche = 0;
        for (std::size_t i = 0; i < etichette.size(); ++i) {
            const auto& e = etichette[i];
            const QString nome = e.Testo;
            QVERIFY2(vista.contains(e.Riquadro), qPrintable(nome));
            QVERIFY2(!e.Riquadro.intersects(d.Legenda()), qPrintable(nome));
            for (std::size_t j = i + 1; j < etichette.size(); ++j)
                QVERIFY2(!e.Riquadro.intersects(etichette[j].Riquadro),
                         qPrintable(nome + " / " + etichette[j].Testo));
            if (e.Tipo != Tela::Genere::Tacca) continue;
            ++tacche;
            bool letto = false;
            const double valore = e.Testo.toDouble(&letto);
            QVERIFY2(letto, qPrintable(nome));
            // Beside its own tick: under it on the x axis, level with it on the y axis.
            const QPointF centro = e.Riquadro.center();
            const bool sottoX = std::fabs(d.InPixel({valore, 0}).x() - centro.x()) < 1;
            const bool accantoY = std::fabs(d.InPixel({0, valore}).y() - centro.y()) < 1;
            QVERIFY2(sottoX || accantoY || valore == 0, qPrintable(nome));
        }
        QVERIFY(tacche >= 2);
        // The solution's label only with its point in view, and beside it.
        const auto soluzione = std::find_if(etichette.begin(), etichette.end(), [](const auto& e) {
            return e.Tipo == Tela::Genere::Soluzione;
        });
        if (soluzione != etichette.end()) {
            const QPointF c = d.InPixel(*d.Dati().Soluzione);
            QVERIFY(vista.contains(c));
            QVERIFY(soluzione->Riquadro.adjusted(-40, -40, 40, 40).contains(c));
        }
    }

    // The axes named at their positive ends; on the number line, the
    // points named by their rows.
    void nomi_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QStringList>("nomi");
        // clang-format off
        QTest::newRow("piano") << "1 1 3|1 -1 1|2 1 5" << QStringList{"X(1)", "X(2)"};
        QTest::newRow("retta") << "2 6|1 3|1 -2"       << QStringList{"X(1)", "riga 1", "riga 2", "riga 3"};
        // clang-format on
    }
    void nomi() {
        QFETCH(QString, righe);
        QFETCH(QStringList, nomi);
        FormGrafico f;
        Mostra(f, righe);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* d = f.Disegno;
        d->grab();
        QStringList scritti;
        for (const auto& e : d->Etichette()) {
            if (e.Tipo == Tela::Genere::Tacca || e.Tipo == Tela::Genere::Soluzione) continue;
            scritti << e.Testo;
            if (e.Testo == "X(1)") QVERIFY(e.Riquadro.right() > d->width() - 10);
            if (e.Testo == "X(2)") QVERIFY(e.Riquadro.top() < 10);
        }
        scritti.sort();
        QCOMPARE(scritti, nomi);
    }

    // In the class's notation: the caption ties x and y to Calcolo's columns
    // before it names them, the axes are x and y (x alone on the number
    // line), the pointer and the ticks write decimals with a comma.
    void classe_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QStringList>("didascalia");
        QTest::addColumn<QStringList>("nomi");
        QTest::addColumn<QString>("suggerimento");
        // clang-format off
        QTest::newRow("piano") << "2 3 8|1 -1 -1"
                               << QStringList{"Le incognite: x = X(1), y = X(2) (le colonne di Calcolo).",
                                              "Le due rette si incontrano nel punto x = 1, y = 2",
                                              "riga 1: 2·x + 3·y = 8", "riga 2: x - y = -1"}
                               << QStringList{"x", "y"} << "Soluzione: x = 1, y = 2";
        QTest::newRow("retta") << "4 -2"
                               << QStringList{"L'incognita: x = X(1) (la colonna di Calcolo).",
                                              "La riga 1 dà il punto x = -0,5: sistema determinato",
                                              "riga 1: 4·x = -2"}
                               << QStringList{"riga 1", "x"} << "Soluzione: x = -0,5";
        // clang-format on
    }
    void classe() {
        QFETCH(QString, righe);
        QFETCH(QStringList, didascalia);
        QFETCH(QStringList, nomi);
        QFETCH(QString, suggerimento);
        const StileClasse classe;
        FormGrafico f;
        Mostra(f, righe);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.Didascalia->toPlainText().split(u'\n'), didascalia);
        QCOMPARE(f.accessibleDescription(), didascalia[1]);
        auto* d = f.Disegno;
        d->grab();
        QStringList scritti;
        for (const auto& e : d->Etichette())
            if (e.Tipo == Tela::Genere::Asse || e.Tipo == Tela::Genere::Riga) scritti << e.Testo;
        scritti.sort();
        QCOMPARE(scritti, nomi);
        QCOMPARE(d->Suggerimento(d->InPixel(*d->Dati().Soluzione)), suggerimento);
        QCOMPARE(Tela::TestoTacca(-.5, .5), QStringLiteral("-0,5"));
    }

    // From Discussione, at a value of k: one sentence after the value, in x and y.
    void classe_parametro() {
        const StileClasse classe;
        const auto letto = Parametro::LeggiSistemaParametrico(
            Modulo::Celle(Celle{{"1", "k", "1"}, {"k", "1", "1"}}));
        QVERIFY(letto);
        FormGrafico f;
        f.MostraParametro(Parametro::Discuti(std::get<Parametro::SistemaParametrico>(*letto)),
                          mpq_class(-1));
        QCOMPARE(f.Didascalia->toPlainText().split(u'\n'),
                 (QStringList{"Le incognite: x = X(1), y = X(2) (le colonne di Calcolo).",
                              "Per k = -1 (un valore speciale), le rette 1 e 2 sono parallele: "
                              "sistema impossibile",
                              "riga 1: x - y = 1", "riga 2: -x + y = 1"}));
    }

    // Three lines with no common point: each pair's crossing is a dot, and
    // the pointer there, or on a solution, shows its coordinates.
    void incroci_e_suggerimenti() {
        FormGrafico f;
        Mostra(f, "1 0 1|0 1 1|1 1 3");
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* d = f.Disegno;
        const QImage immagine = d->grab().toImage();
        const double r = immagine.devicePixelRatio();
        for (const Grafico::Punto p : {Grafico::Punto{1, 1}, {1, 2}, {2, 1}}) {
            const QPointF c = d->InPixel(p) * r;
            QCOMPARE(immagine.pixelColor(int(std::floor(c.x())), int(std::floor(c.y()))),
                     QColor(40, 40, 40));
        }
        QCOMPARE(d->Suggerimento(d->InPixel({1, 2}) + QPointF(2, -1)),
                 QStringLiteral("Rette 1 e 3: X(1) = 1, X(2) = 2"));
        QCOMPARE(d->Suggerimento(d->InPixel({1.5, 1.5})), QString());
        // The real event, as the pointer rests.
        const QPoint punta = d->InPixel({2, 1}).toPoint();
        QHelpEvent aiuto(QEvent::ToolTip, punta, d->mapToGlobal(punta));
        QApplication::sendEvent(d, &aiuto);
        QCOMPARE(QToolTip::text(), QStringLiteral("Rette 2 e 3: X(1) = 2, X(2) = 1"));

        Mostra(f, "1 1 3|1 -1 -1|2 1 4");
        QCOMPARE(d->Suggerimento(d->InPixel({1, 2})),
                 QStringLiteral("Soluzione: X(1) = 1, X(2) = 2"));
    }

    // The copy has no focus frame: it is the picture as it looks unfocused.
    void copia_senza_cornice() {
        FormGrafico f;
        Mostra(f, "1 1 3|1 -1 -1");
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* d = f.Disegno;
        d->setFocus();
        QVERIFY(d->hasFocus());
        const QImage conFocus = d->grab().toImage();
        QGuiApplication::clipboard()->clear();
        d->CopiaImmagine();
        const QImage copia =
            QGuiApplication::clipboard()->image().convertToFormat(conFocus.format());
        f.Indietro->setFocus();
        const QImage senzaFocus = d->grab().toImage();
        QVERIFY(conFocus != senzaFocus);
        QCOMPARE(copia.size(), senzaFocus.size());
        QVERIFY(copia == senzaFocus.convertToFormat(conFocus.format()));
    }

    // The three kinds, saved to look at.
    void immagini() {
        const std::pair<const char*, const char*> casi[] = {
            {"/tmp/grafico_punto.png", "1 1 3|1 -1 -1|2 1 4"},
            {"/tmp/grafico_parallele.png", "1 2 3|2 4 7|1 2 -2"},
            {"/tmp/grafico_coincidenti.png", "1 2 3|2 4 6|0 0 0"},
            {"/tmp/grafico_retta.png", "2 6|1 3|1 -2"},
            {"/tmp/grafico_retta_unica.png", "2 7|4 14"},
            {"/tmp/grafico_tre.png", "1 1 3|1 -1 1|2 1 5"},
            {"/tmp/grafico_nove.png", "1 1 3|1 -1 -1|2 1 4|1 0 1|0 1 2|3 -1 1|1 2 5|-1 3 5|5 1 7"},
        };
        for (const auto& [file, righe] : casi) {
            FormGrafico f;
            Mostra(f, QString::fromLatin1(righe));
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QVERIFY(f.grab().save(QString::fromLatin1(file)));
        }
    }
};

QTEST_MAIN(ProvaGrafico)
#include "tst_grafico.moc"
