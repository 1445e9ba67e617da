// SPDX-License-Identifier: MIT
// The picture of a system in three unknowns: where it marks the solution,
// the colours of its faces, how the user turns it, and what it says.
#include "aiuti.h"

#include "esatto/esatto.h"
#include "spiega/geometria_spazio.h"
#include "spiega/notazione.h"
#include "ui/form_calc.h"
#include "ui/strumenti/disegno_grafico.h"
#include "ui/strumenti/disegno_spazio.h"
#include "ui/strumenti/form_grafico.h"
#include "ui/strumenti/riempimento_convesso.h"

#include "sistemi_scritti.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QSvgGenerator>
#include <QTest>
#include <QTextCursor>

#include <cmath>

using Scritti::Celle;

namespace {

using Scritti::Leggi;
using Scritti::Letti;

// The region each paint of a widget covers, added up.
struct Pitture : QObject {
    explicit Pitture(QWidget& w) { w.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) Dipinto += static_cast<QPaintEvent*>(evento)->region();
        return false;
    }
    QRegion Dipinto;
};

// The class's notation for one test; the others read Calcolo's.
struct StileClasse {
    StileClasse() { Notazione::Imposta(Notazione::Stile::Classe); }
    ~StileClasse() { Notazione::Imposta(Notazione::Stile::Calcolo); }
    StileClasse(const StileClasse&) = delete;
    StileClasse& operator=(const StileClasse&) = delete;
};

} // namespace

class ProvaSpazio : public QObject {
    Q_OBJECT

  private slots:
    // These texts are checked in Calcolo's notation; the class's has tests of its own.
    void initTestCase() {
        TaciPiattaforma();
        Notazione::Imposta(Notazione::Stile::Calcolo);
    }

