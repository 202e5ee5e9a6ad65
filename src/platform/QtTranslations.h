#pragma once

#include <QLocale>
#include <QString>

namespace lexicor {

// Loads Qt's own translations (standard buttons, file, font and colour dialogs)
// for the user-interface language and installs them in the application,
// replacing those of an earlier call, together with our own catalogue of the
// texts our windows show, built into the program, which comes before Qt's.
// `folder` empty: Qt's translations folder. Returns false when neither catalogue
// has the language; Qt then stays English.
bool installQtTranslations(const QLocale& language, const QString& folder = QString());

} // namespace lexicor
