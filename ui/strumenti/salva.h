// SPDX-License-Identifier: MIT
// Answers kept as files: the text of Verifica and Passaggi as a PDF, the
// picture of Grafico as PNG or SVG.
#pragma once

#include <QString>

class QPushButton;
class QTextDocument;
class QTextEdit;
class QWidget;

namespace Salva {

// "Salva PDF…" (Ctrl+S) for the window's row of buttons: asks for a file and
// writes the text as shown.
QPushButton* PulsantePdf(QWidget& finestra, QTextEdit& testo);
// "Salva immagine…" (Ctrl+S): the picture as PNG or, by the file's extension, SVG.
QPushButton* PulsanteImmagine(QWidget& finestra, QWidget& disegno);

// A4 pages of the document, atomically; false when the file cannot be written.
bool ScriviPdf(const QTextDocument& documento, const QString& percorso, const QString& titolo);
// .svg is drawn as vectors, any other name as PNG of the picture as shown.
bool ScriviImmagine(QWidget& disegno, const QString& percorso);

} // namespace Salva
