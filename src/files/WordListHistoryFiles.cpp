#include "model/WordListHistory.h"

namespace lexicor {

int WordListHistory::load(const std::atomic<bool>* keepRunning) {
    dropUndoHistory();
    return current().load(fileName(), keepRunning);
}

bool WordListHistory::save(bool forceVersion20, bool forceUnicode) {
    // Whatever the outcome, no other state equals the file any longer with certainty.
    markOtherStatesUnsaved();
    return current().save(fileName(), forceVersion20, forceUnicode);
}

} // namespace lexicor
