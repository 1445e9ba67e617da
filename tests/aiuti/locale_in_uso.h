// SPDX-License-Identifier: MIT
// The environment's locale put in force, as the program does at start.
#pragma once

#include <QtTest>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <string_view>

// Puts the locale of the environment in force, as the program does at start,
// and makes sure an Italian one really writes a decimal comma.
inline void UsaLocaleDellAmbiente() {
    std::setlocale(LC_ALL, "");
    std::locale::global(std::locale(""));
    const char* lc = std::getenv("LC_ALL");
    if (lc && std::string_view(lc).starts_with("it_IT"))
        QCOMPARE(std::string_view(std::localeconv()->decimal_point), std::string_view(","));
}

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
