// SPDX-License-Identifier: MIT
// Griglia: a grid of text cells with a current cell and a key event.
#pragma once

#include "ui/base/celle.h"

#include <QTableView>

class QHelpEvent;

#include <array>
#include <vector>

// A grid of text cells with a current cell. The header row (and header
// column, where there is one) are cells like the others, addressable by Row
// and Col. The grid never edits a cell by itself: typing raises KeyPress.
class Griglia : public QTableView {
    Q_OBJECT
  public:
    Griglia(bool colonnaTestata, const ColoriGriglia& colori, QWidget* parent);

    int Rows() const;
    void SetRows(int n);
    int Cols() const;
    void SetCols(int n);

    int Row() const { return riga_; }
    int Col() const { return colonna_; }
    // A row or column outside the grid is refused: false, nothing changes.
    bool SetRow(int n);
    bool SetCol(int n);

    // Of the current cell; a cell never written reads as empty.
    QString Text() const;
    void SetText(const QString& testo);
    // Of any cell, leaving the current cell where it is.
    QString TestoCella(int riga, int colonna) const;
    void ScriviCella(int riga, int colonna, const QString& testo);
    // Rows of texts from a cell on, as one change: the columns are fitted
    // once. What falls outside the grid is dropped.
    void ScriviCelle(int riga, int colonna, const QList<QStringList>& testi);

    // Sets one data cell apart (a soft amber background and a tooltip) without
    // touching its text; a header cell or one outside the grid is refused. The
    // mark goes when the cell's text changes or the cell is dropped.
    bool SegnaCella(int riga, int colonna, const QString& suggerimento);
    void TogliSegni();

    // The view follows the current cell and the texts now, as it does by
    // itself before it next paints or takes input.
    void Sincronizza();

    // What the view shows is brought up to date first.
    QRect visualRect(const QModelIndex& indice) const override;
    QModelIndex indexAt(const QPoint& punto) const override;
    void scrollTo(const QModelIndex& indice, ScrollHint suggerimento = EnsureVisible) override;

  signals:
    // Once per typed UTF-16 code unit, Backspace as 8 and Enter as 13.
    // Setting KeyAscii to 0 consumes the key.
    void KeyPress(char16_t& KeyAscii);

  protected:
    bool event(QEvent* evento) override;
    bool viewportEvent(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

  private:
    void Dimensiona(int righe, int colonne);
    void Rimanda();
    void AdattaColonne();
    struct Larghezza {
        int valore = -1;      // -1 when unknown
        bool stimata = false; // at most valore, never shaped
    };
    int MisuraColonna(int colonna, int quota);
    int Esatta(int riga, int colonna) const;
    Larghezza Stima(int riga, int colonna);
    void DimenticaCella(int riga, int colonna);
    void DimenticaMisure();
    bool Solleva(char16_t codice);
    bool MostraTroncato(const QHelpEvent& evento);
    bool SoloLaCorrenteCambia() const;

    // A handler moves the current cell and writes cells many times over; the
    // view follows once, before it next paints or takes input. Set before the
    // model: its construction already sends this view an event.
    bool rimandato_ = false;
    bool correnteDaMostrare_ = false;
    bool colonneDaAdattare_ = false;
    bool spostata_ = false;
    std::vector<int> misure_; // widest measured text of each column; -1 when unknown
    std::vector<int> stime_;  // widest estimate of each column, grid line included
    // What each cell's text asks for, by column and row.
    std::vector<std::vector<Larghezza>> larghezze_;
    // Each printable ASCII glyph's advance and a pixel, and the style's text
    // margins and a pixel; -1 until asked, again after a new font or style.
    std::array<int, 0x7f - 0x20> anticipi_;
    int margini_ = -1;
    int colonnaTestata_; // 1 when column 0 is a header
    Celle* celle_;
    int riga_ = 0;
    int colonna_ = 0;
};
