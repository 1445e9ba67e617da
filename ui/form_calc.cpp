// SPDX-License-Identifier: MIT
// FormCalc: the size, the table, Risolvi and the results, with the buttons beside them.
#include "ui/form_calc.h"

#include "core/modulo.h"
#include "core/numero.h"
#include "parametro/discussione.h"
#include "spiega/discussione/al_valore.h"
#include "ui/avviso_in_linea.h"
#include "ui/base/appunti.h"
#include "ui/base/aspetto.h"
#include "ui/base/casella.h"
#include "ui/base/controlli.h"
#include "ui/base/disegni.h"
#include "ui/base/griglia.h"
#include "ui/base/toolkit.h"
#include "ui/programma.h"
#include "ui/strumenti/avviso_verifica.h"
#include "ui/strumenti/form_discussione.h"
#include "ui/strumenti/form_grafico.h"
#include "ui/strumenti/form_passaggi.h"
#include "ui/strumenti/form_verifica.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>

#include <optional>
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

// The added buttons share the free band below the table, in the designed face.
QPushButton* Strumento(QWidget& finestra, const char* nome, const char* scritta,
                       const QRect& posto) {
    QPushButton* p = Controlli::Pulsante(finestra, {.nome = nome,
                                                    .scritta = QString::fromUtf8(scritta),
                                                    .posto = posto,
                                                    .font = Medio(),
                                                    .faccia = Ciano});
    p->hide();
    return p;
}

// The free band below the buttons, right of Indietro: one line in the
// warning colours of the message box, hidden until a solve has something to say.
const QRect RigaAvvisi = Rettangolo(1680, 4830, 6060, 285);

QLabel* Letture(QWidget& finestra) {
    QLabel* l = Controlli::Etichetta(finestra, {.nome = "AvvisoLetture",
                                                .posto = RigaAvvisi,
                                                .font = Normale(),
                                                .testo = Arancio,
                                                .sfondo = GialloChiaro,
                                                .allineamento = Qt::AlignLeft | Qt::AlignVCenter});
    l->setIndent(3);
    l->hide();
    return l;
}

AvvisoInLinea* Notifica(QWidget& finestra) {
    auto* avviso = new AvvisoInLinea(Normale(), &finestra);
    avviso->setGeometry(RigaAvvisi);
    return avviso;
}

// A window of its own that FormCalc owns, created on first use.
template <class Finestra> Finestra& Apri(Finestra*& finestra, QWidget* calc) {
    if (!finestra) {
        finestra = new Finestra(calc);
        finestra->setWindowFlag(Qt::Window);
    }
    return *finestra;
}

