#include "files/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <random>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "text/Utf.h"

namespace lexicor {
namespace {

namespace fs = std::filesystem;

// Big enough that a large glossary is written in few system calls.
constexpr std::size_t kBufferSize = 64 * 1024;
// After this much the disk is asked to start writing what it has, so a big file goes
// to the disk while the rest is still being made and the final sync waits for little.
constexpr std::size_t kWritebackStep = 1024 * 1024;
// Symlink chains longer than this are treated as a loop, as the kernel does.
constexpr int kMaxLinks = 40;

AtomicFile::FaultHook& faultHook() {
    static AtomicFile::FaultHook hook;
    return hook;
}

fs::path folderOf(const fs::path& p) {
    fs::path parent = p.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// Follows the chain of links to the file that will really be replaced; a target that
// does not exist yet (or a dangling link's destination) is created where it points.
bool resolveLinks(fs::path p, fs::path& out, int& error) {
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            out = p;
            return true;
        }
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(p.c_str(), buf, sizeof buf);
        if (n < 0 || static_cast<std::size_t>(n) >= sizeof buf) {
            error = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        const fs::path link(std::string(buf, static_cast<std::size_t>(n)));
        p = link.is_absolute() ? link : folderOf(p) / link;
    }
    error = ELOOP;
    return false;
}

constexpr std::size_t kSuffixLength = 12;
constexpr char kSuffixAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string randomSuffix() {
    unsigned char bytes[kSuffixLength];
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        std::random_device device;
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(device());
        }
    }
    std::string s;
    for (unsigned char b : bytes) {
        s.push_back(kSuffixAlphabet[b % (sizeof kSuffixAlphabet - 1)]);
    }
    return s;
}

// The temporary of `base`, as open() names it: "." base "." suffix ".tmp".
bool isTemporaryOf(const std::string& name, const std::string& base) {
    const std::string head = "." + base + ".";
    constexpr std::string_view tail = ".tmp";
    if (name.size() != head.size() + kSuffixLength + tail.size() || name.rfind(head, 0) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0) {
        return false;
    }
    for (std::size_t i = head.size(); i < head.size() + kSuffixLength; ++i) {
        if (name[i] == '\0' || std::strchr(kSuffixAlphabet, name[i]) == nullptr) {
            return false;
        }
    }
    return true;
}

// A killed save leaves its temporary behind. Ours (by name, owner and age) are
// removed before the next save of the same file; one whose lock is held belongs to
// a save that is still running.
void removeStaleTemporaries(const fs::path& folder, const std::string& base, std::time_t before) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        return;
    }
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat st;
        if (!isTemporaryOf(name, base) ||
            ::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid() || st.st_mtime >= before) {
            continue;
        }
        const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(dirFd, name.c_str(), 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

// Extended attributes (tags, labels of file managers) go with the file's content
// to the temporary that replaces it. One that cannot be set (a security label, a
// file system without them) is left out; that is no reason to refuse the save.
void copyAttributes(const fs::path& from, int to) {
    const ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
    if (size <= 0) {
        return;
    }
    std::vector<char> names(static_cast<std::size_t>(size));
    const ssize_t got = ::listxattr(from.c_str(), names.data(), names.size());
    for (ssize_t at = 0; got > 0 && at < got;) {
        const char* name = names.data() + at;
        at += static_cast<ssize_t>(std::strlen(name)) + 1;
        const ssize_t length = ::getxattr(from.c_str(), name, nullptr, 0);
        if (length < 0) {
            continue;
        }
        std::vector<char> value(static_cast<std::size_t>(length));
        const ssize_t read = ::getxattr(from.c_str(), name, value.data(), value.size());
        if (read >= 0) {
            ::fsetxattr(to, name, value.data(), static_cast<std::size_t>(read), 0);
        }
    }
}

// The user's own cache folder for copies of files written in place, created
// private; empty when there is none we can trust.
fs::path privateCacheFolder() {
    std::string base;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && cache[0] == '/') {
        base = cache;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') {
            const passwd* entry = ::getpwuid(::getuid());
            home = entry ? entry->pw_dir : nullptr;
        }
        if (!home) {
            return {};
        }
        base = std::string(home) + "/.cache";
    }
    ::mkdir(base.c_str(), 0700);
    const fs::path folder = fs::path(base) / "lexicor";
    ::mkdir(folder.c_str(), 0700);
    struct stat st;
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 077) != 0) {
        return {};
    }
    return folder;
}

bool writeAll(int fd, const char* data, std::size_t size, int& error) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            return false;
        }
        if (n == 0) {
            error = EIO;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a new name in the folder survive a crash, where the file system allows it.
int syncFolder(const fs::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        return 0;
    }
    const int error = ::fsync(dir) != 0 && errno != EINVAL && errno != EROFS ? errno : 0;
    ::close(dir);
    return error;
}

