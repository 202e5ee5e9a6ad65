#pragma once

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

    // Opens with the default handler; false when it could not be started or a
    // local file does not exist.
    virtual bool open(const QUrl& url) = 0;
    bool openFile(const QString& path) { return open(QUrl::fromLocalFile(path)); }
    // Starts a new mail message in the user's mail program with the file attached.
    virtual bool mailFile(const QString& path) = 0;

    static Shell& standard();
};

// QDesktopServices for opening; mail through `xdg-email --attach FILE`. The
// program runs directly with an argument list, never through a shell, so no
// character of a file name can change the command.
class DesktopShell final : public Shell {
public:
    explicit DesktopShell(QString mailProgram = QStringLiteral("xdg-email"));

    bool open(const QUrl& url) override;
    bool mailFile(const QString& path) override;

private:
    QString m_mailProgram;
};

// Records every request and answers with a fixed result.
class RecordingShell final : public Shell {
public:
    explicit RecordingShell(bool result = true) : m_result(result) {}

    bool open(const QUrl& url) override {
        m_opened.append(url);
        return m_result;
    }
    bool mailFile(const QString& path) override {
        m_mailed.append(path);
        return m_result;
    }

    const QList<QUrl>& opened() const { return m_opened; }
    const QStringList& mailed() const { return m_mailed; }

private:
    bool m_result;
    QList<QUrl> m_opened;
    QStringList m_mailed;
};

} // namespace lexicor
