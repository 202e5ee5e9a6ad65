#pragma once

#include <QString>

namespace lexicor {

// The name part of a path, and the folder part up to and including the last "/";
// the folder followed by the name gives the path back.
QString fileNamePart(const QString& path);
QString folderPart(const QString& path);

} // namespace lexicor
