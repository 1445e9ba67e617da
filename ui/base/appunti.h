// SPDX-License-Identifier: MIT
// Tables moved through the clipboard, to and from spreadsheets and text.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Griglia;
class Superficie;
class QWidget;

namespace Appunti {

// Rows by line; cells by tab or semicolon, or, when the text has neither, by
// runs of blanks. An empty line is a row with no cells; a line end after the
// last line adds no row.
QList<QStringList> Dividi(const QString& testo);

// A number written with a decimal comma, as Italian spreadsheets copy it
// ("2,5", "-0,75"), gets a decimal point: the program reads only ".".
// Any other text is kept as it is.
QString Cella(const QString& testo);

// Dividi, then Cella on every cell.
QList<QStringList> Tabella(const QString& testo);

// Tab-separated lines, each ended by a line feed.
QString Unisci(const QList<QStringList>& righe);

// The data grid has one header row and one header column. Pasting starts at
// the current cell, or at the first data row or column when that cell is a
// header; what falls outside the table is dropped. The current cell is kept.
void Incolla(Griglia& griglia, const QString& testo);
// Its data cells as rows; none when no table is set up.
QList<QStringList> Dati(Griglia& griglia);

// Why a text cannot be pasted into any table (one sentence naming the line),
// or nothing: more than 9 rows or 10 cells, a line past 1,000 characters, a
// control character. Cheap for any length.
QString Rifiuto(const QString& testo);

// Ctrl+V and Shift+Insert paste the clipboard into the data grid, Ctrl+C
// copies its data cells; neither reaches the grid's key event. The paste goes
// to incolla when one is given, else straight to Incolla.
void TastiGriglia(Griglia& griglia, std::function<void(const QString&)> incolla = {});
// The same keys pressed on controllo (a button of the grid's window) act on
// the grid as if pressed there.
void TastiVersoGriglia(QWidget& controllo, Griglia& griglia);
// A context menu that copies the selection or every printed line.
void MenuSuperficie(Superficie& superficie);

} // namespace Appunti
