// SPDX-License-Identifier: MIT
#include "ui/strumenti/disegno_grafico.h"

#include "ui/base/toolkit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using Grafico::Punto;

namespace {

constexpr double TraTacche = 70; // least pixels between two ticks
constexpr double SemiampiezzaMin = 1e-200;
constexpr double SemiampiezzaMax = 1e200;

QString Testo(const std::string& s) {
    return QString::fromStdString(s);
}

// Every multiple of passo within [da, a], no more than a screenful. Counted
// by a whole number: far from the origin at a fine step, neighbouring
// multiples are one and the same double, and then no tick is drawn.
template <class F> void PerOgniTacca(double da, double a, double passo, F&& fai) {
    const double primo = std::ceil(da / passo);
    const double ultimo = std::floor(a / passo);
    if (!std::isfinite(primo) || !std::isfinite(ultimo) || ultimo - primo > 400 ||
        primo + 1 == primo)
        return;
    const int quante = static_cast<int>(ultimo - primo);
    for (int k = 0; k <= quante; ++k)
        fai((primo + k) * passo);
}

// Within a widget's size of the widget: worth drawing, and safe to.
bool Vicino(QPointF c, double w, double h) {
    return std::fabs(c.x() - w / 2) < 1.5 * w && std::fabs(c.y() - h / 2) < 1.5 * h;
}

} // namespace

