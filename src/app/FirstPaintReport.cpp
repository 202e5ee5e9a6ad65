#include "app/FirstPaintReport.h"

#include <chrono>
#include <cstdio>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "app/MainWindow.h"
#include "editor/WordListView.h"
#include "editor/WordTable.h"

namespace lexicor {
namespace {

void printTime(const char* what) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf(
        "%s: %lld\n", what,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
    std::fflush(stdout);
}

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(WordTable& list, QObject* parent) : QObject(parent), m_list(list) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // More rows than the new-entry row: the opened glossary is showing.
        if (event->type() == QEvent::Paint && !m_reported && m_list.rowCount() > 1) {
            m_reported = true;
            printTime("first paint");
            // Staying a while shows what the exit costs once background set-up is done.
            QTimer::singleShot(qEnvironmentVariableIntValue("LEXICOR_STAY_AFTER_FIRST_PAINT"),
                               Qt::PreciseTimer, qApp, [] {
                                   printTime("quit");
                                   QCoreApplication::quit();
                               });
        }
        return false;
    }

private:
    WordTable& m_list;
    bool m_reported = false;
};

} // namespace

void reportFirstPaintIfAsked(MainWindow& frame) {
    if (qEnvironmentVariableIsEmpty("LEXICOR_REPORT_FIRST_PAINT"))
        return;
    WordTable& list = frame.view().list();
    list.viewport()->installEventFilter(new FirstPaintWatch(list, &frame));
}

} // namespace lexicor
