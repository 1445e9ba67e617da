// SPDX-License-Identifier: MIT
// The program's own pictures, drawn as vectors: icon, buttons, backgrounds.
#include "ui/base/disegni.h"

#include "ui/base/aspetto.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Disegni {

namespace {

QPixmap Tela(int lato) {
    QPixmap tela(lato, lato);
    tela.fill(Qt::transparent);
    return tela;
}

// The vertices lie at odd multiples of pi / 8, whose cosines and sines are
// these two numbers: no trigonometry, whose tables would cost the start-up
// a few hundred kilobytes of memory for one small figure.
QPolygonF Ottagono(QPointF centro, double raggio) {
    constexpr double c = 0.92387953251128674; // cos(pi / 8)
    constexpr double s = 0.38268343236508978; // sin(pi / 8)
    QPolygonF ottagono;
    for (const auto& [x, y] :
         {std::pair{c, s}, {s, c}, {-s, c}, {-c, s}, {-c, -s}, {-s, -c}, {s, -c}, {c, -s}})
        ottagono << centro + QPointF(raggio * x, raggio * y);
    return ottagono;
}

// A thick arrow pointing right, in a square of side 1.
QPolygonF Freccia() {
    return QPolygonF{{0.08, 0.38}, {0.52, 0.38}, {0.52, 0.14}, {0.94, 0.50},
                     {0.52, 0.86}, {0.52, 0.62}, {0.08, 0.62}};
}

// The polygon with every side moved outwards by d (inwards when d < 0),
// corners mitred.
QPolygonF Spostato(const QPolygonF& poligono, double d) {
    const auto n = poligono.size();
    double area = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = poligono[i], b = poligono[(i + 1) % n];
        area += a.x() * b.y() - b.x() * a.y();
    }
    const double verso = area > 0 ? 1 : -1; // which side of a side is outside
    const auto normale = [&](QPointF da, QPointF a) {
        const QPointF e = a - da;
        return QPointF(e.y(), -e.x()) * (verso / std::sqrt(QPointF::dotProduct(e, e)));
    };
    QPolygonF spostato;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF v = poligono[i];
        const QPointF n1 = normale(poligono[(i + n - 1) % n], v);
        const QPointF n2 = normale(v, poligono[(i + 1) % n]);
        spostato << v + (n1 + n2) * (d / (1 + QPointF::dotProduct(n1, n2)));
    }
    return spostato;
}

// The outline is the band between the arrow moved out and in by half its
// width, filled: a stroked pen would measure every join's angle with the
// trigonometric library, whose tables cost the start-up memory.
QPixmap FiguraFreccia(int lato, bool indietro) {
    QPixmap tela = Tela(lato);
    QPainter p(&tela);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lato, lato);
    if (indietro) {
        p.translate(1, 0);
        p.scale(-1, 1);
    }
    const QPolygonF freccia = Freccia();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(64, 0, 0));
    p.drawPolygon(Spostato(freccia, 0.03));
    p.setBrush(QColor(255, 255, 128));
    p.drawPolygon(Spostato(freccia, -0.03));
    return tela;
}

// Square brackets of a matrix, with a rule before its last column.
void Matrice(QPainter& p, const QRectF& r, int righe, int colonne, const QColor& parentesi,
             const QColor& voci, double spessore) {
    // Every stroke is level or upright, so a square-capped pen covers a
    // rectangle around it; the rectangles are filled as one shape, as the
    // stroker would fill them, without its trigonometry (see the arrow).
    const double aletta = r.width() * 0.08, h = spessore / 2;
    QPainterPath tratti;
    tratti.setFillRule(Qt::WindingFill);
    const auto tratto = [&](QPointF a, QPointF b) {
        tratti.addRect(QRectF(QPointF(std::min(a.x(), b.x()) - h, std::min(a.y(), b.y()) - h),
                              QPointF(std::max(a.x(), b.x()) + h, std::max(a.y(), b.y()) + h)));
    };
    tratto({r.left() + aletta, r.top()}, r.topLeft());
    tratto(r.topLeft(), r.bottomLeft());
    tratto(r.bottomLeft(), {r.left() + aletta, r.bottom()});
    tratto({r.right() - aletta, r.top()}, r.topRight());
    tratto(r.topRight(), r.bottomRight());
    tratto(r.bottomRight(), {r.right() - aletta, r.bottom()});
    const double passoX = r.width() / (colonne + 0.5);
    const double passoY = r.height() / righe;
    const double regola = r.left() + passoX * (colonne - 0.75);
    tratto({regola, r.top() + passoY * 0.25}, {regola, r.bottom() - passoY * 0.25});
    p.setPen(Qt::NoPen);
    p.setBrush(parentesi);
    p.drawPath(tratti);
    p.setBrush(voci);
    for (int i = 0; i < righe; ++i)
        for (int j = 0; j < colonne; ++j) {
            const double x = r.left() + passoX * (j + 0.5) + (j == colonne - 1 ? passoX * 0.5 : 0);
            const double y = r.top() + passoY * (i + 0.5);
            p.drawRoundedRect(
                QRectF(x - passoX * 0.25, y - passoY * 0.12, passoX * 0.5, passoY * 0.24),
                passoY * 0.08, passoY * 0.08);
        }
}

} // namespace