// Copies the whole content of the file at `from` to `to` from its current offset.
bool copyContent(const fs::path& from, int to, int& error) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error = errno;
        return false;
    }
    std::vector<char> buffer(kBufferSize);
    bool ok = true;
    while (ok) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n < 0) {
                error = errno;
                ok = false;
            }
            break;
        }
        ok = writeAll(to, buffer.data(), static_cast<std::size_t>(n), error);
    }
    ::close(in);
    return ok;
}

} // namespace

fs::path toFsPath(const std::u16string& path) {
    return fs::path(text::toUtf8(path));
}

void AtomicFile::setFaultHook(FaultHook hook) {
    faultHook() = std::move(hook);
}

AtomicFile::~AtomicFile() {
    if (!m_committed) {
        discard();
    }
}

int AtomicFile::injected(Step step) {
    const int count = m_stepCounts[static_cast<int>(step)]++;
    const FaultHook& hook = faultHook();
    return hook ? hook(step, count) : 0;
}

bool AtomicFile::fail(int error) {
    if (m_error == 0) {
        m_error = error != 0 ? error : EIO;
    }
    discard();
    return false;
}

bool AtomicFile::open(const std::u16string& target) {
    return open(toFsPath(target));
}

bool AtomicFile::open(const fs::path& target) {
    discard();
    m_error = 0;
    m_committed = false;
    m_buffer.clear();
    std::fill(std::begin(m_stepCounts), std::end(m_stepCounts), 0);
    m_target.clear();
    m_temp.clear();

    if (target.empty() || !target.has_filename()) {
        m_error = ENOENT;
        return false;
    }
    int error = 0;
    if (!resolveLinks(target, m_target, error)) {
        m_error = error;
        return false;
    }

    struct stat st;
    const bool exists = ::stat(m_target.c_str(), &st) == 0;
    if (exists) {
        if (S_ISDIR(st.st_mode)) {
            m_error = EISDIR;
            return false;
        }
        // A rename would put a plain file in place of a pipe or a device.
        if (!S_ISREG(st.st_mode)) {
            m_error = EINVAL;
            return false;
        }
        // Renaming would replace a write-protected file; refuse as writing in place would.
        if (::access(m_target.c_str(), W_OK) != 0) {
            m_error = errno;
            return false;
        }
    }

    if (const int e = injected(Step::Create)) {
        m_error = e;
        return false;
    }
    // Hidden, unpredictable and created exclusively, so nothing else in the folder can
    // be clobbered or pre-planted; the name is kept short enough for any file system.
    const std::string base = m_target.filename().string().substr(0, 100);
    removeStaleTemporaries(folderOf(m_target), base, std::time(nullptr));
    // A rename would split a file with several names into two.
    if (exists && st.st_nlink > 1) {
        return openInPlace();
    }
    int createError = EEXIST;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path temp = folderOf(m_target) / ("." + base + "." + randomSuffix() + ".tmp");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_temp = temp;
            break;
        }
        if (errno != EEXIST) {
            createError = errno;
            break;
        }
    }
    if (m_fd < 0) {
        // The user's own file in a folder they may not write (a shared folder).
        if (exists && (createError == EACCES || createError == EPERM)) {
            return openInPlace();
        }
        m_error = createError;
        return false;
    }
    // Held until the temporary is closed: a later save must not take it for stale.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
    if (exists) {
        // Ownership can only be kept by a privileged user; the mode always.
        if (::fchown(m_fd, st.st_uid, st.st_gid) != 0) {
            // Not an error: the file then belongs to whoever saved it.
        }
        if (::fchmod(m_fd, st.st_mode & 07777) != 0) {
            return fail(errno);
        }
        copyAttributes(m_target, m_fd);
    }
    m_buffer.reserve(kBufferSize);
    return true;
}

bool AtomicFile::openInPlace() {
    const fs::path cache = privateCacheFolder();
    if (cache.empty()) {
        m_error = EACCES;
        return false;
    }
    const std::string name = m_target.filename().string().substr(0, 100);
    int error = 0;
    for (int attempt = 0; attempt < 100 && m_backup.empty(); ++attempt) {
        const fs::path backup = cache / (name + "." + randomSuffix() + ".bak");
        const int fd = ::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) {
            continue;
        }
        if (fd < 0) {
            m_error = errno;
            return false;
        }
        m_backup = backup;
        if (!copyContent(m_target, fd, error) || ::fsync(fd) != 0) {
            error = error != 0 ? error : errno;
        }
        ::close(fd);
        syncFolder(cache);
    }
    if (m_backup.empty() || error != 0) {
        return fail(m_backup.empty() ? EEXIST : error);
    }
    m_fd = ::open(m_target.c_str(), O_WRONLY | O_CLOEXEC);
    if (m_fd < 0) {
        return fail(errno);
    }
    m_inPlace = true;
    m_buffer.reserve(kBufferSize);
    return true;
}

