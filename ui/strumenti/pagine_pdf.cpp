// SPDX-License-Identifier: MIT
// The PDF of Verifica and Passaggi: heading, readable size, whole matrices.
#include "ui/strumenti/pagine_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace PaginePdf {

namespace {

// Body text as a printed page has it; the window's own is sized for a screen.
constexpr qreal PuntiTesto = 11;
constexpr qreal PuntiTitolo = 15;
constexpr qreal PuntiMinimi = 6; // a wide matrix is set no smaller than this

// The title in bold, "Sistema (A | b):", its rows in a fixed-width font, then
// the window's text as it was.
void Intesta(QTextDocument& d, const QString& titolo, const QString& sistema) {
    QTextCursor c(&d);
    c.movePosition(QTextCursor::Start);
    c.insertBlock(c.blockFormat(), c.blockCharFormat());
    c.movePosition(QTextCursor::Start);
    QTextBlockFormat testata;
    testata.setBottomMargin(4);
    QTextCharFormat grande;
    grande.setFontPointSize(PuntiTitolo);
    grande.setFontWeight(QFont::Bold);
    c.setBlockFormat(testata);
    c.setBlockCharFormat(grande);
    c.insertText(titolo, grande);
    if (sistema.isEmpty()) return;
    c.insertBlock(testata, QTextCharFormat());
    c.insertText(QStringLiteral("Sistema (A | b):"), QTextCharFormat());
    QTextBlockFormat riga;
    riga.setNonBreakableLines(true);
    QTextCharFormat fissa;
    fissa.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    fissa.setFontPointSize(PuntiTesto);
    const QStringList righe = sistema.split(u'\n');
    for (qsizetype i = 0; i < righe.size(); ++i) {
        if (i + 1 == righe.size()) riga.setBottomMargin(12);
        c.insertBlock(riga, fissa);
        c.insertText(righe[i], fissa);
    }
}

// What must stay on one page: a table, a run of fixed-width rows, a paragraph.
struct Gruppo {
    QTextBlock primo;
    QTextBlock ultimo;
    QTextTable* tabella = nullptr;
};

std::vector<Gruppo> Gruppi(QTextDocument& d) {
    std::vector<Gruppo> gruppi;
    bool inFila = false;
    for (auto it = d.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* tabella = qobject_cast<QTextTable*>(it.currentFrame())) {
            gruppi.push_back({{}, {}, tabella});
            inFila = false;
            continue;
        }
        const QTextBlock b = it.currentBlock();
        if (!b.isValid()) continue;
        const bool fisso = b.blockFormat().nonBreakableLines();
        if (fisso && inFila)
            gruppi.back().ultimo = b;
        else
            gruppi.push_back({b, b, nullptr});
        inFila = fisso;
    }
    return gruppi;
}

QRectF Rettangolo(QTextDocument& d, const Gruppo& g) {
    QAbstractTextDocumentLayout* l = d.documentLayout();
    if (g.tabella) return l->frameBoundingRect(g.tabella);
    return l->blockBoundingRect(g.primo).united(l->blockBoundingRect(g.ultimo));
}

void APaginaNuova(const Gruppo& g) {
    if (g.tabella) {
        QTextTableFormat f = g.tabella->format();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        g.tabella->setFormat(f);
        return;
    }
    QTextBlockFormat f;
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(g.primo).mergeBlockFormat(f);
}

// The widest line of a run of fixed-width rows.
qreal Larghezza(const Gruppo& g) {
    qreal massima = 0;
    for (QTextBlock b = g.primo;; b = b.next()) {
        b.document()->documentLayout()->blockBoundingRect(b); // laid out by now
        const QTextLayout* l = b.layout();
        for (int i = 0; l && i < l->lineCount(); ++i)
            massima = std::max(massima, l->lineAt(i).naturalTextWidth());
        if (b == g.ultimo) break;
    }
    return massima;
}

// The points that fit a run of fixed-width rows in the page's width, as far
// as PuntiMinimi; nothing when it fits already.
std::optional<qreal> Ristretto(const Gruppo& g, qreal larghezzaPagina) {
    if (g.tabella || !g.primo.blockFormat().nonBreakableLines()) return std::nullopt;
    const qreal larghezza = Larghezza(g);
    if (larghezza <= larghezzaPagina) return std::nullopt;
    return std::max(PuntiMinimi, std::floor(PuntiTesto * larghezzaPagina / larghezza));
}

