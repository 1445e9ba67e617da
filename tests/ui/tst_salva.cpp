// SPDX-License-Identifier: MIT
// Answers saved as files: Verifica and Passaggi as PDF with the window's
// text, Grafico's picture as PNG and SVG; chosen through the window's button.
#include "aiuti.h"

#include "ui/form_calc.h"
#include "ui/strumenti/disegno_grafico.h"
#include "ui/strumenti/form_grafico.h"
#include "ui/strumenti/form_passaggi.h"
#include "ui/strumenti/form_verifica.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

QByteArray Leggi(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window's button, then the file chosen in the dialog it opens.
void Salva(QWidget& finestra, const char* pulsante, const QString& percorso) {
    auto* p = finestra.findChild<QPushButton*>(QString::fromLatin1(pulsante));
    QVERIFY(p);
    QVERIFY(p->isVisible());
    Clicca(p);
    auto* dialogo = finestra.findChild<QFileDialog*>(QStringLiteral("DialogoSalva"));
    QVERIFY(dialogo);
    dialogo->selectFile(percorso);
    static_cast<QDialog*>(dialogo)->accept();
}

// Blanks and line ends aside: a PDF's text is laid out anew.
QString Compatto(QString testo) {
    return testo.remove(QRegularExpression(QStringLiteral("\\s+")));
}

struct Risolto : Esecuzione {
    FormCalc* calc = nullptr;
    Risolto() {
        calc = &ApriCalc(*this);
        Dimensioni(*calc, QStringLiteral("2"), QStringLiteral("2"));
        Riempi(*calc, {{"1", "1", "3"}, {"1", "-1", "1"}});
        Clicca(calc->Risolvi);
    }
};

} // namespace

class ProvaSalva : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { TaciPiattaforma(); }
    void pdf_data();
    void pdf();
    void immagine_data();
    void immagine();
};

void ProvaSalva::pdf_data() {
    QTest::addColumn<QString>("finestra");
    QTest::newRow("Verifica") << "Verifica";
    QTest::newRow("Passaggi") << "Passaggi";
}

void ProvaSalva::pdf() {
    QFETCH(QString, finestra);
    QTemporaryDir cartella;
    Risolto r;
    QWidget* w = nullptr;
    QTextBrowser* testo = nullptr;
    if (finestra == QLatin1String("Verifica")) {
        Clicca(r.calc->Verifica);
        auto* v = r.calc->findChild<FormVerifica*>();
        w = v;
        testo = v->Testo;
    } else {
        Clicca(r.calc->Passaggi);
        auto* p = r.calc->findChild<FormPassaggi*>();
        w = p;
        testo = p->Testo;
    }
    QVERIFY(w && w->isVisible());
    Salva(*w, "SalvaPdf", cartella.filePath(QStringLiteral("risposta")));
    const QString percorso = cartella.filePath(QStringLiteral("risposta.pdf"));
    const QByteArray pdf = Leggi(percorso);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.size() > 1000);

    const QString lettore = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (lettore.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    QProcess processo;
    processo.start(
        lettore, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), percorso, QStringLiteral("-")});
    QVERIFY(processo.waitForFinished());
    const QString letto = Compatto(QString::fromUtf8(processo.readAllStandardOutput()));
    // Every sentence of the window is in the PDF, in order (the matrices'
    // rows are laid out as tables, column by column).
    static const QRegularExpression parola(QStringLiteral("[A-Za-z]{3,}"));
    qsizetype dove = 0;
    const QStringList righe = testo->toPlainText().split(u'\n', Qt::SkipEmptyParts).filter(parola);
    QVERIFY(!righe.isEmpty());
    for (const QString& riga : righe) {
        const qsizetype trovata = letto.indexOf(Compatto(riga), dove);
        QVERIFY2(trovata >= 0, qPrintable(riga));
        dove = trovata;
    }
}

void ProvaSalva::immagine_data() {
    QTest::addColumn<QString>("nome");
    QTest::newRow("PNG") << "grafico.png";
    QTest::newRow("SVG") << "grafico.svg";
}

void ProvaSalva::immagine() {
    QFETCH(QString, nome);
    QTemporaryDir cartella;
    Risolto r;
    Clicca(r.calc->Grafico);
    auto* grafico = r.calc->findChild<FormGrafico*>();
    QVERIFY(grafico && grafico->isVisible());
    const QString percorso = cartella.filePath(nome);
    Salva(*grafico, "SalvaImmagine", percorso);
    const QByteArray byte = Leggi(percorso);
    if (nome.endsWith(QLatin1String(".png"))) {
        const QImage immagine = QImage::fromData(byte, "PNG");
        QCOMPARE(immagine.size(), grafico->Disegno->size() * grafico->devicePixelRatio());
    } else {
        QVERIFY(byte.contains("<svg"));
        QVERIFY(byte.contains("<path") || byte.contains("<polyline"));
    }
}

QTEST_MAIN(ProvaSalva)
#include "tst_salva.moc"
