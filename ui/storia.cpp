// SPDX-License-Identifier: MIT
// Moments of Calcolo and the steps between them.
#include "ui/storia.h"

#include <utility>

namespace {

// Hidden and without a data cell: what a reset leaves, whatever the headers held.
bool Vuota(const Istantanea& i) {
    return !i.visibile && (i.celle.size() < 2 || i.celle.front().size() < 2);
}

} // namespace

bool Istantanea::StessaTabella(const Istantanea& altra) const {
    if (statoM != altra.statoM || statoN != altra.statoN) return false;
    if (Vuota(*this) && Vuota(altra)) return true;
    return visibile == altra.visibile && celle == altra.celle;
}

bool Istantanea::Sistema() const {
    if (!visibile || statoM < 1 || statoN < 1) return false;
    const auto righe = static_cast<std::size_t>(statoM) + 1;
    const auto colonne = static_cast<std::size_t>(statoN) + 2;
    return celle.size() == righe && !celle.empty() && celle.front().size() == colonne;
}

PassoTabella::PassoTabella(Istantanea prima, Istantanea dopo, int cella, Applica applica)
    : prima_(std::move(prima)), dopo_(std::move(dopo)), cella_(cella),
      applica_(std::move(applica)) {}

void PassoTabella::undo() {
    applica_(prima_);
}

void PassoTabella::redo() {
    // Pushed after the change was made: only a later redo applies it.
    if (std::exchange(fatto_, false)) return;
    applica_(dopo_);
}

int PassoTabella::id() const {
    return cella_ < 0 ? -1 : 1;
}

bool PassoTabella::mergeWith(const QUndoCommand* altro) {
    const auto* passo = static_cast<const PassoTabella*>(altro);
    if (passo->cella_ != cella_) return false;
    dopo_ = passo->dopo_;
    return true;
}
