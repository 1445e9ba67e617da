// SPDX-License-Identifier: MIT
// A randomized user: from a fixed seed, thousands of clicks and keys on the
// real widgets, in any order. After each one the program must be alive and
// what it shows must be what a fresh solve of the table gives.
// Replay a failure with ROBUSTEZZA_SEME=<seed> ROBUSTEZZA_AZIONI=<count>.
#include "aiuti.h"

#include "core/modulo.h"
#include "core/numero.h"
#include "ui/base/toolkit.h"
#include "ui/programma.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <utility>

namespace {

// The texts a user may type: sizes, numbers, and everything else.
// clang-format off
const QStringList Testi = {
    "1", "2", "3", "4", "5", "9", "0", "-1", "10", "2.5", "-3", "7", "-0",
    "1e400", "-1e400", "1e-400", "9.0000001", "0.00001", "1e-5", "0.0000100001", "-0.00001",
    "1e308", "1.7e304", "1e200", "-1e200", "1e154", "12345678901234567890",
    "643845800807.92737", "333333333333.3333", "0.00005", "2.00005",
    "1/2", "2,5", "3abc", " 4 ", "abc", "x", "e", "E5", "-", ".", "+", "", " ",
    "\u00e8", "\u20ac", "\u00bd", "\u0663", "\u22121", "\U0001F600", "1\u00a0000",
    "0x10", "1e", "--1", "-.5", ".5e1", "00000000000000000000001", "99999999999999999999e-20"};
// clang-format on

QString Descrivi(const QString& t) {
    QString r;
    for (const QChar c : t)
        r += c.unicode() >= 0x20 && c.unicode() < 0x7f
                 ? QString(c)
                 : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return '"' + r + '"';
}

// Once a key moves the focus (a blank on a button), the rest goes elsewhere.
void DigitaFinoAlFuoco(QWidget* w, const QString& t) {
    // The characters after a focus change are not sent at all, to the new widget or to the old
    // one.
    const QWidget* fuoco = QApplication::focusWidget();
    for (const QChar c : t) {
        Digita(w, QString(c));
        if (QApplication::focusWidget() != fuoco) return;
    }
}

// A case-insensitive substring test, so "Inf", "-inf" and "NaN" inside a longer text all count.
bool InfNan(const QString& t) {
    return t.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
           t.contains(QLatin1String("nan"), Qt::CaseInsensitive);
}

// The first top-level widget with that object name, hidden or shown, or null when none exists.
QWidget* Finestra(const char* nome) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(nome)) return w;
    return nullptr;
}

// Null when either the window or the child is missing; callers test it with Visibile.
template <class T = QWidget> T* Controllo(const char* finestra, const char* nome) {
    QWidget* f = Finestra(finestra);
    return f ? f->findChild<T*>(QLatin1String(nome)) : nullptr;
}

// A missing widget counts as not visible.
bool Visibile(const QWidget* w) {
    return w && w->isVisible();
}

// What a solve of the table shows: computed afresh, on a state of its own.
struct Atteso {
    Modulo::Esito esito;
    std::vector<std::vector<std::string>> linee;
};

// A fresh Stato keeps the program's own state out of the expected result. Any (i, j) not in the
// map reads as an empty cell. LineeSoluzione runs on the same state after CalcolaEsito has filled
// it.
Atteso RisoluzioneNuova(double m, double n, const std::map<std::pair<int, int>, QString>& tabella) {
    Modulo::Stato s;
    s.M = m;
    s.N = n;
    Atteso a;
    a.esito = Modulo::CalcolaEsito(s, [&](int i, int j) {
        const auto c = tabella.find({i, j});
        return c == tabella.end() ? std::string() : c->second.toStdString();
    });
    a.linee = Modulo::LineeSoluzione(s);
    return a;
}

// Every cell of the model, header row and column included, keyed by model row and column, as
// displayed text.
std::map<std::pair<int, int>, QString> Tabella(const QTableView* matrice) {
    std::map<std::pair<int, int>, QString> t;
    const QAbstractItemModel* m = matrice->model();
    for (int i = 0; i < m->rowCount(); ++i)
        for (int j = 0; j < m->columnCount(); ++j)
            t[{i, j}] = m->index(i, j).data().toString();
    return t;
}

