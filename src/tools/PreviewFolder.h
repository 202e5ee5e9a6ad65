#pragma once

#include <QString>

namespace lexicor {

// A folder of this program run that only the user can enter (mode 0700, a random
// name) under the user's runtime folder, or the cache folder where there is none.
// Preview pages are written here rather than under a fixed name in the shared
// temporary folder, where another user could plant or read them. Empty when the
// folder cannot be made. The folder stays after the run: the browser may still be
// reading from it.
QString previewFolder();

} // namespace lexicor
