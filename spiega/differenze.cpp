// SPDX-License-Identifier: MIT
// What Calcolo showed that the exact answer has not.
#include "spiega/differenze.h"

#include "spiega/notazione.h"
#include "spiega/pezzi_testo.h"
#include "spiega/scrivi_esatto.h"
#include "spiega/testo_numeri.h"

#include "core/numero.h"

#include <vector>

namespace Differenze {

using Esatto::Certificato;
using Esatto::Tipo;
using PezziTesto::Intero;

namespace {

// A text of Calcolo inside a sentence: in the class's style exactly as
// Calcolo shows it ("Rango(A)=  1"), in Calcolo's without the blank of the
// sign, as the window always wrote it.
std::string Citato(const std::string& etichetta, double x) {
    const std::string numero = NumeroInTesto(x);
    return etichetta +
           (Notazione::InUso() == Notazione::Stile::Classe ? numero : SenzaSpazioSegno(numero));
}

} // namespace

std::string Soluzioni(Tipo t) {
    switch (t) {
    case Tipo::Unica:
        return "ha una sola soluzione";
    case Tipo::Infinite:
        return "ha infinite soluzioni";
    default:
        break;
    }
    return "non ha soluzioni";
}

std::string DiNuovo(Tipo t) {
    switch (t) {
    case Tipo::Unica:
        return "ne ha una sola";
    case Tipo::Infinite:
        return "ne ha infinite";
    default:
        break;
    }
    return "non ne ha";
}

// "Det(A)= 0 è arrotondato a quattro decimali: il determinante esatto è
// -1/200000 = -0.000005, diverso da 0: il sistema ha una sola soluzione".
// Only a single solution shows a determinant; when it rounds to 0 the
// conclusion is right and the number misleads, so the sentence says which.
std::string DetArrotondato(const Modulo::Esito& e, const Certificato& c) {
    const std::string esatto = ScriviEsatto::Valore("", *c.Det);
    const bool uguale = esatto.rfind(" = ", 0) == 0;
    return Citato("Det(A)= ", *e.Det) + " è arrotondato a quattro decimali: il determinante " +
           "esatto è " + (uguale ? esatto.substr(3) : esatto.substr(1)) + ", diverso da 0: il " +
           "sistema " + Soluzioni(c.Esatto);
}

// The rank a contradiction stops at: the pivots found before the row that
// says 0 = c, not the rank of A, however right "no solution" is.
std::string RangoAllaContraddizione(const Certificato& c) {
    return Citato("Rango(A)= ", c.RangoMostrato) +
           " non è il rango di A: conta i pivot trovati prima della riga che dice 0 = c, dove "
           "il calcolo si ferma; il rango di A è " +
           Intero(c.RangoA) + ". Che il sistema non abbia soluzioni è giusto";
}

// The rank a contradiction stops at is a difference of the shown rank alone.
bool RangoFermatoAllaContraddizione(const Certificato& c) {
    return c.Mostrato == Tipo::Nessuna && c.Esatto == Tipo::Nessuna && c.RangoMostrato != c.RangoA;
}

// The determinant rounds to 0 beside a single solution, all else right.
bool SoloDetArrotondato(const Certificato& c) {
    return c.DetNulloDiverso && c.Mostrato == c.Esatto && !c.DetDiverso && c.ValoriDiversi.empty();
}

// What the shown answer has that the exact one has not.
std::string CheCosaDifferisce(const Certificato& c) {
    if (c.Mostrato != c.Esatto)
        return "Il programma ha concluso che il sistema " + Soluzioni(c.Mostrato) +
               ", ma esattamente " + DiNuovo(c.Esatto);
    if (c.RangoMostrato != c.RangoA && c.Esatto != Tipo::Nessuna)
        return "Il programma ha mostrato rango " + Intero(c.RangoMostrato) +
               ", ma esattamente il rango di A è " + Intero(c.RangoA);
    std::vector<std::string> diversi;
    for (const int k : c.ValoriDiversi)
        diversi.push_back(Notazione::Incognita(k, c.N));
    if (c.DetDiverso) {
        if (diversi.empty())
            return "Il determinante mostrato non è quello esatto arrotondato a quattro decimali";
        diversi.push_back("det(A)");
    }
    if (diversi.size() == 1)
        return "Il valore mostrato di " + diversi.front() +
               " non è quello esatto arrotondato a quattro decimali";
    if (!diversi.empty())
        return "I valori mostrati di " + PezziTesto::Elenco(diversi) +
               " non sono quelli esatti arrotondati a quattro decimali";
    return {};
}

} // namespace Differenze