class UtenteCasuale {
  public:
    // The seed fixes the whole sequence of random numbers, so a seed plus an action count replays
    // a run exactly.
    explicit UtenteCasuale(std::uint32_t seme) : seme_(seme), caso_(seme) { Avvia(); }

    // One random action and the checks after it; false once a check failed.
    bool Passo() {
        // Osserva comes first so that a button created in the last step is hooked before it can be
        // pressed. The events are processed before Controlla looks at the screen. A failure raised
        // during the action skips Controlla.
        ++passo_;
        Osserva();
        Agisci();
        QCoreApplication::processEvents();
        if (!errore_.isEmpty()) return false;
        Controlla();
        return errore_.isEmpty();
    }

    // How much of the program the actions reached, for the log.
    QString Copertura() const {
        // The counts are, in order: runs started, sizes accepted, Dati presses, solves,
        // determined, indeterminate, inconsistent, errors, general solutions printed, non-empty
        // ones.
        return QStringLiteral("%1 actions, %2 runs, %3 sizes accepted of %4, %5 solves "
                              "(%6 determined, %7 indeterminate, %8 inconsistent, %9 errors), "
                              "%10 general solutions printed, %11 of them non-empty")
            .arg(passo_)
            .arg(conteggi_[0])
            .arg(conteggi_[1])
            .arg(conteggi_[2])
            .arg(conteggi_[3])
            .arg(conteggi_[4])
            .arg(conteggi_[5])
            .arg(conteggi_[6])
            .arg(conteggi_[7])
            .arg(conteggi_[8])
            .arg(conteggi_[9]);
    }

    // passo_ is the failing action, so replaying that many actions with the same seed stops right
    // at it.
    QString Rapporto() const {
        QString r = QStringLiteral("seed %1, after action %2: %3\nactions:\n")
                        .arg(seme_)
                        .arg(passo_)
                        .arg(errore_);
        for (const QString& a : azioni_)
            r += a + '\n';
        return r + QStringLiteral("replay: ROBUSTEZZA_SEME=%1 ROBUSTEZZA_AZIONI=%2\n")
                       .arg(seme_)
                       .arg(passo_);
    }

  private:
    void Avvia() {
        // The old program goes first, while the state it was built on still exists.
        programma_.reset();
        stato_ = std::make_unique<Modulo::Stato>();
        programma_ = std::make_unique<Programma>(*stato_);
        programma_->Avvia();
        QCoreApplication::processEvents();
        ultimo_.reset();
        // Controlla compares the stored values with these after every action, so a fresh state has
        // to hold 0 until Dati stores a size.
        mAtteso_ = nAtteso_ = 0;
        ++conteggi_[0];
    }

    // quanti must be at least 1; the result lies in 0 … quanti−1.
    std::uint32_t Numero(std::uint32_t quanti) { return caso_() % quanti; }
    QString UnTesto() {
        // Mostly a single entry of the list, sometimes a few in a row.
        QString t = Testi[int(Numero(std::uint32_t(Testi.size())))];
        // Each extra entry has a one-in-six chance. Once in 40 calls the text is replaced by 200
        // to 599 copies of one digit.
        while (Numero(6) == 0)
            t += Testi[int(Numero(std::uint32_t(Testi.size())))];
        if (Numero(40) == 0) t = QString(int(200 + Numero(400)), QChar('0' + int(Numero(10))));
        return t;
    }

    void Registra(const QString& azione) {
        // Every entry carries the action number, so Rapporto reads as a numbered trace.
        azioni_ << QStringLiteral("%1: %2").arg(passo_).arg(azione);
    }

    void Fallisce(const QString& perche) {
        // Only the first failure is kept; later ones are usually its consequences.
        if (errore_.isEmpty()) errore_ = perche;
    }

    void Clic(QWidget* w, const QString& nome) {
        Registra(QStringLiteral("click %1").arg(nome));
        QTest::mouseClick(w, Qt::LeftButton);
        QCoreApplication::processEvents(); // a user's presses come one event-loop turn apart
    }

