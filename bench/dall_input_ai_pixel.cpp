// SPDX-License-Identifier: MIT
// Input to pixels: each action of the real windows, from just before its
// input event (a click on the real button, a key into the real grid) to the
// end of the paint that shows its answer (the last paint of that window before
// it settles, see fine_disegno.h), beside a bare Qt program's nearest
// equivalent timed in the same runs. Prints medians; asserts nothing.
//   dall_input_ai_pixel [RUNS]   RUNS: runs per action (default 20)
#include "aiuti.h"
#include "fine_disegno.h"
#include "fondi_qt.h"
#include "riepilogo.h"
#include "sistemi.h"

#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/form_calc.h"
#include "ui/form_intro.h"
#include "ui/programma.h"
#include "ui/strumenti/disegno_spazio.h"
#include "ui/strumenti/form_grafico.h"
#include "ui/strumenti/form_passaggi.h"
#include "ui/strumenti/form_verifica.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

ApplicazioneCronometrata* app = nullptr;

// The seconds of every run, by series: an action or a floor.
std::map<std::string, std::vector<double>> tempi;

void Annota(const std::string& serie, std::optional<double> secondi) {
    if (!secondi) {
        std::fprintf(stderr, "dall_input_ai_pixel: %s painted nothing\n", serie.c_str());
        std::exit(1);
    }
    tempi[serie].push_back(*secondi);
}

void Controlla(bool vero, const char* cosa) {
    if (vero) return;
    std::fprintf(stderr, "dall_input_ai_pixel: %s\n", cosa);
    std::exit(1);
}

// Longer than the kept system's pause between writes: the next key is the
// first after a pause, as a user's usually is, and writes at once.
void Pausa() {
    QTest::qWait(1100);
}

// A run of the program of its own, as its entry starts it (the last system
// kept in a folder on disk), on Calcolo.
struct Corsa {
    QTemporaryDir cartella;
    Modulo::Stato stato;
    Programma programma{stato};
    FormCalc* calc = nullptr;

    Corsa() {
        programma.ConservaIn(cartella.path());
        programma.Avvia();
        QTest::mouseClick(programma.Intro().Avanti, Qt::LeftButton);
        calc = &programma.Calc();
        Attiva();
    }

    // Keys reach Calcolo's shortcuts only while it is the active window.
    void Attiva() {
        calc->activateWindow();
        Controlla(QTest::qWaitForWindowActive(calc), "Calcolo is not active");
        app->Quiete();
    }

    void Dimensioni(int m, int n) {
        calc->TxtM->setText(QString::number(m));
        calc->TxtN->setText(QString::number(n));
    }

    void Riempi(const Modulo::Celle& celle) {
        Dimensioni(celle.M(), celle.N());
        QTest::mouseClick(calc->Dati, Qt::LeftButton);
        for (int i = 1; i <= celle.M(); ++i)
            for (int j = 1; j <= celle.N() + 1; ++j) {
                calc->Matrice->SetRow(i);
                calc->Matrice->SetCol(j);
                calc->Matrice->SetText(QString::fromStdString(celle.Cella(i, j)));
            }
    }

    QString Cella(int riga, int colonna) const {
        return calc->Matrice->model()->index(riga, colonna).data().toString();
    }

    void CliccaCella(int riga, int colonna) {
        Griglia& g = *calc->Matrice;
        const QModelIndex cella = g.model()->index(riga, colonna);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(cella).center());
    }

    std::optional<double> Clic(QPushButton* pulsante, const std::function<QWidget*()>& finestra) {
        return app->Misura([pulsante] { QTest::mouseClick(pulsante, Qt::LeftButton); }, finestra);
    }
    std::optional<double> Clic(QPushButton* pulsante) {
        return Clic(pulsante, [this] { return calc; });
    }
    std::optional<double> Tasto(Qt::Key tasto, Qt::KeyboardModifiers modi = {}) {
        return app->Misura([&] { QTest::keyClick(calc->Matrice, tasto, modi); },
                           [this] { return calc; });
    }
};

// What a pasted 9 x 10 block holds, tab-separated as spreadsheets copy it.
QString Blocco9x10() {
    QStringList righe;
    for (int i = 1; i <= 9; ++i) {
        QStringList riga;
        for (int j = 1; j <= 10; ++j)
            riga << QString::number(i * 0.25 - j, 'g', 6);
        righe << riga.join(u'\t');
    }
    return righe.join(u'\n') + u'\n';
}

