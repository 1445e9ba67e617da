// SPDX-License-Identifier: MIT
// The floor of start-up and memory: a bare Qt Widgets program of one window
// with one line of text, ended at its first paint. Built with FACCE_INTRO,
// the same line follows in each of the five faces FormIntro asks for (kept
// in step with it by hand): what those faces cost to find and load.
#include "primo_disegno.h"

#ifdef FACCE_INTRO
#include "ui/base/aspetto.h"
#endif

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.setWindowTitle(QStringLiteral("Base"));
    auto* layout = new QVBoxLayout(&finestra);
    const QString testo = QStringLiteral("Sistemi di equazioni lineari");
    layout->addWidget(new QLabel(testo));
#ifdef FACCE_INTRO
    for (QFont faccia :
         {Aspetto::SansSerif(18, true), Aspetto::Serif(18, true), Aspetto::Serif(26.25, true),
          Aspetto::SansSerif(13.5, true, true), Aspetto::SansSerif(13.5, true)}) {
        faccia.setStyleStrategy(QFont::NoFontMerging);
        auto* riga = new QLabel(testo);
        riga->setFont(faccia);
        layout->addWidget(riga);
    }
#endif
    PrimoDisegno filtro([] {
        StampaIstante();
        QCoreApplication::exit(0);
    });
    finestra.installEventFilter(&filtro);
    finestra.show();
    return app.exec();
}
