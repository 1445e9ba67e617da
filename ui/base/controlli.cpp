// SPDX-License-Identifier: MIT
// The designed controls of a window, made from their descriptions.
#include "ui/base/controlli.h"

#include "ui/base/casella.h"
#include "ui/base/stile.h"
#include "ui/base/toolkit.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace Controlli {

namespace {

template <class Controllo> void Piazza(Controllo& c, const char* nome, const QRect& posto) {
    c.setObjectName(QString::fromLatin1(nome));
    c.setGeometry(posto);
}

} // namespace

QLabel* Etichetta(QWidget& finestra, const FormaEtichetta& forma) {
    auto* e = new QLabel(forma.scritta, &finestra);
    Piazza(*e, forma.nome, forma.posto);
    e->setFont(forma.font);
    e->setAlignment(forma.allineamento);
    e->setAccessibleName(forma.scritta);
    Toolkit::Colori(*e, forma.testo, forma.sfondo);
    return e;
}

Casella* CasellaTesto(QWidget& finestra, const FormaCasella& forma) {
    auto* c = new Casella(&finestra);
    Piazza(*c, forma.nome, forma.posto);
    c->setFont(forma.font);
    c->setReadOnly(forma.solaLettura);
    c->setAccessibleName(forma.descrizione);
    // The designed boxes are only a few pixels taller than their text.
    c->setTextMargins(0, 0, 0, 0);
    if (forma.sfondo)
        Toolkit::Colori(*c, forma.testo.value_or(c->palette().color(QPalette::Text)),
                        *forma.sfondo);
    else if (forma.testo)
        Toolkit::ColoreTesto(*c, *forma.testo);
    return c;
}

QPushButton* Pulsante(QWidget& finestra, const FormaPulsante& forma) {
    auto* p = new QPushButton(forma.scritta, &finestra);
    Piazza(*p, forma.nome, forma.posto);
    p->setFont(forma.font);
    Stile::FacciaPulsante(*p, forma.faccia);
    p->setAccessibleName(forma.scritta);
    return p;
}

QToolButton* PulsanteFigura(QWidget& finestra, const FormaPulsante& forma) {
    auto* p = new QToolButton(&finestra);
    Piazza(*p, forma.nome, forma.posto);
    p->setText(forma.scritta);
    p->setIcon(QIcon(forma.figura));
    p->setIconSize(QSize(forma.latoFigura, forma.latoFigura));
    p->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    p->setFont(forma.font);
    Stile::FacciaPulsante(*p, forma.faccia);
    p->setAccessibleName(forma.scritta);
    p->setFocusPolicy(Qt::StrongFocus);
    return p;
}

} // namespace Controlli