    // Every control a user could reach now, with the action it takes.
    void Agisci() {
        // Built afresh at each step from what is visible now, so an action never targets a widget
        // that cannot be reached.
        std::vector<std::pair<int, std::function<void()>>> scelte; // weight, action
        // A button counts only when both it and its window are visible.
        const auto bottone = [&](const char* finestra, const char* nome, int peso) {
            auto* b = Controllo<QAbstractButton>(finestra, nome);
            if (!Visibile(b) || !Visibile(Finestra(finestra))) return;
            const QString etichetta = QStringLiteral("%1.%2").arg(finestra, nome);
            scelte.emplace_back(peso, [=, this] { Clic(b, etichetta); });
        };
        bottone("FormIntro", "Avanti", 40);
        bottone("FormIntro", "Fine", 2);
        bottone("FormCalc", "Dati", 50);
        bottone("FormCalc", "Risolvi", 80);
        bottone("FormCalc", "Avanti", 150);
        bottone("FormCalc", "Indietro", 10);
        bottone("FormVideo", "Indietro", 40);
        bottone("FormVideo", "Visualizza", 150);

        for (const char* nome : {"TxtM", "TxtN"}) {
            auto* c = Controllo<QLineEdit>("FormCalc", nome);
            if (!Visibile(c)) continue;
            scelte.emplace_back(15,
                                [=, this] { Clic(c, QStringLiteral("FormCalc.%1").arg(nome)); });
            // Click, select all, type: how a size is usually given.
            scelte.emplace_back(40, [=, this] {
                // Five times in six a valid size from 1 to 4, otherwise any text from the list.
                const QString t = Numero(6) ? QString::number(1 + Numero(4)) : UnTesto();
                Registra(QStringLiteral("set %1 %2").arg(nome, Descrivi(t)));
                QTest::mouseClick(c, Qt::LeftButton);
                // Ctrl+A then Backspace empties the box before typing.
                QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(c, Qt::Key_Backspace);
                DigitaFinoAlFuoco(c, t);
            });
        }
        // The road of a typical use: size, table, solve.
        auto* dati = Controllo<QAbstractButton>("FormCalc", "Dati");
        auto* risolvi = Controllo<QAbstractButton>("FormCalc", "Risolvi");
        if (Visibile(Finestra("FormCalc")) && Visibile(dati) && Visibile(risolvi))
            scelte.emplace_back(40, [=, this] {
                for (const char* nome : {"TxtM", "TxtN"}) {
                    auto* c = Controllo<QLineEdit>("FormCalc", nome);
                    // Always a valid size, so the fill and the solve that follow usually work on a
                    // real table.
                    const QString t = QString::number(1 + Numero(4));
                    Registra(QStringLiteral("set %1 %2").arg(nome, Descrivi(t)));
                    QTest::mouseClick(c, Qt::LeftButton);
                    QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClick(c, Qt::Key_Backspace);
                    DigitaFinoAlFuoco(c, t);
                    QCoreApplication::processEvents();
                }
                Clic(dati, QStringLiteral("FormCalc.Dati"));
                // The table is filled only if Dati left it on screen, which an invalid size may
                // not.
                if (auto* g = Controllo<QTableView>("FormCalc", "Matrice"); Visibile(g))
                    RiempiTabella(g);
                Clic(risolvi, QStringLiteral("FormCalc.Risolvi"));
            });
        for (const char* nome : {"TxtMsg", "TxtRango", "TxtDet"}) {
            auto* c = Controllo<QLineEdit>("FormCalc", nome);
            if (Visibile(c))
                scelte.emplace_back(
                    5, [=, this] { Clic(c, QStringLiteral("FormCalc.%1").arg(nome)); });
        }
        for (const char* nome : {"Matrice", "Soluz"}) {
            auto* g = Controllo<QTableView>("FormCalc", nome);
            // Empty models are skipped because CliccaCella picks an index modulo the row and
            // column counts.
            if (!Visibile(g) || g->model()->rowCount() == 0 || g->model()->columnCount() == 0)
                continue;
            const bool matrice = QLatin1String(nome) == QLatin1String("Matrice");
            scelte.emplace_back(matrice ? 30 : 5, [=, this] { CliccaCella(g, nome, false); });
            // A data cell clicked and a number typed: how a table gets filled.
            if (matrice) scelte.emplace_back(400, [=, this] { CliccaCella(g, nome, true); });
            if (matrice) scelte.emplace_back(60, [=, this] { RiempiTabella(g); });
        }

        // The focused widget is captured now. Typing and keys go to it even if it is not one of
        // the named controls.
        QWidget* fuoco = QApplication::focusWidget();
        if (fuoco && Visibile(fuoco->window())) {
            const QString dove = fuoco->objectName();
            scelte.emplace_back(40, [=, this] {
                const QString t = UnTesto();
                Registra(QStringLiteral("type %1 into %2").arg(Descrivi(t), dove));
                DigitaFinoAlFuoco(fuoco, t);
            });
            static const std::pair<Qt::Key, const char*> tasti[] = {
                {Qt::Key_Backspace, "Backspace"}, {Qt::Key_Return, "Return"},
                {Qt::Key_Enter, "Enter"},         {Qt::Key_Up, "Up"},
                {Qt::Key_Down, "Down"},           {Qt::Key_Left, "Left"},
                {Qt::Key_Right, "Right"},         {Qt::Key_Tab, "Tab"},
                {Qt::Key_Backtab, "Backtab"},     {Qt::Key_Delete, "Delete"},
                {Qt::Key_Home, "Home"},           {Qt::Key_End, "End"},
                {Qt::Key_Escape, "Escape"},       {Qt::Key_Space, "Space"}};
            scelte.emplace_back(50, [=, this] {
                const auto& [tasto, nome] = tasti[Numero(std::size(tasti))];
                Registra(QStringLiteral("key %1 on %2").arg(nome, dove));
                QTest::keyClick(fuoco, tasto);
            });
        }
        // Closing a window by its frame.
        for (const char* nome : {"FormIntro", "FormCalc", "FormVideo"})
            if (QWidget* f = Finestra(nome); Visibile(f))
                scelte.emplace_back(3, [=, this] {
                    Registra(QStringLiteral("close %1").arg(nome));
                    f->close();
                });

        // The weights add up to the range of the pick below.
        int totale = 0;
        for (const auto& s : scelte)
            totale += s.first;
        // With nothing to press, the program is stuck, which counts as a failure.
        if (totale == 0) {
            Fallisce(QStringLiteral("no control can be reached"));
            return;
        }
        // The spy is set before the action, so an end of the program caused by this very action is
        // seen.
        QSignalSpy fini(&Toolkit::Avvisi(), &Toolkit::Segnalatore::Fine);
        // A weighted pick: k falls in 0 … totale−1, and each weight it passes is subtracted. With
        // weights 40, 2 and 50, k = 45 passes 40, leaves 5, passes 2, leaves 3 and picks the third
        // action.
        int k = int(Numero(std::uint32_t(totale)));
        for (const auto& [peso, azione] : scelte) {
            if (k < peso) {
                azione();
                break;
            }
            k -= peso;
        }
        QCoreApplication::processEvents();
        // FINE ends the run: every window goes; the next run starts afresh.
        if (!fini.isEmpty()) {
            for (const char* nome : {"FormIntro", "FormCalc", "FormVideo"})
                if (Visibile(Finestra(nome)))
                    Fallisce(QStringLiteral("%1 outlived the end").arg(nome));
            Registra(QStringLiteral("(a new run)"));
            Avvia();
        }
    }