// Dati, the first key into a cell, Ctrl+V of a 9 x 10 block and Ctrl+Z,
// each but the undo after a pause; then the floors.
void Tabella() {
    {
        Corsa c;
        c.Dimensioni(9, 9);
        Annota("Dati", c.Clic(c.calc->Dati));
        Controlla(c.calc->Matrice->Rows() == 10, "Dati made no 9 x 9 table");
        c.CliccaCella(1, 1);
        Pausa();
        Annota("tasto", c.Tasto(Qt::Key_7));
        Controlla(c.Cella(1, 1) == QLatin1String("7"), "the key did not reach the cell");
        QApplication::clipboard()->setText(Blocco9x10());
        Pausa();
        c.Attiva();
        Annota("incolla", c.Tasto(Qt::Key_V, Qt::ControlModifier));
        Controlla(c.Cella(9, 10) == QLatin1String("-7.75"), "the block was not pasted");
        Annota("annulla", c.Tasto(Qt::Key_Z, Qt::ControlModifier));
        Controlla(c.Cella(9, 10).isEmpty(), "Ctrl+Z did not undo the paste");
    }
    Fondo::Etichetta etichetta;
    Annota("etichetta", etichetta.Clic(*app));
    // The line edit's key comes after the same pause as the grid's: the
    // first key after a pause finds the caches cold, whatever takes it. The
    // key at once is printed beside it.
    Fondo::Riga riga;
    Annota("riga tasto subito", riga.Tasto(*app, Qt::Key_7));
    riga.casella->clear();
    Pausa();
    Annota("riga tasto", riga.Tasto(*app, Qt::Key_7));
    riga.casella->clear();
    Annota("riga incolla", riga.Tasto(*app, Qt::Key_V, Qt::ControlModifier));
    Annota("riga annulla", riga.Tasto(*app, Qt::Key_Z, Qt::ControlModifier));
    Controlla(riga.casella->text().isEmpty(), "the line edit did not undo");
}

// A window of Calcolo's opened by its button, then closed and opened again
// when there is a name for the second opening; then the same with a plain
// window holding its text at its size.
template <class Finestra>
void Apertura(Corsa& c, QPushButton* pulsante, const std::string& nome, bool seconda) {
    auto finestra = [&c] { return c.calc->findChild<Finestra*>(); };
    Annota(nome, c.Clic(pulsante, finestra));
    Finestra* f = finestra();
    QString html;
    if (auto* t = f->template findChild<QTextBrowser*>())
        html = t->toHtml();
    else if (auto* d = f->template findChild<QPlainTextEdit*>())
        html = d->toPlainText().toHtmlEscaped().replace(u'\n', QLatin1String("<br>"));
    if (seconda) {
        f->close();
        app->Quiete();
        Annota(nome + " 2", c.Clic(pulsante, finestra));
    }
    f->close();
    Fondo::Finestra fondo(html, f->size());
    Annota(nome + " fondo", fondo.Apri(*app));
    if (seconda) {
        fondo.nuova->hide();
        app->Quiete();
        Annota(nome + " 2 fondo", fondo.Apri(*app));
    }
    fondo.nuova->hide();
    c.Attiva();
    Fondo::Finestra attivata(html, f->size(), true);
    Annota(nome + " fondo attivato", attivata.Apri(*app));
    attivata.nuova->hide();
    c.Attiva();
}

// A drag step and an arrow step on the picture of planes in space.
void Spazio(Corsa& c, int corsa) {
    DisegnoSpazio* d = c.calc->findChild<FormGrafico*>()->Spaziale;
    d->window()->show();
    d->window()->activateWindow();
    Controlla(QTest::qWaitForWindowActive(d->window()), "Grafico is not active");
    const QPoint da = d->rect().center();
    QTest::mousePress(d, Qt::LeftButton, {}, da);
    app->Quiete();
    const int verso = corsa % 2 ? 1 : -1;
    Annota("trascina", app->Misura([&] { QTest::mouseMove(d, da + QPoint(8 * verso, 3)); },
                                   [d] { return d->window(); }));
    QTest::mouseRelease(d, Qt::LeftButton, {}, da + QPoint(8 * verso, 3));
    Annota("freccia",
           app->Misura([&] { QTest::keyClick(d, verso > 0 ? Qt::Key_Left : Qt::Key_Right); },
                       [d] { return d->window(); }));
    d->window()->close();
    c.Attiva();
}

// Nine planes through one point, with a decimal plane, as bench_spazio draws.
Modulo::Celle NovePiani() {
    return {{"1", "0", "0", "1"}, {"0", "1", "0", "-1"}, {"0", "0", "1", "2"},
            {"1", "1", "0", "0"}, {"1", "0", "1", "3"},  {"0", "1", "1", "1"},
            {"1", "1", "1", "2"}, {"2", "-1", "1", "5"}, {"1.25", "2.000001", "3", "4.249999"}};
}

