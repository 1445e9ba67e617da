// SPDX-License-Identifier: MIT
// The program's entry.
#include "ui/lingua.h"
#include "ui/programma.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication applicazione(argc, argv);
    // Qt's own dialogs and menus speak the program's language.
    Lingua::InstallaItaliano();
    // Lets the desktop match the windows to the program's menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("it.sistemilineari.SistemiLineari"));
    // The run ends by FINE or by closing the opening window, not when a window goes.
    QApplication::setQuitOnLastWindowClosed(false);
    Programma programma;
    programma.AvviaDalComando(QCoreApplication::arguments());
    return applicazione.exec();
}
