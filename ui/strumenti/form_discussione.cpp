// SPDX-License-Identifier: MIT
// FormDiscussione: a system with a parameter discussed for every value of it.
#include "ui/strumenti/form_discussione.h"

#include "ui/base/testo_sistema.h"

#include "parametro/lettura_parametro.h"
#include "spiega/discussione/al_valore.h"
#include "spiega/discussione/testo_discussione.h"
#include "spiega/pezzi_testo.h"

#include "ui/base/aspetto.h"
#include "ui/base/toolkit.h"
#include "ui/strumenti/cursore_parametro.h"
#include "ui/strumenti/form_grafico.h"
#include "ui/strumenti/salva.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <variant>

using namespace Toolkit;

namespace {

// Builds the "k =" input field; its text is read only through ValoreScelto, and every edit re-runs
// Calcola.
QLineEdit* CampoValore(QWidget* finestra) {
    auto* c = new QLineEdit(finestra);
    c->setObjectName(QStringLiteral("ValoreK"));
    c->setAccessibleName(QStringLiteral("Valore del parametro"));
    c->setAccessibleDescription(
        QStringLiteral("Un numero: intero, decimale con punto o virgola, o frazione come 1/3"));
    c->setFont(Aspetto::SansSerif(9.75, true));
    c->setPlaceholderText(QStringLiteral("2, -2,5 o 1/3"));
    // The field is wide enough for a long fraction such as -12345/6789, plus 16 pixels for the
    // frame and padding.
    c->setFixedWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("-12345/6789")) + 16);
    Colori(*c, Qt::black, Qt::white);
    return c;
}

// Set as the field's buddy, so the label's shortcut moves focus to the field; Mostra later
// replaces "k" with the system's own letter.
QLabel* Etichetta(QWidget* finestra, QWidget* campo) {
    auto* l = new QLabel(QStringLiteral("k ="), finestra);
    l->setObjectName(QStringLiteral("EtichettaK"));
    l->setFont(Aspetto::SansSerif(9.75, true));
    l->setBuddy(campo);
    Colori(*l, Qt::white, Aspetto::BluScuro);
    return l;
}

// Escapes each row with PezziTesto::Protetto and joins the rows with <br> in one paragraph; a
// non-empty note follows as an italic paragraph. For example, rows {"a","b"} with no note give
// <p>a<br>b</p>.
QString Html(const std::vector<std::string>& righe, const std::string& nota) {
    std::string t = "<p>";
    for (std::size_t i = 0; i < righe.size(); ++i)
        t += (i > 0 ? "<br>" : "") + PezziTesto::Protetto(righe[i]);
    t += "</p>";
    if (!nota.empty()) t += "<p><i>" + PezziTesto::Protetto(nota) + "</i></p>";
    return QString::fromStdString(t);
}

} // namespace

// Members are initialised in the header's declaration order, not this list's. Etichetta can use
// ValoreK only because ValoreK is declared before EtichettaK.
FormDiscussione::FormDiscussione(QWidget* parent)
    : FinestraAggiunta("FormDiscussione", QStringLiteral("Discussione del sistema"), parent),
      Testo(NuovaLettura(QStringLiteral("Discussione del sistema"),
                         QStringLiteral("Il sistema scritto, il determinante o i minori, e un "
                                        "caso per riga"))),
      ValoreK(CampoValore(this)), EtichettaK(Etichetta(this, ValoreK)),
      Usa(NuovoPulsante("UsaInCalcolo", QStringLiteral("Usa in Calcolo"))),
      Esito(NuovaLettura(QStringLiteral("Il sistema al valore scelto"),
                         QStringLiteral("Ranghi, esito e soluzione esatta per il valore scritto"))),
      Grafico(NuovoPulsante("Grafico", QStringLiteral("Grafico"))),
      CopiaTesto(NuovoPulsante("CopiaTesto", QStringLiteral("Copia testo"))),
      CopiaLatex(NuovoPulsante("CopiaLatex", QStringLiteral("Copia LaTeX"))),
      Indietro(NuovoPulsante("Indietro", QStringLiteral("Indietro"))) {
    Esito->setObjectName(QStringLiteral("Esito"));
    // The result box has a fixed height of six text lines plus 12 pixels, so the stretch in the
    // layout goes to Testo alone.
    Esito->setFixedHeight(Esito->fontMetrics().lineSpacing() * 6 + 12);
    // Usa stays off until Calcola finds a value whose system fits in Calcolo's cells.
    Usa->setEnabled(false);
    Usa->setAccessibleDescription(
        QStringLiteral("Scrive nella tabella di Calcolo il sistema al valore scelto"));

    auto* valore = new QHBoxLayout;
    valore->addWidget(EtichettaK);
    valore->addWidget(ValoreK);
    valore->addWidget(Usa);
    valore->addStretch();
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Indietro);
    pulsanti->addStretch();
    pulsanti->addWidget(Grafico);
    pulsanti->addWidget(CopiaTesto);
    pulsanti->addWidget(CopiaLatex);
    pulsanti->addWidget(Salva::PulsantePdf(*this, *Testo));
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Testo, 1);
    colonna->addLayout(valore);
    colonna->addWidget(Esito);
    colonna->addLayout(pulsanti);

    connect(ValoreK, &QLineEdit::textChanged, this, &FormDiscussione::Calcola);
    connect(Usa, &QPushButton::clicked, this, &FormDiscussione::Usa_Click);
    connect(Grafico, &QPushButton::clicked, this, &FormDiscussione::Grafico_Click);
    connect(CopiaTesto, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(TestoSemplice()); });
    connect(CopiaLatex, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(TestoLatex()); });
    // Indietro only hides the window, so the discussion and the typed value remain for the next
    // Mostra.
    connect(Indietro, &QPushButton::clicked, this, &QWidget::hide);
}

