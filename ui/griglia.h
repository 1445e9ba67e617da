#pragma once

#include "ui/celle.h"

#include <QTableView>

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

  signals:
    // Once per typed UTF-16 code unit, Backspace as 8 and Enter as 13.
    // Setting KeyAscii to 0 consumes the key.
    void KeyPress(char16_t& KeyAscii);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Dimensiona(int righe, int colonne);
    void MostraCorrente();
    void AdattaColonne();
    bool Solleva(char16_t codice);

    Celle* celle_;
    int riga_ = 0;
    int colonna_ = 0;
};
