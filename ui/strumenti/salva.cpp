// SPDX-License-Identifier: MIT
// Saving the added windows' answers: the buttons, the file dialogs, the writers.
#include "ui/strumenti/salva.h"

#include "ui/base/controlli.h"

#include "core/celle.h"
#include "ui/base/aspetto.h"
#include "ui/base/stile.h"
#include "ui/strumenti/pagine_pdf.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Salva {

namespace {

// In the face of the window's other buttons.
QPushButton* Pulsante(QWidget& finestra, const char* nome, const QString& scritta) {
    // Parented to the window, so Qt deletes it along with the window.
    auto* p = new QPushButton(scritta, &finestra);
    Controlli::PremiConInvio(*p);
    p->setObjectName(QString::fromLatin1(nome));
    p->setFont(Aspetto::SansSerif(9.75, true));
    Stile::FacciaPulsante(*p, Aspetto::Ciano);
    // Every button built here answers Ctrl+S.
    p->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    return p;
}

void Avvisa(QWidget& finestra, const QString& titolo, const QString& percorso) {
    // A non-modal warning that names only the file, not its folder. It deletes itself when closed,
    // and open() returns at once.
    auto* avviso = new QMessageBox(
        QMessageBox::Warning, titolo,
        QStringLiteral("Il file %1 non è stato scritto.").arg(QFileInfo(percorso).fileName()),
        QMessageBox::Ok, &finestra);
    avviso->setObjectName(QStringLiteral("Avviso"));
    avviso->setAttribute(Qt::WA_DeleteOnClose);
    avviso->open();
}

// Asks for a file without blocking, then writes it.
void Chiedi(QWidget& finestra, const QString& titolo, const QStringList& filtri,
            const QString& suffisso, std::function<bool(const QString&)> scrivi) {
    // The dialog deletes itself when closed. open() does not block, so the writing happens later,
    // in the fileSelected slot.
    auto* dialogo = new QFileDialog(&finestra, titolo);
    dialogo->setObjectName(QStringLiteral("DialogoSalva"));
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setNameFilters(filtri);
    // When the typed name has no suffix, the dialog adds this one.
    dialogo->setDefaultSuffix(suffisso);
    // With finestra as the context, the connection ends if the window is destroyed. titolo and
    // scrivi are copied into the lambda, so they outlive this call.
    QObject::connect(dialogo, &QFileDialog::fileSelected, &finestra,
                     [&finestra, titolo, scrivi](const QString& percorso) {
                         if (!scrivi(percorso)) Avvisa(finestra, titolo, percorso);
                     });
    dialogo->open();
}

// Window property holding the text that RicordaSistema builds, read back when the PDF is written.
constexpr const char* ProprietaSistema = "SistemaDaSalvare";

// A cell as the grid shows it: an Enter as the arrow, any other control
// character as the replacement mark, so no row breaks in the heading.
QString Visibile(const std::string& cella) {
    QString t = QString::fromStdString(cella);
    // Replaces one character with one, so column widths still count right. For example, "3\n"
    // becomes "3⏎", and a tab becomes U+FFFD.
    for (QChar& c : t)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = c == u'\r' || c == u'\n' ? QChar(0x23CE) : QChar(QChar::ReplacementCharacter);
    return t;
}

// The caption under the picture, on white as on the window.
constexpr int MargineDidascalia = 8;

QFont FontDidascalia() {
    // The same face and size as the buttons made here.
    return Aspetto::SansSerif(9.75, true);
}

int AltezzaDidascalia(int larghezza, const QString& didascalia) {
    // The text is wrapped to the width inside the side margins. The 1 << 20 height is a bound
    // loose enough not to cut the text. The result adds the top and bottom margins.
    const QRect spazio(0, 0, larghezza - 2 * MargineDidascalia, 1 << 20);
    return QFontMetrics(FontDidascalia())
               .boundingRect(spazio, Qt::TextWordWrap, didascalia)
               .height() +
           2 * MargineDidascalia;
}

void Disegna(QPainter& pittore, QWidget& disegno, const QString& didascalia, int altezzaTesto) {
    // The widget is drawn at the origin and the caption band right below it. The device must be
    // width × (height + altezzaTesto).
    disegno.render(&pittore);
    const QRect area(0, disegno.height(), disegno.width(), altezzaTesto);
    pittore.fillRect(area, Qt::white);
    pittore.setPen(Qt::black);
    pittore.setFont(FontDidascalia());
    pittore.drawText(
        area.adjusted(MargineDidascalia, MargineDidascalia, -MargineDidascalia, -MargineDidascalia),
        Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, didascalia);
}

} // namespace