// Copies the discussion and records the cells for saving, then names the parameter's letter in the
// label. After that it tells the story and computes the result before showing the window.
void FormDiscussione::Mostra(const Parametro::Discussione& discussione,
                             const Modulo::Celle& celle) {
    discussione_ = discussione;
    Salva::RicordaSistema(*this, celle);
    EtichettaK->setText(QString(QChar::fromLatin1(discussione_.Sistema.Lettera)) +
                        QStringLiteral(" ="));
    const int n = discussione_.Sistema.N;
    // The picture exists only for two or three unknowns, so the Grafico button is hidden for any
    // other size.
    Grafico->setVisible(n == 2 || n == 3);
    Racconta();
    Toolkit::Mostra(*this);
}

// The story is kept in racconto_, so that Copia testo and Copia LaTeX copy exactly what Testo
// shows. Calcola then brings Esito into line with it.
void FormDiscussione::Racconta() {
    racconto_ = TestoDiscussione::Racconta(discussione_);
    Testo->setHtml(QString::fromStdString(Passaggi::TestoRicco(racconto_)));
    Calcola();
}

// The picture is redrawn only if it was ever opened and is still on screen.
void FormDiscussione::Rinnova() {
    Racconta();
    if (!grafico_ || !grafico_->isVisible()) return;
    // A copy: setting the slider up again changes the value it holds.
    const mpq_class k = grafico_->CursoreK->Valore();
    grafico_->MostraParametro(discussione_, k);
}

QString FormDiscussione::TestoSemplice() const {
    return QString::fromStdString(Passaggi::TestoSemplice(racconto_));
}

QString FormDiscussione::TestoLatex() const {
    return QString::fromStdString(Passaggi::TestoLatex(racconto_));
}

// Accepts the text only when LeggiCella reads a CellaLetta whose Lettera is 0. A zero value yields
// 0; any other value yields its first coefficient. Empty text, and anything else, yields nullopt.
std::optional<mpq_class> FormDiscussione::ValoreScelto() const {
    const auto letta = Parametro::LeggiCella(ValoreK->text().trimmed().toStdString());
    const auto* cella = std::get_if<Parametro::CellaLetta>(&letta);
    if (ValoreK->text().trimmed().isEmpty() || !cella || cella->Lettera != 0) return std::nullopt;
    return cella->Valore.Zero() ? mpq_class(0) : cella->Valore.Coefficienti.front();
}

// The list is cleared and Usa switched off first, so an empty, unreadable or oversized value never
// leaves the previous value's system for Usa_Click.
void FormDiscussione::Calcola() {
    righeInCella_.clear();
    Usa->setEnabled(false);
    const std::string k(1, discussione_.Sistema.Lettera);
    if (ValoreK->text().trimmed().isEmpty()) {
        Esito->setHtml(Html({"Scrivi un valore di " + k +
                             " per vedere il sistema, il suo esito e la soluzione esatta."},
                            ""));
        return;
    }
    const auto valore = ValoreScelto();
    if (!valore) {
        Esito->setHtml(Html({"Il valore di " + k +
                             " va scritto come numero: 2, -2,5 (o -2.5) o una frazione come 1/3."},
                            ""));
        return;
    }
    // Evaluates the system at the exact value; Risolvi then words the ranks, the outcome and the
    // solution shown in Esito.
    const auto righe = Parametro::Valuta(discussione_.Sistema, *valore);
    const auto esito = TestoDiscussione::Risolvi(righe, discussione_.Sistema.Lettera, *valore);
    std::string nota;
    // A reason comes back when some entry would not fit within TestoSistema::MassimoCaratteri. In
    // that case the note says so and Usa stays disabled.
    if (const auto motivo = TestoDiscussione::PercheNonInCella(
            righe, static_cast<std::size_t>(TestoSistema::MassimoCaratteri))) {
        nota = *motivo + " Usa in Calcolo non lo scrive.";
    } else {
        for (const auto& riga : righe) {
            QStringList celle;
            for (const auto& x : riga)
                celle.append(QString::fromStdString(*TestoDiscussione::InCella(x)));
            righeInCella_.append(celle);
        }
        Usa->setEnabled(true);
    }
    // Set on every path that reaches here, so an empty note clears the reason left by an earlier
    // value.
    Usa->setToolTip(QString::fromStdString(nota));
    Esito->setHtml(Html(esito.Righe, nota));
}

void FormDiscussione::Usa_Click() {
    if (!righeInCella_.isEmpty()) emit UsaInCalcolo(righeInCella_);
}

// The picture window is made once, as a child of this form with Qt::Window so it stands alone.
// Later clicks reuse it. An empty or unreadable value draws the system at k = 0.
void FormDiscussione::Grafico_Click() {
    if (!grafico_) {
        grafico_ = new FormGrafico(this);
        grafico_->setWindowFlag(Qt::Window);
    }
    const auto valore = ValoreScelto();
    grafico_->MostraParametro(discussione_, valore.value_or(mpq_class(0)));
}
