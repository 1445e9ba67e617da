// SPDX-License-Identifier: MIT
// Our widget layer's entry: the window-system operations the windows rely on,
// in their designs' units. The layer (ui/base) holds what every window is
// made of on Qt Widgets (the window base, text boxes, controls, the grid and
// its cells, the printing surface, styles and the designed colours, drawings,
// the clipboard) and knows nothing of the solve or of any particular window.
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>

#include <string>

class QWidget;

// The few window-system operations the windows rely on, and the units of
// their designs: twips, (r, g, b) colours and fonts by name.
namespace Toolkit {

// A text of the layers below, which are UTF-8, as Qt shows it.
inline QString Testo(const std::string& s) {
    return QString::fromStdString(s);
}

// 15 twips make one pixel at 96 dots per inch; Qt scales further on dense screens.
int Twips(int twips);
QRect Rettangolo(int sinistra, int alto, int larghezza, int altezza); // all in twips

QColor Colore(int r, int g, int b);
QFont Carattere(const QString& nome, double punti, bool grassetto = false, bool corsivo = false);

// Makes the windows' face the default one, once. Every text of the windows has
// a designed face, but a text box first lays out its empty text in the default
// face: the desktop's would be loaded for nothing.
void CarattereFinestre(const QFont& font);

// Text and background colours of a control, painted by the control itself.
void Colori(QWidget& controllo, const QColor& testo, const QColor& sfondo);
void ColoreTesto(QWidget& controllo, const QColor& testo);

// Visible, in front and active; never modal.
void Mostra(QWidget& finestra);
// Invisible, with every control and content kept.
void Nascondi(QWidget& finestra);

// Hides every window and leaves the event loop.
void FineEsecuzione();

void Beep();

// Says when the run ends and when the program beeps, for whoever watches
// (a beep is no event a window could observe).
class Segnalatore : public QObject {
    Q_OBJECT
  signals:
    void Beep();
    void Fine();
};
Segnalatore& Avvisi();

} // namespace Toolkit
