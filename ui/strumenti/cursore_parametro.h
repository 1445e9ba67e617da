// SPDX-License-Identifier: MIT
// CursoreParametro: a slider over exact values of the parameter, the special ones marked.
#pragma once

#include <QSlider>

#include <gmpxx.h>

#include <vector>

// Steps through a list of rational values of the parameter: quarters around
// the special values and the special values themselves, which a mark shows
// above the groove, so that a student can land on them exactly.
class CursoreParametro : public QSlider {
    Q_OBJECT
  public:
    explicit CursoreParametro(QWidget* parent = nullptr);

    // The values to step through, built around the special ones; starts at vicino's nearest.
    void Imposta(const std::vector<mpq_class>& speciali, const mpq_class& vicino);
    const mpq_class& Valore() const;
    bool Speciale() const;

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    std::vector<mpq_class> valori_;
    std::vector<int> speciali_; // positions in valori_
};
