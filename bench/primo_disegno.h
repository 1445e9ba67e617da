// SPDX-License-Identifier: MIT
// The end point of a start-up run: the clock printed right after a first paint.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>
#include <utility>

// Prints the monotonic clock in ns on its own line: misura_avvio, which
// started this process, takes the difference from its own reading.
inline void StampaIstante() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    std::printf("%lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
    std::fflush(stdout);
}

// Calls poi() once, right after the watched widget's first paint: the paint
// event comes before the widget and its children have drawn, so the call
// waits for the event loop's next turn.
class PrimoDisegno : public QObject {
  public:
    explicit PrimoDisegno(std::function<void()> poi) : poi_(std::move(poi)) {}

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && poi_) {
            QTimer::singleShot(0, std::exchange(poi_, nullptr));
            oggetto->removeEventFilter(this);
        }
        return false;
    }

  private:
    std::function<void()> poi_;
};