    // Every data cell clicked and typed, row by row; some rows repeat an
    // earlier one, so that ranks below full and inconsistent systems are common.
    void RiempiTabella(QTableView* g) {
        // Row 0 and column 0 are headers, so only rows and columns from 1 are typed.
        const int righe = g->model()->rowCount(), colonne = g->model()->columnCount();
        std::vector<QStringList> scritte;
        QString descrizione;
        for (int i = 1; i < righe; ++i) {
            QStringList riga;
            // From row 2 on, one row in three copies an earlier one; modello indexes scritte, so
            // it lies in 0 … i−2.
            const bool copia = i > 1 && Numero(3) == 0;
            const std::size_t modello = copia ? Numero(std::uint32_t(i - 1)) : 0;
            for (int j = 1; j < colonne; ++j) {
                // Seven times in eight a whole number from −9 to 9.
                QString t = Numero(8) ? QString::number(int(Numero(19)) - 9) : UnTesto();
                // A copy takes every coefficient. It takes the last cell only half of the time,
                // giving a dependent row that is either consistent or inconsistent.
                if (copia && (j < colonne - 1 || Numero(2))) t = scritte[modello][j - 1];
                riga << t;
            }
            scritte.push_back(riga);
            QStringList descritte;
            for (const QString& t : riga)
                descritte << Descrivi(t);
            descrizione += QStringLiteral(" [%1]").arg(descritte.join(','));
        }
        // The values are logged before any is typed, so a failure in the middle of the fill still
        // shows what was meant.
        Registra(QStringLiteral("fill the table%1").arg(descrizione));
        for (int i = 1; i < righe; ++i)
            for (int j = 1; j < colonne; ++j) {
                const QModelIndex cella = g->model()->index(i, j);
                // Scrolling first makes sure the visual rectangle lies inside the viewport before
                // the click.
                g->scrollTo(cella);
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cella).center());
                QTest::keyClick(g, Qt::Key_Backspace);
                DigitaFinoAlFuoco(g, scritte[std::size_t(i - 1)][j - 1]);
                QCoreApplication::processEvents();
            }
    }

    void CliccaCella(QTableView* g, const char* nome, bool digita) {
        const int righe = g->model()->rowCount(), colonne = g->model()->columnCount();
        int i = int(Numero(std::uint32_t(righe))), j = int(Numero(std::uint32_t(colonne)));
        // When typing into a table that has data cells, the header row and column are avoided.
        if (digita && righe > 1 && colonne > 1) {
            i = 1 + int(Numero(std::uint32_t(righe - 1)));
            j = 1 + int(Numero(std::uint32_t(colonne - 1)));
        }
        const QModelIndex cella = g->model()->index(i, j);
        g->scrollTo(cella);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cella).center());
        if (!digita) {
            Registra(QStringLiteral("click %1 cell %2,%3").arg(nome).arg(i).arg(j));
            return;
        }
        // Mostly small integers, so that whole systems get solved.
        const QString t = Numero(3) ? QString::number(int(Numero(19)) - 9) : UnTesto();
        Registra(QStringLiteral("click %1 cell %2,%3, Backspace, type %4")
                     .arg(nome)
                     .arg(i)
                     .arg(j)
                     .arg(Descrivi(t)));
        // Backspace clears the clicked cell before the new text is typed.
        QTest::keyClick(g, Qt::Key_Backspace);
        DigitaFinoAlFuoco(g, t);
    }

    void Osserva();
    void DopoDati();
    void DopoRisolvi();
    void DopoVisualizza();
    void Controlla();

    std::uint32_t seme_;
    std::mt19937 caso_;
    std::unique_ptr<Modulo::Stato> stato_;
    std::unique_ptr<Programma> programma_;
    QStringList azioni_;
    QString errore_;
    // The size the last Dati stored, and what the last solve must show.
    double mAtteso_ = 0, nAtteso_ = 0;
    // Empty until the first solve of a run; Controlla then expects no results on screen.
    std::optional<Atteso> ultimo_;
    // Indexed as in Copertura.
    std::array<int, 10> conteggi_{};
    int passo_ = 0;
};

} // namespace

