#pragma once

#include <functional>
#include <source_location>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace lexicor::test {

// Far longer than any dialog of a test takes to show, even under the sanitizers.
inline constexpr int kModalDeadlineMs = 30000;

// Answers the next modal dialog of type Dialog while its owner is in scope. The
// owning test fails when the dialog has not shown by the deadline or by the end of
// the scope, and a watch that has ended can never answer a dialog of a later test.
template <class Dialog>
class [[nodiscard]] ModalWatch {
public:
    ModalWatch(std::function<void(Dialog*)> handler, std::source_location where)
        : m_handler(std::move(handler)), m_where(where),
          m_before(QApplication::activeModalWidget()), m_deadline(kModalDeadlineMs) {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start(5);
    }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    ~ModalWatch() {
        if (m_waiting)
            fail("was not shown");
    }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (dialog && modal != m_before && dialog->isVisible()) {
            finish();
            m_handler(dialog);
        } else if (m_deadline.hasExpired()) {
            finish();
            fail("did not show in time");
            // Another window holds the code under test in exec(): close it so the test ends.
            if (modal && modal != m_before)
                closeModal(modal);
        }
    }

    void finish() {
        m_poll.stop();
        m_waiting = false;
    }

    void fail(const char* what) const {
        ADD_FAILURE_AT(m_where.file_name(), static_cast<int>(m_where.line()))
            << "the awaited " << Dialog::staticMetaObject.className() << ' ' << what;
    }

    static void closeModal(QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    std::function<void(Dialog*)> m_handler;
    std::source_location m_where;
    QPointer<QWidget> m_before;
    QDeadlineTimer m_deadline;
    QTimer m_poll;
    bool m_waiting = true;
};

// Hands the next modal dialog of type Dialog to `handler` once it is showing, so a
// test can look at it and answer it while the code under test waits in exec(). Keep
// the result for as long as the dialog is awaited:
//     const auto answerSave = whenModal<QFileDialog>([](QFileDialog* d) { d->reject(); });
template <class Dialog>
ModalWatch<Dialog> whenModal(std::function<void(Dialog*)> handler,
                             std::source_location where = std::source_location::current()) {
    return ModalWatch<Dialog>(std::move(handler), where);
}

} // namespace lexicor::test