void Nascondi(QWidget* finestra) {
    if (finestra) finestra->hide();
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
      Verifica(Strumento(*this, "Verifica", "Verifica", Rettangolo(3960, 4440, 1335, 375))),
      Passaggi(Strumento(*this, "Passaggi", "Passaggi", Rettangolo(5400, 4440, 1095, 375))),
      Grafico(Strumento(*this, "Grafico", "Grafico", Rettangolo(6600, 4440, 1065, 375))),
      // In the band's free space between Indietro and Verifica.
      Discussione(
          Strumento(*this, "Discussione", "Discussione", Rettangolo(2400, 4440, 1455, 375))),
      AvvisoLetture(Letture(*this)), Avviso(Notifica(*this)), Storia(new QUndoStack(this)),
      Annulla(Storia->createUndoAction(this, QStringLiteral("Annulla"))),
      Ripeti(Storia->createRedoAction(this, QStringLiteral("Ripeti"))),
      ApriSistema(new QAction(QStringLiteral("Apri sistema…"), this)),
      SalvaSistema(new QAction(QStringLiteral("Salva sistema…"), this)),
      NotazioneCalcolo(
          new QAction(QStringLiteral("Spiegazioni scritte come Calcolo: X(1), .5"), this)),
      programma_(programma) {
    setObjectName(QStringLiteral("FormCalc"));
    setWindowTitle(QStringLiteral("Calcolo"));
    Avanti->hide();

    // The added buttons come after the designed controls.
    QWidget* const ordine[] = {TxtM,     Matrice,  Dati,        TxtMsg,        Risolvi, TxtDet,
                               Soluz,    Indietro, TxtRango,    TxtN,          Avanti,  Verifica,
                               Passaggi, Grafico,  Discussione, Avviso->Chiudi};
    for (std::size_t k = 1; k < std::size(ordine); ++k)
        setTabOrder(ordine[k - 1], ordine[k]);
    TxtM->setFocus();

    // The handlers that change the table run as undoable steps.
    connect(Dati, &QPushButton::clicked, this, [this] { Passo(-1, [this] { Dati_Click(); }); });
    connect(Matrice, &Griglia::KeyPress, this, &FormCalc::Tasto);
    connect(TxtM, &Casella::Click, this, [this] { Passo(-1, [this] { TxtM_Click(); }); });
    connect(TxtN, &Casella::Click, this, [this] { Passo(-1, [this] { TxtN_click(); }); });
    connect(Risolvi, &QPushButton::clicked, this, &FormCalc::Risolvi_Click);
    connect(Avanti, &QPushButton::clicked, this, &FormCalc::Avanti_Click);
    connect(Indietro, &QToolButton::clicked, this, &FormCalc::Indietro_Click);
    connect(Verifica, &QPushButton::clicked, this, &FormCalc::Verifica_Click);
    connect(Passaggi, &QPushButton::clicked, this, &FormCalc::Passaggi_Click);
    connect(Grafico, &QPushButton::clicked, this, &FormCalc::Grafico_Click);
    connect(Discussione, &QPushButton::clicked, this, &FormCalc::Discussione_Click);
    // The band's line, covered by a notice, comes back with its close.
    connect(Avviso, &AvvisoInLinea::Chiuso, this, &FormCalc::AggiornaLetture);
    // Every change of the table is a step: a letter typed or gone shows at once.
    // (In the table's name: the stack, cleared as the window goes, outlives it.)
    connect(Storia, &QUndoStack::indexChanged, Matrice, [this] { AggiornaLetture(); });
    Appunti::TastiGriglia(*Matrice, [this](const QString& testo) { Incolla(testo); });
    // Copy and paste act on the table wherever the focus is, buttons included.
    for (QWidget* pulsante : std::initializer_list<QWidget*>{
             Dati, Risolvi, Avanti, Indietro, Verifica, Passaggi, Grafico, Discussione})
        Appunti::TastiVersoGriglia(*pulsante, *Matrice);
    PreparaStoria();
    PreparaNotazione();

    // Well after the answer's paint, well before a hand can reach Grafico.
    anticipoGrafico_.setSingleShot(true);
    anticipoGrafico_.setInterval(20);
    connect(&anticipoGrafico_, &QTimer::timeout, this, &FormCalc::PreparaGrafico);
}

void FormCalc::Dati_Click() {
    TxtDet->hide();
    Soluz->hide();
    TxtRango->hide();
    Avanti->hide();
    programma_.NascondiVideo();
    NascondiStrumenti();
    NascondiSpiegazioni();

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
    NascondiStrumenti();
    NascondiSpiegazioni();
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
    NascondiStrumenti();
    NascondiSpiegazioni();

    // The solve reads each cell once, moving the grid's current cell as it
    // goes; the record keeps the texts for the windows that explain it.
    registro_ =
        Esatto::Registra(programma_.Problema(), [this](int i, int j) { return LeggiCella(i, j); });
    SegnaParziali(*Matrice, registro_.Certificato.Parziali);
    const Modulo::Esito& esito = registro_.Mostrato;
    if (esito.Errore) {
        Segnala(Testo(*esito.Errore));
        return;
    }
    MostraRisultato(esito);
    if (esito.Indeterminato()) Avanti->show();
    MostraStrumenti();
}

std::string FormCalc::LeggiCella(int i, int j) {
    // A cell that the grid does not hold (after a reset shrank it) reads as empty.
    const bool riga = Matrice->SetRow(i);
    const bool colonna = Matrice->SetCol(j);
    return riga && colonna ? Matrice->Text().toStdString() : std::string();
}

void FormCalc::MostraRisultato(const Modulo::Esito& esito) {
    TxtRango->show();
    TxtDet->show();
    TxtRango->setText(Testo(esito.TestoRango));
    TxtDet->setText(Testo(esito.TestoEsito));
    if (!esito.TestiSoluzione) return;

    const auto& testi = *esito.TestiSoluzione;
    const int rango = registro_.Risolto.Rango;
    Soluz->show();
    Soluz->SetRows(rango + 1);
    Soluz->SetCols(1);
    Soluz->SetRow(0);
    Soluz->SetCol(0);
    Soluz->SetText(Testo(testi.at(0)));
    for (int i = 1; i <= rango; ++i) {
        Soluz->SetRow(i);
        Soluz->SetText(Testo(testi.at(static_cast<std::size_t>(i))));
    }
}

void FormCalc::MostraStrumenti() {
    const Esatto::Certificato& certificato = registro_.Certificato;
    AspettoVerifica(*Verifica, certificato.Concorda, !certificato.Parziali.empty());
    Verifica->show();
    Passaggi->show();
    AggiornaLetture();
    // Points on a line, lines in the plane and planes in space can be drawn.
    const int n = registro_.Celle.N();
    Grafico->setVisible(!registro_.Celle.Vuote() && (n == 1 || n == 2 || n == 3));
    if (!Grafico->isHidden()) anticipoGrafico_.start();
}

void FormCalc::NascondiStrumenti() {
    Verifica->hide();
    Passaggi->hide();
    Grafico->hide();
    anticipoGrafico_.stop();
    graficoPronto_ = false;
    // A notice speaks of the table as it was: a new table or solve ends it.
    Avviso->hide();
    AggiornaLetture();
}

Modulo::Celle FormCalc::CelleTabella() const {
    if (Matrice->isHidden() || Matrice->Rows() < 2 || Matrice->Cols() < 3) return {};
    Modulo::Celle celle(Matrice->Rows() - 1, Matrice->Cols() - 2);
    for (int i = 1; i <= celle.M(); ++i)
        for (int j = 1; j <= celle.N() + 1; ++j)
            celle.Cella(i, j) = Matrice->TestoCella(i, j).toStdString();
    return celle;
}

// The reading's own first test, on the grid's texts: a table of numbers (every
// key typed in one) is neither copied nor read.
bool FormCalc::TabellaConLettera() const {
    const int righe = Matrice->Rows();
    const int colonne = Matrice->Cols();
    if (Matrice->isHidden() || righe < 2 || colonne < 3) return false;
    for (int i = 1; i < righe; ++i)
        for (int j = 1; j < colonne; ++j) {
            // Read through a const string: a loop over the bare copy would
            // detach it, copying every cell on every key.
            const QString testo = Matrice->TestoCella(i, j);
            for (const QChar c : testo) {
                // Past ASCII the UTF-8 that the reading gets holds no letter of its.
                const char ascii = c.toLatin1();
                if (c.unicode() < 0x80 && Parametro::LetteraIn(std::string_view(&ascii, 1)))
                    return true;
            }
        }
    return false;
}

void FormCalc::AggiornaLetture() {
    const bool lettera = TabellaConLettera();
    const Modulo::Celle celle = lettera ? CelleTabella() : Modulo::Celle();
    const auto letto = lettera ? Parametro::LeggiSistemaParametrico(celle) : std::nullopt;
    Discussione->setVisible(letto && std::holds_alternative<Parametro::SistemaParametrico>(*letto));
    QString riga;
    if (letto) {
        if (const auto* s = std::get_if<Parametro::SistemaParametrico>(&*letto)) {
            const QString k(QChar::fromLatin1(s->Lettera));
            riga = QStringLiteral("Il sistema contiene il parametro %1: Risolvi legge le celle "
                                  "come numeri; vedi Discussione.")
                       .arg(k);
        } else {
            const auto& e = std::get<Parametro::ErroreSistema>(*letto);
            char lettera = 0;
            for (int i = 1; i <= celle.M() && !lettera; ++i)
                for (int j = 1; j <= celle.N() + 1 && !lettera; ++j)
                    lettera = Parametro::LetteraIn(celle.Cella(i, j));
            riga = Testo(TestoDiscussione::Errore(e, celle.N(), lettera));
        }
    } else if (Verifica->isVisible() && !registro_.Certificato.Parziali.empty()) {
        riga = QStringLiteral("Celle lette solo in parte: il sistema risolto non "
                              "è quello scritto; vedi Verifica.");
    }
    if (riga.isEmpty()) {
        AvvisoLetture->hide();
        return;
    }
    AvvisoInLinea::Adatta(*AvvisoLetture, riga, Normale());
    AvvisoLetture->show();
}

void FormCalc::NascondiSpiegazioni() {
    Nascondi(verifica_);
    Nascondi(passaggi_);
    Nascondi(grafico_);
}

void FormCalc::Verifica_Click() {
    Apri(verifica_, this).Mostra(registro_);
}

void FormCalc::Passaggi_Click() {
    Apri(passaggi_, this).Mostra(registro_);
}

void FormCalc::Grafico_Click() {
    FormGrafico& grafico = Apri(grafico_, this);
    if (graficoPronto_)
        grafico.MostraPronto();
    else
        grafico.Mostra(registro_);
    // Once shown it may be turned or scrolled: the next click sets it up anew.
    graficoPronto_ = false;
}

// Building the window, working out the picture and painting its first frame
// cost more than its first paint on the screen: done here, the click only
// shows it. A window in view is left as it is until its button is clicked.
void FormCalc::PreparaGrafico() {
    if (Grafico->isHidden() || (grafico_ && grafico_->isVisible())) return;
    Apri(grafico_, this).Prepara(registro_);
    graficoPronto_ = true;
}

void FormCalc::Discussione_Click() {
    const Modulo::Celle celle = CelleTabella();
    const auto letto = Parametro::LeggiSistemaParametrico(celle);
    if (!letto || !std::holds_alternative<Parametro::SistemaParametrico>(*letto)) return;
    // A textbook system takes well under a millisecond; nine rows of ninth-degree
    // polynomials take seconds, and the pointer says the program is at work.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<Parametro::Discussione> discussione;
    QString rifiuto;
    try {
        discussione = Parametro::Discuti(std::get<Parametro::SistemaParametrico>(*letto));
    } catch (const Parametro::ModuloNonDisponibile& e) {
        // The loader's reason opens with the file it could not open.
        rifiuto = QString::fromLocal8Bit(e.what()).section(QLatin1Char(':'), 0, 0);
    }
    QGuiApplication::restoreOverrideCursor();
    // Only a broken installation lacks the algebra's module or a library under it.
    if (!discussione) {
        Avvisa(QStringLiteral("Discussione"),
               QStringLiteral("La discussione non si può fare: non si apre %1. "
                              "Reinstallare il programma.")
                   .arg(rifiuto));
        return;
    }
    const bool nuova = !discussione_;
    FormDiscussione& finestra = Apri(discussione_, this);
    if (nuova) connect(&finestra, &FormDiscussione::UsaInCalcolo, this, &FormCalc::UsaValore);
    finestra.Mostra(*discussione, celle);
}

// The system at the chosen value replaces the table as one undoable step.
void FormCalc::UsaValore(const QList<QStringList>& righe) {
    Passo(-1, [&] { Carica(righe); });
    raise();
    activateWindow();
}

void FormCalc::Avanti_Click() {
    programma_.MostraVideo();
}

void FormCalc::Indietro_Click() {
    programma_.MostraIntro();
    programma_.NascondiCalc();
    // The windows that explain this solve go with it.
    NascondiSpiegazioni();
    Nascondi(discussione_);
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
    NascondiSpiegazioni();
    Nascondi(discussione_);
    programma_.FinestraChiusa();
}
