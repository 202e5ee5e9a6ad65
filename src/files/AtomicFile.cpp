#include "files/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/Utf.h"

namespace lexicor {
namespace {

namespace fs = std::filesystem;

// Big enough that a large glossary is written in few system calls.
constexpr std::size_t kBufferSize = 64 * 1024;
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

std::string randomSuffix() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[12];
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        std::random_device device;
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(device());
        }
    }
    std::string s;
    for (unsigned char b : bytes) {
        s.push_back(kAlphabet[b % (sizeof kAlphabet - 1)]);
    }
    return s;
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
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path temp = folderOf(m_target) / ("." + base + "." + randomSuffix() + ".tmp");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_temp = temp;
            break;
        }
        if (errno != EEXIST) {
            m_error = errno;
            return false;
        }
    }
    if (m_fd < 0) {
        m_error = EEXIST;
        return false;
    }
    if (exists) {
        // Ownership can only be kept by a privileged user; the mode always.
        if (::fchown(m_fd, st.st_uid, st.st_gid) != 0) {
            // Not an error: the file then belongs to whoever saved it.
        }
        if (::fchmod(m_fd, st.st_mode & 07777) != 0) {
            return fail(errno);
        }
    }
    m_buffer.reserve(kBufferSize);
    return true;
}

bool AtomicFile::flushBuffer() {
    if (m_buffer.empty()) {
        return true;
    }
    if (const int e = injected(Step::Write)) {
        return fail(e);
    }
    int error = 0;
    if (!writeAll(m_fd, m_buffer.data(), m_buffer.size(), error)) {
        return fail(error);
    }
    m_buffer.clear();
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
        const int dir = ::open(folderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            if (::fsync(dir) != 0 && errno != EINVAL && errno != EROFS) {
                folderError = errno;
            }
            ::close(dir);
        }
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
    m_temp.clear();
    m_buffer.clear();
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
