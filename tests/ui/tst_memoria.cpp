// SPDX-License-Identifier: MIT
// Undo and redo of the table with real clicks and keys, and the last system
// kept in a state folder of the test's own from one run to the next.
#include "aiuti.h"

#include "spiega/notazione.h"
#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/form_calc.h"
#include "ui/memoria.h"
#include "ui/strumenti/form_passaggi.h"
#include "ui/strumenti/form_verifica.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUndoStack>

#include <memory>

namespace {

const std::vector<QStringList> strada{{"1", "0", "1", "4"}, {"0", "1", "-1", "1"}};

// What undo must bring back: the size fields, the stored size, the table.
QString Vista(FormCalc& calc, const Modulo::Stato& stato) {
    return QStringLiteral("M=%1 N=%2 [%3x%4] %5 / %6")
        .arg(calc.TxtM->text(), calc.TxtN->text())
        .arg(stato.M)
        .arg(stato.N)
        .arg(calc.Matrice->isHidden() ? u"nascosta"_qs : u"visibile"_qs, TestoTabella(calc, 0));
}

void Tasto(Qt::Key tasto, Qt::KeyboardModifiers modi = Qt::ControlModifier) {
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    QTest::keyClick(w, tasto, modi);
}
void CtrlZ() {
    Tasto(Qt::Key_Z);
}

struct Corsa : Esecuzione {
    FormCalc* calc = nullptr;
    explicit Corsa(const QString& cartella = {}) {
        programma.ConservaIn(cartella);
        calc = &ApriCalc(*this);
    }
    QString Ora() { return Vista(*calc, stato); }
};

QMenu* MenuTabella(FormCalc& calc) {
    QWidget* area = calc.Matrice->viewport();
    const QPoint dove = area->rect().center();
    QContextMenuEvent evento(QContextMenuEvent::Mouse, dove, area->mapToGlobal(dove));
    QApplication::sendEvent(area, &evento);
    return calc.Matrice->findChild<QMenu*>(QStringLiteral("MenuMatrice"));
}

QAction* Voce(QMenu* menu, const QString& testo) {
    for (QAction* a : menu->actions())
        if (a->text() == testo) return a;
    return nullptr;
}

} // namespace

class ProvaMemoria : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { TaciPiattaforma(); }
    void unPasso_data();
    void unPasso();
    void casellaPrima();
    void menu();
    void centoPassi();
    void statoRitrovato();
    void raffica();
    void statoDanneggiato_data();
    void statoDanneggiato();
    void cartellaChiusa_data();
    void cartellaChiusa();
    void notazioneRicordata();
};

void ProvaMemoria::unPasso_data() {
    QTest::addColumn<QString>("azione");
    QTest::newRow("clic in M=") << "clicM";
    QTest::newRow("clic in N=") << "clicN";
    QTest::newRow("Dati con una nuova misura") << "dati";
    QTest::newRow("incolla") << "incolla";
    QTest::newRow("Backspace") << "backspace";
    QTest::newRow("cella digitata") << "digita";
}

