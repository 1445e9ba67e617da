// SPDX-License-Identifier: MIT
// FormVerifica: the last solve set beside exact arithmetic.
#include "ui/strumenti/form_verifica.h"

#include "spiega/testo_verifica.h"
#include "ui/base/toolkit.h"
#include "ui/strumenti/salva.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// Builds the read-only text and the back button. Indietro only hides the window, so the text stays
// in place until the next Mostra replaces it.
FormVerifica::FormVerifica(QWidget* parent)
    : FinestraAggiunta("FormVerifica", QStringLiteral("Verifica esatta"), parent),
      Testo(NuovaLettura(QStringLiteral("Verifica esatta"),
                         QStringLiteral("Il sistema letto, il suo risultato esatto e il "
                                        "confronto con quello mostrato"))),
      Indietro(NuovoPulsante("Indietro", QStringLiteral("Indietro"))) {
    connect(Indietro, &QPushButton::clicked, this, &QWidget::hide);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Indietro);
    pulsanti->addStretch();
    // The PDF button reads Testo's document and the window's stored system rows when it is
    // clicked, not when it is built here.
    pulsanti->addWidget(Salva::PulsantePdf(*this, *Testo));
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Testo, 1);
    colonna->addLayout(pulsanti);
}

void FormVerifica::Mostra(const Esatto::Registro& registro) {
    Testo->setHtml(QString::fromStdString(TestoVerifica::Html(registro)));
    // Stores the system's rows on the window for the PDF heading. This must happen before the
    // window can be saved, or the heading carries only the title.
    Salva::RicordaSistema(*this, registro.Celle);
    Toolkit::Mostra(*this);
}
