// SPDX-License-Identifier: MIT
#include "ui/strumenti/form_grafico.h"

#include "spiega/geometria_grafico.h"
#include "ui/base/aspetto.h"
#include "ui/base/toolkit.h"
#include "ui/strumenti/disegno_grafico.h"
#include "ui/strumenti/salva.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Toolkit;

namespace {

QPlainTextEdit* NuovaDidascalia(QWidget& finestra) {
    auto* d = new QPlainTextEdit(&finestra);
    d->setObjectName(QStringLiteral("Didascalia"));
    d->setAccessibleName(QStringLiteral("Didascalia e legenda del grafico"));
    d->setReadOnly(true);
    d->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    d->setFont(Aspetto::SansSerif(9.75, true));
    Colori(*d, Qt::black, Qt::white);
    // The sentence and a few legend lines; longer legends scroll.
    d->setFixedHeight(d->fontMetrics().lineSpacing() * 4 + 12);
    return d;
}

} // namespace

FormGrafico::FormGrafico(QWidget* parent)
    : FinestraAggiunta("FormGrafico", QStringLiteral("Grafico del sistema"), parent),
      Disegno(new DisegnoGrafico(this)), Didascalia(NuovaDidascalia(*this)),
      VistaIniziale(NuovoPulsante("VistaIniziale", QStringLiteral("Vista iniziale"))),
      Indietro(NuovoPulsante("Indietro", QStringLiteral("Indietro"))) {
    setFont(Aspetto::SansSerif(9.75, true));

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(VistaIniziale);
    pulsanti->addWidget(Salva::PulsanteImmagine(*this, *Disegno));
    pulsanti->addStretch(1);
    pulsanti->addWidget(Indietro);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Disegno, 1);
    colonna->addWidget(Didascalia);
    colonna->addLayout(pulsanti);

    // As on the other windows, the keys first reach the way back.
    Indietro->setFocus();

    connect(VistaIniziale, &QPushButton::clicked, this, &FormGrafico::VistaIniziale_Click);
    connect(Indietro, &QPushButton::clicked, this, &FormGrafico::Indietro_Click);
}

void FormGrafico::Mostra(const std::vector<std::vector<std::string>>& celle,
                         const Modulo::Esito& mostrato, const Esatto::Certificato& certificato) {
    Grafico::Analisi analisi = Grafico::Analizza(celle);
    analisi.Frase = Didascalia::Completa(analisi.Frase, analisi.Esatta, mostrato, certificato);
    const QString frase = QString::fromStdString(analisi.Frase);
    QString testo = frase;
    for (const auto& riga : analisi.Righe)
        testo += u'\n' + QString::fromStdString(riga.Legenda);
    Didascalia->setPlainText(testo);
    Didascalia->setAccessibleDescription(frase);
    setAccessibleDescription(frase);
    Disegno->Imposta(std::move(analisi));
    Toolkit::Mostra(*this);
}

void FormGrafico::Indietro_Click() {
    hide();
}

void FormGrafico::VistaIniziale_Click() {
    Disegno->VistaIniziale();
}
