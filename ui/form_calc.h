// SPDX-License-Identifier: MIT
// FormCalc: the size, the table, Risolvi and the results, with the buttons beside them.
#pragma once

#include "core/modulo.h"
#include "esatto/registro.h"
#include "ui/base/finestra.h"
#include "ui/storia.h"

#include <QTimer>

#include <functional>
#include <string>
#include <vector>

class AvvisoInLinea;
class Casella;
class FormDiscussione;
class FormGrafico;
class FormPassaggi;
class FormVerifica;
class Griglia;
class Memoria;
class Programma;
class QAction;
class QLabel;
class QPushButton;
class QToolButton;
class QUndoStack;
namespace TestoSistema {
struct Lettura;
}

// The working window: the size of the system, its augmented matrix, the solve
// and its results.
class FormCalc : public Finestra {
    Q_OBJECT
  public:
    explicit FormCalc(Programma& programma);

    void Dati_Click();
    void matrice_keypress(char16_t& KeyAscii);
    void TxtM_Click();
    void TxtN_click();
    void Risolvi_Click();
    void Avanti_Click();
    void Indietro_Click();
    void Verifica_Click();
    void Passaggi_Click();
    void Grafico_Click();
    void Discussione_Click();

    // What the last solve read, did and showed, and its exact check.
    const Esatto::Registro& Registro() const { return registro_; }

    // The buttons beside the results come and go with them.
    void NascondiStrumenti();

    QLabel* const Label1;
    Casella* const TxtM;
    QLabel* const Label2;
    Casella* const TxtN;
    Casella* const TxtMsg;
    Casella* const TxtRango;
    Casella* const TxtDet;
    QPushButton* const Dati;
    QPushButton* const Risolvi;
    QPushButton* const Avanti;
    Griglia* const Matrice;
    Griglia* const Soluz;
    QToolButton* const Indietro;
    QPushButton* const Verifica;
    QPushButton* const Passaggi;
    QPushButton* const Grafico;
    // Shown while some cell holds a parameter's letter: the system discussed
    // for every value of it, in a window of its own.
    QPushButton* const Discussione;
    // Beside the buttons, one line when the solved system is not the one
    // written (some cell read only in part).
    QLabel* const AvvisoLetture;
    // On the same line, while it shows: what a paste, an open or a save
    // refused, until closed or a new table or solve starts.
    AvvisoInLinea* const Avviso;

    // Beside the design, reached by keys, the table's context menu and drops:
    // undo and redo of the table, systems as files, a bounded paste.
    QUndoStack* const Storia;
    QAction* const Annulla;
    QAction* const Ripeti;
    QAction* const ApriSistema;
    QAction* const SalvaSistema;
    // Checked, the explaining windows write X(1) and ".5" as Calcolo does;
    // else x, y, z and "0,5" as a class does. Kept for the next runs.
    QAction* const NotazioneCalcolo;

    // Each sets the sizes and fills the table as one undoable step, or
    // refuses with a message and changes nothing.
    bool ApriFile(const QString& percorso);
    bool ApriTesto(const QString& testo, const QString& titolo);
    bool SalvaFile(const QString& percorso);
    // The clipboard's text into the table from the current cell, as one step.
    void Incolla(const QString& testo);
    // The sizes and the table as they are now.
    Istantanea Fotografa() const;

  protected:
    void closeEvent(QCloseEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

  private:
    void Segnala(const QString& messaggio);

    // The added machinery (form_calc_storia.cpp, form_calc_file.cpp).
    void PreparaStoria();
    // Runs a designed handler; a change of the table becomes one step.
    // cella: see PassoTabella.
    void Passo(int cella, const std::function<void()>& azione);
    void Tasto(char16_t& KeyAscii);
    void Ripristina(const Istantanea& istantanea);
    void Carica(const QList<QStringList>& righe);
    bool ApriLettura(const TestoSistema::Lettura& lettura, const QString& titolo,
                     const QString& fonte);
    void Conserva();
    void ChiediFile(bool salva);
    void MenuMatrice(const QPoint& punto);
    // The notation of the explaining windows (form_calc_notazione.cpp).
    void PreparaNotazione();
    void CambiaNotazione(bool calcolo);
    void RinnovaSpiegazioni();
    void Avvisa(const QString& titolo, const QString& testo);

    // Risolvi's steps: one cell's text as the solve reads it, and the answer shown.
    std::string LeggiCella(int i, int j);
    void MostraRisultato(const Modulo::Esito& esito);

    void MostraStrumenti();
    // The band's line: the parameter (or the cell that cannot be read) while
    // a cell holds a letter, else the partly read cells after a solve.
    void AggiornaLetture();
    Modulo::Celle CelleTabella() const;
    bool TabellaConLettera() const;
    void UsaValore(const QList<QStringList>& righe);
    // The windows that explain a solve close when a new one starts or the
    // table is set up anew.
    void NascondiSpiegazioni();
    void PreparaGrafico();

    Programma& programma_;

    // What the last solve read, did and showed, and its exact check, kept for
    // the windows that explain it.
    Esatto::Registro registro_;

    FormVerifica* verifica_ = nullptr;
    FormPassaggi* passaggi_ = nullptr;
    FormGrafico* grafico_ = nullptr;
    // Grafico's window is set up while the answer is read, so that its button
    // opens it at once; graficoPronto_ while what it holds is this solve's.
    QTimer anticipoGrafico_;
    bool graficoPronto_ = false;
    FormDiscussione* discussione_ = nullptr;

    // The moment after the last step: the sizes it shows come back on undo.
    Istantanea ultimo_;
    Memoria* memoria_ = nullptr;
};
