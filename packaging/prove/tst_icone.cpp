// SPDX-License-Identifier: MIT
// The icon files are the window icon: the same pixels where the window icon
// has that size, and an SVG that renders as the PNGs do.
#include "ui/base/disegni.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cstdlib>

// Data-driven test: QtTest runs icona once per row that icona_data adds, with that row's side
// length.
class ProvaIcone : public QObject {
    Q_OBJECT

  private slots:
    void icona_data();
    void icona();
};

namespace {

QString File(int lato) {
    // %1 is filled twice, so a side of 48 gives CARTELLA_ICONE "/48x48/apps/" APP_ID ".png".
    return QStringLiteral(CARTELLA_ICONE "/%1x%1/apps/" APP_ID ".png").arg(lato);
}

QImage Svg(int lato) {
    QSvgRenderer svg(QStringLiteral(CARTELLA_ICONE "/scalable/apps/" APP_ID ".svg"));
    QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    // An invalid SVG returns a null 0×0 image, so the size check in icona fails instead of
    // comparing pixels.
    if (!svg.isValid()) return {};
    QPainter p(&immagine);
    // Without a target rectangle the drawing is scaled to the whole image.
    svg.render(&p);
    return immagine;
}

// Mean difference over all channels of all pixels, 0 to 255.
double Scarto(const QImage& a, const QImage& b) {
    // Callers must pass images of equal size: b is read at a's coordinates.
    long long somma = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            somma += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    // One pixel off by 255 in alpha in a 16×16 image gives 255 / 1024 ≈ 0.25.
    return double(somma) / (4.0 * a.width() * a.height());
}

} // namespace

void ProvaIcone::icona_data() {
    QTest::addColumn<int>("lato");
    for (int lato : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", lato, lato) << lato;
}

void ProvaIcone::icona() {
    QFETCH(int, lato);
    // Both images go to one pixel format so that == and Scarto compare the same layout.
    const QImage png = QImage(File(lato)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(png.size(), QSize(lato, lato));

    const QIcon finestre = Disegni::IconaProgramma();
    // Only sizes the window icon holds as-is are compared, since any other size would come back
    // scaled.
    if (finestre.availableSizes().contains(QSize(lato, lato))) {
        const QImage icona =
            finestre.pixmap(lato).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(icona.size(), png.size());
        QVERIFY(icona == png);
    }

    const QImage svg = Svg(lato);
    QCOMPARE(svg.size(), png.size());
    const double scarto = Scarto(svg, png);
    // A mean below 2 out of 255 allows for antialiasing differences between the SVG rendering and
    // the PNG.
    QVERIFY2(scarto < 2.0, qPrintable(QStringLiteral("mean difference %1").arg(scarto)));
}

QTEST_MAIN(ProvaIcone)
#include "tst_icone.moc"