void Restringi(const Gruppo& g, qreal punti) {
    QTextCursor c(g.primo);
    c.setPosition(g.ultimo.position() + g.ultimo.length() - 1, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setFontPointSize(punti);
    c.mergeCharFormat(f);
}

// How the copy differs from the window's text, besides its heading: the
// groups set smaller, and those that open a page, by their place in Gruppi.
struct Ritocchi {
    std::vector<std::pair<std::size_t, qreal>> ristretti;
    std::vector<std::size_t> salti;
};

// The copy laid out on the pages. Built anew for each change: a layout edited
// after the fact is finished only lazily, and would measure short.
std::unique_ptr<QTextDocument> Copia(const QTextDocument& documento, QPdfWriter& pdf,
                                     const QString& titolo, const QString& sistema,
                                     const Ritocchi& ritocchi) {
    std::unique_ptr<QTextDocument> copia(documento.clone());
    copia->documentLayout()->setPaintDevice(&pdf);
    QFont testo = copia->defaultFont();
    testo.setPointSizeF(PuntiTesto);
    copia->setDefaultFont(testo);
    Intesta(*copia, titolo, sistema);
    const std::vector<Gruppo> gruppi = Gruppi(*copia);
    for (const auto& [g, punti] : ritocchi.ristretti)
        Restringi(gruppi[g], punti);
    for (std::size_t g : ritocchi.salti)
        APaginaNuova(gruppi[g]);
    copia->setPageSize(QSizeF(pdf.width(), pdf.height()));
    return copia;
}

// The first group cut by a page's end that would fit on a page, if any.
std::optional<std::size_t> Tagliato(QTextDocument& d) {
    const qreal alto = d.pageSize().height();
    const qreal utile = alto - 2 * d.rootFrame()->frameFormat().margin();
    const std::vector<Gruppo> gruppi = Gruppi(d);
    for (std::size_t g = 0; g < gruppi.size(); ++g) {
        const QRectF r = Rettangolo(d, gruppi[g]);
        if (r.height() <= utile &&
            std::floor(r.top() / alto) != std::floor((r.bottom() - 1) / alto))
            return g;
    }
    return std::nullopt;
}

} // namespace

bool Scrivi(const QTextDocument& documento, QIODevice& uscita, const QString& titolo,
            const QString& sistema) {
    QPdfWriter pdf(&uscita);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setTitle(titolo);
    pdf.setCreator(QStringLiteral("Sistemi lineari"));
    Ritocchi ritocchi;
    std::unique_ptr<QTextDocument> copia = Copia(documento, pdf, titolo, sistema, ritocchi);
    const std::vector<Gruppo> gruppi = Gruppi(*copia);
    for (std::size_t g = 0; g < gruppi.size(); ++g)
        if (const std::optional<qreal> punti = Ristretto(gruppi[g], pdf.width()))
            ritocchi.ristretti.emplace_back(g, *punti);
    copia = Copia(documento, pdf, titolo, sistema, ritocchi);
    // Each move shifts what follows: look for the next cut after it.
    while (const std::optional<std::size_t> g = Tagliato(*copia)) {
        // A matrix goes over with the sentence that introduces it.
        const std::vector<Gruppo> ora = Gruppi(*copia);
        const auto fisso = [&ora](std::size_t k) {
            return !ora[k].tabella && ora[k].primo.blockFormat().nonBreakableLines();
        };
        const std::size_t salto =
            *g > 0 && fisso(*g) && !ora[*g - 1].tabella && !fisso(*g - 1) ? *g - 1 : *g;
        if (!ritocchi.salti.empty() && ritocchi.salti.back() >= salto) break; // no way to mend it
        ritocchi.salti.push_back(salto);
        copia = Copia(documento, pdf, titolo, sistema, ritocchi);
    }
    const QSizeF pagina = copia->pageSize();
    QPainter pittore;
    if (!pittore.begin(&pdf)) return false;
    for (int p = 0; p < copia->pageCount(); ++p) {
        if (p > 0) pdf.newPage();
        pittore.save();
        pittore.translate(0, -p * pagina.height());
        copia->drawContents(&pittore, QRectF(QPointF(0, p * pagina.height()), pagina));
        pittore.restore();
    }
    return pittore.end();
}

} // namespace PaginePdf
