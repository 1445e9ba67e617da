// SPDX-License-Identifier: MIT
// The picture of a system in one or two unknowns, and how the user moves it.
#include "ui/strumenti/disegno_grafico.h"

#include "ui/base/toolkit.h"
#include "ui/strumenti/disegno_grafico_tela.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using Grafico::Punto;

namespace {

using Toolkit::Testo;

constexpr double SemiampiezzaMin = 1e-200;
constexpr double SemiampiezzaMax = 1e300;
// Zoomed in no further than a billionth of the distance from the origin: a
// tick's value then needs at most 12 significant digits, well within the 15
// a number's text keeps, so no two ticks read alike.
constexpr double ZoomRelativo = 1e-9;
// An arrow pans by a tenth of the shorter side: this part of its half.
constexpr double PartiFreccia = 5;

double SemiampiezzaMinima(double x, double y) {
    return std::max(SemiampiezzaMin, ZoomRelativo * std::max(std::fabs(x), std::fabs(y)));
}

// The half width s within the zoom's limits about the centre (x, y). Only an
// infinite centre puts the least above the most: then the least wins.
double SemiampiezzaValida(double s, double x, double y) {
    const double minima = SemiampiezzaMinima(x, y);
    return std::clamp(s, minima, std::max(minima, SemiampiezzaMax));
}

} // namespace

DisegnoGrafico::DisegnoGrafico(QWidget* parent) : DisegnoMobile(parent) {
    setObjectName(QStringLiteral("Disegno"));
    setAccessibleName(QStringLiteral("Grafico del sistema"));
}

void DisegnoGrafico::Imposta(Grafico::Analisi analisi) {
    analisi_ = std::move(analisi);
    setAccessibleDescription(Testo(analisi_.Frase));
    VistaIniziale();
}

void DisegnoGrafico::ImpostaVista(const Grafico::Vista& vista) {
    vista_ = vista;
    if (analisi_.N == 1) vista_.CentroY = 0; // the number line stays in the middle
    vista_.Semiampiezza = SemiampiezzaValida(vista_.Semiampiezza, vista_.CentroX, vista_.CentroY);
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
    return Tela::ColoreRiga(numero);
}

void DisegnoGrafico::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const Tela::Quadro q = Tela::Inquadra(vista_, width(), height(), analisi_.N == 2, font());

    Tela::Griglia(p, q);
    Tela::Assi(p, q);
    if (q.piano)
        Tela::Rette(p, q, analisi_);
    else
        Tela::Punti(p, q, analisi_);
    Tela::Incroci(p, q, analisi_);
    QRectF segno;
    if (analisi_.Soluzione && q.Vicino(InPixel(*analisi_.Soluzione))) {
        const QPointF c = InPixel(*analisi_.Soluzione);
        Tela::SegnoSoluzione(p, c);
        segno = QRectF(c - QPointF(12, 12), c + QPointF(12, 12));
    }

    const Tela::Legenda legenda = Tela::PosaLegenda(q, analisi_, segno);
    Tela::DisegnaLegenda(p, q, analisi_, legenda);
    legenda_ = legenda.Riquadro;
    etichette_ = Tela::PosaEtichette(q, analisi_, legenda_);
    Tela::DisegnaEtichette(p, q, etichette_);
    DisegnaCornice(p);
}

QString DisegnoGrafico::Suggerimento(QPointF pixel) const {
    auto vicino = [&](Punto p, double raggio) {
        const QPointF d = InPixel(p) - pixel;
        return std::hypot(d.x(), d.y()) <= raggio;
    };
    if (analisi_.Soluzione && vicino(*analisi_.Soluzione, 10))
        return QStringLiteral("Soluzione: ") + Testo(analisi_.TestoSoluzione);
    // Every pair that meets there: concurrent lines cross many times at one point.
    const Grafico::Incrocio* primo = nullptr;
    std::vector<int> righe;
    for (const auto& incrocio : analisi_.Incroci) {
        if (!vicino(incrocio.Posizione, 6)) continue;
        if (!primo) primo = &incrocio;
        if (incrocio.Testo != primo->Testo) continue;
        for (int r : {incrocio.Prima, incrocio.Seconda})
            if (std::find(righe.begin(), righe.end(), r) == righe.end()) righe.push_back(r);
    }
    if (!primo) return {};
    std::sort(righe.begin(), righe.end());
    QString elenco;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (i > 0) elenco += i + 1 == righe.size() ? QStringLiteral(" e ") : QStringLiteral(", ");
        elenco += QString::number(righe[i]);
    }
    return QStringLiteral("Rette %1: %2").arg(elenco, Testo(primo->Testo));
}

bool DisegnoGrafico::event(QEvent* evento) {
    if (evento->type() != QEvent::ToolTip) return DisegnoMobile::event(evento);
    const auto* aiuto = static_cast<QHelpEvent*>(evento);
    const QString testo = Suggerimento(aiuto->pos());
    if (testo.isEmpty()) {
        QToolTip::hideText();
        evento->ignore();
    } else {
        QToolTip::showText(aiuto->globalPos(), testo, this);
    }
    return true;
}

void DisegnoGrafico::Afferra() {
    vistaPresa_ = vista_;
}

void DisegnoGrafico::Trascina(QPointF spostamento) {
    const double k = Grafico::Scala(vistaPresa_, width(), height());
    Grafico::Vista nuova = vistaPresa_;
    nuova.CentroX -= spostamento.x() / k;
    nuova.CentroY += spostamento.y() / k;
    ImpostaVista(nuova);
}

void DisegnoGrafico::Rotella(double scatti, QPointF attorno) {
    Ingrandisci(std::pow(FattoreRiduzione, scatti), attorno);
}

void DisegnoGrafico::Avvicina(bool piu) {
    Ingrandisci(piu ? FattoreRiduzione : FattoreIngrandimento, rect().center());
}

void DisegnoGrafico::Freccia(QPoint verso) {
    const double passo = vista_.Semiampiezza / PartiFreccia;
    Grafico::Vista nuova = vista_;
    nuova.CentroX += verso.x() * passo;
    nuova.CentroY -= verso.y() * passo;
    ImpostaVista(nuova);
}

void DisegnoGrafico::Ingrandisci(double fattore, QPointF attorno) {
    const Punto sotto = Grafico::InPiano(vista_, width(), height(), {attorno.x(), attorno.y()});
    Grafico::Vista nuova = vista_;
    nuova.Semiampiezza = SemiampiezzaValida(vista_.Semiampiezza * fattore, vista_.CentroX,
                                            analisi_.N == 1 ? 0 : vista_.CentroY);
    const double f = nuova.Semiampiezza / vista_.Semiampiezza;
    nuova.CentroX = sotto.X - (sotto.X - vista_.CentroX) * f;
    nuova.CentroY = sotto.Y - (sotto.Y - vista_.CentroY) * f;
    ImpostaVista(nuova);
}
