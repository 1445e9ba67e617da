// SPDX-License-Identifier: MIT
// Input to pixels: an input sent as the platform's would be, timed to the end
// of the last paint of the window that shows its answer.
#pragma once

#include <QApplication>

#include <chrono>
#include <functional>
#include <optional>
#include <unordered_map>

// Notes when each window last finished painting. Every event that paints
// passes through notify(): the expose of a window that comes into view and the
// update request that repaints dirty widgets both paint and flush the backing
// store before they return, so the time after them is when Qt has handed the
// new pixels to the platform (the X server's own drawing is not waited for).
class ApplicazioneCronometrata : public QApplication {
  public:
    using Orologio = std::chrono::steady_clock;

    using QApplication::QApplication;

    bool notify(QObject* destinatario, QEvent* evento) override;

    // Forgets the paints so far.
    void Azzera() { fine_.clear(); }
    // The end of the window's last paint since Azzera, by its widgets or by
    // the platform window under it.
    std::optional<Orologio::time_point> FineDisegno(const QWidget& finestra) const;

    // Sends the input and runs the event loop until the window chosen by
    // finestra() (it may not exist before the input) has painted and nothing
    // has been painted for a quiet spell. Returns the seconds from just before
    // the input to the end of that window's last paint, or nothing when it
    // never painted: a window that paints again (a second expose, an update
    // queued by the first paint) is timed to when it stops changing.
    std::optional<double> Misura(const std::function<void()>& input,
                                 const std::function<QWidget*()>& finestra);

    // Runs the event loop until nothing has been painted for a quiet spell:
    // what set-up left queued is painted outside the timing.
    void Quiete();

  private:
    void Attendi(const std::function<bool()>& pronto);

    std::unordered_map<const QObject*, Orologio::time_point> fine_;
    std::function<void()> alDisegno_;
};
