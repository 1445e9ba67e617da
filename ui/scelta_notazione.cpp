// SPDX-License-Identifier: MIT
// The notation the explaining windows write in, kept from one run to the next.
#include "ui/scelta_notazione.h"

#include <QDir>
#include <QSettings>

namespace SceltaNotazione {

namespace {

const QString Chiave = QStringLiteral("spiegazioni/notazione");
const QString DiCalcolo = QStringLiteral("calcolo");

// Beside the last system kept, in the same folder: tests and other users'
// folders stay apart, as they do for it.
QString Percorso(const QString& cartella) {
    return QDir(cartella).filePath(QStringLiteral("impostazioni.ini"));
}

} // namespace

Notazione::Stile Leggi(const QString& cartella) {
    if (cartella.isEmpty()) return Notazione::Stile::Classe;
    const QSettings impostazioni(Percorso(cartella), QSettings::IniFormat);
    return impostazioni.value(Chiave).toString() == DiCalcolo ? Notazione::Stile::Calcolo
                                                              : Notazione::Stile::Classe;
}

void Scrivi(const QString& cartella, Notazione::Stile stile) {
    if (cartella.isEmpty()) return;
    QDir().mkpath(cartella);
    QSettings impostazioni(Percorso(cartella), QSettings::IniFormat);
    impostazioni.setValue(Chiave, stile == Notazione::Stile::Calcolo ? DiCalcolo
                                                                     : QStringLiteral("classe"));
}

} // namespace SceltaNotazione
