// SPDX-License-Identifier: MIT
// Reading and writing a system as text, within the bounds of the table.
#include "ui/base/testo_sistema.h"

#include "ui/base/appunti.h"

#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace TestoSistema {

namespace {

// Prefixes a refusal with its 1-based line number, as every refusal of Limiti and Leggi is worded.
QString Riga(qsizetype numero, const QString& problema) {
    return QStringLiteral("Riga %1: %2").arg(numero).arg(problema);
}

// Only C0 codes count, tab and the two line ends aside: NUL or ESC refuse a line, DEL (0x7F) does
// not.
bool Controllo(QChar c) {
    return c.unicode() < 0x20 && c != u'\t' && c != u'\r' && c != u'\n';
}

// Lines by CR, LF or CR LF; the empty lines at the end are dropped.
QStringList Linee(const QString& testo) {
    // Trace of "a\r\nb\n\n": "a" at the CR (the LF is skipped), "b", "", then the tail "" after
    // the loop; the trailing empties go, leaving ["a","b"]. An empty text gives an empty list, and
    // empty lines inside are kept.
    QStringList linee;
    qsizetype inizio = 0;
    for (qsizetype k = 0; k < testo.size(); ++k) {
        if (testo[k] != u'\r' && testo[k] != u'\n') continue;
        linee.append(testo.mid(inizio, k - inizio));
        if (testo[k] == u'\r' && k + 1 < testo.size() && testo[k + 1] == u'\n') ++k;
        inizio = k + 1;
    }
    linee.append(testo.mid(inizio));
    while (!linee.isEmpty() && linee.constLast().isEmpty())
        linee.removeLast();
    return linee;
}

// Cells by the separator; a cell in double quotes may hold it, and "" is a quote.
QStringList Celle(const QString& linea, QChar separatore) {
    QStringList celle;
    QString cella;
    // citata marks a cell whose quoted part has closed, so a later quote in it is plain text; a
    // quote opens only at the start of a cell, so x"y stays as written.
    bool virgolette = false;
    bool citata = false;
    for (qsizetype k = 0; k < linea.size(); ++k) {
        const QChar c = linea[k];
        if (virgolette) {
            if (c != u'"')
                cella += c;
            else if (k + 1 < linea.size() && linea[k + 1] == u'"')
                cella += linea[++k];
            else
                virgolette = false;
        } else if (c == u'"' && cella.isEmpty() && !citata) {
            // Example with ';': "a""b";c gives a"b and c. An unclosed quote runs to the end of the
            // line and takes the separators in it.
            virgolette = citata = true;
        } else if (c == separatore) {
            celle.append(std::exchange(cella, QString()));
            citata = false;
        } else {
            cella += c;
        }
    }
    // The last cell is always added: an empty line gives one empty cell, and "a;" gives two.
    celle.append(cella);
    return celle;
}

// Chosen once for the whole text: a single tab anywhere wins over any ';', which wins over ','.
QChar Separatore(const QString& testo) {
    if (testo.contains(u'\t')) return u'\t';
    if (testo.contains(u';')) return u';';
    return u',';
}

// An Italian spreadsheet's export writes "0,5": each such cell is read as a
// paste reads it, and the notice shows the first one changed.
QString VirgoleDecimali(QList<QStringList>& righe) {
    // Keeps only the first changed cell, for the notice; an empty result means nothing changed.
    QString esempio;
    for (QStringList& riga : righe)
        for (QString& cella : riga)
            if (QString letta = Appunti::Cella(cella); letta != cella) {
                if (esempio.isEmpty())
                    esempio =
                        QStringLiteral("\"%1\" diventa %2").arg(cella.trimmed(), letta.trimmed());
                cella = std::move(letta);
            }
    if (esempio.isEmpty()) return {};
    return QStringLiteral("è separato da \";\", come lo esporta un foglio di calcolo italiano: "
                          "ogni virgola decimale è letta come un punto, come quando si incolla "
                          "(%1).")
        .arg(esempio);
}

} // namespace

