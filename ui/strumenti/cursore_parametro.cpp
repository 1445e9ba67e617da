// SPDX-License-Identifier: MIT
// CursoreParametro: a slider over exact values of the parameter, the special ones marked.
#include "ui/strumenti/cursore_parametro.h"

#include "ui/base/aspetto.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

// A page step moves four values, one whole unit where only quarters lie; the height leaves room
// above the groove for the marks that paintEvent draws.
CursoreParametro::CursoreParametro(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setObjectName(QStringLiteral("CursoreK"));
    setAccessibleName(QStringLiteral("Valore del parametro"));
    setPageStep(4);
    setTickPosition(QSlider::NoTicks);
    setMinimumHeight(fontMetrics().height() + 16);
}

// The range covers at least -3 to 3, widened to 2 beyond each special value. With speciali {5/3}:
// basso is -3 and alto is 11/3, so da = -12 - 1 = -13 and a = 44/3, truncated to 14, plus 1 = 15.
// The slider then steps from -13/4 to 15/4, with 5/3 among the quarters.
void CursoreParametro::Imposta(const std::vector<mpq_class>& speciali, const mpq_class& vicino) {
    mpq_class basso = -3, alto = 3;
    for (const auto& s : speciali) {
        basso = std::min(basso, mpq_class(s - 2));
        alto = std::max(alto, mpq_class(s + 2));
    }
    // Whole quarters, so that the ends are round.
    mpz_class da = 4 * basso.get_num() / basso.get_den() - 1,
              a = 4 * alto.get_num() / alto.get_den() + 1;
    std::vector<mpq_class> valori(speciali);
    for (mpz_class q = da; q <= a; ++q)
        valori.emplace_back(q, 4);
    // (q, 4) is not in lowest terms, so 2/4 becomes 1/2 here; otherwise a quarter equal to a
    // special value would survive unique as a duplicate.
    for (auto& v : valori)
        v.canonicalize();
    std::sort(valori.begin(), valori.end());
    valori.erase(std::unique(valori.begin(), valori.end()), valori.end());
    valori_ = std::move(valori);
    speciali_.clear();
    // Each special value is in valori_, so lower_bound lands on its exact index.
    for (const auto& s : speciali)
        speciali_.push_back(static_cast<int>(std::lower_bound(valori_.begin(), valori_.end(), s) -
                                             valori_.begin()));
    // On a tie min_element keeps the first, so the lower of two equally near values wins.
    const auto piu_vicino = std::min_element(valori_.begin(), valori_.end(),
                                             [&vicino](const mpq_class& x, const mpq_class& y) {
                                                 return abs(x - vicino) < abs(y - vicino);
                                             });
    // Without the blocker, setRange and setValue would emit valueChanged while the list is still
    // being set up.
    QSignalBlocker fermo(this);
    setRange(0, static_cast<int>(valori_.size()) - 1);
    setValue(static_cast<int>(piu_vicino - valori_.begin()));
    update();
}

// Before the first Imposta the list is empty, so this returns the static zero and never indexes
// it.
const mpq_class& CursoreParametro::Valore() const {
    static const mpq_class zero;
    return valori_.empty() ? zero : valori_[static_cast<std::size_t>(value())];
}

bool CursoreParametro::Speciale() const {
    return std::ranges::find(speciali_, value()) != speciali_.end();
}

// A small amber triangle above the groove at each special value.
void CursoreParametro::paintEvent(QPaintEvent* evento) {
    QSlider::paintEvent(evento);
    QStyleOptionSlider opzioni;
    initStyleOption(&opzioni);
    const QRect maniglia =
        style()->subControlRect(QStyle::CC_Slider, &opzioni, QStyle::SC_SliderHandle, this);
    const int corsa = width() - maniglia.width();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 176, 0));
    for (const int s : speciali_) {
        // The handle's left edge runs over width minus the handle's width; adding half the handle
        // puts the mark over the handle's centre.
        const int x =
            QStyle::sliderPositionFromValue(minimum(), maximum(), s, corsa) + maniglia.width() / 2;
        const QPointF punta[] = {{x - 5.0, 0.0}, {x + 5.0, 0.0}, {double(x), 7.0}};
        p.drawPolygon(punta, 3);
    }
}
