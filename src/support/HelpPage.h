#pragma once

#include <QString>

class QWidget;

namespace lexicor {

// Where the help page is: `helpFile` (the string table's "./help/se.html")
// taken relative to the application's folder. An installed program keeps its
// data in ../share/lexicor beside its bin folder, which is tried second; when
// neither exists the first is returned.
QString helpPagePath(const QString& helpFile, const QString& applicationFolder);

// Opens the help page with the default handler. When that fails, shows
// `failureText` with the exclamation icon, owned by `owner`. Returns whether
// the page was opened.
bool openHelpPage(QWidget* owner, const QString& helpFile, const QString& failureText);

} // namespace lexicor
