// SPDX-License-Identifier: MIT
#include "ui/celle.h"

Celle::Celle(int righeTestata, int colonneTestata, const ColoriGriglia& colori, QObject* parent)
    : QAbstractTableModel(parent), righeTestata_(righeTestata), colonneTestata_(colonneTestata),
      colori_(colori) {}

// A flat table: an index with a parent has no rows or columns.
int Celle::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(righe_.size());
}

int Celle::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : colonne_;
}

// Example with 1 heading row and 1 heading column: (0,3) and (2,0) are headings, (1,1) is data.
bool Celle::Testata(int riga, int colonna) const {
    return riga < righeTestata_ || colonna < colonneTestata_;
}

QVariant Celle::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid()) return {};
    const bool testata = Testata(indice.row(), indice.column());
    switch (ruolo) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return Testo(indice.row(), indice.column());
    case Qt::ForegroundRole:
        return testata ? colori_.testoTestata : colori_.testoDati;
    case Qt::BackgroundRole:
        return testata ? colori_.sfondoTestata : colori_.sfondoDati;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

Qt::ItemFlags Celle::flags(const QModelIndex& indice) const {
    // No ItemIsEditable flag, so a view opens no editor; texts change only through ImpostaTesto or
    // Dimensiona.
    return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// A reset, since the shape changes; the texts of cells kept by both shapes stay, and new cells are
// empty.
void Celle::Dimensiona(int righe, int colonne) {
    beginResetModel();
    righe_.resize(static_cast<std::size_t>(righe));
    for (auto& riga : righe_)
        riga.resize(static_cast<std::size_t>(colonne));
    colonne_ = colonne;
    endResetModel();
}

QString Celle::Testo(int riga, int colonna) const {
    // Out of range gives an empty text rather than failing.
    if (riga < 0 || riga >= rowCount() || colonna < 0 || colonna >= colonne_) return {};
    return righe_[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)];
}

void Celle::ImpostaTesto(int riga, int colonna, const QString& testo) {
    // Out of range is ignored, and no signal is sent.
    if (riga < 0 || riga >= rowCount() || colonna < 0 || colonna >= colonne_) return;
    righe_[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)] = testo;
    const QModelIndex i = index(riga, colonna);
    // Only the one cell is reported as changed, so views repaint just it.
    emit dataChanged(i, i);
}
