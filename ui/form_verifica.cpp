// SPDX-License-Identifier: MIT
#include "ui/form_verifica.h"

#include "ui/stile.h"
#include "ui/testo_verifica.h"
#include "ui/toolkit.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// Both children are parented to the form. The window is dark blue with auto-filled background,
// while the reading area gets its own palette below.
FormVerifica::FormVerifica(QWidget* parent)
    : QWidget(parent), Testo(new QTextBrowser(this)),
      Indietro(new QPushButton(QStringLiteral("Indietro"), this)) {
    setObjectName(QStringLiteral("FormVerifica"));
    setWindowTitle(QStringLiteral("Verifica esatta"));
    resize(640, 480);

    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, Toolkit::Colore(0, 0, 192));
    setPalette(sfondo);
    setAutoFillBackground(true);

    Testo->setObjectName(QStringLiteral("Testo"));
    Testo->setReadOnly(true);
    // Links in the generated HTML do not navigate, so the verification text always stays in place.
    Testo->setOpenLinks(false);
    Testo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Testo->setAccessibleName(QStringLiteral("Verifica esatta"));
    Testo->setAccessibleDescription(
        QStringLiteral("Il sistema letto, il suo risultato esatto e il confronto con quello "
                       "mostrato"));
    // Setting the Base and Text roles makes the reading area black on white, whatever the window's
    // palette is.
    QPalette lettura = Testo->palette();
    lettura.setColor(QPalette::Base, Qt::white);
    lettura.setColor(QPalette::Text, Qt::black);
    Testo->setPalette(lettura);

    Indietro->setObjectName(QStringLiteral("Indietro"));
    Indietro->setFont(Toolkit::Carattere("MS Sans Serif", 9.75, true));
    Stile::FacciaPulsante(*Indietro, Toolkit::Colore(0, 255, 255));
    connect(Indietro, &QPushButton::clicked, this, &QWidget::hide);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Indietro);
    pulsanti->addStretch();
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Testo, 1);
    colonna->addLayout(pulsanti);
}

// Only the HTML is replaced; unlike the other forms' Mostra, nothing here shows the window.
void FormVerifica::Mostra(const std::vector<std::vector<std::string>>& celle,
                          const Modulo::Esito& mostrato, const Esatto::Certificato& certificato) {
    Testo->setHtml(TestoVerifica::Html(celle, mostrato, certificato));
}

// The close is ignored and the window hidden, so the last verification text stays for the next
// showing.
void FormVerifica::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    hide();
}
