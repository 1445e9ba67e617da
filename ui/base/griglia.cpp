// SPDX-License-Identifier: MIT
// Griglia: a grid of text cells with a current cell and a key event.
#include "ui/base/griglia.h"

#include "ui/base/aspetto.h"
#include "ui/base/stile.h"
#include "ui/base/toolkit.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <utility>

Griglia::Griglia(bool colonnaTestata, const ColoriGriglia& colori, QWidget* parent)
    : QTableView(parent), colonnaTestata_(colonnaTestata ? 1 : 0),
      celle_(new Celle(1, colonnaTestata ? 1 : 0, colori, this)) {
    anticipi_.fill(-1);
    setModel(celle_);
    setItemDelegate(new DisegnoCelle(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(Toolkit::Twips(240));
    verticalHeader()->setDefaultSectionSize(Toolkit::Twips(240));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    Stile::LineeGriglia(*this, colori.linee);

    // Clicks and arrow keys move the current cell as much as Row and Col do.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& corrente) {
                if (!corrente.isValid()) return;
                riga_ = corrente.row();
                colonna_ = corrente.column();
            });
    connect(celle_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& da, const QModelIndex& a) {
                for (int c = da.column(); c <= a.column(); ++c)
                    if (c < static_cast<int>(misure_.size()))
                        misure_[static_cast<std::size_t>(c)] = -1;
                colonneDaAdattare_ = true;
                Rimanda();
            });
}

int Griglia::Rows() const {
    return celle_->rowCount();
}
int Griglia::Cols() const {
    return celle_->columnCount();
}

void Griglia::SetRows(int n) {
    Dimensiona(std::max(n, 0), Cols());
}
void Griglia::SetCols(int n) {
    Dimensiona(Rows(), std::max(n, 0));
}

void Griglia::Dimensiona(int righe, int colonne) {
    celle_->Dimensiona(righe, colonne);
    riga_ = std::clamp(riga_, 0, std::max(righe - 1, 0));
    colonna_ = std::clamp(colonna_, 0, std::max(colonne - 1, 0));
    DimenticaMisure();
    correnteDaMostrare_ = true;
    colonneDaAdattare_ = true;
    Rimanda();
}

bool Griglia::SetRow(int n) {
    if (n < 0 || n >= Rows()) return false;
    spostata_ = spostata_ || n != riga_;
    riga_ = n;
    correnteDaMostrare_ = true;
    Rimanda();
    return true;
}

bool Griglia::SetCol(int n) {
    if (n < 0 || n >= Cols()) return false;
    spostata_ = spostata_ || n != colonna_;
    colonna_ = n;
    correnteDaMostrare_ = true;
    Rimanda();
    return true;
}

QString Griglia::Text() const {
    return celle_->Testo(riga_, colonna_);
}

void Griglia::SetText(const QString& testo) {
    DimenticaCella(riga_, colonna_);
    celle_->ImpostaTesto(riga_, colonna_, testo);
}

QString Griglia::TestoCella(int riga, int colonna) const {
    return celle_->Testo(riga, colonna);
}

void Griglia::ScriviCella(int riga, int colonna, const QString& testo) {
    DimenticaCella(riga, colonna);
    celle_->ImpostaTesto(riga, colonna, testo);
}

void Griglia::ScriviCelle(int riga, int colonna, const QList<QStringList>& testi) {
    for (qsizetype i = 0; i < testi.size(); ++i)
        for (qsizetype j = 0; j < testi[i].size(); ++j)
            DimenticaCella(riga + static_cast<int>(i), colonna + static_cast<int>(j));
    celle_->ImpostaTesti(riga, colonna, testi);
}

bool Griglia::SegnaCella(int riga, int colonna, const QString& suggerimento) {
    if (riga < 1 || riga >= Rows() || colonna < colonnaTestata_ || colonna >= Cols()) return false;
    celle_->Segna(riga, colonna, suggerimento, Aspetto::AmbraChiara);
    return true;
}

void Griglia::TogliSegni() {
    celle_->TogliSegni();
}

// Posted events come before the repaint, which Qt posts at low priority.
void Griglia::Rimanda() {
    if (rimandato_) return;
    rimandato_ = true;
    QMetaObject::invokeMethod(this, &Griglia::Sincronizza, Qt::QueuedConnection);
}

