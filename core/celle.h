// SPDX-License-Identifier: MIT
// Celle: the texts of a system's cells, counted from 1 as the table shows them.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace Modulo {

// The M x (N + 1) texts of a system as they were read: equation i, column j,
// both from 1, with b in column N + 1.
class Celle {
  public:
    Celle() = default;
    Celle(int m, int n) : m_(m), n_(n), testi_(static_cast<std::size_t>(m * (n + 1))) {}
    // Row by row, b last in each; N is taken from the first row, and a
    // shorter row reads as empty cells.
    Celle(const std::vector<std::vector<std::string>>& righe)
        : Celle(static_cast<int>(righe.size()), righe.empty() || righe.front().empty()
                                                    ? 0
                                                    : static_cast<int>(righe.front().size()) - 1) {
        for (int i = 1; i <= m_; ++i)
            for (int j = 1; j <= n_ + 1 && j <= static_cast<int>(righe[i - 1].size()); ++j)
                Cella(i, j) = righe[i - 1][j - 1];
    }

    Celle(std::initializer_list<std::vector<std::string>> righe)
        : Celle(std::vector<std::vector<std::string>>(righe)) {}

    int M() const { return m_; }
    int N() const { return n_; }
    bool Vuote() const { return testi_.empty(); }

    const std::string& Cella(int i, int j) const { return testi_.at(Indice(i, j)); }
    std::string& Cella(int i, int j) { return testi_.at(Indice(i, j)); }

    bool operator==(const Celle&) const = default;

  private:
    std::size_t Indice(int i, int j) const {
        if (i < 1 || i > m_ || j < 1 || j > n_ + 1) throw std::out_of_range("Celle: no such cell");
        return static_cast<std::size_t>((i - 1) * (n_ + 1) + (j - 1));
    }

    int m_ = 0;
    int n_ = 0;
    std::vector<std::string> testi_;
};

} // namespace Modulo
