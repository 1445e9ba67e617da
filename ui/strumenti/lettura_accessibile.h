// SPDX-License-Identifier: MIT
// What a screen reader reads of a rich read-only text: its words, no marks.
#pragma once

class QTextEdit;

// Qt hands a screen reader a rich text as its document holds it, with the
// marks that bound each table cell and frame (U+FDD0, U+FDD1) and U+2028 for
// each line break: a reader spells them or stumbles. A text given here is
// read with a line break in their place, one character for one, so every
// offset (caret, selection, a character's place) stays the document's.
namespace LetturaAccessibile {

// Before anything asks for the text's accessible interface.
void Registra(QTextEdit& testo);

} // namespace LetturaAccessibile
