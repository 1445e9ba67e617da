// SPDX-License-Identifier: MIT
// The last system kept from one run to the next, in a file of the user's
// state folder.
#pragma once

#include "ui/storia.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Writes the system it is given at most once a second (atomically, so a crash
// leaves the old file whole), and once more when it goes if one is waiting.
// A folder that cannot be written is no error: the system is simply not kept.
// The disk is reached from a thread of its own: a click never waits for it.
class Memoria : public QObject {
  public:
    Memoria(const QString& cartella, QObject* parent);
    ~Memoria() override;

    QString Percorso() const;
    // The system of the file; none when it is missing, unreadable or damaged.
    std::optional<Istantanea> Leggi() const;
    void Ricorda(const Istantanea& sistema);

  protected:
    bool event(QEvent* evento) override;

  private:
    void Scrivi();
    void Scrittore();

    QString cartella_;
    QTimer pausa_;
    std::optional<Istantanea> inAttesa_;
    bool rimandata_ = false;

    // What the writing thread has still to write; a newer system replaces it.
    std::mutex guardia_;
    std::condition_variable sveglia_;
    std::optional<Istantanea> daScrivere_;
    bool fine_ = false;
    std::thread scrittore_;
};
