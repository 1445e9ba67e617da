// SPDX-License-Identifier: MIT
// Drives the program's windows offscreen, as a user would, and saves a
// picture of each window at start, of FormCalc after each outcome, and of the
// windows that verify, explain and draw a solve (in the plane and in space;
// the steps also by Cramer's rule),
// and of what Calcolo adds by its keys: the table's menu and the message of a
// file refused; and a system with a parameter, discussed.
// Usage: screenshots [folder]   (default: docs)
#include "aiuti.h"

#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/base/superficie.h"
#include "ui/form_calc.h"
#include "ui/form_intro.h"
#include "ui/form_video.h"
#include "ui/programma.h"
#include "ui/strumenti/form_discussione.h"
#include "ui/strumenti/form_grafico.h"
#include "ui/strumenti/form_passaggi.h"
#include "ui/strumenti/form_verifica.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>

#include <cstdio>
#include <vector>

namespace {

QDir cartella;
bool tuttoBene = true;

void Salva(QWidget& finestra, const char* nome) {
    QApplication::processEvents();
    const QString file = cartella.filePath(QString::fromLatin1(nome) + ".png");
    if (!finestra.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        tuttoBene = false;
        return;
    }
    std::printf("%s\n", qPrintable(file));
}

// A size, the rows typed cell by cell, then Risolvi.
void Risolvi(FormCalc& calc, const QString& m, const QString& n,
             const std::vector<QStringList>& righe) {
    Dimensioni(calc, m, n);
    Riempi(calc, righe);
    Clicca(calc.Risolvi);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    cartella = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    if (!cartella.mkpath(".")) return 1;

    Modulo::Stato stato;
    Programma programma(stato);
    programma.Avvia();
    FormIntro& intro = programma.Intro();
    Salva(intro, "form_intro");

    QTest::mouseClick(intro.Avanti, Qt::LeftButton);
    FormCalc& calc = programma.Calc();
    Salva(calc, "form_calc");
    programma.MostraVideo();
    Salva(programma.Video(), "form_video");
    programma.NascondiVideo();

    Risolvi(calc, "3", "3",
            {{"2", "1", "-1", "8"}, {"-3", "-1", "2", "-11"}, {"-2", "1", "2", "-3"}});
    Salva(calc, "calc_determinante");
    Risolvi(calc, "3", "2", {{"1", "1", "3"}, {"1", "-1", "1"}, {"2", "1", "5"}});
    Salva(calc, "calc_determinato");
    Risolvi(calc, "2", "3", {{"1", "0", "1", "4"}, {"0", "1", "-1", "1"}});
    Salva(calc, "calc_indeterminato");
    Risolvi(calc, "2", "2", {{"1", "1", "1"}, {"2", "2", "3"}});
    Salva(calc, "calc_incompatibile");
    Clicca(calc.TxtM);
    Sostituisci(calc.TxtM, "12");
    Clicca(calc.Dati);
    Salva(calc, "calc_dimensione_rifiutata");
    Risolvi(calc, "2", "2", {{"1e400", "1", "1"}, {"1", "1", "2"}});
    Salva(calc, "calc_numeri_troppo_grandi");

    Risolvi(calc, "1", "9", {{"9", "1", "2", "3", "4", "5", "6", "7", "8", "9"}});
    Salva(calc, "calc_1x9");
    QTest::mouseClick(calc.Avanti, Qt::LeftButton);
    FormVideo& video = programma.Video();
    QTest::mouseClick(video.Visualizza, Qt::LeftButton);
    Salva(video, "video_soluzione_1x9");
    // The same line scrolled to its end, as the scroll bar shows it.
    video.Testo->horizontalScrollBar()->setValue(video.Testo->horizontalScrollBar()->maximum());
    Salva(video, "video_soluzione_1x9_fine");

    QTest::mouseClick(video.Indietro, Qt::LeftButton);

    // A solve that the exact check contradicts: every coefficient lies below
    // the pivot threshold.
    Risolvi(calc, "2", "2",
            {{"0.000001", "0.000002", "0.000005"}, {"0.000003", "0.000004", "0.000006"}});
    Salva(calc, "calc_verifica_diversa");
    QTest::mouseClick(calc.Verifica, Qt::LeftButton);
    Salva(*calc.findChild<FormVerifica*>(), "verifica_diversa");

    // Cells read only in part: the amber button, and the system as written
    // ("2,5" is 5/2, "1/3" is 1/3) solved beside the one the program read.
    Risolvi(calc, "2", "2", {{"2,5", "1", "3"}, {"1", "1/3", "2"}});
    Salva(calc, "calc_letto_in_parte");
    QTest::mouseClick(calc.Verifica, Qt::LeftButton);
    auto* verifica = calc.findChild<FormVerifica*>();
    verifica->resize(verifica->width(), 720);
    QApplication::processEvents();
    // Scrolled to its end, where that system is.
    verifica->Testo->verticalScrollBar()->setValue(verifica->Testo->verticalScrollBar()->maximum());
    Salva(*verifica, "verifica_come_scritto");
    verifica->hide();

    Risolvi(calc, "3", "3",
            {{"2", "1", "-1", "8"}, {"-3", "-1", "2", "-11"}, {"-2", "1", "2", "-3"}});
    QTest::mouseClick(calc.Passaggi, Qt::LeftButton);
    auto* passaggi = calc.findChild<FormPassaggi*>();
    Salva(*passaggi, "passaggi");
    // The same system by Cramer's rule, chosen from the keyboard, scrolled to
    // Sarrus' six products.
    passaggi->Metodo->setFocus();
    QTest::keyClick(passaggi->Metodo, Qt::Key_Down);
    passaggi->resize(passaggi->width(), 560);
    QApplication::processEvents();
    if (passaggi->Testo->find(QStringLiteral("D = det(A)"))) {
        QTextCursor cursore = passaggi->Testo->textCursor();
        cursore.clearSelection();
        passaggi->Testo->setTextCursor(cursore);
        QScrollBar* barra = passaggi->Testo->verticalScrollBar();
        barra->setValue(barra->value() + passaggi->Testo->cursorRect().top() - 8);
    }
    Salva(*passaggi, "passaggi_cramer");
    QTest::keyClick(passaggi->Metodo, Qt::Key_Up);
    passaggi->hide();

    const auto grafico = [&](const std::vector<QStringList>& righe, const char* nome) {
        Risolvi(calc, QString::number(righe.size()), "2", righe);
        QTest::mouseClick(calc.Grafico, Qt::LeftButton);
        Salva(*calc.findChild<FormGrafico*>(), nome);
    };
    grafico({{"1", "1", "3"}, {"1", "-1", "1"}, {"2", "1", "5"}}, "grafico_punto");
    grafico({{"1", "2", "2"}, {"1", "2", "-2"}}, "grafico_parallele");
    grafico({{"1", "-1", "1"}, {"2", "-2", "2"}}, "grafico_coincidenti");
    // Three lines that meet two by two; and lines that meet where Calcolo
    // found no single answer (every coefficient under the pivot threshold).
    grafico({{"1", "0", "1"}, {"0", "1", "1"}, {"1", "1", "3"}}, "grafico_triangolo");
    grafico({{"0.000001", "0.000002", "0.000005"}, {"0.000003", "0.000004", "0.000006"}},
            "grafico_diverso");

    // The table's menu, as a right click opens it.
    QWidget* area = calc.Matrice->viewport();
    emit calc.Matrice->customContextMenuRequested(area->rect().center());
    if (auto* menu = calc.Matrice->findChild<QMenu*>()) {
        Salva(*menu, "calc_menu_tabella");
        menu->close();
    }
    calc.ApriTesto(QStringLiteral("1\t2\n").repeated(10), QStringLiteral("Apri sistema"));
    // The refusal is said in Calcolo's band, below the table it leaves as it was.
    Salva(calc, "calc_sistema_rifiutato");

    // Three unknowns: planes in space, as first seen.
    const auto spazio = [&](const std::vector<QStringList>& righe, const char* nome) {
        Risolvi(calc, QString::number(righe.size()), "3", righe);
        QTest::mouseClick(calc.Grafico, Qt::LeftButton);
        Salva(*calc.findChild<FormGrafico*>(), nome);
    };
    spazio({{"1", "1", "1", "6"}, {"1", "-1", "0", "-1"}, {"0", "1", "-1", "-1"}}, "spazio_punto");
    spazio({{"1", "1", "1", "3"}, {"1", "-1", "0", "0"}, {"2", "0", "1", "3"}}, "spazio_retta");
    spazio({{"1", "1", "1", "1"}, {"1", "-1", "0", "2"}, {"2", "0", "1", "5"}}, "spazio_prisma");

    // A system with the parameter k: Calcolo's button and line, then the
    // discussion with the system at k = 3.
    Dimensioni(calc, "3", "3");
    Riempi(calc, {{"1", "1", "k", "2"}, {"1", "1", "3", "k-1"}, {"2", "k", "-1", "1"}});
    Salva(calc, "calc_discussione");
    QTest::mouseClick(calc.Discussione, Qt::LeftButton);
    auto* discussione = calc.findChild<FormDiscussione*>();
    Digita(discussione->ValoreK, "3");
    Salva(*discussione, "discussione");

    return tuttoBene ? 0 : 1;
}
