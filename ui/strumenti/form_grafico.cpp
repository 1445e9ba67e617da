// SPDX-License-Identifier: MIT
// FormGrafico: the picture of the system, its caption and legend.
#include "ui/strumenti/form_grafico.h"

#include "esatto/registro.h"
#include "parametro/lettura_parametro.h"
#include "spiega/didascalia.h"
#include "spiega/discussione/scrivi_k.h"
#include "spiega/geometria_grafico.h"
#include "spiega/geometria_spazio.h"
#include "spiega/notazione.h"
#include "spiega/scrivi_esatto.h"
#include "ui/base/aspetto.h"
#include "ui/base/toolkit.h"
#include "ui/strumenti/cursore_parametro.h"
#include "ui/strumenti/disegno_grafico.h"
#include "ui/strumenti/disegno_spazio.h"
#include "ui/strumenti/salva.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>

using namespace Toolkit;

namespace {

// Shows whole lines only. The text's margin becomes a margin of the view, and
// the pixels under the last whole line join it, save the one the scroll range
// wants beyond the lines: that one is painted over, so no line peeks in cut.
class RiquadroDidascalia : public QPlainTextEdit {
  public:
    explicit RiquadroDidascalia(QWidget* parent) : QPlainTextEdit(parent) {
        document()->setDocumentMargin(0);
        // Rows wrap at the view's width: nothing lies beyond it but the
        // caret's room, which would bring a scroll bar over the last row.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

  protected:
    void resizeEvent(QResizeEvent* e) override {
        constexpr int margine = 4; // the document's own margin, as it was
        const int riga = fontMetrics().lineSpacing();
        const int alto = contentsRect().height() - margine;
        const int righe = std::max((alto - margine - 1) / riga, 1);
        setViewportMargins(margine, margine, margine, std::max(alto - righe * riga - 1, 0));
        QPlainTextEdit::resizeEvent(e);
    }
    void paintEvent(QPaintEvent* e) override {
        QPlainTextEdit::paintEvent(e);
        QPainter(viewport())
            .fillRect(0, viewport()->height() - 1, viewport()->width(), 1, palette().base());
    }
};

// The sentence and a few legend lines (and the line that names the
// unknowns, when there is one); longer legends scroll.
void AltaPer(QPlainTextEdit& d, int righe) {
    d.setFixedHeight(d.fontMetrics().lineSpacing() * righe + 12);
}

QPlainTextEdit* NuovaDidascalia(QWidget& finestra) {
    auto* d = new RiquadroDidascalia(&finestra);
    d->setObjectName(QStringLiteral("Didascalia"));
    d->setAccessibleName(QStringLiteral("Didascalia e legenda del grafico"));
    d->setReadOnly(true);
    d->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    d->setFont(Aspetto::SansSerif(9.75, true));
    Colori(*d, Qt::black, Qt::white);
    AltaPer(*d, 4);
    return d;
}

// "Le due rette …" as a clause after "Per k = 2, ".
std::string Minuscola(std::string frase) {
    if (!frase.empty())
        frase[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(frase[0])));
    return frase;
}

} // namespace

FormGrafico::FormGrafico(QWidget* parent)
    : FinestraAggiunta("FormGrafico", QStringLiteral("Grafico del sistema"), parent),
      Disegno(new DisegnoGrafico(this)), Spaziale(new DisegnoSpazio(this)),
      Didascalia(NuovaDidascalia(*this)),
      VistaIniziale(NuovoPulsante("VistaIniziale", QStringLiteral("Vista iniziale"))),
      Indietro(NuovoPulsante("Indietro", QStringLiteral("Indietro"))), EtichettaK(new QLabel(this)),
      CursoreK(new CursoreParametro(this)), pagine_(new QStackedWidget(this)),
      rigaK_(new QWidget(this)) {
    setFont(Aspetto::SansSerif(9.75, true));
    EtichettaK->setObjectName(QStringLiteral("EtichettaK"));
    Colori(*EtichettaK, Qt::white, Aspetto::BluScuro);
    EtichettaK->setMinimumWidth(
        EtichettaK->fontMetrics().horizontalAdvance(QStringLiteral("k = -12345/6789 ●")));
    auto* rigaK = new QHBoxLayout(rigaK_);
    rigaK->setContentsMargins(0, 0, 0, 0);
    rigaK->addWidget(EtichettaK);
    rigaK->addWidget(CursoreK, 1);
    rigaK_->hide();

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Indietro);
    pulsanti->addStretch(1);
    pulsanti->addWidget(VistaIniziale);
    pulsanti->addWidget(Salva::PulsanteImmagine(*this, *pagine_, *Didascalia));
    auto* colonna = new QVBoxLayout(this);
    pagine_->addWidget(Disegno);
    pagine_->addWidget(Spaziale);
    colonna->addWidget(pagine_, 1);
    colonna->addWidget(rigaK_);
    colonna->addWidget(Didascalia);
    colonna->addLayout(pulsanti);

    // As on the other windows, the keys first reach the way back.
    Indietro->setFocus();

    connect(VistaIniziale, &QPushButton::clicked, this, &FormGrafico::VistaIniziale_Click);
    connect(Indietro, &QPushButton::clicked, this, &FormGrafico::Indietro_Click);
    connect(CursoreK, &QSlider::valueChanged, this, &FormGrafico::MostraAlValore);
}

void FormGrafico::Mostra(const Esatto::Registro& registro) {
    Componi(registro.Letto, &registro);
    Toolkit::Mostra(*this);
}

