// SPDX-License-Identifier: MIT
#include "spiega/testo_verifica.h"

#include "spiega/testo_numeri.h"

#include "core/numero.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace TestoVerifica {

namespace {

using Esatto::Certificato;
using Esatto::Tipo;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QString Protetto(const QString& testo) {
    return testo.toHtmlEscaped();
}

// A number as the program writes it, without the blank of its sign position.
QString Numero(double x) {
    if (std::isinf(x)) return x < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");
    if (std::isnan(x)) return QStringLiteral("?");
    return Q(SenzaSpazioSegno(NumeroInTesto(x)));
}

QString Incognita(int k) {
    return QStringLiteral("X(%1)").arg(k);
}

// Column N + 1 is b: its name says so.
QString Colonna(int colonna, int n) {
    return colonna == n + 1 ? QStringLiteral("colonna %1 (b)").arg(colonna)
                            : QStringLiteral("colonna %1").arg(colonna);
}

double Letto(const std::vector<std::vector<std::string>>& celle, std::size_t i, std::size_t j) {
    return j < celle[i].size() ? TestoInNumero(celle[i][j]) : 0.0;
}

// Joins signed pieces into a sum: "2·X(1) - 3·X(2)", the first sign only when negative.
void Aggiungi(QString& somma, bool negativo, const QString& pezzo) {
    if (somma.isEmpty())
        somma = negativo ? QStringLiteral("-") + pezzo : pezzo;
    else
        somma += (negativo ? QStringLiteral(" - ") : QStringLiteral(" + ")) + pezzo;
}

QString Equazione(const std::vector<std::vector<std::string>>& celle, std::size_t i, int n) {
    QString somma;
    for (int j = 1; j <= n; ++j) {
        const double a = Letto(celle, i, static_cast<std::size_t>(j - 1));
        Aggiungi(somma, std::signbit(a) && a != 0,
                 Numero(std::fabs(a)) + QStringLiteral("·") + Incognita(j));
    }
    const double b = Letto(celle, i, static_cast<std::size_t>(n));
    return QStringLiteral("riga %1:  %2 = %3").arg(i + 1).arg(somma, Numero(b));
}

QString Parziale(const Esatto::CellaParziale& c, int n) {
    return QStringLiteral("riga %1, %2: \"%3\" ")
               .arg(c.Riga)
               .arg(Colonna(c.Colonna, n), Q(c.Testo)) +
           SuggerimentoCella(c);
}

// "il sistema ha una sola soluzione", "... non ha soluzioni"
QString Soluzioni(Tipo t) {
    switch (t) {
    case Tipo::Unica:
        return QStringLiteral("ha una sola soluzione");
    case Tipo::Infinite:
        return QStringLiteral("ha infinite soluzioni");
    case Tipo::Nessuna:
        break;
    }
    return QStringLiteral("non ha soluzioni");
}

// The same, said again of the exact answer: "ne ha una sola", "non ne ha".
QString DiNuovo(Tipo t) {
    switch (t) {
    case Tipo::Unica:
        return QStringLiteral("ne ha una sola");
    case Tipo::Infinite:
        return QStringLiteral("ne ha infinite");
    case Tipo::Nessuna:
        break;
    }
    return QStringLiteral("non ne ha");
}

QString RoucheCapelli(const Certificato& c) {
    if (c.RangoA != c.RangoAb)
        return QStringLiteral("rango(A) = %1 e rango(A|b) = %2 sono diversi: per il teorema di "
                              "Rouché–Capelli il sistema non ha soluzioni.")
            .arg(c.RangoA)
            .arg(c.RangoAb);
    if (c.RangoA == c.N)
        return QStringLiteral("rango(A) = rango(A|b) = N = %1: per il teorema di Rouché–Capelli "
                              "il sistema ha una sola soluzione.")
            .arg(c.N);
    const int libere = c.N - c.RangoA;
    return QStringLiteral("rango(A) = rango(A|b) = %1, minore di N = %2: per il teorema di "
                          "Rouché–Capelli il sistema ha infinite soluzioni, con N − rango = %3 %4.")
        .arg(c.RangoA)
        .arg(c.N)
        .arg(libere)
        .arg(libere == 1 ? QStringLiteral("incognita libera") : QStringLiteral("incognite libere"));
}

// A coefficient times a parameter: "t₁", "-t₁", "3·t₁", "(1/2)·t₁".
void AggiungiTermine(QString& somma, const std::string& coefficiente, const QString& parametro) {
    if (coefficiente == "0") return;
    const bool negativo = !coefficiente.empty() && coefficiente.front() == '-';
    const QString valore = Q(negativo ? coefficiente.substr(1) : coefficiente);
    QString pezzo = parametro;
    if (valore != QStringLiteral("1"))
        pezzo =
            (valore.contains(u'/') ? QStringLiteral("(") + valore + QStringLiteral(")") : valore) +
            QStringLiteral("·") + parametro;
    Aggiungi(somma, negativo, pezzo);
}

QStringList LineeGenerali(const Certificato& c) {
    QStringList linee;
    for (int k = 1; k <= c.N; ++k) {
        const auto libera = std::find(c.Libere.begin(), c.Libere.end(), k);
        if (libera != c.Libere.end()) {
            const int p = static_cast<int>(libera - c.Libere.begin()) + 1;
            linee << Incognita(k) + QStringLiteral(" = ") + Parametro(p) +
                         QStringLiteral(" (libera)");
            continue;
        }
        const auto linea =
            std::find_if(c.Generale.begin(), c.Generale.end(),
                         [k](const Esatto::LineaGenerale& l) { return l.Incognita == k; });
        if (linea == c.Generale.end()) continue;
        QString somma;
        if (linea->Costante != "0") {
            const bool negativo = !linea->Costante.empty() && linea->Costante.front() == '-';
            Aggiungi(somma, negativo, Q(negativo ? linea->Costante.substr(1) : linea->Costante));
        }
        for (const auto& [incognita, coefficiente] : linea->Termini) {
            const auto posizione = std::find(c.Libere.begin(), c.Libere.end(), incognita);
            const QString nome = posizione != c.Libere.end()
                                     ? Parametro(static_cast<int>(posizione - c.Libere.begin()) + 1)
                                     : Incognita(incognita);
            AggiungiTermine(somma, coefficiente, nome);
        }
        linee << Incognita(k) + QStringLiteral(" = ") +
                     (somma.isEmpty() ? QStringLiteral("0") : somma);
    }
    return linee;
}

QString Elenco(const std::vector<int>& incognite) {
    QStringList nomi;
    for (const int k : incognite)
        nomi << Incognita(k);
    return nomi.join(QStringLiteral(", "));
}

// One number read, with the text that a student recognises it by.
struct Letta {
    double valore = 0;
    QString testo;
};

// Largest and smallest non-zero magnitude among what was read.
struct Grandezze {
    Letta massimoA; // among the coefficients
    Letta massimo;
    Letta minimo;
};

// A number as typed, blanks dropped; a partly-read cell as read instead, since
// only that part was used.
QString ComeScritto(const std::vector<std::vector<std::string>>& celle, const Certificato& c,
                    std::size_t i, std::size_t j) {
    const bool parziale = std::any_of(c.Parziali.begin(), c.Parziali.end(), [&](const auto& p) {
        return p.Riga == static_cast<int>(i) + 1 && p.Colonna == static_cast<int>(j) + 1;
    });
    if (parziale) return Numero(std::fabs(Letto(celle, i, j)));
    QString testo = Q(celle[i][j]);
    testo.remove(QRegularExpression(QStringLiteral("\\s")));
    if (testo.startsWith(u'+') || testo.startsWith(u'-')) testo.remove(0, 1);
    return testo;
}

Grandezze Misura(const std::vector<std::vector<std::string>>& celle, const Certificato& c) {
    Grandezze g;
    for (std::size_t i = 0; i < celle.size(); ++i)
        for (std::size_t j = 0; j <= static_cast<std::size_t>(c.N); ++j) {
            const double x = std::fabs(Letto(celle, i, j));
            if (x == 0 || !std::isfinite(x)) continue;
            const auto prendi = [&](Letta& l) { l = {x, ComeScritto(celle, c, i, j)}; };
            if (j < static_cast<std::size_t>(c.N) && x > g.massimoA.valore) prendi(g.massimoA);
            if (x > g.massimo.valore) prendi(g.massimo);
            if (g.minimo.valore == 0 || x < g.minimo.valore) prendi(g.minimo);
        }
    return g;
}

// What the shown answer has that the exact one has not.
QString CheCosaDifferisce(const Certificato& c) {
    if (c.Mostrato != c.Esatto)
        return QStringLiteral("Il programma ha concluso che il sistema %1, ma esattamente %2")
            .arg(Soluzioni(c.Mostrato), DiNuovo(c.Esatto));
    if (c.RangoMostrato != c.RangoA && c.Esatto != Tipo::Nessuna)
        return QStringLiteral(
                   "Il programma ha mostrato rango %1, ma esattamente il rango di A è %2")
            .arg(c.RangoMostrato)
            .arg(c.RangoA);
    if (!c.ValoriDiversi.empty())
        return QStringLiteral("I valori mostrati di %1 non sono quelli esatti arrotondati a "
                              "quattro decimali")
            .arg(Elenco(c.ValoriDiversi));
    if (c.DetDiverso)
        return QStringLiteral("Il determinante mostrato non è quello esatto arrotondato a quattro "
                              "decimali");
    return {};
}

QString Perche(const Certificato& c, const Grandezze& g) {
    // The threshold as the program's designers wrote it, not in exponent notation.
    const QString soglia = QStringLiteral("0.00001");
    if (g.massimoA.valore > 0 && g.massimoA.valore <= Modulo::Soglia)
        return QStringLiteral("il numero più grande in valore assoluto tra i coefficienti è %1: "
                              "ogni coefficiente sta sotto la soglia fissa %2 che un pivot deve "
                              "superare, quindi il programma %3.")
            .arg(g.massimoA.testo, soglia,
                 c.Mostrato == Tipo::Nessuna
                     ? QStringLiteral("ha preso i coefficienti come nulli e una riga come "
                                      "contraddittoria (0 = b, con b sopra la soglia)")
                     : QStringLiteral("ha preso le righe come nulle"));
    const bool sottovalutato = (c.Mostrato != Tipo::Nessuna && c.RangoMostrato < c.RangoA) ||
                               (c.Mostrato != Tipo::Nessuna && c.Esatto == Tipo::Nessuna);
    // Every number read above the threshold: the small one came out of a subtraction.
    if (sottovalutato && g.minimo.valore > Modulo::Soglia)
        return QStringLiteral("durante l'eliminazione, sottraendo numeri quasi uguali (fino a "
                              "%1 in valore assoluto), è rimasto un numero diverso da zero ma "
                              "non più grande della soglia fissa %2, e il programma l'ha preso "
                              "come zero.")
            .arg(g.massimo.testo, soglia);
    if (sottovalutato)
        return QStringLiteral("durante l'eliminazione è rimasto un numero diverso da zero ma non "
                              "più grande, in valore assoluto, della soglia fissa %1, e il "
                              "programma l'ha preso come zero (il più piccolo numero letto "
                              "diverso da zero è %2).")
            .arg(soglia, g.minimo.testo);
    const QString dove = c.Mostrato != c.Esatto || c.RangoMostrato != c.RangoA
                             ? QStringLiteral("supera la soglia fissa %1 e il programma ha "
                                              "visto un numero diverso da zero dove esattamente "
                                              "c'è zero.")
                                   .arg(soglia)
                             : QStringLiteral("supera le quattro decimali mostrate.");
    return QStringLiteral("i calcoli in doppia precisione tengono circa 16 cifre: con numeri "
                          "fino a %1 in valore assoluto che si sottraggono, l'errore "
                          "d'arrotondamento ")
               .arg(g.massimo.testo) +
           dove;
}

const QString testoParziali = QStringLiteral(
    "Alcune celle sono state lette solo in parte (vedi sotto): il programma, come il "
    "calcolo esatto, ha usato i valori letti, non quelli scritti.");

// The opening sentence: agreement, or what differs and why. A partly-read
// cell is told even when both results agree: they agree on what was read.
QString Apertura(const std::vector<std::vector<std::string>>& celle, const Certificato& c) {
    if (c.Concorda)
        return c.Parziali.empty()
                   ? QStringLiteral("Il risultato esatto concorda con quello mostrato.")
                   : QStringLiteral("Attenzione. Il risultato esatto concorda con "
                                    "quello mostrato, ma ") +
                         testoParziali.at(0).toLower() + testoParziali.mid(1);
    const QString differisce = CheCosaDifferisce(c);
    QString frase = QStringLiteral("Attenzione. ");
    if (!differisce.isEmpty())
        frase += differisce + QStringLiteral(": ") + Perche(c, Misura(celle, c));
    if (!c.Parziali.empty())
        frase += (differisce.isEmpty() ? QString() : QStringLiteral(" ")) + testoParziali;
    return frase;
}

QString Titolo(const QString& testo) {
    return QStringLiteral("<h3>") + Protetto(testo) + QStringLiteral("</h3>");
}

QString Paragrafo(const QStringList& righe) {
    QStringList protette;
    for (const QString& r : righe)
        protette << Protetto(r);
    // The blanks of the shown texts ("Rango(A)=  2") are kept as they are.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") +
           protette.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
}

QString Riquadro(const QString& testo, const char* sfondo) {
    return QStringLiteral("<table width=\"100%\" cellpadding=\"6\"><tr><td bgcolor=\"") +
           QLatin1String(sfondo) + QStringLiteral("\">") + Protetto(testo) +
           QStringLiteral("</td></tr></table>");
}

QString Parziali(const Certificato& c) {
    QStringList parziali;
    for (const auto& p : c.Parziali)
        parziali << Parziale(p, c.N);
    return Paragrafo({QStringLiteral("Celle lette solo in parte:")}) + Paragrafo(parziali);
}

QStringList Mostrati(const Modulo::Esito& e) {
    if (e.Errore) return {Q(*e.Errore)};
    QStringList r{Q(e.TestoRango), Q(e.TestoEsito)};
    if (e.TestiSoluzione)
        for (std::size_t k = 1; k < e.TestiSoluzione->size(); ++k)
            r << Incognita(static_cast<int>(k)) + QStringLiteral(" = ") +
                     Q((*e.TestiSoluzione)[k]).trimmed();
    return r;
}

} // namespace