    // The mark's black centre where the exact point projects, its ring round it.
    void segno_soluzione_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("x3");
        // clang-format off
        QTest::newRow("punto")        << "1 1 1 6|1 -1 0 -1|0 1 -1 -1"              << 1.0 << 2.0 << 3.0;
        QTest::newRow("quasi_parall") << "1 1 1 3|1.000001 1 1 3.000002|0 0 1 1"    << 2.0 << 0.0 << 1.0;
        QTest::newRow("lontano")      << "1 0 0 1000|0 1 0 -2000|0 0 1 500"         << 1000.0 << -2000.0 << 500.0;
        QTest::newRow("nove")         << "1 0 0 1|0 1 0 -1|0 0 1 2|1 1 0 0|1 0 1 3|0 1 1 1|1 1 1 2|2 -1 1 5|1 2 3 5" << 1.0 << -1.0 << 2.0;
        // clang-format on
    }
    void segno_soluzione() {
        QFETCH(QString, righe);
        QFETCH(double, x1);
        QFETCH(double, x2);
        QFETCH(double, x3);
        FormGrafico f;
        f.Mostra(Letti(righe));
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* d = f.Spaziale;
        QVERIFY(d->isVisible() && !f.Disegno->isVisible());
        const auto& a = d->Dati();
        QVERIFY(a.SoluzioneMondo);
        QCOMPARE(*a.SoluzioneMondo, (Spazio::Punto{x1, x2, x3}));
        const QImage immagine = d->grab().toImage();
        const double r = immagine.devicePixelRatio();
        const QPointF c = d->InPixel({x1, x2, x3}) * r;
        const QPoint centro(int(std::floor(c.x())), int(std::floor(c.y())));
        QVERIFY(immagine.rect().contains(centro));
        QCOMPARE(immagine.pixelColor(centro), QColor(Qt::black));
        const int raggio = int(std::lround(9 * r));
        for (const QPoint lato : {QPoint(0, -raggio), QPoint(-raggio, 0), QPoint(raggio, 0)}) {
            const QColor anello = immagine.pixelColor(centro + lato);
            QVERIFY2(anello.lightness() < 90, qPrintable(anello.name()));
        }
    }

    // Each plane's colour inside its face, where no other face lies over it:
    // a fault of place, colour or order shows there.
    void colore_facce_data() {
        QTest::addColumn<QString>("righe");
        QTest::newRow("punto") << "1 1 1 6|1 -1 0 -1|0 1 -1 -1";
        QTest::newRow("prisma") << "1 0 0 0|0 1 0 0|1 1 0 1";
        QTest::newRow("retta") << "1 0 0 1|0 1 0 1|1 1 0 2";
        QTest::newRow("coincidenti") << "1 0 0 1|2 0 0 2|0 1 0 1|0 0 0 0";
        QTest::newRow("paralleli") << "1 0 0 0|2 0 0 3|0 1 1 1";
    }
    void colore_facce() {
        QFETCH(QString, righe);
        FormGrafico f;
        f.resize(900, 700);
        f.Mostra(Letti(righe));
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* d = f.Spaziale;
        const QImage immagine = d->grab().toImage();
        const double r = immagine.devicePixelRatio();
        const auto& a = d->Dati();
        const auto facce = Spazio::Facce(a);
        auto pixel = [&](const Spazio::Punto& q) {
            return d->InPixel(Spazio::NelMondo(a.Riquadro, q));
        };
        std::vector<QPolygonF> poligoni;
        for (const auto& faccia : facce) {
            QPolygonF p;
            for (const auto& v : faccia.Vertici)
                p << pixel(v);
            poligoni.push_back(p);
        }
        // Six pixels round a point, all inside one polygon or all outside.
        auto dentro = [](const QPolygonF& p, QPointF c) {
            int quanti = 0;
            for (QPointF s :
                 {QPointF(0, 0), QPointF(6, 0), QPointF(-6, 0), QPointF(0, 6), QPointF(0, -6)})
                quanti += p.containsPoint(c + s, Qt::OddEvenFill);
            return quanti;
        };
        for (const auto& piano : a.Piani) {
            if (piano.Tipo != Grafico::Genere::Retta || piano.Uguale > 0) continue; // drawn once
            const int indice = int(&piano - a.Piani.data());
            const QColor colore = DisegnoGrafico::ColoreRiga(piano.Numero);
            // Faces are drawn at 70/255 over white.
            const QColor atteso(255 - (255 - colore.red()) * 70 / 255,
                                255 - (255 - colore.green()) * 70 / 255,
                                255 - (255 - colore.blue()) * 70 / 255);
            bool trovato = false;
            for (std::size_t i = 0; i < facce.size() && !trovato; ++i) {
                if (facce[i].Piano != indice) continue;
                Spazio::Punto baricentro{};
                for (const auto& v : facce[i].Vertici)
                    for (int j = 0; j < 3; ++j)
                        baricentro[j] += v[j] / facce[i].Vertici.size();
                // Points spread over the piece: across each triangle from its centre.
                const auto& vertici = facce[i].Vertici;
                for (std::size_t k = 0; k < vertici.size(); ++k)
                    for (double u = .1; u < 1; u += .2)
                        for (double w = .1; u + w < 1; w += .2) {
                            const auto& v = vertici[k];
                            const auto& z = vertici[(k + 1) % vertici.size()];
                            Spazio::Punto q;
                            for (int j = 0; j < 3; ++j)
                                q[j] = baricentro[j] + u * (v[j] - baricentro[j]) +
                                       w * (z[j] - baricentro[j]);
                            const QPointF c = pixel(q);
                            if (c.x() < 300 && c.y() < 120) continue; // the legend
                            bool solo = dentro(poligoni[i], c) == 5;
                            for (std::size_t k = 0; k < facce.size() && solo; ++k)
                                solo = k == i || dentro(poligoni[k], c) == 0;
                            if (!solo) continue;
                            const QColor visto = immagine.pixelColor((c * r).toPoint());
                            trovato |= std::abs(visto.red() - atteso.red()) <= 3 &&
                                       std::abs(visto.green() - atteso.green()) <= 3 &&
                                       std::abs(visto.blue() - atteso.blue()) <= 3;
                        }
            }
            QVERIFY2(trovato, qPrintable(QStringLiteral("riga %1").arg(piano.Numero)));
        }
    }

    // Shrunk, the picture keeps the memory of its larger frame and paints
    // what a new picture of that size paints; grown back, the same as before.
    void ridimensionata() {
        const QString righe = QStringLiteral("1 1 1 6|1 -1 0 -1|0 1 -1 -1");
        FormGrafico f;
        f.resize(900, 700);
        f.Mostra(Letti(righe));
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QImage grande = f.Spaziale->grab().toImage();
        f.resize(620, 430);
        QTest::qWait(20);
        const QImage piccola = f.Spaziale->grab().toImage();
        FormGrafico nuova;
        nuova.resize(620, 430);
        nuova.Mostra(Letti(righe));
        QVERIFY(QTest::qWaitForWindowExposed(&nuova));
        QCOMPARE(nuova.Spaziale->size(), f.Spaziale->size());
        QCOMPARE(piccola, nuova.Spaziale->grab().toImage());
        f.resize(900, 700);
        QTest::qWait(20);
        QCOMPARE(f.Spaziale->grab().toImage(), grande);
    }

    // The focus coming and going adds and takes away the dotted frame on the
    // kept frame: without the focus the picture is a new one's, on the screen
    // as in a grab. Only the frame's band is painted again.
    void cornice_col_fuoco() {
        const QString righe = QStringLiteral("1 1 1 6|1 -1 0 -1|0 1 -1 -1");
        FormGrafico nuova;
        nuova.Mostra(Letti(righe));
        QVERIFY(QTest::qWaitForWindowExposed(&nuova));
        const QImage senza = nuova.Spaziale->grab().toImage();
        FormGrafico f;
        f.Mostra(Letti(righe));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const auto schermo = [&f] {
            QTest::qWait(50);
            const QRect dove(f.Spaziale->mapTo(&f, QPoint()), f.Spaziale->size());
            return f.screen()->grabWindow(f.winId()).toImage().copy(dove).convertToFormat(
                QImage::Format_RGB32);
        };
        Pitture pitture(*f.Spaziale);
        const QRect tutto = f.Spaziale->rect();
        const QRegion banda = QRegion(tutto).subtracted(tutto.adjusted(3, 3, -3, -3));
        // The focus given to one widget paints the picture in its band alone.
        const auto soloLaBanda = [&](QWidget* fuoco) {
            pitture.Dipinto = {};
            fuoco->setFocus();
            QTest::qWait(20);
            return !pitture.Dipinto.isEmpty() && pitture.Dipinto.subtracted(banda).isEmpty();
        };
        for (int volta = 0; volta < 2; ++volta) {
            QVERIFY(soloLaBanda(f.Spaziale));
            QVERIFY(f.Spaziale->hasFocus());
            QVERIFY(f.Spaziale->grab().toImage() != senza);
            QCOMPARE(schermo(), f.Spaziale->grab().toImage().convertToFormat(QImage::Format_RGB32));
            QVERIFY(soloLaBanda(f.VistaIniziale));
            QCOMPARE(f.Spaziale->grab().toImage(), senza);
            QCOMPARE(schermo(), senza.convertToFormat(QImage::Format_RGB32));
        }
    }

    // A real drag turns the box; Vista iniziale brings back the very same picture.
    void trascina_e_vista_iniziale() {
        FormGrafico f;
        f.Mostra(Letti("1 1 1 6|1 -1 0 -1|0 1 -1 -1"));
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* d = f.Spaziale;
        const Spazio::Vista iniziale = d->Vista();
        QCOMPARE(iniziale.Azimut, d->Dati().Iniziale.Azimut);
        const QImage prima = d->grab().toImage();
        const QPointF segno = d->InPixel({1, 2, 3});
        const QPoint da = d->rect().center();
        QTest::mousePress(d, Qt::LeftButton, {}, da);
        QTest::mouseMove(d, da + QPoint(30, 10));
        QTest::mouseRelease(d, Qt::LeftButton, {}, da + QPoint(60, 20));
        QCOMPARE(std::fmod(d->Vista().Azimut - iniziale.Azimut + 360, 360), 330.0);
        QCOMPARE(d->Vista().Elevazione, iniziale.Elevazione + 10);
        QVERIFY(d->InPixel({1, 2, 3}) != segno);
        QVERIFY(d->grab().toImage() != prima);

        QWheelEvent ruota(QPointF(da), d->mapToGlobal(QPointF(da)), {}, QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(d, &ruota);
        QVERIFY(d->Ingrandimento() > 1);

        Clicca(f.VistaIniziale);
        QCOMPARE(d->Vista().Azimut, iniziale.Azimut);
        QCOMPARE(d->Vista().Elevazione, iniziale.Elevazione);
        QCOMPARE(d->Ingrandimento(), 1.0);
        QCOMPARE(d->grab().toImage(), prima);
    }

    // The same moves from the keyboard, and Ctrl+C copies the picture.
    void tastiera() {
        FormGrafico f;
        f.Mostra(Letti("1 0 0 1|0 1 0 2|0 0 1 3"));
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* d = f.Spaziale;
        const Spazio::Vista iniziale = d->Vista();
        d->setFocus();
        QTest::keyClick(d, Qt::Key_Left);
        QTest::keyClick(d, Qt::Key_Down);
        QVERIFY(d->Vista().Azimut > iniziale.Azimut);
        QVERIFY(d->Vista().Elevazione > iniziale.Elevazione);
        QTest::keyClick(d, Qt::Key_Plus);
        QVERIFY(d->Ingrandimento() > 1);
        QTest::keyClick(d, Qt::Key_Minus);
        QTest::keyClick(d, Qt::Key_Minus);
        QVERIFY(d->Ingrandimento() < 1);
        QTest::keyClick(d, Qt::Key_Home);
        QCOMPARE(d->Vista().Azimut, iniziale.Azimut);
        QCOMPARE(d->Vista().Elevazione, iniziale.Elevazione);
        QCOMPARE(d->Ingrandimento(), 1.0);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(d, Qt::Key_C, Qt::ControlModifier);
        const QImage copia = QGuiApplication::clipboard()->image();
        QCOMPARE(copia.size(), d->size() * d->devicePixelRatio());
        // Without the focus frame: its corner is the white ground.
        QCOMPARE(copia.pixelColor(2, 2), QColor(Qt::white));
        auto* azione = d->findChild<QAction*>(QStringLiteral("CopiaImmagine"));
        QVERIFY(azione);
        QCOMPARE(azione->text(), QStringLiteral("Copia immagine"));
    }

    // The sentence, in the caption with the legend and as the description;
    // the caption's endings when Calcolo showed otherwise or read cells in part.
    void testi_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QString>("esito"); // what Calcolo showed
        QTest::addColumn<bool>("parziali");
        QTest::addColumn<QString>("frase");
        const QString punto =
            QStringLiteral("I tre piani si incontrano nel punto X(1) = 1, X(2) = 2, X(3) = 3");
        const QString tre = QStringLiteral("1 0 0 1|0 1 0 2|0 0 1 3");
        QTest::newRow("accordo") << tre << "Det(A)=  1" << false << punto;
        QTest::newRow("diverso") << tre << "Sistema indeterminato" << false
                                 << punto + ". Il risultato mostrato nella finestra Calcolo è "
                                            "diverso: vedi Verifica.";
        QTest::newRow("parziali") << tre << "Det(A)=  1" << true
                                  << punto + " (celle lette solo in parte: vedi Verifica)";
        QTest::newRow("zero") << "1 0 0 1|0 0 0 5|0 1 0 2"
                              << "Sistema incompatibile" << false
                              << "La riga 2 dice 0 = 5: nessuna soluzione";
    }
    void testi() {
        QFETCH(QString, righe);
        QFETCH(QString, esito);
        QFETCH(bool, parziali);
        QFETCH(QString, frase);
        const bool det = esito.startsWith(u"Det");
        const Modulo::Esito mostrato = Scritti::Esito(
            "Rango(A)=  3", esito.toStdString(),
            det ? std::vector<std::string>{" 1", " 2", " 3"} : std::vector<std::string>{},
            esito == u"Sistema indeterminato");
        Esatto::Certificato c;
        c.Verificato = true;
        c.RangoA = c.RangoAb = c.RangoMostrato = 3;
        if (parziali) c.Parziali.push_back({1, 1, "1,5", " 1", ",5"});
        Esatto::Registro registro;
        registro.Celle = Leggi(righe);
        registro.Letto = Letti(righe);
        registro.Mostrato = mostrato;
        registro.Certificato = c;
        FormGrafico f;
        f.Mostra(registro);
        QCOMPARE(f.Spaziale->accessibleDescription(), frase);
        QCOMPARE(f.accessibleDescription(), frase);
        QStringList righeDidascalia = f.Didascalia->toPlainText().split(u'\n');
        QCOMPARE(righeDidascalia.takeFirst(), frase);
        QCOMPARE(righeDidascalia.size(), 3);
        QCOMPARE(righeDidascalia.first(), QStringLiteral("riga 1: 1·X(1) = 1"));
    }

    // In the class's notation the caption first ties x, y and z to
    // Calcolo's columns, then says the sentence and the legend in them.
    void classe() {
        const StileClasse classe;
        FormGrafico f;
        f.Mostra(Letti("1 1 1 6|1 -1 0 -1|0 1 -1 -1"));
        const QString frase =
            QStringLiteral("I tre piani si incontrano nel punto x = 1, y = 2, z = 3");
        QCOMPARE(f.Didascalia->toPlainText().split(u'\n'),
                 (QStringList{"Le incognite: x = X(1), y = X(2), z = X(3) (le colonne di Calcolo).",
                              frase, "riga 1: x + y + z = 6", "riga 2: x - y = -1",
                              "riga 3: y - z = -1"}));
        QCOMPARE(f.Spaziale->accessibleDescription(), frase);
    }

    // The caption shows whole rows at every scroll, four planes or nine, and
    // the last row once scrolled to the end.
    void didascalia_righe_intere_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<int>("larghezza");
        // clang-format off
        QTest::newRow("quattro") << "1 1 1 3|2 2 2 6|1 1 1 5|1 -1 0 0" << 640;
        QTest::newRow("nove")    << "1 0 0 1|0 1 0 -1|0 0 1 2|1 1 0 0|1 0 1 3|0 1 1 1|1 1 1 2|2 -1 1 5|1 2 3 5" << 640;
        QTest::newRow("stretta") << "1 1 1 3|2 2 2 6|1 1 1 5|1 -1 0 0" << 420;
        // clang-format on
    }
    void didascalia_righe_intere() {
        QFETCH(QString, righe);
        QFETCH(int, larghezza);
        FormGrafico f;
        f.resize(larghezza, 480);
        f.Mostra(Letti(righe));
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QPlainTextEdit& d = *f.Didascalia;
        QScrollBar& barra = *d.verticalScrollBar();
        QVERIFY(barra.maximum() > 0);
        QVERIFY(!d.horizontalScrollBar()->isVisible());
        for (int valore = 0; valore <= barra.maximum(); ++valore) {
            barra.setValue(valore);
            QTextCursor c(d.document());
            do {
                // A row in view is whole, give or take one blank pixel row: the
                // rows of a wrapped line sit at fractional heights. The view's
                // last pixel row is left blank.
                const QRect r = d.cursorRect(c);
                const int fondo = d.viewport()->height() - 1;
                if (r.bottom() > 0 && r.top() < fondo - 1)
                    QVERIFY2(r.top() >= -1 && r.bottom() <= fondo,
                             qPrintable(QStringLiteral("%1 %2").arg(valore).arg(r.top())));
            } while (c.movePosition(QTextCursor::Down));
        }
        QTextCursor fine(d.document());
        fine.movePosition(QTextCursor::End);
        QVERIFY(d.cursorRect(fine).bottom() < d.viewport()->height() - 1);
    }

    // Coefficients all under the pivot threshold: Calcolo says the system is
    // indeterminate, the planes meet in one point, and the caption says so.
    void calcolo_diverso() {
        const Celle celle =
            Leggi("0.000001 0 0 0.000001|0 0.000001 0 0.000002|0 0 0.000001 0.000003");
        const Scritti::Soluzione r = Scritti::RisolviCelle(celle);
        QCOMPARE(QString::fromStdString(r.Mostrato.TestoEsito),
                 QStringLiteral("Sistema indeterminato"));
        FormGrafico f;
        f.Mostra(r);
        QCOMPARE(f.accessibleDescription(),
                 QStringLiteral("I tre piani si incontrano nel punto X(1) = 1, X(2) = 2, X(3) = 3. "
                                "Il risultato mostrato nella finestra Calcolo è diverso: vedi "
                                "Verifica."));
    }

    // From Calcolo: the button for three unknowns opens the picture in
    // space; a later system in two unknowns gets the plane again.
    void da_calcolo() {
        Esecuzione e;
        FormCalc& calc = ApriCalc(e);
        Dimensioni(calc, "3", "3");
        Riempi(calc, {{"1", "1", "1", "3"}, {"1", "-1", "0", "0"}, {"2", "0", "1", "3"}});
        Clicca(calc.Risolvi);
        QVERIFY(calc.Grafico->isVisible());
        Clicca(calc.Grafico);
        auto* f = calc.findChild<FormGrafico*>();
        QVERIFY(f && f->isVisible());
        QVERIFY(f->Spaziale->isVisible());
        QCOMPARE(f->Spaziale->accessibleDescription(),
                 QStringLiteral("I tre piani passano per una stessa retta: infinite soluzioni"));
        Dimensioni(calc, "2", "2");
        Riempi(calc, {{"1", "1", "3"}, {"1", "-1", "-1"}});
        Clicca(calc.Risolvi);
        Clicca(calc.Grafico);
        QVERIFY(f->Disegno->isVisible() && !f->Spaziale->isVisible());
    }

    // Pieces that share an edge tile it: every pixel of the whole is blended
    // exactly once, whichever way the pieces turn and wherever the edge runs.
    void pezzi_senza_cuciture_data() {
        QTest::addColumn<QPolygonF>("intero");
        QTest::addColumn<QList<QPolygonF>>("pezzi");
        const QPolygonF quadrato({{10.3, 10.7}, {50.2, 10.7}, {50.2, 49.9}, {10.3, 49.9}});
        QTest::newRow("diagonale")
            << quadrato
            << QList<QPolygonF>{QPolygonF({{10.3, 10.7}, {50.2, 10.7}, {50.2, 49.9}}),
                                QPolygonF({{50.2, 49.9}, {10.3, 49.9}, {10.3, 10.7}})};
        QTest::newRow("giri opposti")
            << quadrato
            << QList<QPolygonF>{QPolygonF({{10.3, 10.7}, {50.2, 10.7}, {50.2, 49.9}}),
                                QPolygonF({{10.3, 10.7}, {10.3, 49.9}, {50.2, 49.9}})};
        QTest::newRow("taglio orizzontale")
            << quadrato
            << QList<QPolygonF>{
                   QPolygonF({{10.3, 10.7}, {50.2, 10.7}, {50.2, 30.5}, {10.3, 30.5}}),
                   QPolygonF({{10.3, 30.5}, {50.2, 30.5}, {50.2, 49.9}, {10.3, 49.9}})};
        QTest::newRow("ventaglio")
            << QPolygonF({{30, 5.2}, {55.6, 25}, {44, 58.1}, {12.5, 50}, {6.1, 21}})
            << QList<QPolygonF>{QPolygonF({{30, 5.2}, {55.6, 25}, {30.4, 31.3}}),
                                QPolygonF({{55.6, 25}, {44, 58.1}, {30.4, 31.3}}),
                                QPolygonF({{44, 58.1}, {12.5, 50}, {30.4, 31.3}}),
                                QPolygonF({{12.5, 50}, {6.1, 21}, {30.4, 31.3}}),
                                QPolygonF({{6.1, 21}, {30, 5.2}, {30.4, 31.3}})};
        QTest::newRow("oltre i bordi")
            << QPolygonF({{-20, -30}, {90, -10}, {70, 95}})
            << QList<QPolygonF>{QPolygonF({{-20, -30}, {90, -10}, {40, 30}}),
                                QPolygonF({{90, -10}, {70, 95}, {40, 30}}),
                                QPolygonF({{70, 95}, {-20, -30}, {40, 30}})};
    }
    void pezzi_senza_cuciture() {
        QFETCH(QPolygonF, intero);
        QFETCH(QList<QPolygonF>, pezzi);
        const QColor colore(200, 40, 90, 70);
        QImage atteso(64, 64, QImage::Format_ARGB32_Premultiplied);
        atteso.fill(Qt::white);
        QImage visto = atteso;
        Riempimento::Convesso(atteso, intero, colore);
        for (const QPolygonF& pezzo : pezzi)
            Riempimento::Convesso(visto, pezzo, colore);
        QCOMPARE(visto, atteso);
        // The whole is there, blended once: not white, not darker than once.
        QVERIFY(atteso.pixelColor(32, 32) != QColor(Qt::white));
        QCOMPARE(atteso.pixelColor(32, 32).red(), 255 - (255 - 200) * 70 / 255);
    }

    // A file of vectors keeps each face as a shape in its colour, not as an
    // image of the frame.
    void svg_a_vettori() {
        FormGrafico f;
        f.Mostra(Letti("1 1 1 6|1 -1 0 -1|0 1 -1 -1"));
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        {
            QSvgGenerator svg;
            svg.setOutputDevice(&file);
            svg.setSize(f.Spaziale->size());
            QPainter pittore(&svg);
            f.Spaziale->render(&pittore);
        }
        const QByteArray testo = file.data();
        QVERIFY(!testo.contains("<image"));
        QVERIFY(testo.contains(DisegnoGrafico::ColoreRiga(1).name().toLatin1()));
    }

    // Saved to look at.
    void immagini() {
        const std::pair<const char*, const char*> casi[] = {
            {"/tmp/spazio_punto.png", "1 1 1 6|1 -1 0 -1|0 1 -1 -1"},
            {"/tmp/spazio_assi.png", "1 0 0 1|0 1 0 2|0 0 1 3"},
            {"/tmp/spazio_retta.png", "1 1 1 3|1 -1 0 0|2 0 1 3"},
            {"/tmp/spazio_prisma.png", "1 0 0 0|0 1 0 0|1 1 0 1"},
            {"/tmp/spazio_paralleli.png", "1 1 1 1|2 2 2 3|-1 -1 -1 5"},
            {"/tmp/spazio_due_paralleli.png", "1 1 1 1|1 1 1 2|1 -1 0 0"},
            {"/tmp/spazio_coincidono.png", "1 1 1 3|2 2 2 6|1 -1 0 0|0 0 0 0"},
            {"/tmp/spazio_nove.png",
             "1 0 0 1|0 1 0 -1|0 0 1 2|1 1 0 0|1 0 1 3|0 1 1 1|1 1 1 2|2 -1 1 5|1 2 3 5"},
            {"/tmp/spazio_lontano.png", "1 0 0 1000|0 1 0 -2000|0 0 1 500"},
        };
        for (const auto& [file, righe] : casi) {
            FormGrafico f;
            f.Mostra(Letti(QString::fromLatin1(righe)));
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QVERIFY(f.grab().save(QString::fromLatin1(file)));
        }
        // Turned, tilted from below, zoomed in, and in a larger window.
        FormGrafico f;
        f.resize(1000, 800);
        f.Mostra(Letti("1 1 1 6|1 -1 0 -1|0 1 -1 -1"));
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.grab().save(QStringLiteral("/tmp/spazio_1000x800.png")));
        f.Spaziale->ImpostaVista({200, -30});
        QVERIFY(f.grab().save(QStringLiteral("/tmp/spazio_girato.png")));
        f.Spaziale->ImpostaVista({35, 25}, 3);
        QVERIFY(f.grab().save(QStringLiteral("/tmp/spazio_ingrandito.png")));
        f.Spaziale->ImpostaVista({35, 25}, .3);
        QVERIFY(f.grab().save(QStringLiteral("/tmp/spazio_rimpicciolito.png")));
    }
};

QTEST_MAIN(ProvaSpazio)
#include "tst_spazio.moc"
