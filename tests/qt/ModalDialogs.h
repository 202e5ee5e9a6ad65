#pragma once

#include <functional>

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace lexicor::test {

// Hands the next modal dialog of type Dialog to `handler` once it is showing,
// so a test can look at it and answer it while the code under test waits in exec().
template <class Dialog>
void whenModal(std::function<void(Dialog*)> handler) {
    auto* timer = new QTimer;
    QWidget* const before = QApplication::activeModalWidget();
    QObject::connect(timer, &QTimer::timeout, [timer, before, handler] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (!dialog || modal == before || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        handler(dialog);
    });
    timer->start(5);
}

} // namespace lexicor::test
