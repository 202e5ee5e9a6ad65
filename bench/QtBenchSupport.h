#pragma once

// What the benchmarks of the user interface share: one application for the whole run,
// owned by main() in QtBenchMain.cpp. Qt's own globals go when the program ends, so
// every window a benchmark keeps between runs must be gone before the application is.

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "doubles/NullViewHost.h"

namespace lexicor::bench {

// The running application (on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise).
QApplication& offscreenApplication();

// Runs release after the last benchmark, while the application still exists; for
// windows and objects a benchmark keeps in statics.
void releaseBeforeExit(std::function<void()> release);

// A 10 ms timer beating on the window's thread: the longest time between two beats is
// how long the event loop stood still. Its clock runs from construction.
class Heartbeat {
public:
    Heartbeat() {
        m_clock.start();
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { beat(); });
    }
    // Starts beating; the first gap counts from now.
    void start() {
        m_timer.start();
        m_lastBeat = m_clock.nsecsElapsed();
    }
    void stop() { m_timer.stop(); }
    // A beat of the caller's own, as when the measured work ends between two of the
    // timer's; returns its time on the clock.
    qint64 beat() {
        const qint64 now = m_clock.nsecsElapsed();
        m_gap = std::max(m_gap, now - m_lastBeat);
        m_lastBeat = now;
        return now;
    }
    // Forgets the gaps so far; returns the time on the clock.
    qint64 restart() {
        m_lastBeat = m_clock.nsecsElapsed();
        m_gap = 0;
        return m_lastBeat;
    }
    qint64 elapsedNs() const { return m_clock.nsecsElapsed(); }
    double worstGapMs() const { return m_gap / 1e6; }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_lastBeat = 0;
    qint64 m_gap = 0;
};

} // namespace lexicor::bench
