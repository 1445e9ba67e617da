// SPDX-License-Identifier: MIT
// The plain-Qt floors of input to pixels: the nearest thing a bare Qt program
// does for each action, timed the same way.
#pragma once

#include "fine_disegno.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <optional>

namespace Fondo {

// A click on a button whose slot sets a label's text.
struct Etichetta {
    QWidget finestra;
    QPushButton* pulsante = new QPushButton(QStringLiteral("OK"), &finestra);
    QLabel* testo = new QLabel(&finestra);
    int clic = 0;

    Etichetta() {
        auto* righe = new QVBoxLayout(&finestra);
        righe->addWidget(pulsante);
        righe->addWidget(testo);
        QObject::connect(pulsante, &QPushButton::clicked,
                         [this] { testo->setText(QString::number(++clic)); });
        finestra.show();
    }

    std::optional<double> Clic(ApplicazioneCronometrata& app) {
        return app.Misura([this] { QTest::mouseClick(pulsante, Qt::LeftButton); },
                          [this] { return &finestra; });
    }
};

// A line edit: a key typed into it, the same block pasted, the paste undone.
struct Riga {
    QWidget finestra;
    QLineEdit* casella = new QLineEdit(&finestra);

    Riga() {
        auto* righe = new QVBoxLayout(&finestra);
        righe->addWidget(casella);
        finestra.show();
    }

    std::optional<double> Tasto(ApplicazioneCronometrata& app, Qt::Key tasto,
                                Qt::KeyboardModifiers modi = {}) {
        return app.Misura([&] { QTest::keyClick(casella, tasto, modi); },
                          [this] { return &finestra; });
    }
};

// A new window with a few labels and a text box holding the same text at the
// same size as the program's window, opened by a click: the first show builds
// it, the next shows it again. Attivata, it is also raised and made active,
// as the program's windows are when they open (and as a window manager
// would make any new window).
struct Finestra {
    QWidget principale;
    QPushButton* pulsante = new QPushButton(QStringLiteral("Apri"), &principale);
    std::unique_ptr<QWidget> nuova;

    Finestra(const QString& html, QSize dimensioni, bool attivata = false) {
        QObject::connect(pulsante, &QPushButton::clicked, [this, html, dimensioni, attivata] {
            if (!nuova) {
                nuova = std::make_unique<QWidget>();
                auto* righe = new QVBoxLayout(nuova.get());
                for (const char* t : {"Titolo", "Sistema", "Soluzione"})
                    righe->addWidget(new QLabel(QString::fromLatin1(t)));
                auto* testo = new QTextEdit;
                testo->setReadOnly(true);
                testo->setHtml(html);
                righe->addWidget(testo);
                nuova->resize(dimensioni);
            }
            nuova->show();
            if (attivata) {
                nuova->raise();
                nuova->activateWindow();
            }
        });
        principale.show();
    }

    std::optional<double> Apri(ApplicazioneCronometrata& app) {
        return app.Misura([this] { QTest::mouseClick(pulsante, Qt::LeftButton); },
                          [this] { return nuova.get(); });
    }
};

} // namespace Fondo
