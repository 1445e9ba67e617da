// SPDX-License-Identifier: MIT
// Answers saved as files: Verifica, Passaggi and Discussione as PDF with the
// window's text, Grafico's picture as PNG and SVG; chosen through the window's
// button.
#include "aiuti.h"

#include "spiega/notazione.h"
#include "ui/form_calc.h"
#include "ui/strumenti/disegno_grafico.h"
#include "ui/strumenti/form_discussione.h"
#include "ui/strumenti/form_grafico.h"
#include "ui/strumenti/form_passaggi.h"
#include "ui/strumenti/form_verifica.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPlainTextEdit>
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

// The text of a PDF's pages first to ultima (all when 0), by poppler's pdftotext.
QString TestoPdf(const QString& percorso, int ultima = 0, int prima = 1) {
    const QString lettore = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (lettore.isEmpty()) return {};
    QStringList argomenti{QStringLiteral("-layout"), QStringLiteral("-enc"),
                          QStringLiteral("UTF-8")};
    if (ultima > 0)
        argomenti << QStringLiteral("-f") << QString::number(prima) << QStringLiteral("-l")
                  << QString::number(ultima);
    QProcess processo;
    processo.start(lettore, argomenti << percorso << QStringLiteral("-"));
    processo.waitForFinished();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

struct Risolto : Esecuzione {
    FormCalc* calc = nullptr;
    explicit Risolto(const std::vector<QStringList>& righe = {{"1", "1", "3"}, {"1", "-1", "1"}}) {
        calc = &ApriCalc(*this);
        const QString n = QString::number(righe.front().size() - 1);
        Dimensioni(*calc, QString::number(righe.size()), n);
        Riempi(*calc, righe);
        Clicca(calc->Risolvi);
    }
};

// Nine equations: Passaggi tells ten matrices of nine rows, pages of them.
std::vector<QStringList> Nove() {
    std::vector<QStringList> righe;
    for (int i = 0; i < 9; ++i) {
        QStringList riga;
        for (int j = 0; j < 9; ++j)
            riga << QString::number(i == j ? 10 + i : (i * 7 + j * 3) % 5 - 2);
        righe.push_back(riga << QString::number(i + 1));
    }
    return righe;
}

// The window asked for, once its button in Calcolo is pressed.
QWidget* Apri(Risolto& r, const QString& finestra) {
    if (finestra == QLatin1String("Verifica")) {
        Clicca(r.calc->Verifica);
        return r.calc->findChild<FormVerifica*>();
    }
    Clicca(r.calc->Passaggi);
    return r.calc->findChild<FormPassaggi*>();
}

} // namespace

class ProvaSalva : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { TaciPiattaforma(); }
    void pdf_data();
    void pdf();
    void intestazionePdf_data();
    void intestazionePdf();
    void matriciIntere();
    void potenzeDiscussione();
    void discussioneClasse();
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

void ProvaSalva::intestazionePdf_data() {
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("titolo");
    QTest::newRow("Verifica") << "Verifica"
                              << "Verifica esatta";
    QTest::newRow("Passaggi") << "Passaggi"
                              << "Passaggi dell'eliminazione";
}

