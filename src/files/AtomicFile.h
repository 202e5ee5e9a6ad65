#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace lexicor {

// Replaces a file so that a reader, a crash or a full disk never sees a half-written
// one: the bytes go to a temporary file created exclusively beside the target, which is
// synced and renamed over the target only once everything was written. Until commit()
// succeeds the old file stays exactly as it was; any failure removes the temporary file.
//
// A symlinked target keeps its link (the file it points to is replaced), and an
// existing target keeps its permission bits and extended attributes. Stale
// temporaries of earlier, killed saves of the same file are removed first.
//
// Two cases are written in place instead, after the old contents were copied (and
// synced) into the user's cache folder: a file with several hard links, which a
// rename would split, and the user's writable file in a folder that refuses the
// temporary. A failure then writes the copy back; the copy is removed once the
// file is whole again, and stays in the cache folder only when putting it back
// failed too. Every writer of user files uses this.
class AtomicFile {
public:
    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // Discards what was written unless commit() succeeded.
    ~AtomicFile();

    // Creates the temporary file for `target`. False (with error() set) when it cannot.
    bool open(const std::filesystem::path& target);
    bool open(const std::u16string& target);
    bool isOpen() const { return m_fd >= 0; }

    // Buffers and writes; false once anything failed (later calls do nothing).
    bool write(const void* data, std::size_t size);
    bool write(std::string_view bytes) { return write(bytes.data(), bytes.size()); }

    // Writes out the buffer, syncs, renames over the target and syncs the folder.
    // True only when the new content is durably in place.
    bool commit();
    // Drops the temporary file; the target is left alone.
    void discard();

    // errno of the first failure, 0 if none.
    int error() const { return m_error; }
    std::string errorMessage() const;
    // The file that is (or would be) replaced, with symlinks resolved.
    const std::filesystem::path& resolvedTarget() const { return m_target; }
    const std::filesystem::path& temporaryPath() const { return m_temp; }

    // Steps at which tests can make the file system fail.
    enum class Step { Create, Write, Sync, Close, Rename, SyncFolder };
    // Called before each step with the step and how often that step ran before in this
    // file (so Write with 2 is the third write to the disk); returns an errno value to
    // fail the step with, or 0 to let it run. Tests only; not thread-safe.
    using FaultHook = std::function<int(Step step, int count)>;
    static void setFaultHook(FaultHook hook);

private:
    bool openInPlace();
    void restoreInPlace();
    bool fail(int error);
    bool flushBuffer();
    bool writeOut(const char* data, std::size_t size);
    int injected(Step step);

    int m_fd = -1;
    int m_error = 0;
    bool m_committed = false;
    int m_stepCounts[6] = {};
    std::filesystem::path m_target;
    std::filesystem::path m_temp;
    std::filesystem::path m_backup; // the old contents while writing in place
    bool m_inPlace = false;
    bool m_touched = false; // the file itself was written to
    std::size_t m_written = 0;
    std::size_t m_writebackFrom = 0; // where the writing the disk was not yet asked for begins
    std::string m_buffer;
};

// Writes `bytes` as the whole new content of `target` through an AtomicFile.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         int* error = nullptr);

// Installs a fault hook for the lifetime of the object (tests).
class ScopedAtomicFileFault {
public:
    explicit ScopedAtomicFileFault(AtomicFile::FaultHook hook) {
        AtomicFile::setFaultHook(std::move(hook));
    }
    ~ScopedAtomicFileFault() { AtomicFile::setFaultHook(nullptr); }
    ScopedAtomicFileFault(const ScopedAtomicFileFault&) = delete;
    ScopedAtomicFileFault& operator=(const ScopedAtomicFileFault&) = delete;
};

// A core path (UTF-16) as a file-system path (UTF-8 bytes on this platform).
std::filesystem::path toFsPath(const std::u16string& path);

} // namespace lexicor