void Griglia::Sincronizza() {
    rimandato_ = false;
    if (colonneDaAdattare_) {
        colonneDaAdattare_ = false;
        AdattaColonne();
    }
    if (correnteDaMostrare_) {
        correnteDaMostrare_ = false;
        const bool spostata = std::exchange(spostata_, false);
        const QModelIndex i = celle_->index(riga_, colonna_);
        if (!i.isValid()) return;
        const bool tornata = i == currentIndex();
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
        // Moved away and back: the view scrolls as if it had followed each move.
        if (tornata && spostata && hasAutoScroll() && isVisible()) QTableView::scrollTo(i);
    }
}

// Columns share the width when few, and grow to show their longest text, but
// never past the view (beside one shared column, so a header column shows
// with it): a longer text is elided, whole in its tooltip.
void Griglia::AdattaColonne() {
    const int colonne = Cols();
    misure_.resize(static_cast<std::size_t>(colonne), -1);
    stime_.resize(static_cast<std::size_t>(colonne), 0);
    if (colonne == 0) return;
    const int quota = std::max(viewport()->width() / colonne, Toolkit::Twips(540));
    const int tetto = std::max(quota, viewport()->width() - quota);
    for (int c = 0; c < colonne; ++c) {
        int& misura = misure_[static_cast<std::size_t>(c)];
        // A narrower share may no longer hide what was only estimated.
        if (misura < 0 || stime_[static_cast<std::size_t>(c)] > quota)
            misura = MisuraColonna(c, quota);
        // The header view weighs every resize, even to the same width.
        const int larghezza = std::clamp(misura, quota, tetto);
        if (columnWidth(c) != larghezza) setColumnWidth(c, larghezza);
    }
}

// What sizeHintForColumn gives (every row, each as its delegate asks, one
// more for the grid line), measuring only the cells written since: a key
// shapes one text, not the whole column's. A short plain text is only
// estimated from above; while the estimate stays within the share, the share
// wins whatever the exact width, so it is never shaped.
int Griglia::MisuraColonna(int colonna, int quota) {
    ensurePolished();
    const int linea = showGrid() ? 1 : 0;
    larghezze_.resize(static_cast<std::size_t>(Cols()));
    auto& larghezze = larghezze_[static_cast<std::size_t>(colonna)];
    larghezze.resize(static_cast<std::size_t>(Rows()));
    int misura = 0;
    int stima = 0;
    for (int r = 0; r < Rows(); ++r) {
        Larghezza& l = larghezze[static_cast<std::size_t>(r)];
        if (l.valore < 0) l = Stima(r, colonna);
        if (l.stimata && l.valore + linea > quota) l = {Esatta(r, colonna), false};
        if (l.stimata)
            stima = std::max(stima, l.valore);
        else
            misura = std::max(misura, l.valore);
    }
    stime_[static_cast<std::size_t>(colonna)] = stima + linea;
    return misura + linea;
}

int Griglia::Esatta(int riga, int colonna) const {
    return sizeHintForIndex(celle_->index(riga, colonna)).width();
}

// A printable ASCII text is the sum of its glyphs' advances, give or take
// rounding and kerning (one pixel more each covers both), with the style's
// text margins on both sides. Other texts (controls drawn as pictures, other
// scripts that a fallback font may draw wider) are measured.
Griglia::Larghezza Griglia::Stima(int riga, int colonna) {
    const QString testo = celle_->Testo(riga, colonna);
    constexpr qsizetype lunghezzaStimata = 16;
    const auto semplice = [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; };
    if (testo.size() > lunghezzaStimata || !std::all_of(testo.begin(), testo.end(), semplice))
        return {Esatta(riga, colonna), false};
    if (margini_ < 0)
        margini_ = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    int stima = margini_;
    for (const QChar c : testo) {
        int& anticipo = anticipi_[static_cast<std::size_t>(c.unicode() - 0x20)];
        if (anticipo < 0) anticipo = fontMetrics().horizontalAdvance(c) + 1;
        stima += anticipo;
    }
    return {stima, true};
}

// Before the model tells the views: the base view measures as it hears it.
void Griglia::DimenticaCella(int riga, int colonna) {
    const auto c = static_cast<std::size_t>(colonna);
    const auto r = static_cast<std::size_t>(riga);
    if (riga < 0 || colonna < 0 || c >= larghezze_.size()) return;
    if (c < misure_.size()) misure_[c] = -1;
    if (r < larghezze_[c].size()) larghezze_[c][r] = {};
}

void Griglia::DimenticaMisure() {
    std::fill(misure_.begin(), misure_.end(), -1);
    larghezze_.clear();
    anticipi_.fill(-1);
    margini_ = -1;
}

