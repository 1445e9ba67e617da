// SPDX-License-Identifier: MIT
// The floor of start-up and memory: a bare Qt Widgets program of one window
// with one line of text, ended at its first paint.
#include "primo_disegno.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.setWindowTitle(QStringLiteral("Base"));
    auto* layout = new QVBoxLayout(&finestra);
    layout->addWidget(new QLabel(QStringLiteral("Sistemi di equazioni lineari")));
    PrimoDisegno filtro([] {
        StampaIstante();
        QCoreApplication::exit(0);
    });
    finestra.installEventFilter(&filtro);
    finestra.show();
    return app.exec();
}
