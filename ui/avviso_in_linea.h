// SPDX-License-Identifier: MIT
// AvvisoInLinea: a one-line notice in a window's free band, closed by its own button.
#pragma once

#include <QFont>
#include <QWidget>

class QLabel;
class QToolButton;

// Says what was refused without a window of its own: it never covers the
// table and never takes the focus from it.
class AvvisoInLinea : public QWidget {
    Q_OBJECT
  public:
    AvvisoInLinea(const QFont& font, QWidget* genitore);

    // Shows the text, in place of any earlier one, and tells a screen reader.
    void Mostra(const QString& titolo, const QString& testo);
    QString Testo() const;

    QLabel* const Riga;
    QToolButton* const Chiudi;

    // The line said as a whole: a smaller face rather than a cut, as the message box does.
    static void Adatta(QLabel& etichetta, const QString& testo, QFont font);

  signals:
    void Chiuso();

  private:
    const QFont font_;
};
