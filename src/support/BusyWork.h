#pragma once

#include <functional>

namespace lexicor {

// Runs a long task of a document (a save, an open, a sort) on a worker thread while
// the window keeps painting: the wait cursor shows, and user input is held back until
// the task is done, so no command can change the glossary meanwhile; what the user did
// is delivered afterwards. The task must work on data of its own (a snapshot of the
// list) and must not touch widgets.
class BusyWork {
public:
    // Returns when work has returned. A task started while one runs runs in place.
    void run(const std::function<void()>& work);
    bool isBusy() const { return m_busy; }

private:
    bool m_busy = false;
};

} // namespace lexicor