// The first page opens with the window's name and the system as written.
void ProvaSalva::intestazionePdf() {
    QFETCH(QString, finestra);
    QFETCH(QString, titolo);
    QTemporaryDir cartella;
    Risolto r({{"2,5", "1", "3"}, {"1", "-1", "1"}});
    QWidget* w = Apri(r, finestra);
    QVERIFY(w && w->isVisible());
    const QString percorso = cartella.filePath(QStringLiteral("risposta.pdf"));
    Salva(*w, "SalvaPdf", percorso);
    const QString letto = TestoPdf(percorso, 1);
    if (letto.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY2(Compatto(letto).startsWith(Compatto(titolo + "Sistema (A | b):2,5 1 | 3 1 -1 | 1")),
             qPrintable(letto));
}

// Passaggi of nine equations runs over pages; no page ends inside a matrix,
// so each page holds whole matrices of nine rows.
void ProvaSalva::matriciIntere() {
    QTemporaryDir cartella;
    Risolto r(Nove());
    QWidget* w = Apri(r, QStringLiteral("Passaggi"));
    QVERIFY(w && w->isVisible());
    const QString percorso = cartella.filePath(QStringLiteral("passaggi.pdf"));
    Salva(*w, "SalvaPdf", percorso);
    if (TestoPdf(percorso).isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    int pagine = 0;
    qsizetype tutte = 0;
    for (int p = 1;; ++p) {
        const QString pagina = TestoPdf(percorso, p, p);
        if (pagina.trimmed().isEmpty()) break;
        ++pagine;
        // A matrix row: numbers, with a point or a class's comma, the bar before b.
        static const QRegularExpression riga(QStringLiteral("^[-0-9., \\[\\]]+\\|[-0-9., ]+$"),
                                             QRegularExpression::MultilineOption);
        const qsizetype righe = pagina.count(riga);
        QVERIFY2(righe % 9 == 0, qPrintable(QString::number(p) + "\n" + pagina));
        tutte += righe;
    }
    QVERIFY(pagine > 1);
    QCOMPARE(tutte, 9 * 11); // the system in the heading, the matrix read, one per row
}

// "k^5" on the diagonal: the PDF writes det(A) = k¹⁰, every digit, as the window does.
void ProvaSalva::potenzeDiscussione() {
    QTemporaryDir cartella;
    Risolto r({{"k^5", "0", "1"}, {"0", "k^5", "1"}});
    Clicca(r.calc->Discussione);
    auto* f = r.calc->findChild<FormDiscussione*>();
    QVERIFY(f && f->isVisible());
    const QString percorso = cartella.filePath(QStringLiteral("discussione.pdf"));
    Salva(*f, "SalvaPdf", percorso);
    const QString det = QString::fromUtf8("det(A) = k¹⁰");
    const QString letto = TestoPdf(percorso);
    if (letto.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY2(Compatto(letto).contains(Compatto(det)), qPrintable(letto));
    QVERIFY2(f->Testo->toPlainText().contains(det), qPrintable(f->Testo->toPlainText()));
}

// In the class's notation the PDF says what the window says: the Legame line,
// x and y, a root's decimals with a comma, "sistema impossibile".
void ProvaSalva::discussioneClasse() {
    Notazione::Imposta(Notazione::Stile::Classe);
    QTemporaryDir cartella;
    Risolto r({{"k^2", "1", "1"}, {"2", "k", "1"}});
    Clicca(r.calc->Discussione);
    auto* f = r.calc->findChild<FormDiscussione*>();
    QVERIFY(f && f->isVisible());
    const QString percorso = cartella.filePath(QStringLiteral("discussione.pdf"));
    Salva(*f, "SalvaPdf", percorso);
    const QString letto = Compatto(TestoPdf(percorso));
    if (letto.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    qsizetype dove = 0;
    for (const char* riga :
         {"Le incognite: x = X(1), y = X(2) (le colonne di Calcolo).", "riga 1: k²·x + y = 1",
          "det(A) = 0 per la radice reale di k³ - 2 = 0 (k ≈ 1,260).",
          "sistema determinato: x = (k - 1)/(k³ - 2), y = (k² - 2)/(k³ - 2).",
          "rango(A|b) = 2, sistema impossibile."}) {
        const qsizetype trovata = letto.indexOf(Compatto(QString::fromUtf8(riga)), dove);
        QVERIFY2(trovata >= 0, qPrintable(QString::fromUtf8(riga) + "\n" + TestoPdf(percorso)));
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
    const QSize disegno = grafico->Disegno->size();
    if (nome.endsWith(QLatin1String(".png"))) {
        // Wide enough to print, the caption below the picture.
        const QImage immagine = QImage::fromData(byte, "PNG");
        QVERIFY(immagine.width() >= 1600);
        QVERIFY(immagine.height() * disegno.width() > disegno.height() * immagine.width());
    } else {
        QVERIFY(byte.contains("<svg"));
        QVERIFY(byte.contains("<path") || byte.contains("<polyline"));
        // The caption's sentence, as text.
        QString testo;
        static const QRegularExpression scritta(QStringLiteral("<text[^>]*>([^<]*)</text>"));
        for (const auto& m : scritta.globalMatch(QString::fromUtf8(byte)))
            testo += m.captured(1);
        const QString frase = grafico->Didascalia->toPlainText().section(u'\n', 0, 0);
        QVERIFY(!frase.isEmpty());
        QVERIFY2(Compatto(testo).contains(Compatto(frase.toHtmlEscaped())), qPrintable(testo));
    }
}

QTEST_MAIN(ProvaSalva)
#include "tst_salva.moc"
