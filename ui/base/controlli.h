// SPDX-License-Identifier: MIT
// The designed controls of a window, made from their descriptions.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <optional>

class Casella;
class QLabel;
class QAbstractButton;
class QPushButton;
class QToolButton;
class QWidget;

// The designed controls of a window, each described by its named fields
// (place in pixels) and created as a child of its window.
namespace Controlli {

struct FormaEtichetta {
    const char* nome = "";
    QString scritta{};
    QRect posto{};
    QFont font{};
    QColor testo{};
    QColor sfondo{};
    Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignTop;
};
QLabel* Etichetta(QWidget& finestra, const FormaEtichetta& forma);

// Empty at start; the description (its accessible name) says what it holds.
// Without colours it keeps the palette's.
struct FormaCasella {
    const char* nome = "";
    QString descrizione{};
    QRect posto{};
    QFont font{};
    bool solaLettura = false;
    std::optional<QColor> testo{};
    std::optional<QColor> sfondo{};
};
Casella* CasellaTesto(QWidget& finestra, const FormaCasella& forma);

// A button's text is black or white, whichever shows on its face. With a
// figure, the caption goes under it.
struct FormaPulsante {
    const char* nome = "";
    QString scritta{};
    QRect posto{};
    QFont font{};
    QColor faccia{};
    QPixmap figura{};
    int latoFigura = 0;
};
QPushButton* Pulsante(QWidget& finestra, const FormaPulsante& forma);

// Enter and keypad Enter press the button when it has the focus, as Space
// does; every button of the program's windows is made so.
void PremiConInvio(QAbstractButton& pulsante);
QToolButton* PulsanteFigura(QWidget& finestra, const FormaPulsante& forma);

} // namespace Controlli
