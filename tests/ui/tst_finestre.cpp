// SPDX-License-Identifier: MIT
// The three windows as designed: controls, places, fonts, keyboard order,
// colours under a dark desktop theme.
#include "aiuti.h"

#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/base/toolkit.h"
#include "ui/form_calc.h"
#include "ui/form_intro.h"
#include "ui/form_video.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QStyleHints>
#include <QTest>

#include <map>
#include <vector>

namespace {

// Only the first two names are matched; every other name, FormVideo included, yields the video
// window.
QWidget* FinestraDi(Esecuzione& e, const QString& nome) {
    if (nome == "FormIntro") return &e.programma.Intro();
    if (nome == "FormCalc") return &e.programma.Calc();
    return &e.programma.Video();
}

// Gives the caption that a control shows. Controls that are none of these three, such as the
// grids, give an empty string, matching the empty captions in the table below.
QString Didascalia(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* c = qobject_cast<const Casella*>(w)) return c->text();
    return {};
}

// A dark desktop theme: light text on black.
QPalette Scura() {
    const QColor grigio(53, 53, 53);
    QPalette p(Qt::white, grigio, grigio.lighter(), Qt::black, grigio.darker(), Qt::white, Qt::red,
               Qt::black, grigio);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    // Highlight and HighlightedText are set apart from the constructor, which has no arguments for
    // them.
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// The desktop's palette comes back at the end of a test, whatever happens.
struct PaletteProvvisoria {
    // The default member initializer runs before the constructor body, so the desktop's palette is
    // saved before setPalette replaces it.
    QPalette prima = QApplication::palette();
    explicit PaletteProvvisoria(const QPalette& p) { QApplication::setPalette(p); }
    ~PaletteProvvisoria() { QApplication::setPalette(prima); }
};

// The three windows of a solved system with a general solution, some cells
// read only in part.
std::vector<QWidget*> Risolte(Esecuzione& e) {
    FormCalc& calc = ApriCalc(e);
    // The cell "1,5x" is the one read only in part, and the third column left free gives a general
    // solution.
    FormVideo& video =
        VersoSoluzione(e, calc, "2", "3", {{"1", "0", "1", "4"}, {"0", "1,5x", "-1", "1"}});
    // The video window is pictured after Visualizza.
    Clicca(video.Visualizza);
    return {&e.programma.Intro(), &calc, &video};
}

// Each window, and each of its controls on its own, as painted.
std::map<QString, QImage> Immagini(const std::vector<QWidget*>& finestre) {
    std::map<QString, QImage> immagini;
    for (QWidget* f : finestre) {
        // Keys are the window's name, plus ".control" for each child. Only direct children that
        // are not hidden are pictured, so two runs compare equal only when the same controls are
        // shown.
        immagini[f->objectName()] = f->grab().toImage();
        for (QWidget* w : f->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isHidden())
                immagini[f->objectName() + "." + w->objectName()] = w->grab().toImage();
    }
    return immagini;
}

} // namespace

class ProvaFinestre : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { TaciPiattaforma(); }
    void controlliProgettati_data();
    void controlliProgettati();
    void finestre_data();
    void finestre();
    void ordineDellaTastiera_data();
    void ordineDellaTastiera();
    void aggiunteNelloSpazioLibero_data();
    void aggiunteNelloSpazioLibero();
    void temaScuro();
};

