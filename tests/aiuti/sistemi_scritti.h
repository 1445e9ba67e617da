// SPDX-License-Identifier: MIT
// Systems written as text for the tests of the explaining windows: cells from
// one line, one solve as Calcolo makes it, and results as Calcolo shows them.
// Qt Core only, so the tests without widgets share them too.
#pragma once

#include "core/modulo.h"
#include "core/numero.h"
#include "esatto/esatto.h"
#include "esatto/registro.h"

#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

namespace Scritti {

using Celle = Modulo::Celle;

// "1 1 3|1 -1 -1": rows by "|", cells by blanks.
inline Celle Leggi(const QString& righe) {
    std::vector<std::vector<std::string>> celle;
    for (const QString& riga : righe.split(u'|')) {
        celle.emplace_back();
        for (const QString& cella : riga.split(u' ', Qt::SkipEmptyParts))
            celle.back().push_back(cella.toStdString());
    }
    return Celle(celle);
}

// The same cells read into exact values, as a solve's record holds them.
inline Esatto::SistemaEsatto Letti(const QString& righe) {
    return Esatto::LeggiCelle(Leggi(righe));
}

// One solve as FormCalc makes it, with its record and its exact check.
using Soluzione = Esatto::Registro;

// The cells as typed, one row a line.
inline Soluzione RisolviCelle(const Celle& celle) {
    Modulo::Stato stato;
    return Esatto::Registra(stato, celle);
}

inline Soluzione Risolvi(const std::vector<QStringList>& righe) {
    std::vector<std::vector<std::string>> celle;
    for (const auto& riga : righe) {
        auto& r = celle.emplace_back();
        for (const auto& c : riga)
            r.push_back(c.toStdString());
    }
    return RisolviCelle(Celle(celle));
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
    // The verdict the texts render.
    e.Conclusione = indeterminato                      ? Modulo::Verdetto::Infinite
                    : esito == "Sistema incompatibile" ? Modulo::Verdetto::Nessuna
                                                       : Modulo::Verdetto::Unica;
    if (esito.starts_with("Det(A)=")) e.Det = TestoInNumero(esito.substr(7));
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
