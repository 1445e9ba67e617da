// SPDX-License-Identifier: MIT
// The base of the windows beside the designed ones. ui/strumenti holds those
// windows (Verifica, Passaggi, Grafico), the Verifica button's face, the
// pictures' drawing and the saving of what they show: widgets on ui/base that
// show what spiega/ composes, and that the designed windows only open.
#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;

// A window beside the designed ones (Verifica, Passaggi, Grafico): resizable,
// on the windows' dark blue, with buttons in the designed cyan. Closing it by
// its frame, Escape or Indietro (bottom left on each) only hides it: FormCalc
// owns it and shows it again.
class FinestraAggiunta : public QWidget {
    Q_OBJECT
  public:
    FinestraAggiunta(const char* nome, const QString& titolo, QWidget* parent);

  protected:
    QPushButton* NuovoPulsante(const char* nome, const QString& scritta);
    // Read-only, selectable and copyable text on white, for a screen reader too;
    // no caret drawn.
    QTextBrowser* NuovaLettura(const QString& nomeAccessibile, const QString& descrizione);

    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};
