// SPDX-License-Identifier: MIT
// A window's text laid out on A4 pages: a heading, then each matrix whole.
#pragma once

#include <QString>

class QIODevice;
class QTextDocument;

namespace PaginePdf {

// Writes the document as a PDF at a size that reads well on paper, under a
// heading: the title, then the system's rows (one per line). A matrix (a table
// or rows in a fixed-width block), and any paragraph, that fits on a page is
// never cut by a page's end; one too wide for the page is set smaller.
bool Scrivi(const QTextDocument& documento, QIODevice& uscita, const QString& titolo,
            const QString& sistema);

} // namespace PaginePdf