// Risolvi on a dense 9 x 9, then its steps and check; Grafico in space and
// in the plane.
void Strumenti(int corsa) {
    {
        Corsa c;
        c.Riempi(Banco::Sistemi9x9()[0].celle);
        c.Attiva();
        Annota("Risolvi", c.Clic(c.calc->Risolvi));
        Controlla(c.calc->Passaggi->isVisible(), "Risolvi showed no answer");
        Apertura<FormPassaggi>(c, c.calc->Passaggi, "Passaggi", true);
        Apertura<FormVerifica>(c, c.calc->Verifica, "Verifica", false);
    }
    Fondo::Etichetta etichetta;
    Annota("etichetta", etichetta.Clic(*app));
    {
        Corsa c;
        c.Riempi(NovePiani());
        QTest::mouseClick(c.calc->Risolvi, Qt::LeftButton);
        Apertura<FormGrafico>(c, c.calc->Grafico, "Grafico 3D", true);
        Spazio(c, corsa);
    }
    Annota("etichetta", etichetta.Clic(*app));
    Annota("etichetta", etichetta.Clic(*app));
    {
        Corsa c;
        c.Riempi({{"1", "1", "3"}, {"1", "-1", "1"}, {"2", "1", "5"}});
        QTest::mouseClick(c.calc->Risolvi, Qt::LeftButton);
        Apertura<FormGrafico>(c, c.calc->Grafico, "Grafico piano", false);
    }
}

double MedianaNs(const std::string& serie) {
    std::vector<double> v = tempi.at(serie);
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2) * 1e9;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ApplicazioneCronometrata applicazione(argc, argv);
    app = &applicazione;
    QApplication::setQuitOnLastWindowClosed(false);
    TaciPiattaforma();
    const int corse = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    // One run of everything first warms what any first use loads (fonts,
    // styles, plugins); it is not counted.
    Tabella();
    Strumenti(0);
    tempi.clear();
    for (int corsa = 1; corsa <= corse; ++corsa) {
        Tabella();
        Strumenti(corsa);
    }

    // Dati, Ctrl+V and Ctrl+Z within 8 ms or 1.2x their floor; the first key
    // within 1.2x the line edit's; Grafico in space within 1.2x a new window
    // on its first open and within 8 ms on the next; Passaggi's first open
    // within 1.2x its floor.
    const std::vector<Confronto> righe = {
        {"Dati 9x9", "Dati", "etichetta", 1.2, 8e6},
        {"primo tasto", "tasto", "riga tasto", 1.2},
        {"primo tasto, fondo senza pausa", "tasto", "riga tasto subito"},
        {"Ctrl+V 9x10", "incolla", "riga incolla", 1.2, 8e6},
        {"Ctrl+Z dopo Ctrl+V", "annulla", "riga annulla", 1.2, 8e6},
        {"Grafico 3D, prima apertura", "Grafico 3D", "Grafico 3D fondo", 1.2},
        {"  against a floor made active", "Grafico 3D", "Grafico 3D fondo attivato"},
        {"Grafico 3D, seconda apertura", "Grafico 3D 2", "Grafico 3D 2 fondo", 0, 8e6},
        {"Risolvi denso 9x9", "Risolvi", "etichetta"},
        {"3D, un passo di trascinamento", "trascina", "etichetta"},
        {"3D, un passo di freccia", "freccia", "etichetta"},
        {"Passaggi, prima apertura", "Passaggi", "Passaggi fondo", 1.2},
        {"  against a floor made active", "Passaggi", "Passaggi fondo attivato"},
        {"Passaggi, seconda apertura", "Passaggi 2", "Passaggi 2 fondo"},
        {"Verifica, prima apertura", "Verifica", "Verifica fondo"},
        {"Grafico piano, prima apertura", "Grafico piano", "Grafico piano fondo"},
    };
    std::printf("Input to pixels, %s, median of %d runs. Floors: a label's text set by a\n"
                "click; a line edit typed into (after the grid's pause, and at once), pasted\n"
                "into, undone; a new window with labels and a text box holding the window's\n"
                "text at its size, shown, hidden, shown (and another shown, raised and made\n"
                "active, as the program's windows are).\n",
                qPrintable(QGuiApplication::platformName()), corse);
    StampaIntestazione();
    bool tutti = true;
    for (const Confronto& c : righe) {
        const double base = MedianaNs(c.base);
        tutti &= StampaRiga(c, MedianaNs(c.misura), &base);
    }
    std::printf("%s\n", tutti ? "every target met" : "some targets missed");
    return 0;
}
