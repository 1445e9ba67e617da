// SPDX-License-Identifier: MIT
// Writes the program's icon into an icon theme's folders, drawn by the same
// code as the windows' icon: SIZExSIZE/apps/NAME.png for each size given and
// scalable/apps/NAME.svg.
#include "ui/base/disegni.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

// Both the SVG's size and its view box are 64 units square.
constexpr int latoSvg = 64;

// Draws the icon on a transparent premultiplied ARGB image and writes it as
// CARTELLA/48x48/apps/NOME.png for side 48. It returns false if the folder cannot be made or the
// image is not saved.
bool ScriviPng(const QString& cartella, const QString& nome, int lato) {
    const QString dove = QStringLiteral("%1/%2x%2/apps").arg(cartella).arg(lato);
    if (!QDir().mkpath(dove)) return false;
    QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    Disegni::DisegnaIcona(p, lato);
    // The painter is ended before save so the drawing is complete in the image.
    p.end();
    return immagine.save(dove + QLatin1Char('/') + nome + QStringLiteral(".png"));
}

bool ScriviSvg(const QString& cartella, const QString& nome) {
    const QString dove = cartella + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(dove)) return false;
    QSvgGenerator svg;
    svg.setFileName(dove + QLatin1Char('/') + nome + QStringLiteral(".svg"));
    svg.setSize(QSize(latoSvg, latoSvg));
    svg.setViewBox(QRect(0, 0, latoSvg, latoSvg));
    svg.setTitle(QStringLiteral("Sistemi lineari"));
    QPainter p;
    if (!p.begin(&svg)) return false;
    Disegni::DisegnaIcona(p, latoSvg);
    // The result of end() tells whether the SVG file was finished.
    return p.end();
}

} // namespace

// Exit status is 2 on wrong usage and 1 at the first icon not written. PNGs are written in
// argument order, then the SVG.
int main(int argc, char* argv[]) {
    // A build step: no display is needed, nor wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    const QStringList argomenti = QGuiApplication::arguments();
    // Needs the program name, the folder, the icon name and at least one side.
    if (argomenti.size() < 4) {
        std::fputs("uso: sistemi-lineari-icona CARTELLA NOME LATO...\n", stderr);
        return 2;
    }
    const QString& cartella = argomenti[1];
    const QString& nome = argomenti[2];
    for (qsizetype k = 3; k < argomenti.size(); ++k) {
        bool numero = false;
        const int lato = argomenti[k].toInt(&numero);
        // A side that is not an integer, or is below 1, stops the run like a failed write.
        if (!numero || lato < 1 || !ScriviPng(cartella, nome, lato)) {
            std::fprintf(stderr, "icona %s non scritta\n", qPrintable(argomenti[k]));
            return 1;
        }
    }
    if (!ScriviSvg(cartella, nome)) {
        std::fputs("icona SVG non scritta\n", stderr);
        return 1;
    }
    return 0;
}
