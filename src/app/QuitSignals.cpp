#include "app/QuitSignals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace lexicor {

namespace {

constexpr std::array kQuitSignals{SIGTERM, SIGHUP, SIGINT};

// Read by the handler; set before any handler is installed.
volatile std::sig_atomic_t g_writeSocket = -1;

extern "C" void onQuitSignal(int signalNumber) {
    // Only async-signal-safe work here: the event loop does the rest.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_writeSocket, &byte, 1);
    errno = savedErrno;
}

bool isIgnored(int signalNumber) {
    struct sigaction current {};
    return ::sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void restoreDefaults() {
    for (const int signalNumber : kQuitSignals) {
        if (!isIgnored(signalNumber))
            std::signal(signalNumber, SIG_DFL);
    }
}

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_sockets) != 0)
        return;
    // A full socket must never block the handler; one byte is enough to wake us.
    ::fcntl(m_sockets[0], F_SETFL, O_NONBLOCK);
    ::fcntl(m_sockets[1], F_SETFL, O_NONBLOCK);
    g_writeSocket = m_sockets[1];
    m_notifier = new QSocketNotifier(m_sockets[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readSignal);

    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signalNumber : kQuitSignals) {
        if (!isIgnored(signalNumber))
            ::sigaction(signalNumber, &action, nullptr);
    }
}

QuitSignals::~QuitSignals() {
    restoreDefaults();
    g_writeSocket = -1;
    for (const int fd : m_sockets) {
        if (fd >= 0)
            ::close(fd);
    }
}

void QuitSignals::readSignal() {
    unsigned char byte = 0;
    if (::read(m_sockets[0], &byte, 1) != 1)
        return;
    restoreDefaults();
    m_notifier->setEnabled(false);
    Q_EMIT received(byte);
}

} // namespace lexicor
