#include "app/RecoveryCopy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/GlossaryDocument.h"
#include "files/AtomicFile.h"
#include "files/GlossaryFile.h"
#include "platform/QtText.h"

namespace lexicor {

namespace {

// Long enough that a copy is not written at every keystroke of a big glossary, short
// enough that a pause in the work is soon covered.
constexpr int kQuietMs = 15'000;
// Steady work without pauses is still copied about once a minute.
constexpr int kLatestMs = 60'000;

std::filesystem::path fsPath(const QString& path) {
    return toFsPath(toU16(path));
}

// The folder, created private; false when it is not a folder of this user's.
bool ensureFolder(const QString& folder) {
    QDir().mkpath(QFileInfo(folder).path());
    const QByteArray name = QFile::encodeName(folder);
    ::mkdir(name.constData(), 0700);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    return (st.st_mode & 0077) == 0 || ::chmod(name.constData(), 0700) == 0;
}

// The lock file opened and locked, or -1 when another process holds it.
int takeLock(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

QString RecoveryCopy::folder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/Alder Fen Studios/Lexicor/recovery");
}

RecoveryCopy::RecoveryCopy(GlossaryDocument& document, QObject* parent)
    : QObject(parent), m_document(document), m_folder(folder()),
      m_id(QString::number(QCoreApplication::applicationPid())) {
    // Without the lock another start could take the copy for a left-over one.
    if (ensureFolder(m_folder))
        m_lock = takeLock(QDir(m_folder).filePath(m_id + QStringLiteral(".lock")));
    m_quiet.setSingleShot(true);
    m_latest.setSingleShot(true);
    connect(&m_quiet, &QTimer::timeout, this, &RecoveryCopy::startWrite);
    connect(&m_latest, &QTimer::timeout, this, &RecoveryCopy::startWrite);
}

RecoveryCopy::~RecoveryCopy() {
    if (m_worker.joinable())
        m_worker.join();
    if (m_lock < 0)
        return;
    if (!QFileInfo::exists(copyPath()))
        QFile::remove(QDir(m_folder).filePath(m_id + QStringLiteral(".lock")));
    ::close(m_lock);
}

QString RecoveryCopy::copyPath() const {
    return QDir(m_folder).filePath(m_id + QStringLiteral(".gls"));
}

QString RecoveryCopy::sourcePath() const {
    return QDir(m_folder).filePath(m_id + QStringLiteral(".source"));
}

void RecoveryCopy::documentChanged() {
    if (!m_document.isModified()) {
        remove();
        return;
    }
    m_dirty = true;
    m_quiet.start(kQuietMs);
    if (!m_latest.isActive())
        m_latest.start(kLatestMs);
}

void RecoveryCopy::startWrite() {
    m_quiet.stop();
    m_latest.stop();
    if (!m_dirty || m_lock < 0 || !m_document.isModified())
        return;
    if (m_worker.joinable()) {
        m_pending = true;
        return;
    }
    m_dirty = false;
    int epoch = 0;
    {
        const std::lock_guard lock(m_mutex);
        epoch = m_epoch;
    }
    // The worker owns its snapshot; the glossary may change while it writes.
    m_worker = std::thread([this, epoch, snapshot = m_document.history().current(),
                            source = m_document.pathName()]() mutable {
        const bool written = writeFiles(snapshot, source);
        bool dropped = false;
        {
            const std::lock_guard lock(m_mutex);
            dropped = epoch != m_epoch;
            if (dropped)
                removeFiles();
        }
        QMetaObject::invokeMethod(
            this, [this, written, dropped] { workerDone(written, dropped); }, Qt::QueuedConnection);
    });
}

void RecoveryCopy::workerDone(bool written, bool dropped) {
    if (m_worker.joinable())
        m_worker.join();
    // A failed write (a full disk, say) is tried again, even if no change follows.
    if (!written && !dropped && m_document.isModified()) {
        m_dirty = true;
        m_quiet.start(kQuietMs);
    }
    if (m_pending) {
        m_pending = false;
        startWrite();
    }
    Q_EMIT writeFinished(written && !dropped);
}

bool RecoveryCopy::writeNow() {
    m_quiet.stop();
    m_latest.stop();
    m_pending = false;
    if (m_worker.joinable())
        m_worker.join();
    if (!m_document.isModified())
        return false;
    if (!m_dirty)
        return QFileInfo::exists(copyPath());
    if (m_lock < 0)
        return false;
    m_dirty = false;
    WordList snapshot = m_document.history().current();
    return writeFiles(snapshot, m_document.pathName());
}

void RecoveryCopy::remove() {
    m_quiet.stop();
    m_latest.stop();
    m_dirty = false;
    m_pending = false;
    const std::lock_guard lock(m_mutex);
    ++m_epoch;
    removeFiles();
}

bool RecoveryCopy::writeFiles(WordList& snapshot, const QString& source) {
    // The name first: a copy is only ever found with the name of its file beside it.
    // Always Unicode, so no character of the glossary is lost in the copy.
    return ensureFolder(m_folder) &&
           writeFileAtomically(fsPath(sourcePath()), source.toUtf8().toStdString()) &&
           saveGlossary(snapshot, fsPath(copyPath()), false, true);
}

void RecoveryCopy::removeFiles() {
    QFile::remove(copyPath());
    QFile::remove(sourcePath());
}

OrphanCopy::OrphanCopy(QString base, int lock)
    : m_base(std::move(base)), m_copy(m_base + QStringLiteral(".gls")), m_lock(lock) {
    QFile source(m_base + QStringLiteral(".source"));
    if (source.open(QIODevice::ReadOnly))
        m_source = QString::fromUtf8(source.readAll());
}

OrphanCopy::~OrphanCopy() {
    if (m_lock >= 0)
        ::close(m_lock);
}

std::unique_ptr<OrphanCopy> OrphanCopy::find(const QString& folder) {
    const QFileInfoList copies = QDir(folder).entryInfoList(
        {QStringLiteral("*.gls")}, QDir::Files | QDir::NoSymLinks, QDir::Time);
    for (const QFileInfo& copy : copies) {
        const QString base = QDir(folder).filePath(copy.completeBaseName());
        // A copy whose lock is held belongs to a program still running.
        const int lock = takeLock(base + QStringLiteral(".lock"));
        if (lock >= 0)
            return std::unique_ptr<OrphanCopy>(new OrphanCopy(base, lock));
    }
    return nullptr;
}

void OrphanCopy::remove() {
    QFile::remove(m_copy);
    QFile::remove(m_base + QStringLiteral(".source"));
    QFile::remove(m_base + QStringLiteral(".lock"));
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
}

} // namespace lexicor