// Puts the old contents back after a failed write in place. The copy stays in the
// cache folder when that fails too, so the user can still recover the file.
void AtomicFile::restoreInPlace() {
    if (m_touched) {
        int error = 0;
        const int fd = ::open(m_target.c_str(), O_WRONLY | O_CLOEXEC);
        const bool restored = fd >= 0 && copyContent(m_backup, fd, error) &&
                              ::ftruncate(fd, ::lseek(fd, 0, SEEK_CUR)) == 0 && ::fsync(fd) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
        if (!restored) {
            return;
        }
    }
    ::unlink(m_backup.c_str());
}

bool AtomicFile::flushBuffer() {
    if (m_buffer.empty()) {
        return true;
    }
    if (!writeOut(m_buffer.data(), m_buffer.size())) {
        return false;
    }
    m_buffer.clear();
    return true;
}

bool AtomicFile::writeOut(const char* data, std::size_t size) {
    if (const int e = injected(Step::Write)) {
        return fail(e);
    }
    int error = 0;
    m_touched = true;
    if (!writeAll(m_fd, data, size, error)) {
        return fail(error);
    }
    m_written += size;
    if (m_written - m_writebackFrom >= kWritebackStep) {
        // Only a hint: commit()'s fsync still reports any failure of the writing.
        ::sync_file_range(m_fd, static_cast<off_t>(m_writebackFrom),
                          static_cast<off_t>(m_written - m_writebackFrom), SYNC_FILE_RANGE_WRITE);
        m_writebackFrom = m_written;
    }
    return true;
}

bool AtomicFile::write(const void* data, std::size_t size) {
    if (m_fd < 0) {
        if (m_error == 0) {
            m_error = EBADF;
        }
        return false;
    }
    const char* bytes = static_cast<const char*>(data);
    // Whole buffers' worth (as TextStream hands over) go to the disk as they are.
    while (m_buffer.empty() && size >= kBufferSize) {
        if (!writeOut(bytes, kBufferSize)) {
            return false;
        }
        bytes += kBufferSize;
        size -= kBufferSize;
    }
    while (size > 0) {
        const std::size_t room = kBufferSize - m_buffer.size();
        const std::size_t n = size < room ? size : room;
        m_buffer.append(bytes, n);
        bytes += n;
        size -= n;
        if (m_buffer.size() == kBufferSize && !flushBuffer()) {
            return false;
        }
    }
    return true;
}

bool AtomicFile::commit() {
    if (m_fd < 0) {
        if (m_error == 0) {
            m_error = EBADF;
        }
        return false;
    }
    if (!flushBuffer()) {
        return false;
    }
    if (m_inPlace) {
        m_touched = true;
        if (::ftruncate(m_fd, static_cast<off_t>(m_written)) != 0) {
            return fail(errno);
        }
    }
    if (const int e = injected(Step::Sync)) {
        return fail(e);
    }
    if (::fsync(m_fd) != 0) {
        return fail(errno);
    }
    const int fd = m_fd;
    m_fd = -1;
    // A failing close can be the first report of a lost write (network file systems).
    const int closeError = injected(Step::Close);
    if (::close(fd) != 0 || closeError != 0) {
        return fail(closeError != 0 ? closeError : errno);
    }
    if (m_inPlace) {
        // Written and synced in the file itself: the copy is no longer needed.
        m_committed = true;
        ::unlink(m_backup.c_str());
        m_backup.clear();
        return true;
    }
    if (const int e = injected(Step::Rename)) {
        return fail(e);
    }
    if (::rename(m_temp.c_str(), m_target.c_str()) != 0) {
        return fail(errno);
    }
    m_committed = true;
    m_temp.clear();

    // Without this the rename itself may not survive a crash. The new content is in
    // place by now, so a failure here is reported but there is nothing to undo.
    int folderError = injected(Step::SyncFolder);
    if (folderError == 0) {
        folderError = syncFolder(folderOf(m_target));
    }
    if (folderError != 0) {
        m_error = folderError;
        return false;
    }
    return true;
}

void AtomicFile::discard() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty() && !m_committed) {
        ::unlink(m_temp.c_str());
    }
    if (!m_backup.empty() && !m_committed) {
        restoreInPlace();
    }
    m_temp.clear();
    m_backup.clear();
    m_buffer.clear();
    m_inPlace = false;
    m_touched = false;
    m_written = 0;
    m_writebackFrom = 0;
}

std::string AtomicFile::errorMessage() const {
    return m_error != 0 ? std::string(std::strerror(m_error)) : std::string();
}

bool writeFileAtomically(const fs::path& target, std::string_view bytes, int* error) {
    AtomicFile file;
    const bool ok = file.open(target) && file.write(bytes) && file.commit();
    if (error) {
        *error = ok ? 0 : file.error();
    }
    return ok;
}

} // namespace lexicor