QPushButton* PulsantePdf(QWidget& finestra, QTextEdit& testo) {
    QPushButton* p = Pulsante(finestra, "SalvaPdf", QStringLiteral("Salva PDF…"));
    // The document and the window title are read at save time, so the file holds whatever is on
    // view then.
    QObject::connect(p, &QPushButton::clicked, &finestra, [&finestra, &testo] {
        Chiedi(finestra, QStringLiteral("Salva PDF"), {QStringLiteral("Documento PDF (*.pdf)")},
               QStringLiteral("pdf"), [&finestra, &testo](const QString& percorso) {
                   return ScriviPdf(*testo.document(), percorso, finestra.windowTitle(),
                                    finestra.property(ProprietaSistema).toString());
               });
    });
    return p;
}

QPushButton* PulsanteImmagine(QWidget& finestra, QWidget& disegno, QPlainTextEdit& didascalia) {
    QPushButton* p = Pulsante(finestra, "SalvaImmagine", QStringLiteral("Salva immagine…"));
    QObject::connect(p, &QPushButton::clicked, &finestra, [&finestra, &disegno, &didascalia] {
        // The filter chosen does not decide the format: ScriviImmagine goes by the path's suffix,
        // and png is added when the name has none.
        Chiedi(finestra, QStringLiteral("Salva immagine"),
               {QStringLiteral("Immagine PNG (*.png)"), QStringLiteral("Immagine SVG (*.svg)")},
               QStringLiteral("png"), [&disegno, &didascalia](const QString& percorso) {
                   return ScriviImmagine(disegno, didascalia.toPlainText(), percorso);
               });
    });
    return p;
}

// The rows right-aligned in columns, the bar before b, as Passaggi writes them.
void RicordaSistema(QWidget& finestra, const Modulo::Celle& celle) {
    // One width for each column of A plus one for b: the longest visible cell in that column,
    // counted in QString units.
    std::vector<int> larghezza(static_cast<std::size_t>(celle.N() + 1), 0);
    for (int i = 1; i <= celle.M(); ++i)
        for (int j = 1; j <= celle.N() + 1; ++j)
            larghezza[j - 1] =
                std::max(larghezza[j - 1], static_cast<int>(Visibile(celle.Cella(i, j)).size()));
    QStringList righe;
    for (int i = 1; i <= celle.M(); ++i) {
        QString riga;
        for (int j = 1; j <= celle.N() + 1; ++j)
            riga += (j == celle.N() + 1 ? QStringLiteral("  | ") : QStringLiteral("  ")) +
                    Visibile(celle.Cella(i, j)).rightJustified(larghezza[j - 1]);
        righe << riga;
    }
    finestra.setProperty(ProprietaSistema, righe.join(u'\n'));
}

bool ScriviPdf(const QTextDocument& documento, const QString& percorso, const QString& titolo,
               const QString& sistema) {
    // QSaveFile replaces the target only on commit, so any early return leaves an existing file
    // untouched.
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!PaginePdf::Scrivi(documento, file, titolo, sistema)) return false;
    return file.commit();
}

bool ScriviImmagine(QWidget& disegno, const QString& didascalia, const QString& percorso) {
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const int altezzaTesto = AltezzaDidascalia(disegno.width(), didascalia);
    const QSize tutto(disegno.width(), disegno.height() + altezzaTesto);
    // Only an svg suffix, in any case, gives SVG. Every other suffix is written as PNG.
    if (QFileInfo(percorso).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        // Both size and viewBox are in the widget's logical pixels, so drawing coordinates map one
        // to one.
        svg.setSize(tutto);
        svg.setViewBox(QRect(QPoint(0, 0), tutto));
        svg.setTitle(disegno.window()->windowTitle());
        svg.setDescription(didascalia);
        QPainter pittore(&svg);
        Disegna(pittore, disegno, didascalia, altezzaTesto);
    } else {
        // Drawn anew at a print's resolution, not the screen's pixels enlarged.
        const qreal scala = std::max(disegno.devicePixelRatioF(),
                                     qreal(LarghezzaPng) / std::max(1, disegno.width()));
        QImage immagine(std::ceil(tutto.width() * scala), std::ceil(tutto.height() * scala),
                        QImage::Format_ARGB32_Premultiplied);
        // With this ratio, the painter works in the widget's logical units while the image holds
        // scala times the pixels.
        immagine.setDevicePixelRatio(scala);
        // A new QImage starts uninitialised, and any transparent part of the widget must come out
        // white.
        immagine.fill(Qt::white);
        {
            // The painter ends at the close of this block, so all the drawing is done before the
            // image is saved.
            QPainter pittore(&immagine);
            pittore.setRenderHint(QPainter::Antialiasing);
            pittore.setRenderHint(QPainter::TextAntialiasing);
            Disegna(pittore, disegno, didascalia, altezzaTesto);
        }
        // On a failed encode, nothing is committed and the temporary file is dropped.
        if (!immagine.save(&file, "PNG")) return false;
    }
    return file.commit();
}

} // namespace Salva
