// SPDX-License-Identifier: MIT
// The face of the button Verifica: cyan, or amber with a mark and the reason.
#include "ui/strumenti/avviso_verifica.h"

#include "spiega/testo_verifica.h"
#include "ui/base/aspetto.h"
#include "ui/base/griglia.h"
#include "ui/base/stile.h"
#include "ui/base/toolkit.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace {

// A small triangle with "!", drawn at twice its size so dense screens get it sharp.
QIcon SegnoAvviso() {
    constexpr int lato = 32;
    QPixmap disegno(lato, lato);
    disegno.fill(Qt::transparent);
    {
        QPainter p(&disegno);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath triangolo;
        triangolo.moveTo(lato / 2.0, 2);
        triangolo.lineTo(lato - 2, lato - 3);
        triangolo.lineTo(2, lato - 3);
        triangolo.closeSubpath();
        p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Toolkit::Colore(255, 240, 96));
        p.drawPath(triangolo);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(lato / 2.0 - 2, 10, 4, 11), 1.5, 1.5);
        p.drawEllipse(QPointF(lato / 2.0, 25), 2.2, 2.2);
    }
    disegno.setDevicePixelRatio(2);
    return QIcon(disegno);
}

} // namespace

void AspettoVerifica(QPushButton& pulsante, bool concorda, bool parziali) {
    if (concorda && !parziali) {
        Stile::FacciaPulsante(pulsante, Aspetto::Ciano);
        pulsante.setIcon(QIcon());
        pulsante.setAccessibleDescription(QString());
        pulsante.setToolTip(QString());
        return;
    }
    Stile::FacciaPulsante(pulsante, Aspetto::Ambra);
    pulsante.setIcon(SegnoAvviso());
    pulsante.setIconSize(QSize(16, 16));
    // The same words for the eye and the ear: why the button is amber.
    const QString perche =
        concorda ? QStringLiteral("Alcune celle sono state lette solo in parte")
        : parziali
            ? QStringLiteral("Il risultato esatto è diverso da quello mostrato; alcune celle "
                             "sono state lette solo in parte")
            : QStringLiteral("Il risultato esatto è diverso da quello mostrato");
    pulsante.setAccessibleDescription(perche);
    pulsante.setToolTip(perche);
}

void SegnaParziali(Griglia& matrice, const std::vector<Esatto::CellaParziale>& parziali) {
    matrice.TogliSegni();
    for (const auto& cella : parziali)
        matrice.SegnaCella(cella.Riga, cella.Colonna,
                           QString::fromStdString(TestoVerifica::SuggerimentoCella(cella)));
}
