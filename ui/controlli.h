#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

class Casella;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// The designed controls of a window: name, caption, place (in pixels),
// colours and font. Each is created as a child of its window.
namespace Controlli {

QLabel* Etichetta(QWidget& finestra, const char* nome, const QString& testo, const QRect& posto,
                  const QColor& testoColore, const QColor& sfondo, const QFont& font,
                  Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignTop);

// Empty at start; accessibleName says what it holds.
Casella* CasellaTesto(QWidget& finestra, const char* nome, const QString& accessibleName,
                      const QRect& posto, const QFont& font, bool solaLettura);

QPushButton* Pulsante(QWidget& finestra, const char* nome, const QString& testo, const QRect& posto,
                      const QColor& faccia, const QFont& font);

// Caption under a small picture.
QToolButton* PulsanteFigura(QWidget& finestra, const char* nome, const QString& testo,
                            const QRect& posto, const QColor& faccia, const QFont& font,
                            const QPixmap& figura, int latoFigura);

} // namespace Controlli
