// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace Modulo {

// Arrotonda, with its text put into dove after prima: the solve composes its
// texts in place, without a string per piece.
void ArrotondaIn(double& x, std::string_view prima, std::string& dove);

} // namespace Modulo