DisegnoGrafico::DisegnoGrafico(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Disegno"));
    setAccessibleName(QStringLiteral("Grafico del sistema"));
    setMinimumSize(200, 150);
    setCursor(Qt::OpenHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copia = new QAction(QStringLiteral("Copia immagine"), this);
    copia->setObjectName(QStringLiteral("CopiaImmagine"));
    connect(copia, &QAction::triggered, this, &DisegnoGrafico::CopiaImmagine);
    addAction(copia);
}

void DisegnoGrafico::Imposta(Grafico::Analisi analisi) {
    analisi_ = std::move(analisi);
    setAccessibleDescription(Testo(analisi_.Frase));
    VistaIniziale();
}

void DisegnoGrafico::ImpostaVista(const Grafico::Vista& vista) {
    vista_ = vista;
    vista_.Semiampiezza = std::clamp(vista_.Semiampiezza, SemiampiezzaMin, SemiampiezzaMax);
    if (analisi_.N == 1) vista_.CentroY = 0; // the number line stays in the middle
    update();
}

void DisegnoGrafico::VistaIniziale() {
    ImpostaVista(analisi_.Iniziale);
}

QPointF DisegnoGrafico::InPixel(Punto p) const {
    const Punto q = Grafico::InPixel(vista_, width(), height(), p);
    return {q.X, q.Y};
}

QColor DisegnoGrafico::ColoreRiga(int numero) {
    // Dark enough to read on white, apart in hue.
    static const QColor tavolozza[9] = {{31, 100, 180}, {210, 35, 40}, {30, 140, 50},
                                        {140, 80, 190}, {225, 110, 0}, {120, 70, 40},
                                        {200, 40, 150}, {0, 140, 150}, {110, 110, 0}};
    return tavolozza[(std::max(numero, 1) - 1) % 9];
}

void DisegnoGrafico::CopiaImmagine() {
    QGuiApplication::clipboard()->setImage(grab().toImage());
}

void DisegnoGrafico::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width(), h = height();
    p.fillRect(rect(), Qt::white);

    const auto& v = vista_;
    const double k = Grafico::Scala(v, w, h);
    const Punto alto = Grafico::InPiano(v, w, h, {0, 0});
    const Punto basso = Grafico::InPiano(v, w, h, {w, h});
    const double passo = Grafico::PassoTacche(TraTacche / k);
    auto px = [&](double x) { return w / 2 + (x - v.CentroX) * k; };
    auto py = [&](double y) { return h / 2 - (y - v.CentroY) * k; };
    const bool piano = analisi_.N == 2;

    // Grid, without antialiasing: crisp one-pixel lines, and much cheaper.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(228, 228, 228), 0));
    PerOgniTacca(alto.X, basso.X, passo,
                 [&](double x) { p.drawLine(QPointF(px(x), 0), QPointF(px(x), h)); });
    if (piano)
        PerOgniTacca(basso.Y, alto.Y, passo,
                     [&](double y) { p.drawLine(QPointF(0, py(y)), QPointF(w, py(y))); });

    // Axes, and their labels kept on the widget when an axis is out of view.
    const QColor assi(70, 70, 70);
    p.setPen(QPen(assi, 1.5));
    const double asseX = py(0), asseY = px(0);
    if (asseX >= 0 && asseX <= h) p.drawLine(QPointF(0, asseX), QPointF(w, asseX));
    if (piano && asseY >= 0 && asseY <= w) p.drawLine(QPointF(asseY, 0), QPointF(asseY, h));
    p.setRenderHint(QPainter::Antialiasing);
    QFont piccolo = font();
    piccolo.setPointSizeF(8);
    piccolo.setBold(false);
    p.setFont(piccolo);
    const QFontMetricsF metriche(piccolo);
    // With the x axis out of view its labels go to the bottom edge, clear of the legend.
    const double rigaX =
        asseX >= 0 && asseX <= h - metriche.height() - 4 ? asseX : h - metriche.height() - 4;
    PerOgniTacca(alto.X, basso.X, passo, [&](double x) {
        p.drawLine(QPointF(px(x), rigaX - 3), QPointF(px(x), rigaX + 3));
        if (std::fabs(x) < passo / 2 && piano) return; // the origin is labelled once, by the y axis
        const QString t = Testo(Grafico::Numero(std::fabs(x) < passo / 2 ? 0 : x));
        p.drawText(
            QPointF(px(x) - metriche.horizontalAdvance(t) / 2, rigaX + 4 + metriche.ascent()), t);
    });
    if (piano) {
        const double colonnaY = std::clamp(asseY, 40.0, w);
        PerOgniTacca(basso.Y, alto.Y, passo, [&](double y) {
            p.drawLine(QPointF(colonnaY - 3, py(y)), QPointF(colonnaY + 3, py(y)));
            const QString t = Testo(Grafico::Numero(std::fabs(y) < passo / 2 ? 0 : y));
            p.drawText(QPointF(colonnaY - 5 - metriche.horizontalAdvance(t),
                               py(y) + metriche.ascent() / 2),
                       t);
        });
    }

    // The equations. A long enough piece of each line: the view's diagonal
    // about its point nearest the view's centre.
    const double mezzaDiagonale = std::hypot(w, h) / k;
    auto retta = [&](const Grafico::Riga& r, const QPen& penna) {
        const Punto& a = r.Ancora;
        const Punto& d = r.Direzione;
        const double t = (v.CentroX - a.X) * d.X + (v.CentroY - a.Y) * d.Y;
        const double cx = a.X + t * d.X, cy = a.Y + t * d.Y;
        // A line out of view is not drawn: its ends would lie far off the
        // widget, where the rasterizer's coordinates give out.
        if (!(std::hypot(cx - v.CentroX, cy - v.CentroY) < mezzaDiagonale)) return;
        p.setPen(penna);
        p.drawLine(QPointF(px(cx - mezzaDiagonale * d.X), py(cy - mezzaDiagonale * d.Y)),
                   QPointF(px(cx + mezzaDiagonale * d.X), py(cy + mezzaDiagonale * d.Y)));
    };
    if (piano) {
        for (const auto& r : analisi_.Righe) {
            if (r.Tipo != Grafico::Genere::Retta) continue;
            const bool comune = analisi_.Comune && &r == &analisi_.Righe[*analisi_.Comune];
            QPen penna(ColoreRiga(r.Numero), comune ? 7 : 2);
            // Lines lying on the common one show their colours in dashes over it.
            if (analisi_.Comune && !comune) penna.setStyle(Qt::DashLine);
            retta(r, penna);
        }
    } else {
        QFont numeri = piccolo;
        numeri.setBold(true);
        p.setFont(numeri);
        for (const auto& r : analisi_.Righe) {
            if (r.Tipo != Grafico::Genere::Retta) continue;
            const QPointF c = InPixel(r.Ancora);
            if (!Vicino(c, w, h)) continue;
            p.setPen(Qt::NoPen);
            p.setBrush(ColoreRiga(r.Numero));
            p.drawEllipse(c, 6, 6);
            p.setPen(ColoreRiga(r.Numero));
            const QString t = QString::number(r.Numero);
            p.drawText(
                QPointF(c.x() - metriche.horizontalAdvance(t) / 2, c.y() - 12 - 14 * r.Livello), t);
        }
    }

    // The exact solution: a dot in a ring, and its values.
    if (analisi_.Soluzione && Vicino(InPixel(*analisi_.Soluzione), w, h)) {
        const QPointF c = InPixel(*analisi_.Soluzione);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 5));
        p.drawEllipse(c, 9, 9);
        p.setPen(QPen(Qt::black, 2));
        p.drawEllipse(c, 9, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(c, 4, 4);
        QFont etichetta = font();
        etichetta.setPointSizeF(9);
        etichetta.setBold(true);
        p.setFont(etichetta);
        const QFontMetricsF metricheEtichetta(etichetta);
        const QString t = Testo(analisi_.TestoSoluzione);
        QRectF riquadro(0, 0, metricheEtichetta.horizontalAdvance(t) + 8,
                        metricheEtichetta.height() + 4);
        riquadro.moveBottomLeft(c + QPointF(12, piano ? -12 : 30 + metricheEtichetta.height()));
        // Kept whole on the widget: to the left of the mark near the right edge.
        if (riquadro.right() > w - 2) riquadro.moveRight(c.x() - 12);
        if (riquadro.top() < 2) riquadro.moveTop(c.y() + 12);
        p.setBrush(QColor(255, 255, 255, 220));
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        p.drawRoundedRect(riquadro, 3, 3);
        p.setPen(Qt::black);
        p.drawText(riquadro, Qt::AlignCenter, t);
    }

    // Legend: each row's colour and its equation.
    p.setFont(piccolo);
    double larghezza = 0;
    for (const auto& r : analisi_.Righe)
        larghezza = std::max(larghezza, metriche.horizontalAdvance(Testo(r.Legenda)));
    const double passoRiga = metriche.height() + 2;
    const QRectF legenda(8, 8, larghezza + 40, passoRiga * analisi_.Righe.size() + 8);
    p.setBrush(QColor(255, 255, 255, 230));
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.drawRect(legenda);
    for (std::size_t i = 0; i < analisi_.Righe.size(); ++i) {
        const auto& r = analisi_.Righe[i];
        const double y = legenda.top() + 4 + passoRiga * i + passoRiga / 2;
        if (r.Tipo == Grafico::Genere::Retta) {
            p.setPen(QPen(ColoreRiga(r.Numero), 3));
            if (piano)
                p.drawLine(QPointF(legenda.left() + 6, y), QPointF(legenda.left() + 26, y));
            else {
                p.setPen(Qt::NoPen);
                p.setBrush(ColoreRiga(r.Numero));
                p.drawEllipse(QPointF(legenda.left() + 16, y), 4, 4);
            }
        }
        p.setPen(QColor(20, 20, 20));
        p.drawText(QPointF(legenda.left() + 32, y - metriche.height() / 2 + metriche.ascent()),
                   Testo(r.Legenda));
    }

    // The keyboard is here: a dotted frame says so.
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(60, 60, 60), 1, Qt::DotLine));
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

