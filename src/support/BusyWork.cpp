#include "support/BusyWork.h"

#include <system_error>
#include <thread>

#include <QEventLoop>
#include <QMetaObject>

#include "support/WaitCursor.h"

namespace lexicor {

void BusyWork::run(const std::function<void()>& work) {
    if (m_busy) {
        work();
        return;
    }
    m_busy = true;
    const WaitCursor wait;
    QEventLoop loop;
    // The quit is queued, so it is seen even when the work ends before the loop runs.
    std::thread worker;
    try {
        worker = std::thread([&] {
            work();
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        // Without a thread the task runs in place, as it did before workers.
        work();
        m_busy = false;
        return;
    }
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    m_busy = false;
}

} // namespace lexicor
