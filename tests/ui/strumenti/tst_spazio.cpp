// SPDX-License-Identifier: MIT
// The picture of a system in three unknowns: where it marks the solution,
// the colours of its faces, how the user turns it, and what it says.
#include "aiuti.h"

#include "esatto/esatto.h"
#include "spiega/geometria_spazio.h"
#include "ui/form_calc.h"
#include "ui/strumenti/disegno_grafico.h"
#include "ui/strumenti/disegno_spazio.h"
#include "ui/strumenti/form_grafico.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <cmath>

using Celle = std::vector<std::vector<std::string>>;

namespace {

Celle Leggi(const QString& righe) {
    Celle celle;
    for (const QString& riga : righe.split(u'|')) {
        celle.emplace_back();
        for (const QString& cella : riga.split(u' ', Qt::SkipEmptyParts))
            celle.back().push_back(cella.toStdString());
    }
    return celle;
}

} // namespace

class ProvaSpazio : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { TaciPiattaforma(); }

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
            f.Mostra(Leggi(QString::fromLatin1(righe)));
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QVERIFY(f.grab().save(QString::fromLatin1(file)));
        }
    }
};

QTEST_MAIN(ProvaSpazio)
#include "tst_spazio.moc"
