// SPDX-License-Identifier: MIT
// Input to pixels: an input sent as the platform's would be, timed to the end
// of the last paint of the window that shows its answer.
#include "fine_disegno.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Long enough for an X server to answer a mapped window with its expose on a
// busy machine, short of a text cursor's blink (half a second).
constexpr int QuieteMs = 40;
constexpr int LimiteMs = 5000;

} // namespace

bool ApplicazioneCronometrata::notify(QObject* destinatario, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    const bool disegna =
        tipo == QEvent::Paint || tipo == QEvent::UpdateRequest || tipo == QEvent::Expose;
    // The widget, or its window, may be gone once the event is handled.
    const QObject* finestra = destinatario;
    if (disegna && destinatario->isWidgetType())
        finestra = static_cast<QWidget*>(destinatario)->window();
    const bool esito = QApplication::notify(destinatario, evento);
    if (disegna) {
        fine_[finestra] = Orologio::now();
        if (alDisegno_) alDisegno_();
    }
    return esito;
}

std::optional<ApplicazioneCronometrata::Orologio::time_point>
ApplicazioneCronometrata::FineDisegno(const QWidget& finestra) const {
    std::optional<Orologio::time_point> fine;
    for (const QObject* chi : {static_cast<const QObject*>(&finestra),
                               static_cast<const QObject*>(finestra.windowHandle())})
        if (auto it = fine_.find(chi); chi && it != fine_.end())
            if (!fine || it->second > *fine) fine = it->second;
    return fine;
}

// The loop waits on the platform's events, so that a paint is not held back
// by a sleep; each paint starts the quiet spell again.
void ApplicazioneCronometrata::Attendi(const std::function<bool()>& pronto) {
    QEventLoop ciclo;
    QTimer quiete;
    quiete.setSingleShot(true);
    quiete.setInterval(QuieteMs);
    QObject::connect(&quiete, &QTimer::timeout, &ciclo, [&] {
        if (pronto())
            ciclo.quit();
        else
            quiete.start();
    });
    QTimer::singleShot(LimiteMs, &ciclo, &QEventLoop::quit);
    alDisegno_ = [&quiete] { quiete.start(); };
    quiete.start();
    ciclo.exec();
    alDisegno_ = nullptr;
}

void ApplicazioneCronometrata::Quiete() {
    Attendi([] { return true; });
}

std::optional<double> ApplicazioneCronometrata::Misura(const std::function<void()>& input,
                                                       const std::function<QWidget*()>& finestra) {
    Quiete();
    Azzera();
    const auto inizio = Orologio::now();
    input();
    auto fine = [&]() -> std::optional<Orologio::time_point> {
        const QWidget* w = finestra();
        return w ? FineDisegno(*w) : std::nullopt;
    };
    Attendi([&] { return fine().has_value(); });
    if (auto f = fine()) return std::chrono::duration<double>(*f - inizio).count();
    return std::nullopt;
}