void DisegnoGrafico::focusInEvent(QFocusEvent* evento) {
    QWidget::focusInEvent(evento);
    update();
}

void DisegnoGrafico::focusOutEvent(QFocusEvent* evento) {
    QWidget::focusOutEvent(evento);
    update();
}

void DisegnoGrafico::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return QWidget::mousePressEvent(evento);
    presa_ = evento->position();
    vistaPresa_ = vista_;
    setCursor(Qt::ClosedHandCursor);
}

void DisegnoGrafico::mouseMoveEvent(QMouseEvent* evento) {
    if (!presa_) return;
    const double k = Grafico::Scala(vistaPresa_, width(), height());
    const QPointF spostamento = evento->position() - *presa_;
    Grafico::Vista nuova = vistaPresa_;
    nuova.CentroX -= spostamento.x() / k;
    nuova.CentroY += spostamento.y() / k;
    ImpostaVista(nuova);
}

void DisegnoGrafico::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton || !presa_) return QWidget::mouseReleaseEvent(evento);
    mouseMoveEvent(evento);
    presa_.reset();
    setCursor(Qt::OpenHandCursor);
}

void DisegnoGrafico::wheelEvent(QWheelEvent* evento) {
    const int scatti = evento->angleDelta().y();
    if (scatti == 0) return;
    // One notch (120) zooms in by a fifth.
    Ingrandisci(std::pow(0.8, scatti / 120.0), evento->position());
    evento->accept();
}

void DisegnoGrafico::keyPressEvent(QKeyEvent* evento) {
    // The keyboard's way to the same moves: arrows pan by a tenth of the
    // shorter side, + and - zoom about the centre, Home returns.
    const double decimo = vista_.Semiampiezza / 5;
    Grafico::Vista nuova = vista_;
    if (evento->matches(QKeySequence::Copy)) return CopiaImmagine();
    switch (evento->key()) {
    case Qt::Key_Left:
        nuova.CentroX -= decimo;
        break;
    case Qt::Key_Right:
        nuova.CentroX += decimo;
        break;
    case Qt::Key_Up:
        nuova.CentroY += decimo;
        break;
    case Qt::Key_Down:
        nuova.CentroY -= decimo;
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return Ingrandisci(0.8, rect().center());
    case Qt::Key_Minus:
        return Ingrandisci(1 / 0.8, rect().center());
    case Qt::Key_Home:
        return VistaIniziale();
    default:
        return QWidget::keyPressEvent(evento);
    }
    ImpostaVista(nuova);
}

void DisegnoGrafico::Ingrandisci(double fattore, QPointF attorno) {
    // The point under attorno stays put.
    const Punto sotto = Grafico::InPiano(vista_, width(), height(), {attorno.x(), attorno.y()});
    Grafico::Vista nuova = vista_;
    nuova.Semiampiezza =
        std::clamp(vista_.Semiampiezza * fattore, SemiampiezzaMin, SemiampiezzaMax);
    const double f = nuova.Semiampiezza / vista_.Semiampiezza;
    nuova.CentroX = sotto.X - (sotto.X - vista_.CentroX) * f;
    nuova.CentroY = sotto.Y - (sotto.Y - vista_.CentroY) * f;
    ImpostaVista(nuova);
}
