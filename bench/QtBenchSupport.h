#pragma once

// What the benchmarks of the user interface share: one application for the whole run,
// owned by main() in QtBenchMain.cpp. Qt's own globals go when the program ends, so
// every window a benchmark keeps between runs must be gone before the application is.

#include <functional>

#include <QApplication>

#include "doubles/NullViewHost.h"

namespace lexicor::bench {

// The running application (on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise).
QApplication& offscreenApplication();

// Runs release after the last benchmark, while the application still exists; for
// windows and objects a benchmark keeps in statics.
void releaseBeforeExit(std::function<void()> release);

} // namespace lexicor::bench
