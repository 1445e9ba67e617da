// SPDX-License-Identifier: MIT
// Answers kept as files: the text of Verifica and Passaggi as a PDF, the
// picture of Grafico as PNG or SVG.
#pragma once

#include <QString>

class QPlainTextEdit;
class QPushButton;
class QTextDocument;
class QTextEdit;
class QWidget;
namespace Modulo {
class Celle;
}

namespace Salva {

// "Salva PDF…" (Ctrl+S) for the window's row of buttons: asks for a file and
// writes the text as shown, under the window's name and its system.
QPushButton* PulsantePdf(QWidget& finestra, QTextEdit& testo);
// "Salva immagine…" (Ctrl+S): the picture and its caption as PNG or, by the
// file's extension, SVG.
QPushButton* PulsanteImmagine(QWidget& finestra, QWidget& disegno, QPlainTextEdit& didascalia);

// The system the window shows, for the heading of its PDF.
void RicordaSistema(QWidget& finestra, const Modulo::Celle& celle);

// A4 pages of the document under a heading (the title, then the system's
// rows), each matrix on one page; false when the file cannot be written.
bool ScriviPdf(const QTextDocument& documento, const QString& percorso, const QString& titolo,
               const QString& sistema);
// .svg is drawn as vectors, any other name as PNG at least LarghezzaPng
// pixels wide; the caption below the picture in both.
bool ScriviImmagine(QWidget& disegno, const QString& didascalia, const QString& percorso);

// Wide enough to print sharp across a page.
inline constexpr int LarghezzaPng = 1600;

} // namespace Salva
