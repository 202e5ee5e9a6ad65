#pragma once

#include <QLocale>
#include <QString>

namespace lexicor {

// Loads Qt's own translations (standard buttons, file, font and colour dialogs)
// for the user-interface language and installs them in the application,
// replacing those of an earlier call. `folder` empty: Qt's translations folder.
// Returns false when no catalogue for the language exists; Qt then stays English.
bool installQtTranslations(const QLocale& language, const QString& folder = QString());

} // namespace lexicor