void ProvaFinestre::controlliProgettati_data() {
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("didascalia");
    QTest::addColumn<QString>("accessibile");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("famiglia");
    QTest::addColumn<double>("punti");
    QTest::addColumn<bool>("grassetto");
    QTest::addColumn<bool>("corsivo");
    QTest::addColumn<bool>("visibile");

    const QString ms = "MS Sans Serif", tnr = "Times New Roman";
    // Adds a row named "window.control" and pushes its eleven values in the order the columns were
    // declared.
    const auto riga = [&](const char* finestra, const char* nome, const char* classe,
                          QString didascalia, QString accessibile, QRect twips, QString famiglia,
                          double punti, bool grassetto, bool corsivo, bool visibile) {
        QTest::addRow("%s.%s", finestra, nome)
            << QString(finestra) << QString(nome) << QString(classe) << didascalia << accessibile
            << twips << famiglia << punti << grassetto << corsivo << visibile;
    };
    const auto titolo = QStringLiteral("Sistemi di equazioni lineari");
    // clang-format off
    riga("FormIntro", "Autore",      "QLabel",      "Gauss-Jordan",          "Gauss-Jordan",          {2400, 240, 3375, 495},   ms,  18,    true,  false, true);
    riga("FormIntro", "Titolo",      "QLabel",      titolo,                  titolo,                  {1800, 840, 5055, 495},   tnr, 18,    true,  false, true);
    riga("FormIntro", "SottoTitolo", "QLabel",      "A x = b",               "A x = b",               {3000, 1440, 2295, 615},  tnr, 26.25, true,  false, true);
    riga("FormIntro", "Fine",        "QToolButton", "FINE",                  "FINE",                  {480, 2520, 1695, 1095},  ms,  13.5,  true,  true,  true);
    riga("FormIntro", "Avanti",      "QToolButton", "AVANTI",                "AVANTI",                {4680, 2640, 1815, 975},  ms,  13.5,  true,  false, true);

    // Each rectangle is x, y, width and height in twips. Casella and Griglia controls have no
    // caption, so only their accessible names identify them.
    riga("FormCalc",  "Label1",      "QLabel",      "M=",                    "M=",                    {240, 120, 375, 255},     ms,  9.75,  true,  false, true);
    riga("FormCalc",  "TxtM",        "Casella",     "",                      "M",                     {600, 120, 615, 285},     ms,  9.75,  true,  false, true);
    riga("FormCalc",  "Label2",      "QLabel",      "N=",                    "N=",                    {240, 600, 375, 255},     ms,  9.75,  true,  false, true);
    riga("FormCalc",  "TxtN",        "Casella",     "",                      "N",                     {600, 600, 615, 285},     ms,  8.25,  false, false, true);
    riga("FormCalc",  "TxtMsg",      "Casella",     "",                      "Messaggio",             {1320, 360, 2295, 375},   ms,  9.75,  true,  false, true);
    riga("FormCalc",  "TxtRango",    "Casella",     "",                      "Rango",                 {3960, 360, 1455, 375},   ms,  8.25,  true,  false, true);
    riga("FormCalc",  "TxtDet",      "Casella",     "",                      "Determinante o esito",  {5520, 360, 2055, 375},   ms,  8.25,  false, false, true);
    riga("FormCalc",  "Dati",        "QPushButton", "Inserisci i dati  Ab",  "Inserisci i dati  Ab",  {720, 1080, 2775, 375},   ms,  9.75,  true,  false, true);
    riga("FormCalc",  "Risolvi",     "QPushButton", "Risolvi",               "Risolvi",               {3960, 1080, 1335, 375},  ms,  9.75,  true,  false, true);
    // The last field is the expected visibility when the window first opens: Avanti, the grids and
    // the result buttons start hidden.
    riga("FormCalc",  "Avanti",      "QPushButton", "Avanti",                "Avanti",                {6480, 960, 975, 375},    ms,  8.25,  false, false, false);
    riga("FormCalc",  "Matrice",     "Griglia",     "",                      "Matrice",               {120, 1560, 6375, 2775},  ms,  8.25,  false, false, false);
    riga("FormCalc",  "Soluz",       "Griglia",     "",                      "Soluzione",             {6600, 1560, 1065, 2775}, ms,  8.25,  false, false, false);
    riga("FormCalc",  "Indietro",    "QToolButton", "Indietro",              "Indietro",              {480, 4320, 1095, 735},   ms,  12,    true,  true,  true);
    riga("FormCalc",  "Verifica",    "QPushButton", "Verifica",              "Verifica",              {3960, 4440, 1335, 375},  ms,  9.75,  true,  false, false);
    riga("FormCalc",  "Passaggi",    "QPushButton", "Passaggi",              "Passaggi",              {5400, 4440, 1095, 375},  ms,  9.75,  true,  false, false);
    riga("FormCalc",  "Grafico",     "QPushButton", "Grafico",               "Grafico",               {6600, 4440, 1065, 375},  ms,  9.75,  true,  false, false);

    // The twips and fonts of FormVideo's two buttons follow the same layout as the other windows.
    riga("FormVideo", "Indietro",    "QPushButton", "Indietro",              "Indietro",              {240, 4800, 1335, 495},   ms,  12,    true,  false, true);
    riga("FormVideo", "Visualizza",  "QPushButton", "Visualizza Soluzioni:", "Visualizza Soluzioni:", {2160, 4800, 3135, 495},  ms,  12,    true,  false, true);
    // clang-format on
}

