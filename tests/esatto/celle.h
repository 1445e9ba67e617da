// SPDX-License-Identifier: MIT
// Systems typed as one line of text, for the exact layer's tests.
#pragma once

#include "core/celle.h"
#include "core/modulo.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// A system typed as "1 2 | 3 ; 4 5 | 6": rows by ";", cells by blanks, the
// bar only for the eye. Cells hold no blank of their own, but may hold "2,5".
// Also a reader of cells by (i, j), as the solve takes one.
struct Celle : Modulo::Celle {
    explicit Celle(const QString& testo) : Modulo::Celle(Righe(testo)) {}

    std::string operator()(int i, int j) const { return Cella(i, j); }

  private:
    static std::vector<std::vector<std::string>> Righe(const QString& testo) {
        std::vector<std::vector<std::string>> righe;
        for (const QString& riga : testo.split(';', Qt::SkipEmptyParts)) {
            std::vector<std::string> r;
            for (const QString& cella : riga.split(' ', Qt::SkipEmptyParts))
                if (cella != "|") r.push_back(cella.toStdString());
            righe.push_back(r);
        }
        return righe;
    }
};
