// SPDX-License-Identifier: MIT
// The base of the windows beside the designed ones.
#include "ui/strumenti/finestra_aggiunta.h"

#include "ui/base/controlli.h"

#include "ui/base/aspetto.h"
#include "ui/base/stile.h"
#include "ui/base/toolkit.h"
#include "ui/strumenti/lettura_accessibile.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>

FinestraAggiunta::FinestraAggiunta(const char* nome, const QString& titolo, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QString::fromLatin1(nome));
    setWindowTitle(titolo);
    setAccessibleName(titolo);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, Aspetto::BluScuro);
    setPalette(sfondo);
    setAutoFillBackground(true);
    resize(640, 480);
}

QPushButton* FinestraAggiunta::NuovoPulsante(const char* nome, const QString& scritta) {
    auto* p = new QPushButton(scritta, this);
    Controlli::PremiConInvio(*p);
    p->setObjectName(QString::fromLatin1(nome));
    p->setFont(Aspetto::SansSerif(9.75, true));
    Stile::FacciaPulsante(*p, Aspetto::Ciano);
    return p;
}

QTextBrowser* FinestraAggiunta::NuovaLettura(const QString& nomeAccessibile,
                                             const QString& descrizione) {
    auto* t = new QTextBrowser(this);
    LetturaAccessibile::Registra(*t);
    t->setObjectName(QStringLiteral("Testo"));
    t->setAccessibleName(nomeAccessibile);
    t->setAccessibleDescription(descrizione);
    t->setOpenLinks(false);
    t->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Keyboard selection keeps a caret, which a screen reader follows; drawn,
    // it would blink in a text nobody can edit.
    t->setCursorWidth(0);
    Toolkit::Colori(*t, Qt::black, Qt::white);
    return t;
}

void FinestraAggiunta::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    hide();
}

// Escape leaves the window as Indietro does, from whichever control has the focus.
void FinestraAggiunta::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QWidget::keyPressEvent(evento);
}
