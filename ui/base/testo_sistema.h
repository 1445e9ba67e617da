// SPDX-License-Identifier: MIT
// A system as text: the bounds a table can hold, and reading a file of one.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace TestoSistema {

// What the largest table holds: 9 equations of 9 coefficients and b.
inline constexpr int MassimoRighe = 9;
inline constexpr int MassimoColonne = 10;
// A cell, or a line of a file or of a pasted text.
inline constexpr int MassimoCaratteri = 1000;
// More bytes than 9 lines of that length could take.
inline constexpr qsizetype MassimoByte = 64 * 1024;

// The rows read, or why the text was refused (one sentence naming the line);
// a notice of what the reading changed, when it changed a cell.
struct Lettura {
    QList<QStringList> righe;
    QString rifiuto;
    QString avviso{};
    bool Rifiutata() const { return !rifiuto.isEmpty(); }
};

// The bounds alone, without splitting: more than 9 lines (empty lines at the
// end aside), a line past 1,000 characters, a control character other than
// tab and line ends. Stops at the first fault, so any length is cheap.
QString Limiti(const QString& testo);

// A file of the format Copia writes (lines of cells separated by tabs), or a
// spreadsheet's CSV: separated by ";" when the text holds no tab, by ","
// when it holds neither. Separated by ";" it is an Italian spreadsheet's
// export, whose decimal commas are read as a paste reads them ("0,5" gives
// 0.5, with a notice); otherwise cells keep their texts ("2,5" stays "2,5").
// A cell in double quotes loses them. Refused: the bounds above, more than
// 10 columns, fewer than 2 (a coefficient and b), an empty text.
Lettura Leggi(const QString& testo);
// The bytes of a file: UTF-8 (a leading BOM dropped), else Latin-1 as older
// spreadsheets write; a NUL byte or more than MassimoByte refuses it.
Lettura LeggiByte(const QByteArray& byte, bool troncato = false);

// One equation a line, cells by tabs, in UTF-8: what Copia puts on the clipboard.
QByteArray Scrivi(const QList<QStringList>& righe);

} // namespace TestoSistema
