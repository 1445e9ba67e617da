// SPDX-License-Identifier: MIT
#include "ui/form_grafico.h"

#include "ui/disegno_grafico.h"
#include "ui/geometria_grafico.h"
#include "ui/stile.h"
#include "ui/toolkit.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Toolkit;

namespace {

// Creates a push button parented to the window, so Qt deletes it with the window. The object name
// is read as Latin-1, so the names passed in are plain byte strings. It uses the same font and
// cyan face as the buttons of the other forms.
QPushButton* NuovoPulsante(QWidget& finestra, const char* nome, const QString& testo) {
    auto* b = new QPushButton(testo, &finestra);
    b->setObjectName(QString::fromLatin1(nome));
    b->setFont(Carattere("MS Sans Serif", 9.75, true));
    Stile::FacciaPulsante(*b, Colore(0, 255, 255));
    return b;
}

// The caption box is read-only but selectable by mouse and keyboard, so its sentence and legend
// can be copied but never edited.
QPlainTextEdit* NuovaDidascalia(QWidget& finestra) {
    auto* d = new QPlainTextEdit(&finestra);
    d->setObjectName(QStringLiteral("Didascalia"));
    d->setAccessibleName(QStringLiteral("Didascalia e legenda del grafico"));
    d->setReadOnly(true);
    d->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    d->setFont(Carattere("MS Sans Serif", 9.75, true));
    Colori(*d, Colore(0, 0, 0), Colore(255, 255, 255));
    // The sentence and a few legend lines; longer legends scroll.
    d->setFixedHeight(d->fontMetrics().lineSpacing() * 4 + 12);
    return d;
}

} // namespace

// Each child is created with the form as parent before the layouts exist. The layouts below then
// only place the children and leave them owned by the form.
FormGrafico::FormGrafico(QWidget* parent)
    : QWidget(parent), Disegno(new DisegnoGrafico(this)), Didascalia(NuovaDidascalia(*this)),
      VistaIniziale(NuovoPulsante(*this, "VistaIniziale", QStringLiteral("Vista iniziale"))),
      Indietro(NuovoPulsante(*this, "Indietro", QStringLiteral("Indietro"))) {
    setObjectName(QStringLiteral("FormGrafico"));
    setWindowTitle(QStringLiteral("Grafico del sistema"));
    setAccessibleName(windowTitle());
    setFont(Carattere("MS Sans Serif", 9.75, true));
    // A palette colour on the Window role shows only if the widget paints its background, which is
    // why auto-fill is switched on right after.
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, Colore(0, 0, 192));
    setPalette(sfondo);
    setAutoFillBackground(true);
    resize(640, 480);

    // The stretch between the two buttons keeps VistaIniziale on the left edge and Indietro on the
    // right, however wide the window grows.
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(VistaIniziale);
    pulsanti->addStretch(1);
    pulsanti->addWidget(Indietro);
    // The drawing gets stretch 1, so all extra height goes to it. The caption keeps its fixed
    // height and the button row keeps its natural height.
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Disegno, 1);
    colonna->addWidget(Didascalia);
    colonna->addLayout(pulsanti);

    // As on the other windows, the keys first reach the way back.
    Indietro->setFocus();

    connect(VistaIniziale, &QPushButton::clicked, this, &FormGrafico::VistaIniziale_Click);
    connect(Indietro, &QPushButton::clicked, this, &FormGrafico::Indietro_Click);
}

// The cells are analysed once. The caption is the sentence followed by one newline-led line per
// legend row; a sentence with two rows gives three lines. The sentence also becomes the accessible
// description of both the caption and the form. The analysis is moved into the drawing only after
// its Frase and Righe have been read, because after the move they may be empty.
void FormGrafico::Mostra(const std::vector<std::vector<std::string>>& celle) {
    Grafico::Analisi analisi = Grafico::Analizza(celle);
    QString testo = QString::fromStdString(analisi.Frase);
    for (const auto& riga : analisi.Righe)
        testo += u'\n' + QString::fromStdString(riga.Legenda);
    Didascalia->setPlainText(testo);
    Didascalia->setAccessibleDescription(QString::fromStdString(analisi.Frase));
    setAccessibleDescription(QString::fromStdString(analisi.Frase));
    Disegno->Imposta(std::move(analisi));
    Toolkit::Mostra(*this);
}

// Only hides: the drawing and the caption keep what the last Mostra gave them.
void FormGrafico::Indietro_Click() {
    hide();
}

void FormGrafico::VistaIniziale_Click() {
    Disegno->VistaIniziale();
}

// Ignoring the event stops Qt from completing the close. The hide() that follows then removes the
// window from the screen.
void FormGrafico::closeEvent(QCloseEvent* evento) {
    // The frame's close only hides: the run goes on, and so does the picture.
    evento->ignore();
    hide();
}
