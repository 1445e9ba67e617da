#include "ui/form_calc.h"

#include "core/modulo.h"
#include "core/numero.h"
#include "ui/appunti.h"
#include "ui/casella.h"
#include "ui/controlli.h"
#include "ui/disegni.h"
#include "ui/griglia.h"
#include "ui/programma.h"
#include "ui/toolkit.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <string>

using namespace Toolkit;

namespace {

const QColor ciano = Colore(0, 255, 255);
const QColor grigioScuro = Colore(64, 64, 64);

QFont Normale() {
    return Carattere("MS Sans Serif", 8.25);
}
QFont Medio() {
    return Carattere("MS Sans Serif", 9.75, true);
}

Casella* ConColori(Casella* c, const QColor& testo, const QColor& sfondo) {
    Colori(*c, testo, sfondo);
    return c;
}

Casella* ConTesto(Casella* c, const QColor& testo) {
    ColoreTesto(*c, testo);
    return c;
}

Griglia* NuovaGriglia(QWidget& finestra, const char* nome, const QString& accessibleName,
                      const QRect& posto, bool colonnaTestata, const ColoriGriglia& colori) {
    auto* g = new Griglia(colonnaTestata, colori, &finestra);
    g->setObjectName(QString::fromLatin1(nome));
    g->setAccessibleName(accessibleName);
    g->setGeometry(posto);
    g->setFont(Normale());
    g->hide();
    return g;
}

QString Testo(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

FormCalc::FormCalc(Programma& programma)
    : Finestra(Colore(0, 0, 192), 7860, 5130),
      Label1(Controlli::Etichetta(*this, "Label1", QStringLiteral("M="),
                                  Rettangolo(240, 120, 375, 255), Qt::black, ciano, Medio())),
      TxtM(ConTesto(Controlli::CasellaTesto(*this, "TxtM", QStringLiteral("M"),
                                            Rettangolo(600, 120, 615, 285), Medio(), false),
                    grigioScuro)),
      Label2(Controlli::Etichetta(*this, "Label2", QStringLiteral("N="),
                                  Rettangolo(240, 600, 375, 255), grigioScuro, ciano, Medio())),
      TxtN(Controlli::CasellaTesto(*this, "TxtN", QStringLiteral("N"),
                                   Rettangolo(600, 600, 615, 285), Normale(), false)),
      TxtMsg(ConColori(Controlli::CasellaTesto(*this, "TxtMsg", QStringLiteral("Messaggio"),
                                               Rettangolo(1320, 360, 2295, 375), Medio(), true),
                       Colore(192, 64, 0), Colore(255, 255, 128))),
      TxtRango(Controlli::CasellaTesto(*this, "TxtRango", QStringLiteral("Rango"),
                                       Rettangolo(3960, 360, 1455, 375),
                                       Carattere("MS Sans Serif", 8.25, true), true)),
      TxtDet(
          ConTesto(Controlli::CasellaTesto(*this, "TxtDet", QStringLiteral("Determinante o esito"),
                                           Rettangolo(5520, 360, 2055, 375), Normale(), true),
                   grigioScuro)),
      Dati(Controlli::Pulsante(*this, "Dati", QStringLiteral("Inserisci i dati  Ab"),
                               Rettangolo(720, 1080, 2775, 375), ciano, Medio())),
      Risolvi(Controlli::Pulsante(*this, "Risolvi", QStringLiteral("Risolvi"),
                                  Rettangolo(3960, 1080, 1335, 375), ciano, Medio())),
      Avanti(Controlli::Pulsante(*this, "Avanti", QStringLiteral("Avanti"),
                                 Rettangolo(6480, 960, 975, 375), Colore(0, 255, 0), Normale())),
      Matrice(NuovaGriglia(*this, "Matrice", QStringLiteral("Matrice"),
                           Rettangolo(120, 1560, 6375, 2775), true,
                           {Colore(0, 0, 192), Colore(224, 224, 224), Colore(255, 0, 0),
                            Colore(192, 192, 192), Colore(255, 224, 192)})),
      Soluz(NuovaGriglia(
          *this, "Soluz", QStringLiteral("Soluzione"), Rettangolo(6600, 1560, 1065, 2775), false,
          {Qt::black, Qt::white, Qt::black, Colore(192, 255, 255), Colore(192, 192, 192)})),
      Indietro(Controlli::PulsanteFigura(*this, "Indietro", QStringLiteral("Indietro"),
                                         Rettangolo(480, 4320, 1095, 735), Colore(192, 0, 0),
                                         Carattere("MS Sans Serif", 12, true, true),
                                         Disegni::FiguraIndietro(64), 18)),
      programma_(programma) {
    setObjectName(QStringLiteral("FormCalc"));
    setWindowTitle(QStringLiteral("Calcolo"));
    Avanti->hide();

    QWidget* const ordine[] = {TxtM,  Matrice,  Dati,     TxtMsg, Risolvi, TxtDet,
                               Soluz, Indietro, TxtRango, TxtN,   Avanti};
    for (std::size_t k = 1; k < std::size(ordine); ++k)
        setTabOrder(ordine[k - 1], ordine[k]);
    TxtM->setFocus();

    connect(Dati, &QPushButton::clicked, this, &FormCalc::Dati_Click);
    connect(Matrice, &Griglia::KeyPress, this, &FormCalc::matrice_keypress);
    connect(TxtM, &Casella::Click, this, &FormCalc::TxtM_Click);
    connect(TxtN, &Casella::Click, this, &FormCalc::TxtN_click);
    connect(Risolvi, &QPushButton::clicked, this, &FormCalc::Risolvi_Click);
    connect(Avanti, &QPushButton::clicked, this, &FormCalc::Avanti_Click);
    connect(Indietro, &QToolButton::clicked, this, &FormCalc::Indietro_Click);
    Appunti::TastiGriglia(*Matrice);
}

void FormCalc::Dati_Click() {
    TxtDet->hide();
    Soluz->hide();
    TxtRango->hide();
    Avanti->hide();
    programma_.NascondiVideo();

    Modulo::Stato& s = programma_.Problema();
    s.M = TestoInNumero(TxtM->text().toStdString());
    s.N = TestoInNumero(TxtN->text().toStdString());

    if (!Modulo::DimensioneAmmessa(s.M) || !Modulo::DimensioneAmmessa(s.N)) {
        Segnala(Testo(Modulo::TestoDimensioneRifiutata()));
        return;
    }

    const int m = static_cast<int>(s.M);
    const int n = static_cast<int>(s.N);
    Matrice->show();
    Matrice->SetRows(m + 1);
    Matrice->SetCols(n + 2);
    Matrice->SetRow(0);
    Matrice->SetCol(0);
    Matrice->SetText(QStringLiteral("      A"));
    Matrice->SetCol(0);
    for (int i = 1; i <= m; ++i) {
        Matrice->SetRow(i);
        Matrice->SetText(QStringLiteral("     ") + Testo(NumeroInTesto(i)));
    }
    Matrice->SetRow(0);
    for (int j = 1; j <= n; ++j) {
        Matrice->SetCol(j);
        Matrice->SetText(QStringLiteral("     ") + Testo(NumeroInTesto(j)));
    }
    Matrice->SetCol(n + 1);
    Matrice->SetText(QStringLiteral("     b"));
}

void FormCalc::matrice_keypress(char16_t& KeyAscii) {
    if (KeyAscii == 8) {
        Matrice->SetText(QString());
        KeyAscii = 0;
        return;
    }
    Matrice->SetText(Matrice->Text() + QChar(KeyAscii));
}

void FormCalc::TxtM_Click() {
    TxtDet->hide();
    Avanti->hide();
    Matrice->SetRows(2);
    Matrice->SetCols(1);
    Matrice->hide();
    Soluz->hide();
    TxtMsg->hide();
    TxtRango->hide();
}

void FormCalc::TxtN_click() {
    TxtM_Click();
}

void FormCalc::Risolvi_Click() {
    TxtRango->hide();
    TxtDet->hide();
    Soluz->hide();
    Avanti->hide();
    programma_.NascondiVideo();

    Modulo::Stato& s = programma_.Problema();
    // A cell that the grid does not hold (after a reset shrank it) reads as empty.
    const Modulo::Esito esito = Modulo::CalcolaEsito(s, [this](int i, int j) {
        const bool riga = Matrice->SetRow(i);
        const bool colonna = Matrice->SetCol(j);
        return riga && colonna ? Matrice->Text().toStdString() : std::string();
    });
    if (esito.Errore) {
        Segnala(Testo(*esito.Errore));
        return;
    }

    TxtRango->show();
    TxtDet->show();
    TxtRango->setText(Testo(esito.TestoRango));
    TxtDet->setText(Testo(esito.TestoEsito));

    if (esito.TestiSoluzione) {
        const auto& testi = *esito.TestiSoluzione;
        Soluz->show();
        Soluz->SetRows(s.Rango + 1);
        Soluz->SetCols(1);
        Soluz->SetRow(0);
        Soluz->SetCol(0);
        Soluz->SetText(Testo(testi.at(0)));
        for (int i = 1; i <= s.Rango; ++i) {
            Soluz->SetRow(i);
            Soluz->SetText(Testo(testi.at(static_cast<std::size_t>(i))));
        }
    }

    if (esito.Indeterminato) Avanti->show();
}

void FormCalc::Avanti_Click() {
    programma_.MostraVideo();
}

void FormCalc::Indietro_Click() {
    programma_.MostraIntro();
    programma_.NascondiCalc();
}

void FormCalc::Segnala(const QString& messaggio) {
    TxtMsg->show();
    TxtMsg->setText(messaggio);
    // A message longer than the box gets a smaller face rather than a cut.
    QFont font = Medio();
    const int spazio = TxtMsg->contentsRect().width() - 4;
    while (font.pointSizeF() > 6.75 && QFontMetrics(font).horizontalAdvance(messaggio) > spazio)
        font.setPointSizeF(font.pointSizeF() - 0.75);
    TxtMsg->setFont(font);
    TxtMsg->setToolTip(messaggio);
    TxtMsg->setCursorPosition(0);
    Beep();
}

// Closing by the frame only hides the window, as going back does.
void FormCalc::closeEvent(QCloseEvent* event) {
    event->ignore();
    programma_.NascondiCalc();
    programma_.FinestraChiusa();
}
