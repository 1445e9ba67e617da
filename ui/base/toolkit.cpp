// SPDX-License-Identifier: MIT
// The window-system operations the windows rely on, in their designs' units.
#include "ui/base/toolkit.h"

#include "ui/base/aspetto.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

#include <cmath>

namespace Toolkit {

namespace {

// The designs name Windows fonts; on other systems take faces of the same metrics.
void RegistraSostituti() {
    [[maybe_unused]] static const bool fatto = [] {
        QFont::insertSubstitutions(Aspetto::NomeSansSerif,
                                   {"Liberation Sans", "Arial", "DejaVu Sans"});
        QFont::insertSubstitutions(Aspetto::NomeSerif, {"Liberation Serif", "DejaVu Serif"});
        return true;
    }();
}

// The installed face of the same metrics named first finds a face at once;
// the designed name alone would cost a failed search before its substitutes
// (about 3 ms of every first paint). The designed name follows, for systems
// without the first.
QStringList Famiglie(const QString& nome) {
    if (nome == QLatin1String(Aspetto::NomeSansSerif))
        return {QStringLiteral("Liberation Sans"), nome};
    if (nome == QLatin1String(Aspetto::NomeSerif))
        return {QStringLiteral("Liberation Serif"), nome};
    return {nome};
}

} // namespace

int Twips(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect Rettangolo(int sinistra, int alto, int larghezza, int altezza) {
    return {Twips(sinistra), Twips(alto), Twips(larghezza), Twips(altezza)};
}

QColor Colore(int r, int g, int b) {
    return QColor(r, g, b);
}

QFont Carattere(const QString& nome, double punti, bool grassetto, bool corsivo) {
    RegistraSostituti();
    QFont f;
    f.setFamilies(Famiglie(nome));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}

void CarattereFinestre(const QFont& font) {
    [[maybe_unused]] static const bool fatto = [&] {
        // The menus and tips are the toolkit's own: they keep the desktop's
        // face (after the default, which would clear what a class was given).
        const QFont desktop = QApplication::font();
        QApplication::setFont(font);
        QApplication::setFont(desktop, "QMenu");
        QToolTip::setFont(desktop);
        return true;
    }();
}

void Colori(QWidget& controllo, const QColor& testo, const QColor& sfondo) {
    QPalette p = controllo.palette();
    for (auto ruolo : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(ruolo, testo);
    for (auto ruolo : {QPalette::Window, QPalette::Base})
        p.setColor(ruolo, sfondo);
    controllo.setPalette(p);
    controllo.setAutoFillBackground(true);
}

void ColoreTesto(QWidget& controllo, const QColor& testo) {
    QPalette p = controllo.palette();
    for (auto ruolo : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(ruolo, testo);
    controllo.setPalette(p);
}

void Mostra(QWidget& finestra) {
    finestra.show();
    finestra.raise();
    finestra.activateWindow();
}

void Nascondi(QWidget& finestra) {
    finestra.hide();
}

Segnalatore& Avvisi() {
    static Segnalatore avvisi;
    return avvisi;
}

void FineEsecuzione() {
    emit Avvisi().Fine();
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
}

void Beep() {
    emit Avvisi().Beep();
    QApplication::beep();
}

} // namespace Toolkit
