/*
 * Builds the designed controls of a window, each as a child of that window and so owned by it.
 * Every builder goes through Piazza for its object name and place, then sets the font and an
 * accessible name: the caption for labels and buttons, a separate description for text boxes.
 * Labels take their colours through the Toolkit palette, buttons a face through Stile. Each
 * builder returns the new control for its window to keep and connect.
 */
#include "ui/controlli.h"

#include "ui/casella.h"
#include "ui/stile.h"
#include "ui/toolkit.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace Controlli {

namespace {

// nome must be Latin-1 text, as it is read that way.
template <class Controllo> void Piazza(Controllo& c, const char* nome, const QRect& posto) {
    c.setObjectName(QString::fromLatin1(nome));
    c.setGeometry(posto);
}

} // namespace

QLabel* Etichetta(QWidget& finestra, const char* nome, const QString& testo, const QRect& posto,
                  const QColor& testoColore, const QColor& sfondo, const QFont& font,
                  Qt::Alignment allineamento) {
    auto* e = new QLabel(testo, &finestra);
    Piazza(*e, nome, posto);
    e->setFont(font);
    e->setAlignment(allineamento);
    // Screen readers get the caption itself as the label's name.
    e->setAccessibleName(testo);
    // The label fills its own background, so sfondo shows whatever lies below it.
    Toolkit::Colori(*e, testoColore, sfondo);
    return e;
}

Casella* CasellaTesto(QWidget& finestra, const char* nome, const QString& accessibleName,
                      const QRect& posto, const QFont& font, bool solaLettura) {
    auto* c = new Casella(&finestra);
    Piazza(*c, nome, posto);
    c->setFont(font);
    c->setReadOnly(solaLettura);
    c->setAccessibleName(accessibleName);
    // The designed boxes are only a few pixels taller than their text.
    c->setTextMargins(0, 0, 0, 0);
    return c;
}

QPushButton* Pulsante(QWidget& finestra, const char* nome, const QString& testo, const QRect& posto,
                      const QColor& faccia, const QFont& font) {
    auto* p = new QPushButton(testo, &finestra);
    Piazza(*p, nome, posto);
    p->setFont(font);
    Stile::FacciaPulsante(*p, faccia);
    p->setAccessibleName(testo);
    return p;
}

QToolButton* PulsanteFigura(QWidget& finestra, const char* nome, const QString& testo,
                            const QRect& posto, const QColor& faccia, const QFont& font,
                            const QPixmap& figura, int latoFigura) {
    auto* p = new QToolButton(&finestra);
    Piazza(*p, nome, posto);
    p->setText(testo);
    // The icon is made from the pixmap and drawn at latoFigura by latoFigura pixels.
    p->setIcon(QIcon(figura));
    p->setIconSize(QSize(latoFigura, latoFigura));
    p->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    p->setFont(font);
    Stile::FacciaPulsante(*p, faccia);
    p->setAccessibleName(testo);
    // Takes the focus both by tab and by click.
    p->setFocusPolicy(Qt::StrongFocus);
    return p;
}

} // namespace Controlli
