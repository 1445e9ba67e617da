// SPDX-License-Identifier: MIT
// Qt's own texts (file dialogs, standard buttons, context menus) in Italian.
#pragma once

namespace Lingua {

// Installs the Italian translation that Qt ships (qtbase_it) on the running
// application, whatever the user's locale: the whole program speaks Italian.
// False when the translation is not installed; Qt's texts then stay English.
bool InstallaItaliano();

} // namespace Lingua
