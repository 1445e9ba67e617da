// SPDX-License-Identifier: MIT
// The cells of the grid: their texts, colours and marks.
#include "ui/base/celle.h"

#include <algorithm>
#include <utility>

// Cells with a row below righeTestata or a column below colonneTestata get the header colours.
Celle::Celle(int righeTestata, int colonneTestata, const ColoriGriglia& colori, QObject* parent)
    : QAbstractTableModel(parent), righeTestata_(righeTestata), colonneTestata_(colonneTestata),
      colori_(colori) {}

int Celle::rowCount(const QModelIndex& parent) const {
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(righe_.size());
}

int Celle::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : colonne_;
}

bool Celle::Testata(int riga, int colonna) const {
    return riga < righeTestata_ || colonna < colonneTestata_;
}

QVariant Celle::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid()) return {};
    const bool testata = Testata(indice.row(), indice.column());
    const Segno* segno = TrovaSegno(indice.row(), indice.column());
    switch (ruolo) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return Testo(indice.row(), indice.column());
    case Qt::ForegroundRole:
        return testata ? colori_.testoTestata : colori_.testoDati;
    case Qt::BackgroundRole:
        // The mark is tested before the header test, so a marked header cell shows the mark's
        // tint.
        if (segno) return segno->tinta;
        return testata ? colori_.sfondoTestata : colori_.sfondoDati;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // The tooltip and the accessible description are the same text, so a screen reader says
        // what the tooltip shows.
        return segno ? QVariant(segno->suggerimento) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

Qt::ItemFlags Celle::flags(const QModelIndex& indice) const {
    // No ItemIsEditable: the view cannot edit in place, so texts change only through ImpostaTesto
    // and ImpostaTesti.
    return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void Celle::Dimensiona(int righe, int colonne) {
    beginResetModel();
    // Marks on rows or columns that go are dropped before the reset ends. Going from 3×4 to 2×5
    // loses row 2, and each remaining row gains an empty column 4.
    std::erase_if(segni_, [&](const Segno& s) { return s.riga >= righe || s.colonna >= colonne; });
    righe_.resize(static_cast<std::size_t>(righe));
    for (auto& riga : righe_)
        riga.resize(static_cast<std::size_t>(colonne));
    colonne_ = colonne;
    endResetModel();
}

QString Celle::Testo(int riga, int colonna) const {
    // Outside the table the answer is an empty string, not an error.
    if (riga < 0 || riga >= rowCount() || colonna < 0 || colonna >= colonne_) return {};
    return righe_[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)];
}

bool Celle::Scrivi(int riga, int colonna, const QString& testo) {
    if (riga < 0 || riga >= rowCount() || colonna < 0 || colonna >= colonne_) return false;
    QString& cella = righe_[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)];
    // A new text is read afresh: what the mark said of the old one no longer holds.
    if (cella != testo) Togli(riga, colonna);
    cella = testo;
    return true;
}

void Celle::ImpostaTesto(int riga, int colonna, const QString& testo) {
    if (!Scrivi(riga, colonna, testo)) return;
    const QModelIndex i = index(riga, colonna);
    emit dataChanged(i, i);
}

// One signal for the whole block: a view takes it in once, not cell by cell.
void Celle::ImpostaTesti(int riga, int colonna, const QList<QStringList>& testi) {
    // -1 means nothing was written. The largest row and column written bound the change: from
    // (1,1), [["a","b"],["c"]] writes three cells and signals (1,1)–(2,2).
    int ultimaRiga = -1;
    int ultimaColonna = -1;
    for (qsizetype i = 0; i < testi.size(); ++i)
        for (qsizetype j = 0; j < testi[i].size(); ++j) {
            const int r = riga + static_cast<int>(i);
            const int c = colonna + static_cast<int>(j);
            if (!Scrivi(r, c, testi[i][j])) continue;
            ultimaRiga = std::max(ultimaRiga, r);
            ultimaColonna = std::max(ultimaColonna, c);
        }
    if (ultimaRiga < 0) return;
    // The top-left corner is clamped to 0 for a block that starts above or left of the table.
    emit dataChanged(index(std::max(riga, 0), std::max(colonna, 0)),
                     index(ultimaRiga, ultimaColonna));
}

const Celle::Segno* Celle::TrovaSegno(int riga, int colonna) const {
    // A linear search. A cell holds at most one mark, since Segna removes any earlier one first.
    const auto s = std::find_if(segni_.begin(), segni_.end(), [&](const Segno& s) {
        return s.riga == riga && s.colonna == colonna;
    });
    return s == segni_.end() ? nullptr : &*s;
}

void Celle::Togli(int riga, int colonna) {
    std::erase_if(segni_, [&](const Segno& s) { return s.riga == riga && s.colonna == colonna; });
}

void Celle::Segna(int riga, int colonna, const QString& suggerimento, const QColor& tinta) {
    if (riga < 0 || riga >= rowCount() || colonna < 0 || colonna >= colonne_) return;
    // A new mark replaces the old one; the signal names only the roles a mark changes.
    Togli(riga, colonna);
    segni_.push_back({riga, colonna, suggerimento, tinta});
    const QModelIndex i = index(riga, colonna);
    emit dataChanged(i, i, {Qt::BackgroundRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

void Celle::TogliSegni() {
    // The list is emptied before any signal, so a view that reads data during a signal already
    // sees no marks.
    const std::vector<Segno> tolti = std::exchange(segni_, {});
    for (const Segno& s : tolti) {
        const QModelIndex i = index(s.riga, s.colonna);
        emit dataChanged(i, i,
                         {Qt::BackgroundRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
    }
}

QString DisegnoCelle::displayText(const QVariant& valore, const QLocale& lingua) const {
    // Before the base: it would turn "\n" into a line break of its own.
    if (valore.typeId() == QMetaType::QString)
        return QStyledItemDelegate::displayText(Visibile(valore.toString()), lingua);
    return QStyledItemDelegate::displayText(valore, lingua);
}

QString DisegnoCelle::Visibile(const QString& testo) {
    const auto controllo = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; };
    // Text without control characters is returned unchanged, with no copy.
    if (std::none_of(testo.begin(), testo.end(), controllo)) return testo;
    QString visibile;
    visibile.reserve(testo.size());
    for (const QChar c : testo) {
        const char16_t u = c.unicode();
        // "\r\n" gives two ⏎. Another control character u becomes U+2400+u (a tab gives U+2409),
        // and DEL becomes U+2421: "12\n1" shows as "12⏎1".
        if (u == u'\r' || u == u'\n')
            visibile += QChar(0x23ce);
        else if (controllo(c))
            visibile += QChar(u == 0x7f ? char16_t(0x2421) : char16_t(0x2400 + u));
        else
            visibile += c;
    }
    return visibile;
}