// The checks that belong to a press run right after its handler, however the
// press came: a click, or Space on a focused button.
void UtenteCasuale::Osserva() {
    // The "osservato" property marks a button already hooked, so each button object is connected
    // once. The buttons of a new run are hooked again. Qt calls slots in connection order, so this
    // one runs after any connected earlier, and with b as context it ends with the button.
    const auto collega = [this](const char* finestra, const char* nome,
                                void (UtenteCasuale::*dopo)()) {
        auto* b = Controllo<QAbstractButton>(finestra, nome);
        if (!b || b->property("osservato").toBool()) return;
        b->setProperty("osservato", true);
        QObject::connect(b, &QAbstractButton::clicked, b, [this, dopo] { (this->*dopo)(); });
    };
    collega("FormCalc", "Dati", &UtenteCasuale::DopoDati);
    collega("FormCalc", "Risolvi", &UtenteCasuale::DopoRisolvi);
    collega("FormVideo", "Visualizza", &UtenteCasuale::DopoVisualizza);
}

namespace {
QString Testo(const char* nome) {
    // An empty text when the form or the box does not exist.
    auto* c = Controllo<QLineEdit>("FormCalc", nome);
    return c ? c->text() : QString();
}
} // namespace

// The size a press of Dati stores, and the table it sets up.
void UtenteCasuale::DopoDati() {
    // The values come from the boxes as TestoInNumero reads them; Controlla then expects the
    // program to have stored the same ones.
    mAtteso_ = TestoInNumero(Testo("TxtM").toStdString());
    nAtteso_ = TestoInNumero(Testo("TxtN").toStdString());
    // Only whole numbers from 1 to 9 are valid. A NaN fails every comparison and so counts as
    // invalid.
    const bool valida = mAtteso_ >= 1 && mAtteso_ <= 9 && mAtteso_ == std::floor(mAtteso_) &&
                        nAtteso_ >= 1 && nAtteso_ <= 9 && nAtteso_ == std::floor(nAtteso_);
    auto* matrice = Controllo<QTableView>("FormCalc", "Matrice");
    auto* txtMsg = Controllo<QLineEdit>("FormCalc", "TxtMsg");
    // The table has one header row and, besides the n coefficients, a header column and the
    // known-term column: 2 and 3 give 3 rows and 5 columns.
    if (valida && (!Visibile(matrice) || matrice->model()->rowCount() != int(mAtteso_) + 1 ||
                   matrice->model()->columnCount() != int(nAtteso_) + 2))
        Fallisce(QStringLiteral("the table does not have the size entered"));
    ++conteggi_[2];
    conteggi_[1] += valida;
    // A refused size must show exactly this message in TxtMsg.
    if (!valida && (!Visibile(txtMsg) || txtMsg->text() != QLatin1String("M ed N >1 e < 9")))
        Fallisce(QStringLiteral("a rejected size without its message"));
}

