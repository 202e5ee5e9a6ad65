#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "platform/Installable.h"

namespace lexicor {

// The desktop's handlers: opening a file or an address, mailing a file.
class Shell : public Installable<Shell> {
public:
    virtual ~Shell() = default;

    // Called on the window's thread when a handler that did start reports later that
    // it could not do its work (no browser or mail program installed, say).
    using FailedLater = std::function<void()>;

    // Opens with the default handler; false when it could not be started or a
    // local file does not exist.
    virtual bool open(const QUrl& url, FailedLater failedLater = {}) = 0;
    bool openFile(const QString& path, FailedLater failedLater = {}) {
        return open(QUrl::fromLocalFile(path), std::move(failedLater));
    }
    // Starts a new mail message in the user's mail program with the file attached.
    virtual bool mailFile(const QString& path, FailedLater failedLater = {}) = 0;

    static Shell& standard();
};

// Opening through `xdg-open`, mail through `xdg-email --attach FILE`. Each
// program runs directly with an argument list, never through a shell, so no
// character of a file name can change the command; its exit status tells whether
// the desktop found a handler.
class DesktopShell final : public Shell {
public:
    explicit DesktopShell(QString mailProgram = QStringLiteral("xdg-email"),
                          QString openProgram = QStringLiteral("xdg-open"));

    bool open(const QUrl& url, FailedLater failedLater = {}) override;
    bool mailFile(const QString& path, FailedLater failedLater = {}) override;

private:
    QString m_mailProgram;
    QString m_openProgram;
};

// Records every request and answers with a fixed result.
class RecordingShell final : public Shell {
public:
    explicit RecordingShell(bool result = true) : m_result(result) {}

    bool open(const QUrl& url, FailedLater failedLater = {}) override {
        m_opened.append(url);
        m_failedLater.push_back(std::move(failedLater));
        return m_result;
    }
    bool mailFile(const QString& path, FailedLater failedLater = {}) override {
        m_mailed.append(path);
        m_failedLater.push_back(std::move(failedLater));
        return m_result;
    }
    // Reports every started request as failed later, as a desktop without a
    // handler does.
    void failStartedRequests() {
        for (const FailedLater& failed : std::exchange(m_failedLater, {}))
            if (failed)
                failed();
    }

    const QList<QUrl>& opened() const { return m_opened; }
    const QStringList& mailed() const { return m_mailed; }

private:
    bool m_result;
    QList<QUrl> m_opened;
    QStringList m_mailed;
    std::vector<FailedLater> m_failedLater;
};

} // namespace lexicor
