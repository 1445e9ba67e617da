#include "ui/programma.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The run ends by FINE or by closing the opening window, not when a window goes.
    QApplication::setQuitOnLastWindowClosed(false);
    Programma programma;
    programma.Avvia();
    return app.exec();
}
