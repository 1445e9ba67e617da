// SPDX-License-Identifier: MIT
// The picture of a system in three unknowns: its planes in a box, turned by hand.
#pragma once

#include "spiega/geometria_spazio.h"
#include "ui/strumenti/banda_bordo.h"
#include "ui/strumenti/disegno_mobile.h"
#include "ui/strumenti/facce_spazio.h"

#include <QFont>
#include <QImage>

#include <array>
#include <optional>
#include <vector>

class QPainter;

// Each equation a translucent plane cut to the box, in its row's colour with
// its outline; the lines where two planes meet, the common line bold, the
// solution marked; axes and ticks on the box's edges; a legend. Painted back
// to front, with QPainter but for the faces on a screen. Dragging turns the box about the vertical
// axis and tilts it, the wheel zooms; arrows, + and - do the same from the
// keyboard, Home returns to the first view, Ctrl+C copies the picture.
class DisegnoSpazio : public DisegnoMobile {
    Q_OBJECT
  public:
    explicit DisegnoSpazio(QWidget* parent = nullptr);

    // Everything exact is already worked out: painting only maps doubles.
    void Imposta(Spazio::Analisi analisi);
    const Spazio::Analisi& Dati() const { return analisi_; }

    Spazio::Vista Vista() const { return vista_; }
    double Ingrandimento() const { return ingrandimento_; }
    void ImpostaVista(const Spazio::Vista& vista, double ingrandimento = 1);
    void VistaIniziale() override;

    // Where a point in the unknowns' units falls on the widget, in logical pixels.
    QPointF InPixel(const Spazio::Punto& mondo) const;

    // Paints the frame ahead, while the window is hidden, at the size and
    // pixel ratio it has now: its first paint on the screen then only copies it.
    void PreparaFotogramma();

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void Afferra() override;
    void Trascina(QPointF spostamento) override;
    void Rotella(double scatti, QPointF attorno) override;
    void Avvicina(bool piu) override;
    void Freccia(QPoint verso) override;

  private:
    struct Proiezione;
    struct Tacche;
    Proiezione Proietta() const;
    QRectF MisuraLegenda() const;
    // What a frame depends on but the dotted frame: the system (which changes
    // only by Imposta), the view and the size.
    struct Chiave {
        QSize misura;
        qreal rapporto = 1;
        Spazio::Vista vista;
        double ingrandimento = 1;
        QFont carattere;
        unsigned sistema = 0;
        bool operator==(const Chiave& altra) const;
    };
    // The frame painted into memoria_, or nothing when there is no room for it.
    std::optional<QImage> Fotogramma(qreal rapporto);
    // Gives the frame in tela (memoria_'s) the dotted frame, or takes it away.
    void CambiaCornice(QImage& tela, qreal rapporto);
    void Disegna(QPainter& p, QImage* tela) const;
    void DisegnaScatola(QPainter& p, const Proiezione& pr) const;
    void DisegnaFacce(QPainter& p, const Proiezione& pr, QImage* tela) const;
    void DisegnaRette(QPainter& p, const Proiezione& pr) const;
    void DisegnaLegenda(QPainter& p, const QRectF& riquadro) const;
    void DisegnaAssi(QPainter& p, const Proiezione& pr, std::vector<QRectF>& occupati) const;
    std::array<Tacche, 3> SpigoliTacche(const Proiezione& pr) const;
    void DisegnaNomiAssi(QPainter& p, const Proiezione& pr, const std::array<Tacche, 3>& spigoli,
                         std::vector<QRectF>& occupati) const;
    void DisegnaTacche(QPainter& p, const Proiezione& pr, const std::array<Tacche, 3>& spigoli,
                       std::vector<QRectF>& occupati) const;
    void DisegnaSoluzione(QPainter& p, const Proiezione& pr, std::vector<QRectF>& occupati) const;

    Spazio::Analisi analisi_;
    std::vector<Spazio::Faccia> facce_;
    std::vector<Spazio::Punto> normali_; // of the planes drawn, in order
    std::vector<Spazio::Segmento> rette_;
    std::optional<Spazio::Segmento> comune_;
    Spazio::Vista vista_;
    double ingrandimento_ = 1;
    Spazio::Vista vistaPresa_; // the view a drag started from
    QRectF legenda_;           // measured once a system
    // The frame's pixels on a screen, kept while hidden: one frame's memory
    // costs less kept than allocated and touched again at every opening.
    QImage memoria_;
    // What memoria_ holds: a paint that would draw the same frame copies it.
    std::optional<Chiave> inMemoria_;
    bool conCornice_ = false; // and whether it holds the dotted frame
    // The band of the dotted frame in that frame, without it and with it,
    // once both are known: the focus coming or going swaps these few pixels.
    struct Bande {
        BandaBordo Senza;
        BandaBordo Con;
    };
    std::optional<Bande> bande_;
    unsigned sistema_ = 0; // counts the systems set, to tell their frames apart
};
