// SPDX-License-Identifier: MIT
// Systems for the core's tests: a fresh state and cells from a table.
#pragma once

#include "core/modulo.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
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

    Modulo::Esito Risolvi(Modulo::Stato& s, std::vector<Modulo::Passo>* passi = nullptr) {
        return Modulo::CalcolaEsito(
            s,
            [this](int i, int j) {
                letture.emplace_back(i, j);
                return celle.at(i - 1).at(j - 1);
            },
            passi);
    }

    // The same cells as a table of views; every other place of the table
    // holds fuori, which a solve must never read.
    Modulo::Esito RisolviDaViste(Modulo::Stato& s, std::string_view fuori,
                                 std::vector<Modulo::Passo>* passi = nullptr) const {
        Modulo::TestiCelle viste;
        for (auto& riga : viste)
            riga.fill(fuori);
        for (std::size_t i = 0; i < celle.size() && i + 1 < viste.size(); ++i)
            for (std::size_t j = 0; j < celle[i].size() && j + 1 < viste[i].size(); ++j)
                viste[i + 1][j + 1] = celle[i][j];
        return Modulo::CalcolaEsito(s, viste, passi);
    }
};

inline QString Unisci(const std::vector<std::string>& pezzi, const char* sep) {
    QStringList l;
    for (const auto& p : pezzi)
        l << QString::fromStdString(p);
    return l.join(sep);
}
