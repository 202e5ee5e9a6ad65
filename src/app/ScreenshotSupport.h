#pragma once

// What the programs that take the README's pictures share. They are not part of
// Lexicor.

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTextStream>
#include <QWidget>

namespace lexicor::screenshots {

// Lets Qt lay out and paint for a while, as a user would wait before looking.
inline void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Saves the window as it shows once it has settled, and says so.
inline bool saveWindow(QWidget& window, const QString& path, int settleMs) {
    settle(settleMs);
    const bool ok = window.grab().save(path);
    QTextStream(stdout) << (ok ? "wrote " : "could not write ") << path << '\n';
    return ok;
}

} // namespace lexicor::screenshots
