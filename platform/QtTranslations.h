#pragma once

// Installs Qt's own Japanese texts (qtbase_ja.qm from Qt's translations folder) into the
// running Qt application, so its standard menus and buttons speak the program's language.
// False when the file is missing or does not load; the texts then stay in English.
bool InstallQtTranslations();
