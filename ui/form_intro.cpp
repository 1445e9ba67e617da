#include "ui/form_intro.h"

#include "ui/casella.h"
#include "ui/controlli.h"
#include "ui/disegni.h"
#include "ui/form_calc.h"
#include "ui/programma.h"
#include "ui/toolkit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

using namespace Toolkit;

namespace {
const QColor blu = Colore(0, 0, 192);
const QColor rosso = Colore(192, 0, 0);
constexpr auto centrato = Qt::AlignCenter;

// The fixed texts are ASCII, which the face always has: no search for fallbacks.
QFont Fisso(const QString& nome, double punti, bool grassetto, bool corsivo = false) {
    QFont f = Carattere(nome, punti, grassetto, corsivo);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}
} // namespace

FormIntro::FormIntro(Programma& programma)
    : Finestra(blu, 7710, 5070),
      Autore(Controlli::Etichetta(*this, "Autore", QStringLiteral("Gauss-Jordan"),
                                  Rettangolo(2400, 240, 3375, 495), Colore(255, 0, 0), blu,
                                  Fisso("MS Sans Serif", 18, true), centrato)),
      Titolo(Controlli::Etichetta(*this, "Titolo", QStringLiteral("Sistemi di equazioni lineari"),
                                  Rettangolo(1800, 840, 5055, 495), Colore(192, 255, 192), blu,
                                  Fisso("Times New Roman", 18, true), centrato)),
      SottoTitolo(Controlli::Etichetta(
          *this, "SottoTitolo", QStringLiteral("A x = b"), Rettangolo(3000, 1440, 2295, 615), blu,
          Colore(192, 255, 255), Fisso("Times New Roman", 26.25, true), centrato)),
      Fine(Controlli::PulsanteFigura(
          *this, "Fine", QStringLiteral("FINE"), Rettangolo(480, 2520, 1695, 1095), rosso,
          Fisso("MS Sans Serif", 13.5, true, true), Disegni::FiguraFine(64), 36)),
      Avanti(Controlli::PulsanteFigura(
          *this, "Avanti", QStringLiteral("AVANTI"), Rettangolo(4680, 2640, 1815, 975), rosso,
          Fisso("MS Sans Serif", 13.5, true), Disegni::FiguraAvanti(64), 32)),
      programma_(programma) {
    setObjectName(QStringLiteral("FormIntro"));
    setWindowTitle(QStringLiteral("Sistemi di equazioni lineari"));

    setTabOrder(Avanti, Fine);
    Avanti->setFocus();

    connect(Avanti, &QToolButton::clicked, this, &FormIntro::Avanti_Click);
    connect(Fine, &QToolButton::clicked, this, &FormIntro::Fine_Click);
}

void FormIntro::Avanti_Click() {
    programma_.MostraCalc();
    FormCalc& calc = programma_.Calc();
    calc.TxtMsg->hide();
    calc.TxtRango->hide();
    calc.TxtDet->hide();
}

void FormIntro::Fine_Click() {
    programma_.FineEsecuzione();
}

void FormIntro::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Disegni::SfondoIntro(p, rect());
}

// Closing the opening window ends the run, as FINE does.
void FormIntro::closeEvent(QCloseEvent* event) {
    event->accept();
    programma_.FineEsecuzione();
}
