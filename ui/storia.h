// SPDX-License-Identifier: MIT
// What Calcolo holds at a moment (sizes and table), and one undoable step
// between two such moments.
#pragma once

#include <QString>
#include <QUndoCommand>

#include <functional>
#include <vector>

// The sizes as typed and as stored, and every cell of the table, headers too.
struct Istantanea {
    QString m;
    QString n;
    double statoM = 0;
    double statoN = 0;
    bool visibile = false;
    std::vector<std::vector<QString>> celle;

    // The same stored size and table; what the size fields hold aside.
    bool StessaTabella(const Istantanea& altra) const;
    // A table set up by Dati: shown, M + 1 rows and N + 2 columns.
    bool Sistema() const;
};

// One step of the table: undo puts back the moment before, redo the one after.
// The step is pushed once done, so the first redo does nothing.
class PassoTabella : public QUndoCommand {
  public:
    using Applica = std::function<void(const Istantanea&)>;
    // cella: the data cell that typing wrote (row * 100 + column), or -1;
    // typing on into the same cell makes one step of it.
    PassoTabella(Istantanea prima, Istantanea dopo, int cella, Applica applica);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* altro) override;

  private:
    Istantanea prima_;
    Istantanea dopo_;
    int cella_;
    Applica applica_;
    bool fatto_ = true;
};
