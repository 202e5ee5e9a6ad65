#pragma once

#include <memory>
#include <mutex>
#include <thread>

#include <QObject>
#include <QString>
#include <QTimer>

namespace lexicor {

class GlossaryDocument;
class WordList;

// While the glossary has unsaved changes, a copy of it is kept in the user's private
// state folder, so a crash, a kill or the end of the session loses at most the last
// few seconds of work. The copy is written crash-safely on a thread of its own from a
// snapshot, so the window never waits for it; beside it lies the name of the file it
// belongs to (empty for an untitled glossary) and a lock that this process holds for
// its lifetime, by which the next start tells a left-over copy from one in use.
//
// Files in the folder, for process id P: P.gls (the copy), P.source (the file's
// name, UTF-8), P.lock.
class RecoveryCopy : public QObject {
    Q_OBJECT

public:
    // $XDG_STATE_HOME/Alder Fen Studios/Lexicor/recovery (~/.local/state when
    // XDG_STATE_HOME is unset or relative).
    static QString folder();

    explicit RecoveryCopy(GlossaryDocument& document, QObject* parent = nullptr);
    // Waits for a write under way; the copy stays, so only remove() drops it.
    ~RecoveryCopy() override;

    // After every change of the glossary: a copy is due once the user has paused,
    // and at the latest a minute after the first change not yet copied. A glossary
    // that is saved or empty again needs no copy.
    void documentChanged();
    // Starts writing the copy now on the worker, when there are changes not in it.
    void startWrite();
    // Writes the copy before the program ends: waits for a write under way and
    // writes the latest changes in place. True when the copy holds them.
    bool writeNow();
    // The glossary was saved or the user dropped its changes: the copy goes.
    void remove();

    QString copyPath() const;
    QString sourcePath() const;
    bool isWriting() const { return m_worker.joinable(); }

Q_SIGNALS:
    // A write on the worker has ended; for tests.
    void writeFinished(bool written);

private:
    bool writeFiles(WordList& snapshot, const QString& source);
    void workerDone(bool written, bool dropped);
    void removeFiles();

    GlossaryDocument& m_document;
    QString m_folder;
    QString m_id;
    int m_lock = -1;
    QTimer m_quiet;
    QTimer m_latest;
    bool m_dirty = false;
    bool m_pending = false;
    // The worker checks after its write whether the copy was dropped meanwhile.
    std::mutex m_mutex;
    int m_epoch = 0;
    std::thread m_worker;
};

// A copy left by a program that did not end normally. While the object lives it
// holds the copy's lock, so no other program offers the same copy.
class OrphanCopy {
public:
    // The most recent left-over copy in `folder`, or none.
    static std::unique_ptr<OrphanCopy> find(const QString& folder);
    ~OrphanCopy();
    OrphanCopy(const OrphanCopy&) = delete;
    OrphanCopy& operator=(const OrphanCopy&) = delete;

    const QString& copyPath() const { return m_copy; }
    // The file the copy belongs to; empty for an untitled glossary.
    const QString& sourcePath() const { return m_source; }
    void remove();

private:
    OrphanCopy(QString base, int lock);

    QString m_base;
    QString m_copy;
    QString m_source;
    int m_lock;
};

} // namespace lexicor