void FormGrafico::Mostra(const Esatto::SistemaEsatto& letto) {
    Componi(letto, nullptr);
    Toolkit::Mostra(*this);
}

void FormGrafico::Componi(const Esatto::SistemaEsatto& letto, const Esatto::Registro* registro) {
    discussione_.reset();
    rigaK_->hide();
    if (!letto.Valori.empty() && letto.Valori.front().size() == 4)
        ComponiSpazio(letto, registro);
    else
        ComponiPiano(letto, registro);
}

void FormGrafico::Prepara(const Esatto::Registro& registro) {
    Componi(registro.Letto, &registro);
    // The sizes the first show would find, so that the frame is painted at
    // the picture's own: a hidden page gets its size only as it is shown.
    ensurePolished();
    layout()->activate();
    // The window on the platform too: on a window server making one costs
    // more than its first paint.
    create();
    if (pagine_->currentWidget() != Spaziale) return;
    Spaziale->setGeometry(pagine_->contentsRect());
    Spaziale->PreparaFotogramma();
}

void FormGrafico::MostraPronto() {
    Toolkit::Mostra(*this);
}

void FormGrafico::ComponiPiano(const Esatto::SistemaEsatto& letto,
                               const Esatto::Registro* registro) {
    Grafico::Analisi analisi = Grafico::Analizza(letto);
    if (registro)
        analisi.Frase = Didascalia::Completa(analisi.Frase, analisi.Esatta, registro->Mostrato,
                                             registro->Certificato);
    MostraDidascalia(analisi.N, analisi.Frase, analisi.Righe);
    Disegno->Imposta(std::move(analisi));
    pagine_->setCurrentWidget(Disegno);
}

void FormGrafico::ComponiSpazio(const Esatto::SistemaEsatto& letto,
                                const Esatto::Registro* registro) {
    Spazio::Analisi analisi = Spazio::Analizza(letto);
    if (registro)
        analisi.Frase = Didascalia::Completa(analisi.Frase, analisi.Esatta, registro->Mostrato,
                                             registro->Certificato);
    MostraDidascalia(3, analisi.Frase, analisi.Piani);
    Spaziale->Imposta(std::move(analisi));
    pagine_->setCurrentWidget(Spaziale);
}

void FormGrafico::MostraParametro(const Parametro::Discussione& discussione, const mpq_class& k) {
    discussione_ = discussione;
    std::vector<mpq_class> speciali;
    for (const auto& c : discussione.Casi)
        if (c.Valore && c.Valore->Razionale) speciali.push_back(*c.Valore->Razionale);
    CursoreK->Imposta(speciali, k);
    rigaK_->show();
    MostraAlValore();
}

// The picture of the exact system at the slider's value; the sentence says
// which value, and whether it is one where the case changes.
void FormGrafico::MostraAlValore() {
    if (!discussione_) return;
    const mpq_class& k = CursoreK->Valore();
    const std::string lettera(1, discussione_->Sistema.Lettera);
    const std::string valore = ScriviEsatto::Valore(lettera, k);
    EtichettaK->setText(QString::fromStdString(valore + (CursoreK->Speciale() ? " ●" : "")));
    const auto righe = Parametro::Valuta(discussione_->Sistema, k);
    // The class's style reads it as one sentence: "Per k = 2, le due rette …".
    const bool classe = Notazione::InUso() == Notazione::Stile::Classe;
    const std::string prima = "Per " + valore +
                              (CursoreK->Speciale() ? " (un valore speciale)" : "") +
                              (classe ? ", " : ": ");
    const auto frase = [&](const std::string& f) { return prima + (classe ? Minuscola(f) : f); };
    if (discussione_->Sistema.N == 3) {
        Spazio::Analisi analisi = Spazio::Analizza(righe);
        analisi.Frase = frase(analisi.Frase);
        MostraDidascalia(3, analisi.Frase, analisi.Piani);
        Spaziale->Imposta(std::move(analisi));
        pagine_->setCurrentWidget(Spaziale);
    } else {
        Grafico::Analisi analisi = Grafico::Analizza(righe);
        analisi.Frase = frase(analisi.Frase);
        MostraDidascalia(analisi.N, analisi.Frase, analisi.Righe);
        Disegno->Imposta(std::move(analisi));
        pagine_->setCurrentWidget(Disegno);
    }
    Toolkit::Mostra(*this);
}

// The sentence, then a legend line for each row; the sentence alone is what a
// screen reader says first. In the class's style a first line ties x, y, z
// to Calcolo's columns, before the sentence names them; the axes' names are
// then plain letters, as in a notebook.
template <typename Righe>
void FormGrafico::MostraDidascalia(int n, const std::string& frase, const Righe& righe) {
    // A picture that draws no row names no unknown.
    const std::string legame = righe.empty() ? std::string() : Notazione::Legame(n);
    QString testo = legame.empty() ? QString() : QString::fromStdString(legame) + u'\n';
    testo += QString::fromStdString(frase);
    AltaPer(*Didascalia, legame.empty() ? 4 : 5);
    for (const auto& riga : righe)
        testo += u'\n' + QString::fromStdString(riga.Legenda);
    Didascalia->setPlainText(testo);
    Didascalia->setAccessibleDescription(QString::fromStdString(frase));
    setAccessibleDescription(QString::fromStdString(frase));
}

void FormGrafico::Indietro_Click() {
    hide();
}

void FormGrafico::VistaIniziale_Click() {
    Disegno->VistaIniziale();
    Spaziale->VistaIniziale();
}
