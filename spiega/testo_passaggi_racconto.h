// SPDX-License-Identifier: MIT
// The story of the steps told from the matrices the elimination leaves, in
// either way of writing numbers.
#pragma once

#include "spiega/testo_passaggi_numeri.h"

#include <optional>
#include <string>
#include <vector>

namespace Passaggi {

// Tells the steps from the matrices they leave: matrici[0] as read, matrici[s + 1]
// after step s. arresto, when set, ends the story after the steps there are.
template <class Ar>
Racconto Componi(const std::vector<Tabella<typename Ar::T>>& matrici,
                 const std::vector<Modulo::Passo>& passi, const Modulo::Stato& risolto,
                 const Modulo::Esito& mostrato, const std::string& intestazione,
                 const std::optional<std::string>& arresto);

// The matrix as read and the steps, without the end.
template <class Ar>
Racconto SoloPassi(const std::vector<Tabella<typename Ar::T>>& matrici,
                   const std::vector<Modulo::Passo>& passi, const std::string& intestazione);

extern template Racconto SoloPassi<Frazione>(const std::vector<Tabella<mpq_class>>&,
                                             const std::vector<Modulo::Passo>&, const std::string&);
extern template Racconto Componi<Decimale>(const std::vector<Tabella<double>>&,
                                           const std::vector<Modulo::Passo>&, const Modulo::Stato&,
                                           const Modulo::Esito&, const std::string&,
                                           const std::optional<std::string>&);
extern template Racconto Componi<Frazione>(const std::vector<Tabella<mpq_class>>&,
                                           const std::vector<Modulo::Passo>&, const Modulo::Stato&,
                                           const Modulo::Esito&, const std::string&,
                                           const std::optional<std::string>&);

} // namespace Passaggi
