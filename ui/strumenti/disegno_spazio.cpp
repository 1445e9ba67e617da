// SPDX-License-Identifier: MIT
// The planes of a system in three unknowns, painted in a turning box.
#include "ui/strumenti/disegno_spazio.h"

#include "spiega/notazione.h"
#include "ui/base/toolkit.h"
#include "ui/strumenti/disegno_grafico.h"
#include "ui/strumenti/disegno_grafico_tela.h"
#include "ui/strumenti/riempimento_convesso.h"
#include "ui/strumenti/tinte_disegno.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

using Spazio::Punto;

namespace {

using Toolkit::Testo;

constexpr double Gradi = std::numbers::pi / 180;
constexpr double Margine = 26;        // pixels kept round the box for its labels
constexpr double RaggioScatola = 1.6; // of the cube's outline, in its half sides
constexpr double TraTacche = 60;      // least pixels between two ticks
constexpr int Trasparenza = 70;       // of a plane's face, out of 255
constexpr double GradiFreccia = 5;    // an arrow's turn
constexpr double PixelGrado = 2;      // a drag's way for a degree's turn

double Per(const Punto& u, const Punto& v) {
    return u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
}

QFont Carattere(const QFont& base, double punti, bool grassetto) {
    QFont f = base;
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

QColor Colore(const Spazio::Piano& piano) {
    return DisegnoGrafico::ColoreRiga(piano.Uguale > 0 ? piano.Uguale : piano.Numero);
}

bool Libero(const QRectF& r, const std::vector<QRectF>& occupati, double w, double h) {
    if (r.left() < 2 || r.top() < 2 || r.right() > w - 2 || r.bottom() > h - 2) return false;
    return std::none_of(occupati.begin(), occupati.end(),
                        [&](const QRectF& o) { return o.intersects(r); });
}

// The text's box centred on c, pushed out along the unit direction o so
// that it clears the point by distanza.
QRectF Accanto(QPointF c, QPointF o, double distanza, QSizeF testo) {
    const double mezzo =
        std::fabs(o.x()) * testo.width() / 2 + std::fabs(o.y()) * testo.height() / 2;
    const QPointF centro = c + o * (distanza + mezzo);
    return {centro.x() - testo.width() / 2, centro.y() - testo.height() / 2, testo.width(),
            testo.height()};
}

QPointF Unitario(QPointF v) {
    const double l = std::hypot(v.x(), v.y());
    return l > 1e-9 ? v / l : QPointF(0, 1);
}

// The box's edge along axis j, at a and b (each -1 or 1) on the other two.
std::pair<Punto, Punto> Spigolo(int j, double a, double b) {
    Punto da{}, fino{};
    da[j] = -1, fino[j] = 1;
    da[(j + 1) % 3] = fino[(j + 1) % 3] = a;
    da[(j + 2) % 3] = fino[(j + 2) % 3] = b;
    return {da, fino};
}

// The first place for a text of that size beside c, along via or ever more
// bent away from it, that is free.
std::optional<QRectF> PostoAccanto(QPointF c, QPointF via, QSizeF misura,
                                   const std::vector<QRectF>& occupati, double w, double h) {
    for (double piega : {0.0, 0.6, -0.6, 1.2, -1.2}) {
        const QPointF verso =
            Unitario(QPointF(via.x() - piega * via.y(), via.y() + piega * via.x()));
        const QRectF r = Accanto(c, verso, 5, misura);
        if (Libero(r, occupati, w, h)) return r;
    }
    return std::nullopt;
}

// The origin in the box's coordinates, when it is inside the box.
std::optional<Punto> OrigineDentro(const Spazio::Scatola& s) {
    const Punto origine = Spazio::NelRiquadro(s, {0, 0, 0});
    if (!std::all_of(origine.begin(), origine.end(), [](double x) { return std::fabs(x) <= 1; }))
        return std::nullopt;
    return origine;
}

} // namespace

struct DisegnoSpazio::Proiezione {
    Punto destra{}, su{}, occhio{};
    double k = 1, cx = 0, cy = 0;
    QPointF operator()(const Punto& q) const {
        return {cx + k * Per(q, destra), cy - k * Per(q, su)};
    }
};

struct DisegnoSpazio::Tacche {
    Punto da, fino; // the edge that carries them
    QPointF fuori;  // away from the box
};

DisegnoSpazio::DisegnoSpazio(QWidget* parent) : DisegnoMobile(parent) {
    setObjectName(QStringLiteral("DisegnoSpazio"));
    setAccessibleName(QStringLiteral("Grafico del sistema nello spazio"));
}

void DisegnoSpazio::Imposta(Spazio::Analisi analisi) {
    analisi_ = std::move(analisi);
    ++sistema_;
    setAccessibleDescription(Testo(analisi_.Frase));
    // What does not depend on the view is cut once here.
    facce_ = Spazio::Facce(analisi_);
    normali_.clear();
    for (const auto& piano : analisi_.Piani)
        if (piano.Tipo == Grafico::Genere::Retta && piano.Uguale == 0)
            normali_.push_back(piano.Normale);
    rette_.clear();
    for (const auto& r : analisi_.Rette)
        if (auto s = Spazio::NelCubo(r)) rette_.push_back(*s);
    comune_.reset();
    if (analisi_.Comune) comune_ = Spazio::NelCubo(*analisi_.Comune);
    legenda_ = MisuraLegenda();
    VistaIniziale();
}

void DisegnoSpazio::ImpostaVista(const Spazio::Vista& vista, double ingrandimento) {
    vista_.Azimut = std::fmod(std::fmod(vista.Azimut, 360) + 360, 360);
    vista_.Elevazione = std::clamp(vista.Elevazione, -89.0, 89.0);
    ingrandimento_ = std::clamp(ingrandimento, 0.2, 50.0);
    update();
}

void DisegnoSpazio::VistaIniziale() {
    ImpostaVista(analisi_.Iniziale, 1);
}

QRectF DisegnoSpazio::MisuraLegenda() const {
    const QFontMetricsF metriche(Carattere(font(), 8, false));
    double larghezza = 0;
    for (const auto& piano : analisi_.Piani)
        larghezza = std::max(larghezza, metriche.horizontalAdvance(Testo(piano.Legenda)));
    const double passoRiga = metriche.height() + 2;
    return {8, 8, larghezza + 40, passoRiga * analisi_.Piani.size() + 8};
}

DisegnoSpazio::Proiezione DisegnoSpazio::Proietta() const {
    Proiezione pr;
    const double az = vista_.Azimut * Gradi, el = vista_.Elevazione * Gradi;
    pr.occhio = {std::cos(el) * std::cos(az), std::cos(el) * std::sin(az), std::sin(el)};
    pr.destra = {-std::sin(az), std::cos(az), 0};
    pr.su = {-std::sin(el) * std::cos(az), -std::sin(el) * std::sin(az), std::cos(el)};
    const double w = width(), h = height();
    pr.k = ingrandimento_ * std::max(20.0, std::min(w, h) / 2 - Margine) / RaggioScatola;
    // Beside the legend when the width allows.
    const double raggio = std::min(w, h) / 2;
    const double destraLegenda = analisi_.Piani.empty() ? 0 : legenda_.right();
    pr.cx = std::clamp(destraLegenda + raggio, w / 2, std::max(w / 2, w - raggio));
    pr.cy = h / 2;
    return pr;
}

QPointF DisegnoSpazio::InPixel(const Punto& mondo) const {
    return Proietta()(Spazio::NelRiquadro(analisi_.Riquadro, mondo));
}

bool DisegnoSpazio::Chiave::operator==(const Chiave& altra) const {
    return misura == altra.misura && rapporto == altra.rapporto &&
           vista.Azimut == altra.vista.Azimut && vista.Elevazione == altra.vista.Elevazione &&
           ingrandimento == altra.ingrandimento && carattere == altra.carattere &&
           sistema == altra.sistema;
}

// On a screen the frame is painted into an image of its own, whose faces are
// blended without QPainter's threaded fills, then copied in one go. A frame
// already there, the same in all it depends on, is copied as it is.
std::optional<QImage> DisegnoSpazio::Fotogramma(qreal rapporto) {
    const QSize misura = (QSizeF(size()) * rapporto).toSize();
    // The pixels are kept from one paint to the next, with room to grow: new
    // memory on every step of a resize would cost more than the frame.
    if (memoria_.width() < misura.width() || memoria_.height() < misura.height()) {
        inMemoria_.reset();
        memoria_ =
            QImage(misura.expandedTo(memoria_.size() * 5 / 4), QImage::Format_ARGB32_Premultiplied);
    }
    if (memoria_.isNull() || misura.isEmpty()) return std::nullopt; // no memory for it
    QImage tela(memoria_.bits(), misura.width(), misura.height(), memoria_.bytesPerLine(),
                memoria_.format());
    tela.setDevicePixelRatio(rapporto);
    const Chiave chiave{misura, rapporto, vista_, ingrandimento_, font(), sistema_};
    const bool cornice = ConCornice();
    if (inMemoria_ != chiave || (conCornice_ && !cornice && !bande_)) {
        inMemoria_.reset(); // while half painted
        bande_.reset();
        QPainter q(&tela);
        Disegna(q, &tela);
        inMemoria_ = chiave;
        conCornice_ = cornice;
    }
    if (cornice != conCornice_) CambiaCornice(tela, rapporto);
    return tela;
}

// The dotted frame is the last thing painted, within three pixels of the
// edges: a frame takes it on top as a full paint would have drawn it, and
// that band, kept both ways, gives it or takes it away again. At a
// fractional scale no band is kept: a frame without the dotted frame is
// painted anew, as the rows it shares with its neighbours want.
void DisegnoSpazio::CambiaCornice(QImage& tela, qreal rapporto) {
    if (bande_) {
        (conCornice_ ? bande_->Senza : bande_->Con).Scrivi(memoria_);
    } else { // with no band kept, a frame without it: Fotogramma paints it anew
        const int spessore = static_cast<int>(std::ceil(3 * rapporto));
        std::optional<BandaBordo> senza;
        if (ScalaIntera()) senza.emplace(memoria_, tela.size(), spessore);
        QPainter q(&tela);
        q.setRenderHint(QPainter::Antialiasing);
        TracciaCornice(q);
        q.end();
        if (senza) bande_ = Bande{std::move(*senza), BandaBordo(memoria_, tela.size(), spessore)};
    }
    conCornice_ = !conCornice_;
}

// The frame, and its band with the dotted frame that the focus will add as
// the window opens.
void DisegnoSpazio::PreparaFotogramma() {
    std::optional<QImage> tela = Fotogramma(devicePixelRatioF());
    if (!tela || conCornice_ || !ScalaIntera()) return;
    CambiaCornice(*tela, devicePixelRatioF());
    CambiaCornice(*tela, devicePixelRatioF());
}

void DisegnoSpazio::paintEvent(QPaintEvent* evento) {
    QPainter p(this);
    // A file of vectors (SVG) keeps its faces as polygons.
    if (p.paintEngine()->type() != QPaintEngine::Raster) return Disegna(p, nullptr);
    const qreal rapporto = p.paintEngine()->paintDevice()->devicePixelRatioF();
    const std::optional<QImage> tela = Fotogramma(rapporto);
    if (!tela) return Disegna(p, nullptr);
    if (evento->region().rectCount() == 1 || !ScalaIntera())
        return p.drawImage(QPointF(0, 0), *tela);
    // Rect by rect, each a plain copy under a clip of its own: the band of the
    // dotted frame is four, and under their union the copy would check every
    // line of each against it.
    for (const QRect& r : evento->region()) {
        p.setClipRect(r);
        p.drawImage(r.topLeft(), *tela,
                    QRectF(QPointF(r.topLeft()) * rapporto, QSizeF(r.size()) * rapporto));
    }
}

void DisegnoSpazio::Disegna(QPainter& p, QImage* tela) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const Proiezione pr = Proietta();
    std::vector<QRectF> occupati;
    const QRectF& legenda = legenda_;
    if (!analisi_.Piani.empty()) occupati.push_back(legenda);