void ProvaFinestre::controlliProgettati() {
    QFETCH(QString, finestra);
    QFETCH(QString, nome);
    QFETCH(QString, classe);
    QFETCH(QString, didascalia);
    QFETCH(QString, accessibile);
    QFETCH(QRect, twips);
    QFETCH(QString, famiglia);
    QFETCH(double, punti);
    QFETCH(bool, grassetto);
    QFETCH(bool, corsivo);
    QFETCH(bool, visibile);

    Esecuzione e;
    QWidget* f = FinestraDi(e, finestra);
    // isVisible is false for any child of a hidden window, so the window is shown first, letting
    // the check reflect the control's own state.
    f->show();
    // Only direct children are searched, so a same-named control nested deeper cannot match.
    auto* w = f->findChild<QWidget*>(nome, Qt::FindDirectChildrenOnly);
    QVERIFY(w);
    // className must match exactly; a subclass of the expected class would fail.
    QCOMPARE(w->metaObject()->className(), classe);
    QCOMPARE(Didascalia(w), didascalia);
    QCOMPARE(w->accessibleName(), accessibile);
    // The expected pixels come from converting the four twips values with Toolkit::Rettangolo.
    QCOMPARE(w->geometry(),
             Toolkit::Rettangolo(twips.x(), twips.y(), twips.width(), twips.height()));
    // The designed face is named; an installed one of its metrics may come first.
    QVERIFY2(w->font().families().contains(famiglia), qPrintable(w->font().families().join(',')));
    // Point sizes are compared exactly, for example 26.25 and 13.5.
    QCOMPARE(w->font().pointSizeF(), punti);
    QCOMPARE(w->font().bold(), grassetto);
    QCOMPARE(w->font().italic(), corsivo);
    QCOMPARE(w->isVisible(), visibile);
}

void ProvaFinestre::finestre_data() {
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QSize>("twips");
    QTest::addColumn<QString>("primo");
    // clang-format off
    QTest::newRow("FormIntro") << "FormIntro" << QSize(7710, 5070) << "Avanti";
    QTest::newRow("FormCalc")  << "FormCalc"  << QSize(7860, 5130) << "TxtM";
    QTest::newRow("FormVideo") << "FormVideo" << QSize(7515, 5445) << "Indietro";
    // clang-format on
}

// Fixed client size, an icon, and the focus on the first control once opened.
void ProvaFinestre::finestre() {
    QFETCH(QString, finestra);
    QFETCH(QSize, twips);
    QFETCH(QString, primo);
    Esecuzione e;
    QWidget* f = FinestraDi(e, finestra);
    f->show();
    f->activateWindow();
    // The window must be active before focus is read, otherwise no control holds it.
    QVERIFY(QTest::qWaitForWindowActive(f));
    QCOMPARE(f->objectName(), finestra);
    // Each axis is converted on its own, so FormCalc must measure Toolkit::Twips(7860) by
    // Toolkit::Twips(5130).
    QCOMPARE(f->size(), QSize(Toolkit::Twips(twips.width()), Toolkit::Twips(twips.height())));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(f->minimumSize(), f->maximumSize());
    // The icon comes right after the first paint.
    QTRY_VERIFY(!f->windowIcon().isNull());
    QVERIFY(!f->windowTitle().isEmpty());
    // Focus() is compared with the object name of the control expected to hold focus.
    QCOMPARE(Focus(), primo);
}

void ProvaFinestre::ordineDellaTastiera_data() {
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QStringList>("ordine");
    // clang-format off
    QTest::newRow("FormIntro") << "FormIntro" << QStringList{"Avanti", "Fine"};
    // Sixteen names, including Discussione and ChiudiAvviso; one full round must visit each of
    // them once.
    QTest::newRow("FormCalc")  << "FormCalc"  << QStringList{"TxtM",     "Matrice", "Dati",  "TxtMsg", "Risolvi",  "TxtDet",  "Soluz", "Indietro", "TxtRango", "TxtN",    "Avanti", "Verifica", "Passaggi", "Grafico", "Discussione", "ChiudiAvviso"};
    QTest::newRow("FormVideo") << "FormVideo" << QStringList{"Indietro", "Visualizza"};
    // clang-format on
}

