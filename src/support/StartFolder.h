#pragma once

#include <QString>

namespace lexicor {

// The folder every file chooser opens in: the folder of the current file, else that
// of the most recently used file, else the user's documents folder, else home. A
// folder that is gone is passed over, since the chooser would fall back to the
// program's working folder, which means nothing to the user.
QString startFolder(const QString& currentFile, const QString& recentFile);

// As startFolder for a folder chooser: `folder` itself when it exists.
QString startFolderAt(const QString& folder);

} // namespace lexicor
