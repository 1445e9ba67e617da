#include "ui/controlli.h"

#include "ui/casella.h"
#include "ui/toolkit.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace Controlli {

namespace {

// A flat colour face that still looks raised, and sunken while pressed.
QString Faccia(const QColor& faccia) {
    const double luce = 0.2126 * faccia.redF() + 0.7152 * faccia.greenF() + 0.0722 * faccia.blueF();
    const QColor testo = luce < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
    const QString chiaro = faccia.lighter(160).name(), scuro = faccia.darker(200).name();
    return QStringLiteral(
               "QPushButton, QToolButton { color: %1; background-color: %2;"
               " border: 2px solid; border-color: %3 %4 %4 %3; padding: 1px; }"
               "QPushButton:pressed, QToolButton:pressed { border-color: %4 %3 %3 %4;"
               " background-color: %5; }"
               "QPushButton:focus, QToolButton:focus { border-color: %3 black black %3; }")
        .arg(testo.name(), faccia.name(), chiaro, scuro, faccia.darker(115).name());
}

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
    e->setAccessibleName(testo);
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
    c->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px 1px; }"));
    return c;
}

QPushButton* Pulsante(QWidget& finestra, const char* nome, const QString& testo, const QRect& posto,
                      const QColor& faccia, const QFont& font) {
    auto* p = new QPushButton(testo, &finestra);
    Piazza(*p, nome, posto);
    p->setFont(font);
    p->setStyleSheet(Faccia(faccia));
    p->setAccessibleName(testo);
    return p;
}

QToolButton* PulsanteFigura(QWidget& finestra, const char* nome, const QString& testo,
                            const QRect& posto, const QColor& faccia, const QFont& font,
                            const QPixmap& figura, int latoFigura) {
    auto* p = new QToolButton(&finestra);
    Piazza(*p, nome, posto);
    p->setText(testo);
    p->setIcon(QIcon(figura));
    p->setIconSize(QSize(latoFigura, latoFigura));
    p->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    p->setFont(font);
    p->setStyleSheet(Faccia(faccia));
    p->setAccessibleName(testo);
    p->setFocusPolicy(Qt::StrongFocus);
    return p;
}

} // namespace Controlli
