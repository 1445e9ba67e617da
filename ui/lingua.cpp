// SPDX-License-Identifier: MIT
// Loading Qt's Italian translation from where Qt keeps its translations.
#include "ui/lingua.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace Lingua {

bool InstallaItaliano() {
    auto traduzione = std::make_unique<QTranslator>();
    if (!traduzione->load(QStringLiteral("qtbase_it"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // Owned by the application, so it lasts as long as the texts it gives.
    traduzione->setParent(QCoreApplication::instance());
    return QCoreApplication::installTranslator(traduzione.release());
}

} // namespace Lingua