void DisegnaIcona(QPainter& p, double lato) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lato / 64.0, lato / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Aspetto::BluScuro);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    Matrice(p, QRectF(11, 13, 42, 38), 3, 4, QColor(192, 255, 255), QColor(255, 255, 128), 4);
    p.restore();
}

namespace {

QIcon IconaDisegnata() {
    QIcon icona;
    for (int lato : {16, 24, 32, 48, 64, 128}) {
        QPixmap tela = Tela(lato);
        QPainter p(&tela);
        DisegnaIcona(p, lato);
        p.end();
        icona.addPixmap(tela);
    }
    return icona;
}

// The pictures are drawn when the platform first asks for one, once for every
// window: the offscreen platform never does, and the first paint needs none.
class IconaPigra : public QIconEngine {
  public:
    void paint(QPainter* p, const QRect& r, QIcon::Mode m, QIcon::State s) override {
        Vera().paint(p, r, Qt::AlignCenter, m, s);
    }
    QSize actualSize(const QSize& lato, QIcon::Mode m, QIcon::State s) override {
        return Vera().actualSize(lato, m, s);
    }
    QPixmap pixmap(const QSize& lato, QIcon::Mode m, QIcon::State s) override {
        return Vera().pixmap(lato, 1.0, m, s);
    }
    QPixmap scaledPixmap(const QSize& lato, QIcon::Mode m, QIcon::State s, qreal scala) override {
        return Vera().pixmap(lato / scala, scala, m, s);
    }
    QList<QSize> availableSizes(QIcon::Mode m, QIcon::State s) override {
        return Vera().availableSizes(m, s);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("IconaPigra"); }
    QIconEngine* clone() const override { return new IconaPigra; }

  private:
    static const QIcon& Vera() {
        static const QIcon icona = IconaDisegnata();
        return icona;
    }
};

} // namespace

QIcon IconaProgramma() {
    return QIcon(new IconaPigra);
}

QPixmap FiguraFine(int lato) {
    QPixmap tela = Tela(lato);
    QPainter p(&tela);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centro(lato / 2.0, lato / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(Ottagono(centro, lato * 0.49));
    p.setBrush(QColor(230, 32, 32));
    p.drawPolygon(Ottagono(centro, lato * 0.41));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(lato * 0.22, lato * 0.42, lato * 0.56, lato * 0.16));
    return tela;
}

QPixmap FiguraAvanti(int lato) {
    return FiguraFreccia(lato, false);
}
QPixmap FiguraIndietro(int lato) {
    return FiguraFreccia(lato, true);
}

void SfondoIntro(QPainter& p, const QRect& area) {
    const QColor fondo = Aspetto::BluScuro;
    p.fillRect(area, fondo);
    // Faint lines of one pixel between two pixel columns (rows), as antialiased
    // lines on whole coordinates come out, drawn as filled rectangles: much
    // faster. Their square caps cover a quarter of the last row (column).
    const QColor linea(16, 16, 206, 127), coda(16, 16, 206, 63);
    static const QColor verticale = [&] {
        QImage misto(1, 1, QImage::Format_RGB32);
        misto.fill(fondo);
        QPainter(&misto).fillRect(0, 0, 1, 1, linea);
        return misto.pixelColor(0, 0);
    }();
    const int alto = area.height() - 1, largo = area.width() - 1;
    for (int x = area.left() + 8; x < area.right(); x += 16) {
        p.fillRect(QRect(x - 1, area.top(), 2, alto), verticale);
        p.fillRect(QRect(x - 1, area.bottom(), 2, 1), coda);
    }
    for (int y = area.top() + 8; y < area.bottom(); y += 16) {
        p.fillRect(QRect(area.left(), y - 1, largo, 2), linea);
        p.fillRect(QRect(area.right(), y - 1, 1, 2), coda);
    }
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF matrice(area.width() * 0.06, area.height() * 0.45, area.width() * 0.88,
                         area.height() * 0.50);
    Matrice(p, matrice, 3, 4, QColor(48, 64, 232), QColor(24, 32, 218), 5);
}

} // namespace Disegni