// Each action is one step: Ctrl+Z brings back what was there, and both redo
// keys put the action's outcome back.
void ProvaMemoria::unPasso() {
    QFETCH(QString, azione);
    Corsa c;
    FormCalc& calc = *c.calc;
    Dimensioni(calc, QStringLiteral("2"), QStringLiteral("3"));
    Riempi(calc, strada);
    const QString prima = c.Ora();

    if (azione == "clicM") {
        Clicca(calc.TxtM);
    } else if (azione == "clicN") {
        Clicca(calc.TxtN);
    } else if (azione == "dati") {
        Sostituisci(calc.TxtN, QStringLiteral("2"));
        Clicca(calc.Dati);
    } else if (azione == "incolla") {
        CliccaCella(*calc.Matrice, 1, 1);
        QApplication::clipboard()->setText(QStringLiteral("7\t8\n9\n"));
        QTest::keyClick(calc.Matrice, Qt::Key_V, Qt::ControlModifier);
    } else if (azione == "backspace") {
        CliccaCella(*calc.Matrice, 1, 4);
        QTest::keyClick(calc.Matrice, Qt::Key_Backspace);
    } else {
        CliccaCella(*calc.Matrice, 2, 3);
        Digita(calc.Matrice, QStringLiteral("25"));
    }
    const QString dopo = c.Ora();
    QVERIFY(dopo != prima);

    CtrlZ();
    QCOMPARE(c.Ora(), prima);
    Tasto(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(c.Ora(), dopo);
    CtrlZ();
    QCOMPARE(c.Ora(), prima);
    Tasto(Qt::Key_Y);
    QCOMPARE(c.Ora(), dopo);

    // Back to the system, the results come with the next Risolvi.
    CtrlZ();
    QVERIFY(calc.TxtRango->isHidden());
    Clicca(calc.Risolvi);
    QCOMPARE(calc.TxtRango->text(), QStringLiteral("Rango(A)=  2"));
    QCOMPARE(calc.TxtDet->text(), QStringLiteral("Sistema indeterminato"));
}

// What was typed into a size field since the table's last step is undone
// there first; then the keys reach the table's undo.
void ProvaMemoria::casellaPrima() {
    Corsa c;
    FormCalc& calc = *c.calc;
    Dimensioni(calc, QStringLiteral("2"), QStringLiteral("3"));
    Riempi(calc, strada);
    const QString sistema = c.Ora();
    Clicca(calc.TxtM);
    Sostituisci(calc.TxtM, QStringLiteral("5"));
    CtrlZ();
    QVERIFY(calc.TxtM->text() != QStringLiteral("5"));
    QVERIFY(calc.Matrice->isHidden());
    for (int k = 0; k < 5 && calc.Matrice->isHidden(); ++k)
        CtrlZ();
    QCOMPARE(c.Ora(), sistema);
}

void ProvaMemoria::menu() {
    Corsa c;
    FormCalc& calc = *c.calc;
    Dimensioni(calc, QStringLiteral("1"), QStringLiteral("1"));
    // The table's first step undone: nothing left to undo, one step to redo.
    CtrlZ();
    Dimensioni(calc, QStringLiteral("1"), QStringLiteral("1"));
    QMenu* menu = MenuTabella(calc);
    QVERIFY(menu);
    QAction* annulla = Voce(menu, QStringLiteral("Annulla"));
    QAction* ripeti = Voce(menu, QStringLiteral("Ripeti"));
    QVERIFY(annulla && ripeti);
    QVERIFY(Voce(menu, QStringLiteral("Apri sistema…")));
    QVERIFY(Voce(menu, QStringLiteral("Salva sistema…")));
    QCOMPARE(annulla->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(ripeti->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    QVERIFY(annulla->isShortcutVisibleInContextMenu());
    QVERIFY(annulla->isEnabled());
    QVERIFY(!ripeti->isEnabled());
    const QString tabella = c.Ora();
    annulla->trigger();
    QVERIFY(calc.Matrice->isHidden());
    QVERIFY(ripeti->isEnabled());
    ripeti->trigger();
    QCOMPARE(c.Ora(), tabella);
    menu->close();
    delete menu;
}

void ProvaMemoria::centoPassi() {
    Corsa c;
    FormCalc& calc = *c.calc;
    Dimensioni(calc, QStringLiteral("1"), QStringLiteral("1"));
    // Two cells by turns: every key is a step of its own.
    for (int k = 0; k < 120; ++k) {
        CliccaCella(*calc.Matrice, 1, 1 + k % 2);
        QTest::keyClick(calc.Matrice, Qt::Key_1);
    }
    QCOMPARE(Cella(*calc.Matrice, 1, 1), QString(60, u'1'));
    for (int k = 0; k < 100; ++k)
        CtrlZ();
    QCOMPARE(Cella(*calc.Matrice, 1, 1), QString(10, u'1'));
    QCOMPARE(Cella(*calc.Matrice, 1, 2), QString(10, u'1'));
}

// Written while typing, kept through the end of the run, brought back by the
// next run's first undo (the start stays as designed), and the empty start by redo.
void ProvaMemoria::statoRitrovato() {
    QTemporaryDir cartella;
    QString sistema;
    {
        Corsa c(cartella.path());
        Dimensioni(*c.calc, QStringLiteral("2"), QStringLiteral("3"));
        // Written at once, by a thread of its own.
        QTRY_VERIFY(QFile::exists(cartella.filePath(QStringLiteral("ultimo-sistema.json"))));
        Riempi(*c.calc, strada);
        sistema = c.Ora();
        // A reset does not forget the system.
        Clicca(c.calc->TxtM);
    }
    Corsa c(cartella.path());
    FormCalc& calc = *c.calc;
    QVERIFY(calc.Matrice->isHidden());
    QVERIFY(calc.TxtM->text().isEmpty());
    const QString inizio = c.Ora();
    Clicca(calc.TxtM);
    CtrlZ();
    QCOMPARE(c.Ora(), sistema);
    Clicca(calc.Risolvi);
    QCOMPARE(calc.TxtDet->text(), QStringLiteral("Sistema indeterminato"));
    Tasto(Qt::Key_Y);
    QCOMPARE(c.Ora(), inizio);
}

// Keys typed while the first write may still be under way, then the run
// ends: the file holds the last of them, not an earlier moment.
void ProvaMemoria::raffica() {
    QTemporaryDir cartella;
    {
        Corsa c(cartella.path());
        Dimensioni(*c.calc, QStringLiteral("1"), QStringLiteral("1"));
        CliccaCella(*c.calc->Matrice, 1, 1);
        Digita(c.calc->Matrice, QStringLiteral("123456789"));
    }
    const auto salvato = Memoria(cartella.path(), nullptr).Leggi();
    QVERIFY(salvato);
    QCOMPARE(salvato->celle.at(1).at(1), QStringLiteral("123456789"));
}

void ProvaMemoria::statoDanneggiato_data() {
    QTest::addColumn<QByteArray>("contenuto");
    // clang-format off
    QTest::newRow("vuoto")              << QByteArray();
    QTest::newRow("non JSON")           << QByteArray("\x00\x01\xff garbage", 12);
    QTest::newRow("troncato")           << QByteArray(R"({"M":"2","N":"3","celle":[["      A","      1")");
    QTest::newRow("righe diverse")      << QByteArray(R"({"M":"1","N":"1","celle":[["A","1","b"],["1","2"]]})");
    QTest::newRow("troppe colonne")     << QByteArray(R"({"M":"1","N":"1","celle":[["A","1","2","3","4","5","6","7","8","9","10","b"],["1","1","2","3","4","5","6","7","8","9","10","b"]]})");
    QTest::newRow("una sola riga")      << QByteArray(R"({"M":"1","N":"1","celle":[["A","1","b"]]})");
    QTest::newRow("cella non di testo") << QByteArray(R"({"M":"1","N":"1","celle":[["A","1","b"],["1",2,"3"]]})");
    QTest::newRow("cella lunga")        << QByteArray(R"({"M":"1","N":"1","celle":[["A","1","b"],["1",")") + QByteArray(1001, '7') + QByteArray(R"(","3"]]})");
    // clang-format on
}

// Ignored and left in place: the start as designed, nothing to undo, no message.
void ProvaMemoria::statoDanneggiato() {
    QFETCH(QByteArray, contenuto);
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("ultimo-sistema.json"));
    {
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contenuto);
    }
    Corsa c(cartella.path());
    QVERIFY(c.calc->Matrice->isHidden());
    QVERIFY(!c.calc->Annulla->isEnabled());
    CtrlZ();
    QVERIFY(c.calc->Matrice->isHidden());
    QVERIFY(!c.calc->findChild<QMessageBox*>());
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), contenuto);
}

