#pragma once

#include <QString>

namespace lexicor {

// The program's data (help page, sounds, language modules) is found beside the
// program in a build and under ../share/lexicor when installed. Returns the path
// of `relative` in the first of those folders that has it, or an empty string.
QString findDataFile(const QString& relative, const QString& applicationFolder);
// The same, from the folder of the running program.
QString findDataFile(const QString& relative);

} // namespace lexicor
