// SPDX-License-Identifier: MIT
// The designed controls of a window, made from their descriptions.
#include "ui/base/controlli.h"

#include "ui/base/casella.h"
#include "ui/base/stile.h"
#include "ui/base/toolkit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace Controlli {

namespace {

template <class Controllo> void Piazza(Controllo& c, const char* nome, const QRect& posto) {
    // The place is absolute, in the window's pixels; no layout moves it.
    c.setObjectName(QString::fromLatin1(nome));
    c.setGeometry(posto);
}

// Enter and keypad Enter press a focused button, as Space does: outside a
// dialog Qt leaves both to the window.
class PremeConInvio final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return false;
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        // Any modifier other than the keypad flag lets the key pass: Shift+Enter goes to the
        // window, keypad Enter is taken.
        if (tasto->modifiers() & ~Qt::KeypadModifier) return false;
        if (tasto->key() != Qt::Key_Return && tasto->key() != Qt::Key_Enter) return false;
        auto* pulsante = qobject_cast<QAbstractButton*>(oggetto);
        // A disabled button leaves the key to the window, as it would for any other control.
        if (!pulsante || !pulsante->isEnabled()) return false;
        // click() emits clicked as a mouse click or Space does.
        pulsante->click();
        return true;
    }
};

} // namespace

void PremiConInvio(QAbstractButton& pulsante) {
    // The filter is parented to the button and is deleted with it.
    pulsante.installEventFilter(new PremeConInvio(&pulsante));
}

QLabel* Etichetta(QWidget& finestra, const FormaEtichetta& forma) {
    auto* e = new QLabel(forma.scritta, &finestra);
    Piazza(*e, forma.nome, forma.posto);
    e->setFont(forma.font);
    e->setAlignment(forma.allineamento);
    // The caption doubles as the accessible name, so a screen reader says the same words the label
    // shows.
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
    // With only a background, the text keeps the palette's current text colour; with only a text
    // colour, the background is left alone.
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
    PremiConInvio(*p);
    return p;
}

// StrongFocus lets both Tab and a click give the button focus, so Enter through PremiConInvio
// reaches it. The figure is scaled into a square of side latoFigura.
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
    PremiConInvio(*p);
    return p;
}

} // namespace Controlli
