// SPDX-License-Identifier: MIT
// Button faces, grid lines and the designed windows' palette.
#include "ui/base/stile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace Stile {

namespace {

// A base of its own: a proxy owns its base style.
QStyle* Base() {
    return QStyleFactory::create(QApplication::style()->name());
}

// Command, bevel and tool button panels get the two-pixel face drawn by Faccia, focus rectangles
// are dropped, and every other primitive goes to the base style unchanged.
class StileFacce : public QProxyStyle {
  public:
    StileFacce() : QProxyStyle(Base()) {}

    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opzione, QPainter* p,
                       const QWidget* controllo) const override {
        switch (elemento) {
        case PE_PanelButtonCommand:
        case PE_PanelButtonBevel:
        case PE_PanelButtonTool:
            Faccia(*opzione, *p);
            return;
        case PE_FrameFocusRect: // the bevel shows the focus
            return;
        default:
            QProxyStyle::drawPrimitive(elemento, opzione, p, controllo);
        }
    }

  private:
    // Two nested frames: raised has light top and left edges with dark bottom and right edges;
    // sunken or checked swaps them and darkens the fill by 115. For a grey of 200, lighter(160)
    // clamps to white and darker(200) gives 100.
    static void Faccia(const QStyleOption& opzione, QPainter& p) {
        const QColor faccia = opzione.palette.color(QPalette::Button);
        const bool giu = opzione.state & (State_Sunken | State_On);
        const QColor chiaro = faccia.lighter(160), scuro = faccia.darker(200);
        const QColor alto = giu ? scuro : chiaro;
        // The focus shows as black bottom and right edges, but only while raised; pressed, those
        // edges are light.
        const QColor basso =
            giu ? chiaro : (opzione.state & State_HasFocus ? QColor(Qt::black) : scuro);
        const QRect r = opzione.rect;
        p.save();
        // Without antialiasing, one-pixel lines fall on whole pixels instead of blurring across
        // two.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(r, giu ? faccia.darker(115) : faccia);
        for (int i = 0; i < 2; ++i) {
            // right() and bottom() are the last pixels inside the rectangle; i = 1 draws the inner
            // frame one pixel in.
            const int l = r.left() + i, t = r.top() + i, dx = r.right() - i, b = r.bottom() - i;
            p.setPen(alto);
            // Top and left lines stop one pixel short, so the bottom and right lines own those two
            // corners.
            p.drawLine(l, t, dx - 1, t);
            p.drawLine(l, t, l, b - 1);
            p.setPen(basso);
            p.drawLine(l, b, dx, b);
            p.drawLine(dx, t, dx, b);
        }
        p.restore();
    }
};

// Changes only the colour a table view draws its grid lines in; every other hint comes from the
// base style.
class StileLinee : public QProxyStyle {
  public:
    explicit StileLinee(const QColor& linee) : QProxyStyle(Base()), linee_(linee) {}

    int styleHint(StyleHint suggerimento, const QStyleOption* opzione, const QWidget* controllo,
                  QStyleHintReturn* ritorno) const override {
        if (suggerimento == SH_Table_GridLineColor) return static_cast<int>(linee_.rgba());
        return QProxyStyle::styleHint(suggerimento, opzione, controllo, ritorno);
    }

  private:
    QColor linee_;
};

} // namespace

void FacciaPulsante(QWidget& pulsante, const QColor& faccia) {
    // One style for every button; the application deletes it at its end.
    static QPointer<QStyle> stile;
    // The QPointer turns null if the style is deleted, so a later call builds a new one.
    if (!stile) {
        stile = new StileFacce;
        stile->setParent(qApp);
    }
    // Relative luminance from the channel fractions: pure blue gives 0.0722 and white text, yellow
    // gives 0.9278 and black text.
    const double luce = 0.2126 * faccia.redF() + 0.7152 * faccia.greenF() + 0.0722 * faccia.blueF();
    QPalette p = pulsante.palette();
    p.setColor(QPalette::Button, faccia);
    p.setColor(QPalette::ButtonText, luce < 0.5 ? QColor(Qt::white) : QColor(Qt::black));
    pulsante.setPalette(p);
    pulsante.setStyle(stile);
}

void LineeGriglia(QAbstractItemView& vista, const QColor& linee) {
    // Each call makes a style owned by the view, deleted along with it.
    auto* stile = new StileLinee(linee);
    stile->setParent(&vista);
    vista.setStyle(stile);
}

QPalette Progettata() {
    // Derived as Qt derives its own, to the last bit of each channel.
    const QColor sfondo(239, 239, 239), medio = sfondo.darker(130), scuro = sfondo.darker(150),
                                        ombra = scuro.darker(135), spento(190, 190, 190);
    // This constructor fills every colour group from window text, window, light, dark, mid, text
    // and base, in that order.
    QPalette p(Qt::black, sfondo, sfondo.lighter(150), scuro, medio, Qt::black, Qt::white);
    p.setColor(QPalette::Midlight, medio.lighter(110));
    p.setColor(QPalette::Shadow, ombra);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    // Disabled text of every kind turns grey.
    for (auto ruolo : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, ruolo, spento);
    p.setColor(QPalette::Disabled, QPalette::Base, sfondo);
    p.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    p.setColor(QPalette::Disabled, QPalette::Shadow, ombra.lighter(150));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    // Every role marked as set: none falls back to the desktop's.
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto gruppo = static_cast<QPalette::ColorGroup>(g);
            const auto ruolo = static_cast<QPalette::ColorRole>(r);
            // Setting a brush to itself keeps its colour but counts it as explicitly set.
            p.setBrush(gruppo, ruolo, p.brush(gruppo, ruolo));
        }
    return p;
}

} // namespace Stile
