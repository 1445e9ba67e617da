// SPDX-License-Identifier: MIT
// FormPassaggi: the steps of the last solve, in decimals or fractions, or by
// the method the student chose.
#include "ui/strumenti/form_passaggi.h"

#include "ui/base/aspetto.h"
#include "ui/base/toolkit.h"
#include "ui/strumenti/salva.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Toolkit;

namespace {

QTextBrowser* Preparato(QTextBrowser* t) {
    t->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll bar that comes and goes would lay the whole text out twice.
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return t;
}

QLabel* Etichetta(QWidget* finestra) {
    auto* l = new QLabel(QStringLiteral("&Metodo:"), finestra);
    l->setFont(Aspetto::SansSerif(9.75, true));
    Toolkit::ColoreTesto(*l, Qt::white);
    return l;
}

// Every method the program tells, whatever the system in view.
QComboBox* Scelta(QWidget* finestra) {
    auto* c = new QComboBox(finestra);
    for (const auto& m : Metodi::Schede())
        c->addItem(QString::fromStdString(m.Nome), static_cast<int>(m.Chi));
    c->setObjectName(QStringLiteral("Metodo"));
    c->setAccessibleName(QStringLiteral("Metodo"));
    c->setAccessibleDescription(
        QStringLiteral("Il metodo dei passaggi: quello del programma, o uno di quelli che si "
                       "studiano, in frazioni esatte"));
    return c;
}

} // namespace

FormPassaggi::FormPassaggi(QWidget* parent)
    : FinestraAggiunta("FormPassaggi", QStringLiteral("Passaggi dell'eliminazione"), parent),
      Testo(Preparato(NuovaLettura(
          QStringLiteral("Passaggi dell'eliminazione"),
          QStringLiteral("La matrice letta, ogni riga dell'eliminazione con la matrice che "
                         "lascia, poi rango, determinante e soluzione")))),
      EtichettaMetodo(Etichetta(this)), Metodo(Scelta(this)),
      Frazioni(NuovoPulsante("Frazioni", QStringLiteral("Frazioni"))),
      CopiaTesto(NuovoPulsante("CopiaTesto", QStringLiteral("Copia testo"))),
      CopiaLatex(NuovoPulsante("CopiaLatex", QStringLiteral("Copia LaTeX"))),
      Indietro(NuovoPulsante("Indietro", QStringLiteral("Indietro"))) {
    Frazioni->setCheckable(true);
    Frazioni->setAccessibleDescription(
        QStringLiteral("Mostra gli stessi passaggi in frazioni esatte"));

    EtichettaMetodo->setBuddy(Metodo);
    metodi_.resize(Metodi::Schede().size());

    // On a line of its own, so the buttons keep their row and the window its width.
    auto* metodo = new QHBoxLayout;
    metodo->addWidget(EtichettaMetodo);
    metodo->addWidget(Metodo);
    metodo->addStretch();
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Indietro);
    pulsanti->addStretch();
    pulsanti->addWidget(Frazioni);
    pulsanti->addWidget(CopiaTesto);
    pulsanti->addWidget(CopiaLatex);
    pulsanti->addWidget(Salva::PulsantePdf(*this, *Testo));
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Testo, 1);
    colonna->addLayout(metodo);
    colonna->addLayout(pulsanti);

    connect(Frazioni, &QPushButton::toggled, this, &FormPassaggi::Aggiorna);
    connect(Metodo, &QComboBox::activated, this, &FormPassaggi::Scegli);
    connect(CopiaTesto, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(TestoSemplice()); });
    connect(CopiaLatex, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(TestoLatex()); });
    connect(Indietro, &QPushButton::clicked, this, &QWidget::hide);
    connect(Testo, &QWidget::customContextMenuRequested, this, &FormPassaggi::MenuTesto);
}

void FormPassaggi::Mostra(const Esatto::Registro& registro) {
    // The same cells read again give the same solve: the window already holds
    // its stories and their text, which it shows from the start, as new,
    // unless they were told in the other notation.
    if (registro_ && registro_->Celle == registro.Celle && notazione_ == Notazione::InUso()) {
        Testo->setTextCursor(QTextCursor(Testo->document()));
        Testo->horizontalScrollBar()->setValue(0);
        Testo->verticalScrollBar()->setValue(0);
        Toolkit::Mostra(*this);
        return;
    }
    registro_ = registro;
    notazione_ = Notazione::InUso();
    Salva::RicordaSistema(*this, registro.Celle);
    decimali_.reset();
    frazioni_.reset();
    for (auto& m : metodi_)
        m.reset();
    Aggiorna();
    Toolkit::Mostra(*this);
}

const Passaggi::Racconto& FormPassaggi::InVista() const {
    static const Passaggi::Racconto nessuno; // before the first solve
    if (!registro_) return nessuno;
    const Passaggi::Racconto& racconto = RaccontoDi(MetodoInVista());
    if (!Ripiega()) return racconto;
    Passaggi::Blocco avviso;
    avviso.Frase =
        Metodi::Avviso(scelto_, MetodoInVista(), registro_->Celle.M(), registro_->Celle.N());
    ripiego_ = racconto;
    ripiego_.insert(ripiego_.begin(), std::move(avviso));
    return ripiego_;
}

const Passaggi::Racconto& FormPassaggi::RaccontoDi(Metodi::Metodo m) const {
    if (m != Metodi::Metodo::DelProgramma) {
        auto& racconto = metodi_[static_cast<std::size_t>(m)];
        if (!racconto) racconto = Metodi::Racconta(m, *registro_);
        return *racconto;
    }
    if (!Frazioni->isChecked()) {
        if (!decimali_) decimali_ = Passaggi::Decimali(*registro_);
        return *decimali_;
    }
    if (!frazioni_) frazioni_ = Passaggi::Frazioni(*registro_);
    return *frazioni_;
}

// Whether the chosen method does not fit the system in view. With no cell
// read, only the program's own story has something to say, and says why.
bool FormPassaggi::Ripiega() const {
    if (!registro_ || registro_->Celle.M() < 1) return false;
    return !Metodi::SiApplica(scelto_, registro_->Celle.M(), registro_->Celle.N());
}

// The method chosen where it fits; else the one the table names instead.
Metodi::Metodo FormPassaggi::MetodoInVista() const {
    if (registro_ && registro_->Celle.M() < 1) return Metodi::Metodo::DelProgramma;
    return Ripiega() ? Metodi::SchedaDi(scelto_).Ripiego : scelto_;
}

void FormPassaggi::Scegli() {
    scelto_ = static_cast<Metodi::Metodo>(Metodo->currentData().toInt());
    Aggiorna();
}

QString FormPassaggi::TestoSemplice() const {
    return QString::fromStdString(Passaggi::TestoSemplice(InVista()));
}

QString FormPassaggi::TestoLatex() const {
    return QString::fromStdString(Passaggi::TestoLatex(InVista()));
}

void FormPassaggi::Aggiorna() {
    // The methods are exact: fractions or decimals is a choice of the program's steps alone.
    Frazioni->setVisible(MetodoInVista() == Metodi::Metodo::DelProgramma);
    // The title names the method in view, for the taskbar, a screen reader and the PDF heading.
    const QString titolo = QString::fromStdString(Metodi::Titolo(MetodoInVista()));
    setWindowTitle(titolo);
    Testo->setAccessibleName(titolo);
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