// With every control in view, Tab walks the designed order and comes round;
// Shift+Tab walks it back.
void ProvaFinestre::ordineDellaTastiera() {
    QFETCH(QString, finestra);
    QFETCH(QStringList, ordine);
    Esecuzione e;
    QWidget* f = FinestraDi(e, finestra);
    f->show();
    // Tab skips hidden widgets, so every direct child is shown to put the whole designed chain in
    // play.
    for (QWidget* w : f->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        w->show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    f->findChild<QWidget*>(ordine.first())->setFocus();

    QStringList avanti{Focus()};
    // For FormIntro: starting on Avanti, two Tabs give Avanti, Fine, Avanti, that is, the order
    // plus its first entry once it wraps round.
    for (int k = 0; k < ordine.size(); ++k) {
        Tab();
        avanti << Focus();
    }
    QCOMPARE(avanti, ordine + QStringList{ordine.first()});

    // After the forward round focus is back on the first control. Each Shift+Tab result is
    // prepended, so the backward walk reads in forward order: Avanti, then Fine prepended, then
    // Avanti, giving Avanti, Fine, Avanti.
    QStringList indietro{Focus()};
    for (int k = 0; k < ordine.size(); ++k) {
        Tab(true);
        indietro.prepend(Focus());
    }
    QCOMPARE(indietro, ordine + QStringList{ordine.first()});
}

// The controls added beside the results lie inside the window and cover no
// designed control.
void ProvaFinestre::aggiunteNelloSpazioLibero_data() {
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QStringList>("aggiunte");
    // clang-format off
    QTest::newRow("FormCalc")  << "FormCalc"  << QStringList{"Verifica", "Passaggi", "Grafico", "AvvisoLetture", "Avviso"};
    QTest::newRow("FormVideo") << "FormVideo" << QStringList{"AvvisoVerifica"};
    // clang-format on
}

void ProvaFinestre::aggiunteNelloSpazioLibero() {
    QFETCH(QString, finestra);
    QFETCH(QStringList, aggiunte);
    Esecuzione e;
    QWidget* f = FinestraDi(e, finestra);
    // Only direct children are compared, while each added control is looked up recursively.
    const auto figli = f->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Calcolo's one message line: a notice takes it over the partly read cells' line.
    const QStringList aTurno{"AvvisoLetture", "Avviso"};
    for (const QString& nome : aggiunte) {
        QWidget* aggiunta = f->findChild<QWidget*>(nome);
        QVERIFY2(aggiunta, qPrintable(nome));
        QVERIFY2(aggiunta->isHidden(), qPrintable(nome)); // until a solve has something to say
        const QRect posto = aggiunta->geometry();
        // The added control must lie wholly inside the client rectangle.
        QVERIFY2(f->rect().contains(posto), qPrintable(nome));
        // Unnamed children are skipped, and so is the pair listed in aTurno. Every other named
        // child, hidden ones included, must not overlap the added control.
        for (QWidget* altro : figli)
            if (altro->objectName() != nome && !altro->objectName().isEmpty() &&
                !(aTurno.contains(nome) && aTurno.contains(altro->objectName())))
                QVERIFY2(!posto.intersects(altro->geometry()),
                         qPrintable(nome + " / " + altro->objectName()));
    }
}

// Every designed colour, of text and background alike, stays under a dark
// theme, whether it comes while the windows are open or before they are made.
void ProvaFinestre::temaScuro() {
    // A caret that blinks would differ between two pictures.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    Esecuzione aperta;
    const auto finestre = Risolte(aperta);
    const auto chiare = Immagini(finestre);
    // More than 20 pictures shows that controls were captured, not only the three windows.
    QVERIFY(chiare.size() > 20);
    // Both runs must give the same names, and each picture must match pixel for pixel. A name
    // present in only one run makes at() throw.
    auto confronta = [&](const std::map<QString, QImage>& scure) {
        QCOMPARE(scure.size(), chiare.size());
        QStringList diverse;
        for (const auto& [nome, immagine] : chiare)
            if (scure.at(nome) != immagine) diverse << nome;
        QVERIFY2(diverse.isEmpty(), qPrintable(diverse.join(", ")));
    };
    // The dark palette stays in force until the end of the test, when the guard's destructor
    // restores the desktop's palette.
    PaletteProvvisoria scura(Scura());
    // The same windows are repainted under the palette that arrived while they were open.
    confronta(Immagini(finestre));
    Esecuzione nuova;
    // A second Esecuzione builds its windows after the dark palette is already set.
    confronta(Immagini(Risolte(nuova)));
}

QTEST_MAIN(ProvaFinestre)
#include "tst_finestre.moc"
