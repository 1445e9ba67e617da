#pragma once

#include "core/modulo.h"

#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

// A fresh state with the stored size M x N, as data entry leaves it.
inline Modulo::Stato Taglia(double M, double N) {
    Modulo::Stato s;
    s.M = M;
    s.N = N;
    return s;
}

// A system written as "1,0,1,4;0,1,-1,1": rows by ";", cells by ",".
struct Sistema {
    std::vector<std::vector<std::string>> celle;
    std::vector<std::pair<int, int>> letture; // cells in the order they were read

    explicit Sistema(const QString& testo) {
        for (const QString& riga : testo.split(';', Qt::SkipEmptyParts)) {
            std::vector<std::string> r;
            for (const QString& cella : riga.split(','))
                r.push_back(cella.toStdString());
            celle.push_back(r);
        }
    }

    Modulo::Esito Risolvi(Modulo::Stato& s) {
        return Modulo::CalcolaEsito(s, [this](int i, int j) {
            letture.emplace_back(i, j);
            return celle.at(i - 1).at(j - 1);
        });
    }
};

inline QString Unisci(const std::vector<std::string>& pezzi, const char* sep) {
    QStringList l;
    for (const auto& p : pezzi)
        l << QString::fromStdString(p);
    return l.join(sep);
}