// What a solve shows equals a fresh solve of what the table holds, the cells
// that the table lacks reading as empty.
void UtenteCasuale::DopoRisolvi() {
    std::map<std::pair<int, int>, QString> tabella;
    if (auto* matrice = Controllo<QTableView>("FormCalc", "Matrice")) tabella = Tabella(matrice);
    // The size stored by the last Dati is used. The result is kept for Controlla and
    // DopoVisualizza until the next solve.
    ultimo_ = RisoluzioneNuova(mAtteso_, nAtteso_, tabella);
    const Modulo::Esito& e = ultimo_->esito;
    ++conteggi_[3];
    // An error takes precedence over everything else. Solution texts count as determined, then
    // indeterminate, then inconsistent by its verdict text; anything else also counts as
    // determined.
    ++conteggi_[e.Errore                                  ? 7
                : e.TestiSoluzione                        ? 4
                : e.Indeterminato()                       ? 5
                : e.TestoEsito == "Sistema incompatibile" ? 6
                                                          : 4];
    auto* txtMsg = Controllo<QLineEdit>("FormCalc", "TxtMsg");
    if (e.Errore) {
        // An error must appear in TxtMsg word for word.
        if (!Visibile(txtMsg) || txtMsg->text() != QString::fromStdString(*e.Errore))
            Fallisce(
                QStringLiteral("the error %1 is not shown").arg(QString::fromStdString(*e.Errore)));
    } else if (!Visibile(Controllo("FormCalc", "TxtRango")) ||
               !Visibile(Controllo("FormCalc", "TxtDet"))) {
        Fallisce(QStringLiteral("a solve without its rank and verdict"));
    }
    // The solution column shows exactly when the fresh solve has solution texts.
    if (Visibile(Controllo("FormCalc", "Soluz")) != e.TestiSoluzione.has_value())
        Fallisce(QStringLiteral("the solution column against the verdict"));
    // The forward button shows exactly when the fresh solve is indeterminate.
    if (Visibile(Controllo("FormCalc", "Avanti")) != e.Indeterminato())
        Fallisce(QStringLiteral("the forward button against the verdict"));
}