QString Limiti(const QString& testo) {
    qsizetype inizio = 0;
    // Only the first 10 lines are ever looked at, and at most 1,001 characters of each.
    for (qsizetype numero = 1; inizio < testo.size(); ++numero) {
        // The tenth line is refused unless all that is left is line ends, so "…\n\n\n" after nine
        // lines passes.
        if (numero > MassimoRighe) {
            // Line ends after the ninth line add no equation.
            const auto resto = QStringView(testo).sliced(inizio);
            if (std::all_of(resto.begin(), resto.end(),
                            [](QChar c) { return c == u'\r' || c == u'\n'; }))
                break;
            return Riga(
                numero,
                QStringLiteral("più di %1 equazioni (al massimo %1 righe).").arg(MassimoRighe));
        }
        qsizetype fine = inizio;
        // At most 1,001 characters are read, just enough to tell a line too long: a line of 5,000
        // stops at 1,001 and is refused without scanning the rest.
        const qsizetype limite = std::min(testo.size(), inizio + MassimoCaratteri + 1);
        for (; fine < limite && testo[fine] != u'\n' && testo[fine] != u'\r'; ++fine)
            if (Controllo(testo[fine]))
                return Riga(numero,
                            QStringLiteral("non è testo (contiene caratteri di controllo)."));
        if (fine - inizio > MassimoCaratteri)
            return Riga(numero, QStringLiteral("più di %1 caratteri.").arg(MassimoCaratteri));
        // CR LF ends one line; a lone CR or LF also ends one, as in Linee.
        if (testo.mid(fine, 2) == QLatin1String("\r\n")) ++fine;
        inizio = fine + 1;
    }
    return {};
}

Lettura Leggi(const QString& testo) {
    // The bounds come first, so the splitting below works on at most 9 lines of 1,000 characters.
    if (QString rifiuto = Limiti(testo); !rifiuto.isEmpty()) return {{}, rifiuto};
    const QStringList linee = Linee(testo);
    if (linee.isEmpty())
        return {{}, QStringLiteral("Il testo è vuoto: non c'è nessuna equazione.")};
    const QChar separatore = Separatore(testo);
    Lettura lettura;
    qsizetype colonne = 0;
    for (qsizetype i = 0; i < linee.size(); ++i) {
        QStringList celle = Celle(linee[i], separatore);
        if (celle.size() > MassimoColonne)
            return {{},
                    Riga(i + 1, QStringLiteral("più di %1 colonne (al massimo %2 incognite e il "
                                               "termine noto).")
                                    .arg(MassimoColonne)
                                    .arg(MassimoColonne - 1))};
        colonne = std::max(colonne, celle.size());
        lettura.righe.append(std::move(celle));
    }
    // colonne is the widest line, so one line of two cells is enough to pass.
    if (colonne < 2)
        return {{},
                Riga(1, QStringLiteral("una sola colonna: servono almeno un coefficiente e "
                                       "il termine noto."))};
    // Shorter lines get empty cells: lines of 3 and 2 cells give the second one "" at the end.
    for (QStringList& riga : lettura.righe)
        while (riga.size() < colonne)
            riga.append(QString());
    if (separatore == u';') lettura.avviso = VirgoleDecimali(lettura.righe);
    return lettura;
}

Lettura LeggiByte(const QByteArray& byte, bool troncato) {
    if (const qsizetype nul = byte.indexOf('\0'); nul >= 0)
        return {{},
                Riga(byte.left(nul).count('\n') + 1,
                     QStringLiteral("non è testo (un file binario?)."))};
    QByteArrayView vista(byte);
    if (vista.startsWith("\xEF\xBB\xBF")) vista = vista.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString testo = utf8.decode(vista);
    // Any UTF-8 error rereads all the bytes (BOM already dropped) as Latin-1.
    if (utf8.hasError()) testo = QString::fromLatin1(vista);
    Lettura lettura = Leggi(testo);
    // The size is checked only once the text was read, so a refusal by Leggi is the one reported;
    // 64 * 1024 / 1024 shows as 64 KB.
    if (!lettura.Rifiutata() && (troncato || byte.size() > MassimoByte))
        return {{},
                QStringLiteral("Il file è troppo grande per un sistema (più di %1 KB).")
                    .arg(MassimoByte / 1024)};
    return lettura;
}

// Cells are written as they are, without quotes, and every line, the last included, ends with LF.
QByteArray Scrivi(const QList<QStringList>& righe) {
    QString testo;
    for (const QStringList& riga : righe)
        testo += riga.join(u'\t') + u'\n';
    return testo.toUtf8();
}

} // namespace TestoSistema