    DisegnaScatola(p, pr);
    DisegnaFacce(p, pr, tela);
    DisegnaRette(p, pr);
    DisegnaSoluzione(p, pr, occupati);
    DisegnaAssi(p, pr, occupati);
    if (!analisi_.Piani.empty()) DisegnaLegenda(p, legenda);
    DisegnaCornice(p);
}

// The box's edges, and the axes through the origin when it is inside: behind
// every face.
void DisegnoSpazio::DisegnaScatola(QPainter& p, const Proiezione& pr) const {
    p.setPen(QPen(Tinte::Scatola, 1));
    for (int j = 0; j < 3; ++j)
        for (double a : {-1.0, 1.0})
            for (double b : {-1.0, 1.0}) {
                const auto [da, fino] = Spigolo(j, a, b);
                p.drawLine(pr(da), pr(fino));
            }
    const std::optional<Punto> origine = OrigineDentro(analisi_.Riquadro);
    if (!origine) return;
    p.setPen(QPen(Tinte::AssiScatola, 1.3));
    for (int j = 0; j < 3; ++j) {
        Punto da = *origine, fino = *origine;
        da[j] = -1, fino[j] = 1;
        p.drawLine(pr(da), pr(fino));
    }
}

// The faces, back to front: each piece lies on one side of every other plane,
// so the order is exact however the planes cross. With a tela the pieces are
// blended into it directly (the painter, open on it, is paused meanwhile);
// without, the pieces of one plane that come one after the other are filled
// in one call, as each fill has a cost of its own beside its pixels.
void DisegnoSpazio::DisegnaFacce(QPainter& p, const Proiezione& pr, QImage* tela) const {
    const std::vector<int> ordine = Spazio::DalFondo(facce_, normali_, pr.occhio);
    const qreal rapporto = tela ? tela->devicePixelRatio() : 1;
    QList<QLineF> bordo;
    for (std::size_t inizio = 0; inizio < ordine.size();) {
        const int piano = facce_[ordine[inizio]].Piano;
        const QColor colore = Colore(analisi_.Piani[piano]);
        QColor riempimento = colore;
        riempimento.setAlpha(Trasparenza);
        QPainterPath pezzi;
        bordo.clear();
        if (tela) p.end();
        std::size_t fine = inizio;
        for (; fine < ordine.size() && facce_[ordine[fine]].Piano == piano; ++fine) {
            const auto& f = facce_[ordine[fine]];
            QPolygonF poligono;
            for (const Punto& v : f.Vertici)
                poligono << pr(v);
            for (qsizetype k = 0; k < poligono.size(); ++k)
                if (f.Bordo[k]) bordo.append({poligono[k], poligono[(k + 1) % poligono.size()]});
            if (tela) {
                for (QPointF& v : poligono)
                    v *= rapporto;
                Riempimento::Convesso(*tela, poligono, riempimento);
            } else {
                pezzi.addPolygon(poligono);
                pezzi.closeSubpath();
            }
        }
        inizio = fine;
        if (tela) {
            p.begin(tela);
            p.setRenderHint(QPainter::Antialiasing);
        } else {
            // Filled without antialiasing, many times cheaper: each piece's
            // edge is the box's surface, drawn over in its colour, or a line
            // where two planes meet, drawn over at the end.
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillPath(pezzi, riempimento);
            p.setRenderHint(QPainter::Antialiasing);
        }
        p.setPen(QPen(colore, 1));
        p.drawLines(bordo);
    }
}