// The general solution: the lines of a fresh solve, however often printed.
void UtenteCasuale::DopoVisualizza() {
    // Printing the general solution is only reachable after an indeterminate solve.
    if (!ultimo_ || !ultimo_->esito.Indeterminato())
        return Fallisce(QStringLiteral("the general solution without an indeterminate solve"));
    ++conteggi_[8];
    conteggi_[9] += !ultimo_->linee.empty();
    QString attese;
    // Each line's pieces are joined, then ended with a newline, and the widget's text must match
    // this exactly.
    for (const auto& linea : ultimo_->linee) {
        for (const auto& pezzo : linea)
            attese += QString::fromStdString(pezzo);
        attese += '\n';
    }
    QWidget* f = Finestra("FormVideo");
    auto* video = f ? f->findChild<QPlainTextEdit*>() : nullptr;
    if (!video || video->toPlainText() != attese)
        Fallisce(QStringLiteral("FormVideo shows %1, a fresh solve %2")
                     .arg(Descrivi(video ? video->toPlainText() : QString()), Descrivi(attese)));
}

void UtenteCasuale::Controlla() {
    // At least one of the three windows must be on screen after every action.
    const bool vivo = Visibile(Finestra("FormIntro")) || Visibile(Finestra("FormCalc")) ||
                      Visibile(Finestra("FormVideo"));
    if (!vivo) return Fallisce(QStringLiteral("no window in view"));

    // Every text the program computed and shows.
    for (const char* nome : {"TxtMsg", "TxtRango", "TxtDet"})
        if (auto* c = Controllo<QLineEdit>("FormCalc", nome); Visibile(c) && InfNan(c->text()))
            return Fallisce(QStringLiteral("%1 shows %2").arg(nome, Descrivi(c->text())));
    if (QWidget* f = Finestra("FormVideo"))
        if (auto* video = f->findChild<QPlainTextEdit*>(); video && InfNan(video->toPlainText()))
            return Fallisce(
                QStringLiteral("FormVideo shows %1").arg(Descrivi(video->toPlainText())));
    auto* soluz = Controllo<QTableView>("FormCalc", "Soluz");
    if (soluz)
        for (int i = 0; i < soluz->model()->rowCount(); ++i)
            if (InfNan(soluz->model()->index(i, 0).data().toString()))
                return Fallisce(QStringLiteral("Soluz shows inf or nan"));

    // The buttons beside the results come and go with the rank box.
    if (QWidget* calc = Finestra("FormCalc")) {
        // isVisibleTo(calc) checks visibility within the window, so it holds even while the window
        // itself is hidden.
        const bool risultati = Controllo("FormCalc", "TxtRango")->isVisibleTo(calc);
        for (const char* nome : {"Verifica", "Passaggi"})
            if (Controllo("FormCalc", nome)->isVisibleTo(calc) != risultati)
                return Fallisce(QStringLiteral("%1 against the rank box").arg(nome));
        if (Controllo("FormCalc", "Grafico")->isVisibleTo(calc) && !risultati)
            return Fallisce(QStringLiteral("Grafico without the results"));
    }

    // NaN never equals itself, so a NaN on both sides counts as the same size.
    const bool stessoM = stato_->M == mAtteso_ || (std::isnan(stato_->M) && std::isnan(mAtteso_));
    const bool stessoN = stato_->N == nAtteso_ || (std::isnan(stato_->N) && std::isnan(nAtteso_));
    if (!stessoM || !stessoN)
        return Fallisce(QStringLiteral("stored size %1 x %2, entered %3 x %4")
                            .arg(stato_->M)
                            .arg(stato_->N)
                            .arg(mAtteso_)
                            .arg(nAtteso_));

    // Until the next solve, whatever of its results is in view is its own.
    if (!ultimo_) {
        // With no solve in this run, none of these may be in view.
        for (const char* nome : {"TxtRango", "TxtDet", "Soluz", "Avanti"})
            if (Visibile(Controllo("FormCalc", nome)))
                return Fallisce(QStringLiteral("%1 in view before any solve").arg(nome));
        return;
    }
    const Modulo::Esito& e = ultimo_->esito;
    // Rank and verdict, where shown, must read exactly as the fresh solve writes them.
    for (const auto& [nome, atteso] :
         {std::pair{"TxtRango", e.TestoRango}, {"TxtDet", e.TestoEsito}}) {
        auto* c = Controllo<QLineEdit>("FormCalc", nome);
        if (Visibile(c) && c->text() != QString::fromStdString(atteso))
            return Fallisce(
                QStringLiteral("%1 shows %2, a fresh solve %3")
                    .arg(nome, Descrivi(c->text()), Descrivi(QString::fromStdString(atteso))));
    }
    // The first column of Soluz, row by row, against the fresh solution texts, or against an empty
    // list when there are none.
    if (Visibile(soluz)) {
        QStringList colonna;
        for (int i = 0; i < soluz->model()->rowCount(); ++i)
            colonna << soluz->model()->index(i, 0).data().toString();
        QStringList attese;
        for (const auto& t : e.TestiSoluzione.value_or(std::vector<std::string>{}))
            attese << QString::fromStdString(t);
        if (colonna != attese)
            return Fallisce(QStringLiteral("Soluz shows %1, a fresh solve %2")
                                .arg(colonna.join('|'), attese.join('|')));
    }
    if (Visibile(Controllo("FormCalc", "Avanti")) && !e.Indeterminato())
        return Fallisce(
            QStringLiteral("the forward button after a solve that is not indeterminate"));
}

