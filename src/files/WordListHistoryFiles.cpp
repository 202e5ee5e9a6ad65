#include "files/AtomicFile.h"
#include "files/GlossaryFile.h"
#include "model/WordListHistory.h"

namespace lexicor {

LoadResult loadGlossary(WordListHistory& history, const std::atomic<bool>* keepRunning,
                        GlossaryFileInfo* info) {
    history.dropUndoHistory();
    return loadGlossary(history.current(), toFsPath(history.fileName()), keepRunning, info);
}

bool saveGlossary(WordListHistory& history, bool forceVersion20, bool forceUnicode) {
    // Whatever the outcome, no other state equals the file any longer with certainty.
    history.markOtherStatesUnsaved();
    return saveGlossary(history.current(), toFsPath(history.fileName()), forceVersion20,
                        forceUnicode);
}

} // namespace lexicor
