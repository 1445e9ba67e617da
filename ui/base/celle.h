// SPDX-License-Identifier: MIT
// The cells of the grid: their texts, colours and marks.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

#include <vector>

// Colours of a grid: data cells, header cells and the lines between them.
struct ColoriGriglia {
    QColor testoDati;
    QColor sfondoDati;
    QColor testoTestata;
    QColor sfondoTestata;
    QColor linee;
};

// The texts of a grid's cells. Header cells are ordinary cells here: only
// their colours set them apart.
class Celle : public QAbstractTableModel {
    Q_OBJECT
  public:
    Celle(int righeTestata, int colonneTestata, const ColoriGriglia& colori, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    // Cells that remain keep their texts; new cells are empty.
    void Dimensiona(int righe, int colonne);
    QString Testo(int riga, int colonna) const;
    void ImpostaTesto(int riga, int colonna, const QString& testo);
    // Rows of texts from a cell on, one change for the whole block; what falls
    // outside the table is dropped.
    void ImpostaTesti(int riga, int colonna, const QList<QStringList>& testi);

    // A cell set apart by its own background and a tooltip. The mark never
    // touches the text; it goes when the text changes or the cell is dropped.
    void Segna(int riga, int colonna, const QString& suggerimento, const QColor& tinta);
    void TogliSegni();

  private:
    struct Segno {
        int riga;
        int colonna;
        QString suggerimento;
        QColor tinta;
    };
    // The text alone, without telling the view; false outside the table.
    bool Scrivi(int riga, int colonna, const QString& testo);
    const Segno* TrovaSegno(int riga, int colonna) const;
    void Togli(int riga, int colonna);

    bool Testata(int riga, int colonna) const;

    int righeTestata_;
    int colonneTestata_;
    ColoriGriglia colori_;
    int colonne_ = 0;
    std::vector<std::vector<QString>> righe_;
    std::vector<Segno> segni_;
};

// Draws each cell's text with its control characters made visible ("12⏎1",
// not "121", for a cell read as 12); the text itself stays as typed.
class DisegnoCelle : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& valore, const QLocale& lingua) const override;

    // Enter (\r or \n) as "⏎", any other control character as its picture.
    static QString Visibile(const QString& testo);
};
