// SPDX-License-Identifier: MIT
#include "ui/form_calc.h"

#include "core/modulo.h"
#include "core/numero.h"
#include "ui/appunti.h"
#include "ui/aspetto.h"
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

using namespace Aspetto;
using namespace Toolkit;

namespace {

QFont Normale() {
    return SansSerif(8.25);
}
QFont Medio() {
    return SansSerif(9.75, true);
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
    : Finestra(BluScuro, 7860, 5130),
      Label1(Controlli::Etichetta(*this, {.nome = "Label1",
                                          .scritta = QStringLiteral("M="),
                                          .posto = Rettangolo(240, 120, 375, 255),
                                          .font = Medio(),
                                          .testo = Qt::black,
                                          .sfondo = Ciano})),
      TxtM(Controlli::CasellaTesto(*this, {.nome = "TxtM",
                                           .descrizione = QStringLiteral("M"),
                                           .posto = Rettangolo(600, 120, 615, 285),
                                           .font = Medio(),
                                           .testo = GrigioScuro})),
      Label2(Controlli::Etichetta(*this, {.nome = "Label2",
                                          .scritta = QStringLiteral("N="),
                                          .posto = Rettangolo(240, 600, 375, 255),
                                          .font = Medio(),
                                          .testo = GrigioScuro,
                                          .sfondo = Ciano})),
      TxtN(Controlli::CasellaTesto(*this, {.nome = "TxtN",
                                           .descrizione = QStringLiteral("N"),
                                           .posto = Rettangolo(600, 600, 615, 285),
                                           .font = Normale()})),
      TxtMsg(Controlli::CasellaTesto(*this, {.nome = "TxtMsg",
                                             .descrizione = QStringLiteral("Messaggio"),
                                             .posto = Rettangolo(1320, 360, 2295, 375),
                                             .font = Medio(),
                                             .solaLettura = true,
                                             .testo = Arancio,
                                             .sfondo = GialloChiaro})),
      TxtRango(Controlli::CasellaTesto(*this, {.nome = "TxtRango",
                                               .descrizione = QStringLiteral("Rango"),
                                               .posto = Rettangolo(3960, 360, 1455, 375),
                                               .font = SansSerif(8.25, true),
                                               .solaLettura = true})),
      TxtDet(Controlli::CasellaTesto(*this, {.nome = "TxtDet",
                                             .descrizione = QStringLiteral("Determinante o esito"),
                                             .posto = Rettangolo(5520, 360, 2055, 375),
                                             .font = Normale(),
                                             .solaLettura = true,
                                             .testo = GrigioScuro})),
      Dati(Controlli::Pulsante(*this, {.nome = "Dati",
                                       .scritta = QStringLiteral("Inserisci i dati  Ab"),
                                       .posto = Rettangolo(720, 1080, 2775, 375),
                                       .font = Medio(),
                                       .faccia = Ciano})),
      Risolvi(Controlli::Pulsante(*this, {.nome = "Risolvi",
                                          .scritta = QStringLiteral("Risolvi"),
                                          .posto = Rettangolo(3960, 1080, 1335, 375),
                                          .font = Medio(),
                                          .faccia = Ciano})),
      Avanti(Controlli::Pulsante(*this, {.nome = "Avanti",
                                         .scritta = QStringLiteral("Avanti"),
                                         .posto = Rettangolo(6480, 960, 975, 375),
                                         .font = Normale(),
                                         .faccia = Verde})),
      Matrice(NuovaGriglia(*this, "Matrice", QStringLiteral("Matrice"),
                           Rettangolo(120, 1560, 6375, 2775), true,
                           {.testoDati = BluScuro,
                            .sfondoDati = GrigioChiaro,
                            .testoTestata = Rosso,
                            .sfondoTestata = Grigio,
                            .linee = Pesca})),
      Soluz(NuovaGriglia(*this, "Soluz", QStringLiteral("Soluzione"),
                         Rettangolo(6600, 1560, 1065, 2775), false,
                         {.testoDati = Qt::black,
                          .sfondoDati = Qt::white,
                          .testoTestata = Qt::black,
                          .sfondoTestata = CianoChiaro,
                          .linee = Grigio})),
      Indietro(Controlli::PulsanteFigura(*this, {.nome = "Indietro",
                                                 .scritta = QStringLiteral("Indietro"),
                                                 .posto = Rettangolo(480, 4320, 1095, 735),
                                                 .font = SansSerif(12, true, true),
                                                 .faccia = RossoScuro,
                                                 .figura = Disegni::FiguraIndietro(64),
                                                 .latoFigura = 18})),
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
void FormCalc::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    programma_.NascondiCalc();
    programma_.FinestraChiusa();
}