QString Parametro(int k) {
    QString nome = QStringLiteral("t");
    for (const QChar cifra : QString::number(k))
        nome += QChar(0x2080 + cifra.digitValue());
    return nome;
}

QString SuggerimentoCella(const Esatto::CellaParziale& cella) {
    QString testo = QStringLiteral("letto come %1, ignorato \"%2\"")
                        .arg(Q(cella.Letto).trimmed(), Q(cella.Ignorato));
    if (!cella.Ignorato.empty() && cella.Ignorato.front() == ',')
        testo += QStringLiteral(" — usa il punto come separatore decimale");
    return testo;
}

QString Html(const std::vector<std::vector<std::string>>& celle, const Modulo::Esito& mostrato,
             const Esatto::Certificato& c) {
    if (!c.Verificato) {
        QString html = Riquadro(QStringLiteral("Non c'è niente da verificare: l'ultimo calcolo "
                                               "non ha mostrato un risultato."),
                                "#e0e0e0");
        if (!c.Parziali.empty()) html += Parziali(c);
        return html;
    }

    QString html =
        Riquadro(Apertura(celle, c), c.Concorda && c.Parziali.empty() ? "#c8f0c8" : "#ffd770");
    html += Titolo(QStringLiteral("Il sistema letto"));
    QStringList equazioni;
    for (std::size_t i = 0; i < celle.size(); ++i)
        equazioni << Equazione(celle, i, c.N);
    html += Paragrafo(equazioni);
    if (!c.Parziali.empty()) html += Parziali(c);

    html += Titolo(QStringLiteral("Il risultato mostrato"));
    html += Paragrafo(Mostrati(mostrato));

    html += Titolo(QStringLiteral("Il calcolo esatto"));
    html += Paragrafo({QStringLiteral("Rango di A: %1.  Rango di A|b: %2.  Incognite: N = %3.")
                           .arg(c.RangoA)
                           .arg(c.RangoAb)
                           .arg(c.N),
                       RoucheCapelli(c)});
    if (c.Det) html += Paragrafo({QStringLiteral("Determinante esatto: det(A) = ") + Q(*c.Det)});
    if (c.RangoA != c.RangoAb) {
        html += Paragrafo({QStringLiteral("Nessuna soluzione: combinando le equazioni se ne "
                                          "ottiene una del tipo 0 = c, con c diverso da 0.")});
    } else if (c.RangoA == c.N) {
        QStringList linee{QStringLiteral("Soluzione esatta:")};
        for (std::size_t k = 0; k < c.Soluzione.size(); ++k)
            linee << Incognita(static_cast<int>(k) + 1) + QStringLiteral(" = ") + Q(c.Soluzione[k]);
        html += Paragrafo(linee);
    } else {
        QStringList parametri;
        for (std::size_t p = 1; p <= c.Libere.size(); ++p)
            parametri << Parametro(static_cast<int>(p));
        html += Paragrafo(QStringList{QStringLiteral("Soluzione generale esatta, per ogni valore "
                                                     "dei parametri ") +
                                      parametri.join(QStringLiteral(", ")) + QStringLiteral(":")} +
                          LineeGenerali(c));
    }

    if (!c.Residui.empty()) {
        html += Titolo(QStringLiteral("Residui della soluzione mostrata"));
        QStringList residui{QStringLiteral("b − A·x per ogni equazione, calcolato esattamente "
                                           "sui valori mostrati:")};
        for (std::size_t i = 0; i < c.Residui.size(); ++i)
            residui << QStringLiteral("riga %1:  %2").arg(i + 1).arg(Q(c.Residui[i]));
        html += Paragrafo(residui);
    }
    return html;
}

} // namespace TestoVerifica
