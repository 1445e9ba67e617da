// SPDX-License-Identifier: MIT
#include "ui/form_passaggi.h"

#include "ui/stile.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Toolkit;

namespace {

// This builds the same cyan button as the other forms, parented to the window and named from a
// Latin-1 string.
QPushButton* Pulsante(QWidget& finestra, const char* nome, const QString& testo) {
    auto* p = new QPushButton(testo, &finestra);
    p->setObjectName(QLatin1String(nome));
    p->setFont(Carattere("MS Sans Serif", 9.75, true));
    Stile::FacciaPulsante(*p, Colore(0, 255, 255));
    return p;
}

// With openLinks off, clicking an anchor never replaces the steps with another page. The custom
// menu policy makes the browser emit customContextMenuRequested, which the constructor routes to
// MenuTesto.
QTextBrowser* NuovoTesto(QWidget& finestra) {
    auto* t = new QTextBrowser(&finestra);
    t->setObjectName(QStringLiteral("Testo"));
    t->setAccessibleName(QStringLiteral("Passaggi dell'eliminazione"));
    t->setAccessibleDescription(
        QStringLiteral("La matrice letta, ogni riga dell'eliminazione con la matrice che "
                       "lascia, poi rango, determinante e soluzione"));
    t->setOpenLinks(false);
    t->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    t->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll bar that comes and goes would lay the whole text out twice.
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Colori(*t, Colore(0, 0, 0), Colore(255, 255, 255));
    return t;
}

} // namespace

// The buttons are laid out with Indietro on the left, a stretch, then Frazioni and the two copy
// buttons on the right. The text area gets all the extra height.
FormPassaggi::FormPassaggi(QWidget* parent)
    : QWidget(parent), Testo(NuovoTesto(*this)),
      Frazioni(Pulsante(*this, "Frazioni", QStringLiteral("Frazioni"))),
      CopiaTesto(Pulsante(*this, "CopiaTesto", QStringLiteral("Copia testo"))),
      CopiaLatex(Pulsante(*this, "CopiaLatex", QStringLiteral("Copia LaTeX"))),
      Indietro(Pulsante(*this, "Indietro", QStringLiteral("Indietro"))) {
    setObjectName(QStringLiteral("FormPassaggi"));
    setWindowTitle(QStringLiteral("Passaggi dell'eliminazione"));
    setAccessibleName(windowTitle());
    setAutoFillBackground(true);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, Colore(0, 0, 192));
    setPalette(tavolozza);
    resize(640, 480);

    // The checked state is the only thing that picks which version, decimal or fractional, InVista
    // returns. It persists between calls to Mostra.
    Frazioni->setCheckable(true);
    Frazioni->setAccessibleDescription(
        QStringLiteral("Mostra gli stessi passaggi in frazioni esatte"));

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Indietro);
    pulsanti->addStretch();
    pulsanti->addWidget(Frazioni);
    pulsanti->addWidget(CopiaTesto);
    pulsanti->addWidget(CopiaLatex);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Testo, 1);
    colonna->addLayout(pulsanti);

    // Toggling redraws at once. The copy lambdas call InVista at click time, so they copy
    // whichever version is on screen.
    connect(Frazioni, &QPushButton::toggled, this, &FormPassaggi::Aggiorna);
    connect(CopiaTesto, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(TestoSemplice()); });
    connect(CopiaLatex, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(TestoLatex()); });
    connect(Indietro, &QPushButton::clicked, this, &QWidget::hide);
    connect(Testo, &QWidget::customContextMenuRequested, this, &FormPassaggi::MenuTesto);
}

// Both versions are built here, up front, so toggling Frazioni later only re-renders and never
// recomputes. Aggiorna then draws the version chosen by the button's current state.
void FormPassaggi::Mostra(const std::vector<std::vector<std::string>>& celle,
                          const std::vector<Modulo::Passo>& passi, const Modulo::Stato& risolto,
                          const Modulo::Esito& mostrato) {
    decimali_ = Passaggi::Decimali(celle, passi, risolto, mostrato);
    frazioni_ = Passaggi::Frazioni(celle, passi, risolto, mostrato);
    Aggiorna();
    Toolkit::Mostra(*this);
}

// The result is a reference to a member, valid until the next Mostra replaces both versions.
// Before any Mostra it refers to a default-built Racconto.
const Passaggi::Racconto& FormPassaggi::InVista() const {
    return Frazioni->isChecked() ? frazioni_ : decimali_;
}

QString FormPassaggi::TestoSemplice() const {
    return QString::fromStdString(Passaggi::TestoSemplice(InVista()));
}

QString FormPassaggi::TestoLatex() const {
    return QString::fromStdString(Passaggi::TestoLatex(InVista()));
}

// setHtml replaces the whole document, so each toggle redraws from scratch.
void FormPassaggi::Aggiorna() {
    Testo->setHtml(QString::fromStdString(Passaggi::TestoRicco(InVista())));
}

// The standard menu of the browser is extended with entries that click the two copy buttons, so
// the menu and the buttons share one path. The menu is deleted when it closes, and popup does not
// block. The point arrives in viewport coordinates, so it is mapped to the screen through the
// viewport.
void FormPassaggi::MenuTesto(const QPoint& punto) {
    QMenu* menu = Testo->createStandardContextMenu(punto);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(CopiaTesto->text(), CopiaTesto, &QPushButton::click);
    menu->addAction(CopiaLatex->text(), CopiaLatex, &QPushButton::click);
    menu->popup(Testo->viewport()->mapToGlobal(punto));
}

// Closing by the frame only hides the window; its text stays for the next look.
void FormPassaggi::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    hide();
}
