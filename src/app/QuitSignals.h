#pragma once

#include <QObject>

class QSocketNotifier;

namespace lexicor {

// Turns SIGTERM, SIGHUP and SIGINT (the end of the desktop session, a closed
// terminal, Ctrl+C) into a Qt signal on the window thread, so the program can end as
// a normal quit would. The handler only writes the signal number into a socket pair;
// the rest runs from the event loop. After the first signal the default action is
// back, so a second one ends the process at once, even while the first is handled.
// One object at a time; a signal the program inherited as ignored stays ignored.
class QuitSignals : public QObject {
    Q_OBJECT

public:
    explicit QuitSignals(QObject* parent = nullptr);
    // Gives the signals back their default action.
    ~QuitSignals() override;

    // False when the socket pair could not be made; the signals then keep their
    // default action.
    bool isInstalled() const { return m_notifier != nullptr; }

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readSignal();

    int m_sockets[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace lexicor
