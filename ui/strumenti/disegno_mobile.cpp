// SPDX-License-Identifier: MIT
// A picture moved by hand: its gestures, its focus frame and its copy.
#include "ui/strumenti/disegno_mobile.h"

#include "ui/strumenti/tinte_disegno.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

DisegnoMobile::DisegnoMobile(QWidget* parent) : QWidget(parent) {
    setMinimumSize(200, 150);
    setCursor(Qt::OpenHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copia = new QAction(QStringLiteral("Copia immagine"), this);
    copia->setObjectName(QStringLiteral("CopiaImmagine"));
    connect(copia, &QAction::triggered, this, &DisegnoMobile::CopiaImmagine);
    addAction(copia);
}

void DisegnoMobile::CopiaImmagine() {
    copia_ = true;
    const QImage immagine = grab().toImage();
    copia_ = false;
    QGuiApplication::clipboard()->setImage(immagine);
}

bool DisegnoMobile::ConCornice() const {
    return hasFocus() && !copia_;
}

void DisegnoMobile::DisegnaCornice(QPainter& p) const {
    if (ConCornice()) TracciaCornice(p);
}

void DisegnoMobile::TracciaCornice(QPainter& p) const {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Tinte::Cornice, 1, Qt::DotLine));
    p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

// The picture draws in its own colours, never the palette's: its window
// turning active or not changes none of its pixels, and the focus that may
// come with it repaints the dotted frame's band (the base repaints the whole
// picture when the palette's active and inactive colours differ).
bool DisegnoMobile::event(QEvent* evento) {
    if (evento->type() == QEvent::WindowActivate || evento->type() == QEvent::WindowDeactivate)
        return true;
    return QWidget::event(evento);
}

// The focus changes the dotted frame alone: its band is all that is painted,
// where the base would repaint the whole picture (it does nothing else).
void DisegnoMobile::focusInEvent(QFocusEvent*) {
    update(BandaCornice());
}

void DisegnoMobile::focusOutEvent(QFocusEvent*) {
    update(BandaCornice());
}

QRegion DisegnoMobile::BandaCornice() const {
    if (!ScalaIntera()) return rect();
    return QRegion(rect()).subtracted(rect().adjusted(3, 3, -3, -3));
}

bool DisegnoMobile::ScalaIntera() const {
    const qreal rapporto = devicePixelRatioF();
    return rapporto == std::floor(rapporto);
}

void DisegnoMobile::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return QWidget::mousePressEvent(evento);
    presa_ = evento->position();
    Afferra();
    setCursor(Qt::ClosedHandCursor);
}

void DisegnoMobile::mouseMoveEvent(QMouseEvent* evento) {
    if (presa_) Trascina(evento->position() - *presa_);
}

void DisegnoMobile::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton || !presa_) return QWidget::mouseReleaseEvent(evento);
    mouseMoveEvent(evento);
    presa_.reset();
    setCursor(Qt::OpenHandCursor);
}

void DisegnoMobile::wheelEvent(QWheelEvent* evento) {
    const int scatti = evento->angleDelta().y();
    if (scatti == 0) return;
    Rotella(scatti / double(QWheelEvent::DefaultDeltasPerStep), evento->position());
    evento->accept();
}

void DisegnoMobile::keyPressEvent(QKeyEvent* evento) {
    if (evento->matches(QKeySequence::Copy)) return CopiaImmagine();
    switch (evento->key()) {
    case Qt::Key_Left:
        return Freccia({-1, 0});
    case Qt::Key_Right:
        return Freccia({1, 0});
    case Qt::Key_Up:
        return Freccia({0, -1});
    case Qt::Key_Down:
        return Freccia({0, 1});
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return Avvicina(true);
    case Qt::Key_Minus:
        return Avvicina(false);
    case Qt::Key_Home:
        return VistaIniziale();
    default:
        return QWidget::keyPressEvent(evento);
    }
}