// Where two planes meet, then the line they all share. Many of them (up to 36
// with nine planes) are drawn thin and light, so the faces stay legible, and
// crisp, which is much cheaper.
void DisegnoSpazio::DisegnaRette(QPainter& p, const Proiezione& pr) const {
    QList<QLineF> linee;
    for (const auto& s : rette_)
        linee.append({pr(s.Da), pr(s.A)});
    const bool molte = rette_.size() > 3;
    p.setRenderHint(QPainter::Antialiasing, !molte);
    p.setPen(molte ? QPen(Tinte::RetteMolte, 1) : QPen(Tinte::Rette, 1.6));
    p.drawLines(linee);
    p.setRenderHint(QPainter::Antialiasing);
    if (comune_) {
        p.setPen(QPen(Tinte::Comune, 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pr(comune_->Da), pr(comune_->A));
    }
}

void DisegnoSpazio::DisegnaSoluzione(QPainter& p, const Proiezione& pr,
                                     std::vector<QRectF>& occupati) const {
    if (!analisi_.Soluzione) return;
    const QPointF c = pr(*analisi_.Soluzione);
    if (!rect().contains(c.toPoint())) return;
    // The same mark as in the plane, over the planes.
    Tela::SegnoSoluzione(p, c);
    occupati.push_back(QRectF(c - QPointF(11, 11), QSizeF(22, 22)));

    // Its values beside it, inside the widget and clear of the legend.
    const QFont etichetta = Carattere(font(), 9, true);
    p.setFont(etichetta);
    const QFontMetricsF metriche(etichetta);
    const QString t = Testo(analisi_.TestoSoluzione);
    const QSizeF misura(metriche.horizontalAdvance(t) + 8, metriche.height() + 4);
    for (QPointF verso : {QPointF(1, -1), QPointF(1, 1), QPointF(-1, -1), QPointF(-1, 1)}) {
        QRectF riquadro(QPointF(), misura);
        riquadro.moveCenter(c + QPointF(verso.x() * (12 + misura.width() / 2),
                                        verso.y() * (12 + misura.height() / 2)));
        if (!Libero(riquadro, occupati, width(), height())) continue;
        p.setBrush(Tinte::FondoEtichetta);
        p.setPen(QPen(Tinte::BordoEtichetta, 1));
        p.drawRoundedRect(riquadro, 3, 3);
        p.setPen(Qt::black);
        p.drawText(riquadro, Qt::AlignCenter, t);
        occupati.push_back(riquadro);
        return;
    }
}

// Each axis's name at its end, then its ticks along an edge of the box.
void DisegnoSpazio::DisegnaAssi(QPainter& p, const Proiezione& pr,
                                std::vector<QRectF>& occupati) const {
    const std::array<Tacche, 3> spigoli = SpigoliTacche(pr);
    DisegnaNomiAssi(p, pr, spigoli, occupati);
    DisegnaTacche(p, pr, spigoli, occupati);
}

// The ticks of x and y on the lowest edge on screen, z's on the leftmost;
// of two alike, the nearer.
std::array<DisegnoSpazio::Tacche, 3> DisegnoSpazio::SpigoliTacche(const Proiezione& pr) const {
    const QPointF centro = pr({0, 0, 0});
    std::array<Tacche, 3> spigoli;
    for (int j = 0; j < 3; ++j) {
        double migliore = -INFINITY;
        for (double a : {-1.0, 1.0})
            for (double b : {-1.0, 1.0}) {
                const auto [da, fino] = Spigolo(j, a, b);
                const QPointF m = (pr(da) + pr(fino)) / 2;
                const double vicino = Per(da, pr.occhio) * 1e-3;
                const double punteggio = (j == 2 ? -m.x() : m.y()) + vicino;
                if (punteggio > migliore) {
                    migliore = punteggio;
                    spigoli[j] = {da, fino, Unitario(m - centro)};
                }
            }
    }
    return spigoli;
}

// Each at the positive end of its axis, or of its edge, on a light ground so
// that no line runs through it.
void DisegnoSpazio::DisegnaNomiAssi(QPainter& p, const Proiezione& pr,
                                    const std::array<Tacche, 3>& spigoli,
                                    std::vector<QRectF>& occupati) const {
    const std::optional<Punto> origine = OrigineDentro(analisi_.Riquadro);
    const QFont nome = Carattere(font(), 9, true);
    const QFontMetricsF metriche(nome);
    p.setFont(nome);
    for (int j = 0; j < 3; ++j) {
        Punto fine = spigoli[j].fino;
        if (origine) {
            fine = *origine;
            fine[j] = 1;
        }
        const QPointF c = pr(fine);
        const QPointF via = Unitario(c - pr(origine ? *origine : spigoli[j].da));
        const QString t = Testo(Notazione::Incognita(j + 1, 3));
        const QSizeF misura(metriche.horizontalAdvance(t) + 6, metriche.height());
        const std::optional<QRectF> r = PostoAccanto(c, via, misura, occupati, width(), height());
        if (!r) continue;
        p.setPen(Qt::NoPen);
        p.setBrush(Tinte::FondoNome);
        p.drawRoundedRect(*r, 3, 3);
        p.setPen(Tinte::NomeAsse);
        p.drawText(*r, Qt::AlignCenter, t);
        occupati.push_back(*r);
    }
}

// At round steps along the chosen edges, where they fit.
void DisegnoSpazio::DisegnaTacche(QPainter& p, const Proiezione& pr,
                                  const std::array<Tacche, 3>& spigoli,
                                  std::vector<QRectF>& occupati) const {
    const Spazio::Scatola& s = analisi_.Riquadro;
    const QFont piccolo = Carattere(font(), 8, false);
    const QFontMetricsF metriche(piccolo);
    p.setFont(piccolo);
    for (int j = 0; j < 3; ++j) {
        const Tacche& e = spigoli[j];
        const QPointF a = pr(e.da), b = pr(e.fino);
        const double pixel = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (pixel < 50) continue; // seen end-on
        const double perUnita = pixel / (2 * s.Semilato);
        const double passo = Grafico::PassoTacche(TraTacche / perUnita);
        const double da = s.Centro[j] - s.Semilato, fino = s.Centro[j] + s.Semilato;
        Tela::PerOgniTacca(da, fino, passo, [&](double valore) {
            Punto q = e.da;
            q[j] = (valore - s.Centro[j]) / s.Semilato;
            const QPointF c = pr(q);
            p.setPen(QPen(Tinte::Tacca, 1));
            p.drawLine(c, c + e.fuori * 5);
            const QString t = Tela::TestoTacca(valore, passo);
            const QRectF r = Accanto(c, e.fuori, 7,
                                     QSizeF(metriche.horizontalAdvance(t) + 2, metriche.height()));
            if (!Libero(r, occupati, width(), height())) return;
            p.setPen(Tinte::ValoreTacca);
            p.drawText(r, Qt::AlignCenter, t);
            occupati.push_back(r);
        });
    }
}

void DisegnoSpazio::DisegnaLegenda(QPainter& p, const QRectF& legenda) const {
    const QFont piccolo = Carattere(font(), 8, false);
    p.setFont(piccolo);
    const QFontMetricsF metriche(piccolo);
    const double passoRiga = metriche.height() + 2;
    p.setBrush(Tinte::FondoLegenda);
    p.setPen(QPen(Tinte::BordoLegenda, 1));
    p.drawRect(legenda);
    for (std::size_t i = 0; i < analisi_.Piani.size(); ++i) {
        const auto& piano = analisi_.Piani[i];
        const double y = legenda.top() + 4 + passoRiga * i + passoRiga / 2;
        // A swatch of the face each plane is drawn as; rows that are no
        // plane get none.
        if (piano.Tipo == Grafico::Genere::Retta) {
            const QColor colore = Colore(piano);
            QColor riempimento = colore;
            riempimento.setAlpha(Trasparenza * 2);
            p.setBrush(riempimento);
            p.setPen(QPen(colore, 1.5));
            p.drawRect(QRectF(legenda.left() + 7, y - 5, 18, 10));
        }
        p.setPen(Tinte::TestoLegenda);
        p.drawText(QPointF(legenda.left() + 32, y - metriche.height() / 2 + metriche.ascent()),
                   Testo(piano.Legenda));
    }
}

void DisegnoSpazio::Afferra() {
    vistaPresa_ = vista_;
}

// What was in front follows the pointer.
void DisegnoSpazio::Trascina(QPointF spostamento) {
    ImpostaVista({vistaPresa_.Azimut - spostamento.x() / PixelGrado,
                  vistaPresa_.Elevazione + spostamento.y() / PixelGrado},
                 ingrandimento_);
}

// About the box's centre, wherever the pointer is.
void DisegnoSpazio::Rotella(double scatti, QPointF) {
    ImpostaVista(vista_, ingrandimento_ * std::pow(FattoreIngrandimento, scatti));
}

void DisegnoSpazio::Avvicina(bool piu) {
    ImpostaVista(vista_, piu ? ingrandimento_ * FattoreIngrandimento
                             : ingrandimento_ / FattoreIngrandimento);
}

void DisegnoSpazio::Freccia(QPoint verso) {
    ImpostaVista(
        {vista_.Azimut - verso.x() * GradiFreccia, vista_.Elevazione + verso.y() * GradiFreccia},
        ingrandimento_);
}
