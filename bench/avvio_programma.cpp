// SPDX-License-Identifier: MIT
// The program as its entry starts it, for misura_avvio:
//   avvio_programma intro     ends at the first paint of FormIntro
//   avvio_programma percorso  then opens FormCalc, solves a 9 x 9 system of
//                             rank 8 once, opens FormVideo, prints the general
//                             solution, and ends at FormVideo's first paint
// Each prints the monotonic clock at its end point.
#include "primo_disegno.h"

#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/form_calc.h"
#include "ui/form_intro.h"
#include "ui/form_video.h"
#include "ui/programma.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Rows of tenths from -9.9 to 9.9; the ninth is the first minus the second.
QString Cella(int i, int j) {
    static const auto valori = [] {
        std::array<std::array<int, 10>, 9> v{};
        std::uint32_t seme = 13;
        for (int r = 0; r < 8; ++r)
            for (auto& x : v[r]) {
                seme = seme * 1103515245u + 12345u;
                x = static_cast<int>((seme >> 16) % 199) - 99;
            }
        for (int c = 0; c < 10; ++c)
            v[8][c] = v[0][c] - v[1][c];
        return v;
    }();
    return QString::number(valori[i - 1][j - 1] / 10.0);
}

void Percorso(Programma& programma, PrimoDisegno& fineVideo) {
    programma.Intro().Avanti->click();
    FormCalc& calc = programma.Calc();
    calc.TxtM->setText(QStringLiteral("9"));
    calc.TxtN->setText(QStringLiteral("9"));
    calc.Dati->click();
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= 10; ++j) {
            calc.Matrice->SetRow(i);
            calc.Matrice->SetCol(j);
            calc.Matrice->SetText(Cella(i, j));
        }
    calc.Risolvi->click();
    if (!calc.Avanti->isVisibleTo(&calc)) {
        std::fprintf(stderr, "avvio_programma: the solve offered no general solution\n");
        std::exit(1);
    }
    programma.Video().installEventFilter(&fineVideo);
    calc.Avanti->click();
    programma.Video().Visualizza->click();
}

} // namespace

int main(int argc, char* argv[]) {
    const bool percorso = argc > 1 && std::strcmp(argv[1], "percorso") == 0;
    // As the program's entry does.
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Programma programma;

    // exit, not quit: quit first asks every window to close, and the working
    // windows refuse (they only hide), which would cancel it.
    const auto fine = [] {
        StampaIstante();
        QCoreApplication::exit(0);
    };
    PrimoDisegno fineVideo(fine);
    PrimoDisegno fineIntro([&] {
        if (percorso)
            Percorso(programma, fineVideo);
        else
            fine();
    });
    programma.Intro().installEventFilter(&fineIntro);
    programma.Avvia();
    return app.exec();
}
