// SPDX-License-Identifier: MIT
// The state file: sizes and cells as JSON, read with suspicion.
#include "ui/memoria.h"

#include "ui/base/testo_sistema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <utility>

namespace {

QJsonObject InJson(const Istantanea& sistema) {
    QJsonArray righe;
    for (const auto& riga : sistema.celle) {
        QJsonArray celle;
        for (const QString& cella : riga)
            celle.append(cella);
        righe.append(celle);
    }
    return {{QStringLiteral("M"), sistema.m},
            {QStringLiteral("N"), sistema.n},
            {QStringLiteral("celle"), righe}};
}

// Only a table that Dati could have set up, with cells of sane length.
std::optional<Istantanea> DaJson(const QJsonObject& oggetto) {
    const QJsonArray righe = oggetto.value(QStringLiteral("celle")).toArray();
    if (righe.size() < 2 || righe.size() > TestoSistema::MassimoRighe + 1) return {};
    Istantanea sistema;
    sistema.m = oggetto.value(QStringLiteral("M")).toString();
    sistema.n = oggetto.value(QStringLiteral("N")).toString();
    if (sistema.m.size() > TestoSistema::MassimoCaratteri ||
        sistema.n.size() > TestoSistema::MassimoCaratteri)
        return {};
    const qsizetype colonne = righe.first().toArray().size();
    if (colonne < 3 || colonne > TestoSistema::MassimoColonne + 1) return {};
    for (const QJsonValue& valore : righe) {
        const QJsonArray riga = valore.toArray();
        if (riga.size() != colonne) return {};
        auto& celle = sistema.celle.emplace_back();
        for (const QJsonValue& cella : riga) {
            if (!cella.isString() || cella.toString().size() > TestoSistema::MassimoCaratteri)
                return {};
            celle.push_back(cella.toString());
        }
    }
    sistema.statoM = static_cast<double>(righe.size() - 1);
    sistema.statoN = static_cast<double>(colonne - 2);
    sistema.visibile = true;
    return sistema;
}

} // namespace

Memoria::Memoria(const QString& cartella, QObject* parent)
    : QObject(parent), cartella_(cartella), scrittore_(&Memoria::Scrittore, this) {
    pausa_.setSingleShot(true);
    pausa_.setInterval(1000);
    connect(&pausa_, &QTimer::timeout, this, [this] {
        if (inAttesa_) Scrivi();
    });
}

// The last system is on disk before the run ends.
Memoria::~Memoria() {
    if (inAttesa_) Scrivi();
    {
        const std::scoped_lock chiave(guardia_);
        fine_ = true;
    }
    sveglia_.notify_one();
    scrittore_.join();
}

QString Memoria::Percorso() const {
    return QDir(cartella_).filePath(QStringLiteral("ultimo-sistema.json"));
}

std::optional<Istantanea> Memoria::Leggi() const {
    QFile file(Percorso());
    if (!file.open(QIODevice::ReadOnly)) return {};
    // A file far larger than any table is no state of ours.
    const QByteArray byte = file.read(8 * TestoSistema::MassimoByte);
    QJsonParseError errore;
    const QJsonDocument documento = QJsonDocument::fromJson(byte, &errore);
    if (errore.error != QJsonParseError::NoError || !documento.isObject()) return {};
    return DaJson(documento.object());
}

void Memoria::Ricorda(const Istantanea& sistema) {
    inAttesa_ = sistema;
    if (pausa_.isActive() || std::exchange(rimandata_, true)) return;
    // Queued behind the repaint the change asked for (Qt posts it at this
    // priority too): on two cores the thread's work would slow that paint.
    QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
}

bool Memoria::event(QEvent* evento) {
    if (evento->type() != QEvent::User) return QObject::event(evento);
    rimandata_ = false;
    if (inAttesa_ && !pausa_.isActive()) Scrivi();
    return true;
}

void Memoria::Scrivi() {
    pausa_.start();
    {
        const std::scoped_lock chiave(guardia_);
        daScrivere_ = std::exchange(inAttesa_, std::nullopt);
    }
    sveglia_.notify_one();
}

// The save's flush to disk takes milliseconds, the thread waits them out.
void Memoria::Scrittore() {
    const QString percorso = Percorso();
    for (;;) {
        std::unique_lock chiave(guardia_);
        sveglia_.wait(chiave, [this] { return daScrivere_ || fine_; });
        if (!daScrivere_) return;
        const Istantanea sistema = *std::exchange(daScrivere_, std::nullopt);
        chiave.unlock();
        if (!QDir().mkpath(cartella_)) continue;
        QSaveFile file(percorso);
        if (!file.open(QIODevice::WriteOnly)) continue;
        file.write(QJsonDocument(InJson(sistema)).toJson(QJsonDocument::Compact));
        file.commit();
    }
}
