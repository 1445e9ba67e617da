// SPDX-License-Identifier: MIT
// Saving the added windows' answers: the buttons, the file dialogs, the writers.
#include "ui/strumenti/salva.h"

#include "ui/base/aspetto.h"
#include "ui/base/stile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace Salva {

namespace {

// In the face of the window's other buttons.
QPushButton* Pulsante(QWidget& finestra, const char* nome, const QString& scritta) {
    auto* p = new QPushButton(scritta, &finestra);
    p->setObjectName(QString::fromLatin1(nome));
    p->setFont(Aspetto::SansSerif(9.75, true));
    Stile::FacciaPulsante(*p, Aspetto::Ciano);
    p->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    return p;
}

void Avvisa(QWidget& finestra, const QString& titolo, const QString& percorso) {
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
    auto* dialogo = new QFileDialog(&finestra, titolo);
    dialogo->setObjectName(QStringLiteral("DialogoSalva"));
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setNameFilters(filtri);
    dialogo->setDefaultSuffix(suffisso);
    QObject::connect(dialogo, &QFileDialog::fileSelected, &finestra,
                     [&finestra, titolo, scrivi](const QString& percorso) {
                         if (!scrivi(percorso)) Avvisa(finestra, titolo, percorso);
                     });
    dialogo->open();
}

} // namespace

QPushButton* PulsantePdf(QWidget& finestra, QTextEdit& testo) {
    QPushButton* p = Pulsante(finestra, "SalvaPdf", QStringLiteral("Salva PDF…"));
    QObject::connect(p, &QPushButton::clicked, &finestra, [&finestra, &testo] {
        Chiedi(finestra, QStringLiteral("Salva PDF"), {QStringLiteral("Documento PDF (*.pdf)")},
               QStringLiteral("pdf"), [&finestra, &testo](const QString& percorso) {
                   return ScriviPdf(*testo.document(), percorso, finestra.windowTitle());
               });
    });
    return p;
}

QPushButton* PulsanteImmagine(QWidget& finestra, QWidget& disegno) {
    QPushButton* p = Pulsante(finestra, "SalvaImmagine", QStringLiteral("Salva immagine…"));
    QObject::connect(p, &QPushButton::clicked, &finestra, [&finestra, &disegno] {
        Chiedi(finestra, QStringLiteral("Salva immagine"),
               {QStringLiteral("Immagine PNG (*.png)"), QStringLiteral("Immagine SVG (*.svg)")},
               QStringLiteral("png"),
               [&disegno](const QString& percorso) { return ScriviImmagine(disegno, percorso); });
    });
    return p;
}

bool ScriviPdf(const QTextDocument& documento, const QString& percorso, const QString& titolo) {
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setTitle(titolo);
        pdf.setCreator(QStringLiteral("Sistemi lineari"));
        // A copy: printing lays the text out again on the page's width.
        const std::unique_ptr<QTextDocument> copia(documento.clone());
        copia->print(&pdf);
    }
    return file.commit();
}

bool ScriviImmagine(QWidget& disegno, const QString& percorso) {
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (QFileInfo(percorso).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(disegno.size());
        svg.setViewBox(disegno.rect());
        svg.setTitle(disegno.window()->windowTitle());
        QPainter pittore(&svg);
        disegno.render(&pittore);
    } else if (!disegno.grab().save(&file, "PNG")) {
        return false;
    }
    return file.commit();
}

} // namespace Salva
