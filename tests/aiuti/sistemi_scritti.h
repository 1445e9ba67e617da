// SPDX-License-Identifier: MIT
// Systems written as text for the tests of the explaining windows: cells from
// one line, one solve as Calcolo makes it, and results as Calcolo shows them.
// Qt Core only, so the tests without widgets share them too.
#pragma once

#include "core/modulo.h"
#include "esatto/esatto.h"

#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

namespace Scritti {

using Celle = std::vector<std::vector<std::string>>;

// "1 1 3|1 -1 -1": rows by "|", cells by blanks.
inline Celle Leggi(const QString& righe) {
    Celle celle;
    for (const QString& riga : righe.split(u'|')) {
        celle.emplace_back();
        for (const QString& cella : riga.split(u' ', Qt::SkipEmptyParts))
            celle.back().push_back(cella.toStdString());
    }
    return celle;
}

// One solve as FormCalc makes it, with its record and its exact check.
struct Soluzione {
    Celle celle;
    Modulo::Stato stato;
    Modulo::Esito esito;
    std::vector<Modulo::Passo> passi;
    Esatto::Certificato certificato;
};

// The cells as typed, one row a line.
inline Soluzione RisolviCelle(Celle celle) {
    Soluzione s;
    s.celle = std::move(celle);
    s.stato.M = static_cast<double>(s.celle.size());
    s.stato.N = static_cast<double>(s.celle[0].size() - 1);
    const auto cella = [&s](int i, int j) { return s.celle[i - 1][j - 1]; };
    s.esito = Modulo::CalcolaEsito(s.stato, cella, &s.passi);
    s.certificato = Esatto::Certifica(s.stato, s.esito, cella);
    return s;
}

inline Soluzione Risolvi(const std::vector<QStringList>& righe) {
    Celle celle;
    for (const auto& riga : righe) {
        auto& r = celle.emplace_back();
        for (const auto& c : riga)
            r.push_back(c.toStdString());
    }
    return RisolviCelle(std::move(celle));
}

// What a solve showed, for texts checked apart from the solve.
inline Modulo::Esito Esito(const std::string& rango, const std::string& esito,
                           std::vector<std::string> soluzione = {}, bool indeterminato = false) {
    Modulo::Esito e;
    e.TestoRango = rango;
    e.TestoEsito = esito;
    if (!soluzione.empty()) {
        soluzione.insert(soluzione.begin(), "   X");
        e.TestiSoluzione = soluzione;
    }
    e.Indeterminato = indeterminato;
    return e;
}

inline Esatto::Certificato Certificato(int m, int n, int rangoA, int rangoAb, Esatto::Tipo esatto,
                                       Esatto::Tipo mostrato, int rangoMostrato, bool concorda) {
    Esatto::Certificato c;
    c.Verificato = true;
    c.M = m;
    c.N = n;
    c.RangoA = rangoA;
    c.RangoAb = rangoAb;
    c.Esatto = esatto;
    c.Mostrato = mostrato;
    c.RangoMostrato = rangoMostrato;
    c.Concorda = concorda;
    return c;
}

} // namespace Scritti
