// SPDX-License-Identifier: MIT
// AvvisoInLinea: a one-line notice in a window's free band, closed by its own button.
#include "ui/avviso_in_linea.h"

#include "ui/base/aspetto.h"
#include "ui/base/controlli.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QToolButton>

using namespace Aspetto;

AvvisoInLinea::AvvisoInLinea(const QFont& font, QWidget* genitore)
    : QWidget(genitore), Riga(new QLabel(this)), Chiudi(new QToolButton(this)), font_(font) {
    Controlli::PremiConInvio(*Chiudi);
    setObjectName(QStringLiteral("Avviso"));
    // The warning colours of the line beside it, whatever the desktop's palette.
    setAutoFillBackground(true);
    QPalette colori = palette();
    colori.setColor(QPalette::Window, GialloChiaro);
    colori.setColor(QPalette::Button, GialloChiaro);
    colori.setColor(QPalette::WindowText, Arancio);
    colori.setColor(QPalette::ButtonText, Arancio);
    setPalette(colori);
    Riga->setObjectName(QStringLiteral("RigaAvviso"));
    Riga->setIndent(3);
    Riga->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Riga->setFont(font);
    Chiudi->setObjectName(QStringLiteral("ChiudiAvviso"));
    Chiudi->setText(QStringLiteral("×"));
    Chiudi->setAccessibleName(QStringLiteral("Chiudi avviso"));
    Chiudi->setToolTip(QStringLiteral("Chiudi avviso"));
    Chiudi->setAutoRaise(true);
    // Reached by Tab after the designed controls; a click leaves the focus where it was.
    Chiudi->setFocusPolicy(Qt::TabFocus);
    setFocusPolicy(Qt::NoFocus);
    connect(Chiudi, &QToolButton::clicked, this, [this] {
        hide();
        emit Chiuso();
    });
    hide();
}

void AvvisoInLinea::Mostra(const QString& titolo, const QString& testo) {
    // The button a square at the right end, the text in the rest.
    const int lato = height();
    Chiudi->setGeometry(width() - lato, 0, lato, lato);
    Riga->setGeometry(0, 0, width() - lato, lato);
    Adatta(*Riga, testo, font_);
    setAccessibleName(titolo);
    setAccessibleDescription(testo);
    show();
    QAccessibleEvent annuncio(Riga, QAccessible::Alert);
    QAccessible::updateAccessibility(&annuncio);
}

QString AvvisoInLinea::Testo() const {
    return Riga->text();
}

void AvvisoInLinea::Adatta(QLabel& etichetta, const QString& testo, QFont font) {
    const int spazio = etichetta.contentsRect().width() - 4;
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(testo) > spazio)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    etichetta.setFont(font);
    etichetta.setText(testo);
    etichetta.setAccessibleName(testo);
    etichetta.setToolTip(testo);
}
