// SPDX-License-Identifier: MIT
// FormPassaggi: the steps of the last solve, in decimals or fractions.
#include "ui/strumenti/form_passaggi.h"

#include "ui/base/toolkit.h"
#include "ui/strumenti/salva.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Toolkit;

namespace {

QTextBrowser* Preparato(QTextBrowser* t) {
    t->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll bar that comes and goes would lay the whole text out twice.
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return t;
}

} // namespace

FormPassaggi::FormPassaggi(QWidget* parent)
    : FinestraAggiunta("FormPassaggi", QStringLiteral("Passaggi dell'eliminazione"), parent),
      Testo(Preparato(NuovaLettura(
          QStringLiteral("Passaggi dell'eliminazione"),
          QStringLiteral("La matrice letta, ogni riga dell'eliminazione con la matrice che "
                         "lascia, poi rango, determinante e soluzione")))),
      Frazioni(NuovoPulsante("Frazioni", QStringLiteral("Frazioni"))),
      CopiaTesto(NuovoPulsante("CopiaTesto", QStringLiteral("Copia testo"))),
      CopiaLatex(NuovoPulsante("CopiaLatex", QStringLiteral("Copia LaTeX"))),
      Indietro(NuovoPulsante("Indietro", QStringLiteral("Indietro"))) {
    Frazioni->setCheckable(true);
    Frazioni->setAccessibleDescription(
        QStringLiteral("Mostra gli stessi passaggi in frazioni esatte"));

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Indietro);
    pulsanti->addStretch();
    pulsanti->addWidget(Frazioni);
    pulsanti->addWidget(CopiaTesto);
    pulsanti->addWidget(CopiaLatex);
    pulsanti->addWidget(Salva::PulsantePdf(*this, *Testo));
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Testo, 1);
    colonna->addLayout(pulsanti);

    connect(Frazioni, &QPushButton::toggled, this, &FormPassaggi::Aggiorna);
    connect(CopiaTesto, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(TestoSemplice()); });
    connect(CopiaLatex, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(TestoLatex()); });
    connect(Indietro, &QPushButton::clicked, this, &QWidget::hide);
    connect(Testo, &QWidget::customContextMenuRequested, this, &FormPassaggi::MenuTesto);
}

void FormPassaggi::Mostra(const Esatto::Registro& registro) {
    registro_ = registro;
    Salva::RicordaSistema(*this, registro.Celle);
    decimali_.reset();
    frazioni_.reset();
    Aggiorna();
    Toolkit::Mostra(*this);
}

const Passaggi::Racconto& FormPassaggi::InVista() const {
    static const Passaggi::Racconto nessuno; // before the first solve
    if (!registro_) return nessuno;
    if (!Frazioni->isChecked()) {
        if (!decimali_) decimali_ = Passaggi::Decimali(*registro_);
        return *decimali_;
    }
    if (!frazioni_) frazioni_ = Passaggi::Frazioni(*registro_);
    return *frazioni_;
}

QString FormPassaggi::TestoSemplice() const {
    return QString::fromStdString(Passaggi::TestoSemplice(InVista()));
}

QString FormPassaggi::TestoLatex() const {
    return QString::fromStdString(Passaggi::TestoLatex(InVista()));
}

void FormPassaggi::Aggiorna() {
    Testo->setHtml(QString::fromStdString(Passaggi::TestoRicco(InVista())));
}

void FormPassaggi::MenuTesto(const QPoint& punto) {
    QMenu* menu = Testo->createStandardContextMenu(punto);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(CopiaTesto->text(), CopiaTesto, &QPushButton::click);
    menu->addAction(CopiaLatex->text(), CopiaLatex, &QPushButton::click);
    menu->popup(Testo->viewport()->mapToGlobal(punto));
}

// Closing by the frame only hides the window; its text stays for the next look.