QRect Griglia::visualRect(const QModelIndex& indice) const {
    const_cast<Griglia*>(this)->Sincronizza();
    return QTableView::visualRect(indice);
}

QModelIndex Griglia::indexAt(const QPoint& punto) const {
    const_cast<Griglia*>(this)->Sincronizza();
    return QTableView::indexAt(punto);
}

void Griglia::scrollTo(const QModelIndex& indice, ScrollHint suggerimento) {
    Sincronizza();
    QTableView::scrollTo(indice, suggerimento);
}

// A click or a key finds the view as the handlers left it, and then wins. A
// new font or style is measured once the base view has taken it in.
bool Griglia::event(QEvent* evento) {
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange) {
        const bool fatto = QTableView::event(evento);
        DimenticaMisure();
        colonneDaAdattare_ = true;
        Sincronizza();
        return fatto;
    }
    Sincronizza();
    return QTableView::event(evento);
}

bool Griglia::viewportEvent(QEvent* evento) {
    Sincronizza();
    const QEvent::Type tipo = evento->type();
    if ((tipo == QEvent::WindowActivate || tipo == QEvent::WindowDeactivate) &&
        SoloLaCorrenteCambia()) {
        viewport()->update(visualRect(currentIndex()));
        return QAbstractScrollArea::viewportEvent(evento);
    }
    if (evento->type() == QEvent::ToolTip && MostraTroncato(*static_cast<QHelpEvent*>(evento)))
        return true;
    return QTableView::viewportEvent(evento);
}

// A cell too wide for its column shows its whole text in the tooltip; a mark's
// own tooltip comes first.
bool Griglia::MostraTroncato(const QHelpEvent& evento) {
    const QModelIndex i = QTableView::indexAt(evento.pos());
    if (!i.isValid() || i.data(Qt::ToolTipRole).isValid()) return false;
    if (sizeHintForIndex(i).width() <= columnWidth(i.column())) return false;
    QToolTip::showText(evento.globalPos(),
                       DisegnoCelle::Visibile(i.data(Qt::DisplayRole).toString()), viewport(),
                       QTableView::visualRect(i));
    return true;
}

// The base view repaints every cell when the focus leaves it or its window
// turns active or not. With the same colours active or not, only the current
// cell changes, losing or taking its focus frame: it alone is repainted.
bool Griglia::SoloLaCorrenteCambia() const {
    return palette().isEqual(QPalette::Active, QPalette::Inactive);
}

void Griglia::focusOutEvent(QFocusEvent* evento) {
    if (!SoloLaCorrenteCambia()) return QTableView::focusOutEvent(evento);
    QWidget::focusOutEvent(evento);
    viewport()->update(visualRect(currentIndex()));
}

// A new size changes the share, not the measures: Qt measures every row of a
// column, in sight or not (up to the header's precision, far above our rows).
void Griglia::resizeEvent(QResizeEvent* evento) {
    QTableView::resizeEvent(evento);
    AdattaColonne();
}

bool Griglia::Solleva(char16_t codice) {
    emit KeyPress(codice);
    return codice == 0;
}

void Griglia::keyPressEvent(QKeyEvent* evento) {
    const int tasto = evento->key();
    const QString testo = evento->text();
    // A key held with Ctrl is a command, never a character: one no shortcut
    // took (Ctrl+Z with nothing to undo) must not leave "\x1a" in a cell.
    // Ctrl+Alt giving a printable character is AltGr on some desktops.
    const Qt::KeyboardModifiers modi = evento->modifiers();
    const bool altGr =
        modi.testFlag(Qt::AltModifier) && !testo.isEmpty() && testo.front().isPrint();
    const bool comando = modi.testFlag(Qt::ControlModifier) && !altGr;
    const bool naviga = comando || tasto == Qt::Key_Delete || tasto == Qt::Key_Tab ||
                        tasto == Qt::Key_Backtab || evento->matches(QKeySequence::Copy);
    if (naviga || (testo.isEmpty() && tasto != Qt::Key_Backspace && tasto != Qt::Key_Return &&
                   tasto != Qt::Key_Enter)) {
        QTableView::keyPressEvent(evento);
        return;
    }
    // Never the base view: its type-to-search would move the current cell.
    bool annullato = false;
    if (tasto == Qt::Key_Backspace)
        annullato = Solleva(8);
    else if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter)
        annullato = Solleva(13);
    else
        for (const QChar c : testo)
            annullato = Solleva(c.unicode()) || annullato;
    // A key nobody consumed goes on to the window, as an unhandled key would.
    evento->setAccepted(annullato);
}