class ProvaUtenteCasuale : public QObject {
    Q_OBJECT
  private slots:
    // The handler is a lambda without captures, so it converts to a plain function pointer. It
    // reaches the previous handler through the static member.
    void initTestCase() {
        // The offscreen platform cannot raise windows, and says so at every show.
        precedente_ = qInstallMessageHandler(
            [](QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
                if (!testo.startsWith(QLatin1String("This plugin does not support")))
                    precedente_(tipo, contesto, testo);
            });
    }

    void azioniCasuali_data() {
        QTest::addColumn<std::uint32_t>("seme");
        QTest::addColumn<int>("azioni");
        const QByteArray seme = qgetenv("ROBUSTEZZA_SEME");
        const QByteArray azioni = qgetenv("ROBUSTEZZA_AZIONI");
        // A seed from the environment gives a single replay row, of ROBUSTEZZA_AZIONI actions or
        // 2000 when that variable is unset.
        if (!seme.isEmpty()) {
            // clang-format off
            QTest::newRow("ripresa") << std::uint32_t(seme.toULong()) << (azioni.isEmpty() ? 2000 : azioni.toInt());
            // clang-format on
            return;
        }
        // Without a seed, three fixed seeds of 1500 actions each.
        for (std::uint32_t s : {20240611u, 7u, 1234567u})
            QTest::addRow("seme %u", s) << s << 1500;
    }

    void azioniCasuali() {
        QFETCH(std::uint32_t, seme);
        QFETCH(int, azioni);
        UtenteCasuale utente(seme);
        // The run stops at the first failing action, and the report with the replay line becomes
        // the failure text.
        for (int k = 0; k < azioni; ++k)
            if (!utente.Passo()) QFAIL(qPrintable(utente.Rapporto()));
        // The coverage line is printed only for a run in which every action passed.
        qInfo().noquote() << utente.Copertura();
    }

  private:
    static inline QtMessageHandler precedente_ = nullptr;
};

QTEST_MAIN(ProvaUtenteCasuale)
#include "tst_utente_casuale.moc"