void ProvaMemoria::cartellaChiusa_data() {
    QTest::addColumn<bool>("sottoUnFile");
    QTest::newRow("in sola lettura") << false;
    QTest::newRow("sotto un file") << true;
}

// A folder that cannot be made or written: the table works, undo too, no
// message. (A read-only folder still takes files from root.)
void ProvaMemoria::cartellaChiusa() {
    QFETCH(bool, sottoUnFile);
    QTemporaryDir cartella;
    QString stato = cartella.filePath(QStringLiteral("stato"));
    if (sottoUnFile) {
        QFile f(cartella.filePath(QStringLiteral("un-file")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        stato = f.fileName() + QStringLiteral("/stato");
    } else {
        QVERIFY(QDir().mkpath(stato));
        QVERIFY(QFile::setPermissions(stato, QFile::ReadOwner | QFile::ExeOwner));
    }
    Corsa c(stato);
    Dimensioni(*c.calc, QStringLiteral("2"), QStringLiteral("3"));
    Riempi(*c.calc, strada);
    const QString sistema = c.Ora();
    Clicca(c.calc->TxtM);
    CtrlZ();
    QCOMPARE(c.Ora(), sistema);
    QVERIFY(!c.calc->findChild<QMessageBox*>());
    QFile::setPermissions(stato, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The table's menu turns the explaining windows to Calcolo's notation and
// back: an open Verifica is written again at once, and the next run keeps
// the choice.
void ProvaMemoria::notazioneRicordata() {
    QTemporaryDir cartella;
    const QString voce = QStringLiteral("Spiegazioni scritte come Calcolo: X(1), .5");
    {
        Corsa c(cartella.path());
        QCOMPARE(Notazione::InUso(), Notazione::Stile::Classe);
        Dimensioni(*c.calc, QStringLiteral("2"), QStringLiteral("2"));
        Riempi(*c.calc, {{"1", "1", "3"}, {"1", "-1", "1"}});
        Clicca(c.calc->Risolvi);
        Clicca(c.calc->Passaggi);
        auto* passaggi = c.calc->findChild<FormPassaggi*>();
        QVERIFY(passaggi && passaggi->isVisible());
        QVERIFY(passaggi->TestoSemplice().contains(QStringLiteral("x = 2")));
        Clicca(c.calc->Verifica);
        auto* verifica = c.calc->findChild<FormVerifica*>();
        QVERIFY(verifica && verifica->isVisible());
        QVERIFY(verifica->Testo->toPlainText().contains(QStringLiteral("x = 2")));
        QMenu* menu = MenuTabella(*c.calc);
        QAction* scelta = Voce(menu, voce);
        QVERIFY(scelta && scelta->isCheckable() && !scelta->isChecked());
        scelta->trigger();
        menu->close();
        QCOMPARE(Notazione::InUso(), Notazione::Stile::Calcolo);
        QVERIFY(verifica->Testo->toPlainText().contains(QStringLiteral("X(1) = 2")));
        QVERIFY(!verifica->Testo->toPlainText().contains(QStringLiteral("x = 2")));
        QVERIFY(passaggi->TestoSemplice().contains(QStringLiteral("X(1) = 2")));
        QVERIFY(!passaggi->TestoSemplice().contains(QStringLiteral("x = 2")));
    }
    // The next run takes the choice up again, whatever the notation in force.
    Notazione::Imposta(Notazione::Stile::Classe);
    Corsa c(cartella.path());
    QCOMPARE(Notazione::InUso(), Notazione::Stile::Calcolo);
    QMenu* menu = MenuTabella(*c.calc);
    QAction* scelta = Voce(menu, voce);
    QVERIFY(scelta && scelta->isChecked());
    scelta->trigger();
    menu->close();
    QCOMPARE(Notazione::InUso(), Notazione::Stile::Classe);
    QVERIFY(QFile(cartella.filePath(QStringLiteral("impostazioni.ini"))).exists());
}

QTEST_MAIN(ProvaMemoria)
#include "tst_memoria.moc"
