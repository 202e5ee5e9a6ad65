#include "files/AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TempDir.h"

namespace lexicor::test {
namespace {

const std::string kOld = "the old content\r\n";

std::string bigText(std::size_t size) {
    std::string s;
    s.reserve(size);
    while (s.size() < size) {
        s += "hund\r\ndog\r\n";
    }
    s.resize(size);
    return s;
}

mode_t modeOf(const std::filesystem::path& p) {
    struct stat st;
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

void setAge(const std::filesystem::path& p, int seconds) {
    struct timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec += seconds;
    times[1] = times[0];
    ::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

constexpr uid_t kNobody = 65534;
constexpr int kCannotDrop = 77;

// Runs `body` in a child process as an ordinary user (nobody, when this runs as
// root, since root may write any folder); its exit code is the result: 0 for
// success, kCannotDrop when the privileges could not be dropped.
int runUnprivileged(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 ||
                                 ::setuid(kNobody) != 0 || ::geteuid() == 0)) {
            ::_exit(kCannotDrop);
        }
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

} // namespace

TEST(AtomicFileTest, CreatesNewFileWithUmaskModeAndReplacesExistingKeepingItsMode) {
    TempDir dir;
    const auto target = dir / "list.gls";
    const std::string content = bigText(200 * 1024); // several internal buffers
    ASSERT_TRUE(writeFileAtomically(target, content));
    EXPECT_EQ(readBytes(target), content);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(modeOf(target), 0666 & ~mask);

    ::chmod(target.c_str(), 0640);
    ASSERT_TRUE(writeFileAtomically(target, "new"));
    EXPECT_EQ(readBytes(target), "new");
    EXPECT_EQ(modeOf(target), 0640u);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"list.gls"});
}

TEST(AtomicFileTest, SymlinkedTargetKeepsItsLinkAndTheLinkedFileIsReplaced) {
    TempDir dir;
    std::filesystem::create_directory(dir / "real");
    writeBytes(dir / "real" / "list.gls", kOld);
    // A relative link, resolved against the link's own folder, through a second link.
    std::filesystem::create_symlink("real/list.gls", dir / "link1.gls");
    std::filesystem::create_symlink(dir / "link1.gls", dir / "link2.gls");

    AtomicFile file;
    ASSERT_TRUE(file.open(dir / "link2.gls"));
    EXPECT_EQ(file.temporaryPath().parent_path(), dir / "real");
    ASSERT_TRUE(file.write("new") && file.commit());

    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link1.gls"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link2.gls"));
    EXPECT_EQ(readBytes(dir / "real" / "list.gls"), "new");
    EXPECT_EQ(dir.names().size(), 3u);
}

TEST(AtomicFileTest, DanglingLinkCreatesItsDestinationAndLinkLoopFails) {
    TempDir dir;
    std::filesystem::create_symlink("made.gls", dir / "link.gls");
    ASSERT_TRUE(writeFileAtomically(dir / "link.gls", "x"));
    EXPECT_EQ(readBytes(dir / "made.gls"), "x");

    std::filesystem::create_symlink("loop2", dir / "loop1");
    std::filesystem::create_symlink("loop1", dir / "loop2");
    int error = 0;
    EXPECT_FALSE(writeFileAtomically(dir / "loop1", "x", &error));
    EXPECT_EQ(error, ELOOP);
}

TEST(AtomicFileTest, UnwritableTargetsFailWithoutLeavingAnything) {
    TempDir dir;
    int error = 0;
    EXPECT_FALSE(writeFileAtomically(dir / "missing" / "list.gls", "x", &error));
    EXPECT_EQ(error, ENOENT);
    std::filesystem::create_directory(dir / "folder");
    EXPECT_FALSE(writeFileAtomically(dir / "folder", "x", &error));
    EXPECT_EQ(error, EISDIR);
    EXPECT_FALSE(writeFileAtomically("", "x", &error));
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(writeFileAtomically(dir / "pipe", "x", &error));
    EXPECT_EQ(error, EINVAL);
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe")) << "a pipe is never replaced";
    EXPECT_EQ(dir.names().size(), 2u);
}

TEST(AtomicFileTest, DestructionWithoutCommitLeavesTheOldFile) {
    TempDir dir;
    writeBytes(dir / "list.gls", kOld);
    {
        AtomicFile file;
        ASSERT_TRUE(file.open(dir / "list.gls"));
        ASSERT_TRUE(file.write(bigText(100 * 1024)));
    }
    EXPECT_EQ(readBytes(dir / "list.gls"), kOld);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"list.gls"});
}

struct FaultCase {
    const char* name;
    AtomicFile::Step step;
    int atCount;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class AtomicFileFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(AtomicFileFaultTest, FailureLeavesOldFileIntactAndNoTemporaryFile) {
    const FaultCase& c = GetParam();
    TempDir dir;
    const auto target = dir / "list.gls";
    writeBytes(target, kOld);
    ScopedAtomicFileFault fault([&](AtomicFile::Step step, int count) {
        return step == c.step && count == c.atCount ? ENOSPC : 0;
    });

    AtomicFile file;
    const bool ok = file.open(target) && file.write(bigText(300 * 1024)) && file.commit();
    EXPECT_FALSE(ok);
    EXPECT_EQ(file.error(), ENOSPC);
    EXPECT_EQ(readBytes(target), kOld);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"list.gls"});
    // A failed file stays failed.
    EXPECT_FALSE(file.write("more"));
    EXPECT_FALSE(file.commit());
}

INSTANTIATE_TEST_SUITE_P(EveryStep, AtomicFileFaultTest,
                         ::testing::Values(FaultCase{"Create", AtomicFile::Step::Create, 0},
                                           FaultCase{"FirstWrite", AtomicFile::Step::Write, 0},
                                           FaultCase{"ThirdWrite", AtomicFile::Step::Write, 2},
                                           FaultCase{"LastWrite", AtomicFile::Step::Write, 4},
                                           FaultCase{"Sync", AtomicFile::Step::Sync, 0},
                                           FaultCase{"Close", AtomicFile::Step::Close, 0},
                                           FaultCase{"Rename", AtomicFile::Step::Rename, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicFileTest, FolderSyncFailureIsReportedAfterTheNewContentIsInPlace) {
    TempDir dir;
    writeBytes(dir / "list.gls", kOld);
    ScopedAtomicFileFault fault(
        [](AtomicFile::Step step, int) { return step == AtomicFile::Step::SyncFolder ? EIO : 0; });
    int error = 0;
    EXPECT_FALSE(writeFileAtomically(dir / "list.gls", "new", &error));
    EXPECT_EQ(error, EIO);
    EXPECT_EQ(readBytes(dir / "list.gls"), "new");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"list.gls"});
}

// A real full file system: a 64 KiB tmpfs in a private mount namespace of a child
// process. Skipped where the machine does not allow it.
TEST(AtomicFileTest, FullFileSystemLeavesOldFileIntact) {
    TempDir dir;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            ::_exit(77);
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
            ::_exit(77);
        }
        const auto target = dir / "list.gls";
        writeBytes(target, kOld);
        int error = 0;
        const bool ok = writeFileAtomically(target, bigText(256 * 1024), &error);
        const bool intact = readBytes(target) == kOld && dir.names().size() == 1;
        const bool smallOk = writeFileAtomically(target, "fits");
        ::_exit(!ok && error == ENOSPC && intact && smallOk && readBytes(target) == "fits" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << "cannot mount a small file system here";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A killed save leaves ".NAME.<random>.tmp"; the next save of NAME removes its
// own stale ones and nothing else.
TEST(AtomicFileTest, StaleTemporariesOfTheSameFileAreRemovedByTheNextSave) {
    TempDir dir;
    writeBytes(dir / "list.gls", kOld);
    const std::vector<std::string> stale = {".list.gls.abcdefghij01.tmp",
                                            ".list.gls.zzzzzzzzzzzz.tmp"};
    const std::vector<std::string> kept = {
        ".list.gls.abc.tmp",           // not our pattern
        ".list.gls.ABCDEFGHIJ01.tmp",  // not our alphabet
        ".other.gls.abcdefghij01.tmp", // another file's
        ".list.gls.newerthansave.tmp", // written after the save began
        ".list.gls.someoneelses.tmp",  // another user's
        "list.gls.abcdefghij01.tmp",   // not hidden
    };
    for (const std::string& name : stale) {
        writeBytes(dir / name, "torn");
        setAge(dir / name, -3600);
    }
    for (const std::string& name : kept) {
        writeBytes(dir / name, "keep");
        setAge(dir / name, name.find("newer") != std::string::npos ? 3600 : -3600);
    }
    const bool canChown =
        ::chown((dir / ".list.gls.someoneelses.tmp").c_str(), kNobody, kNobody) == 0;

    ASSERT_TRUE(writeFileAtomically(dir / "list.gls", "new"));
    for (const std::string& name : stale) {
        EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
    }
    for (const std::string& name : kept) {
        if (name.find("someoneelses") != std::string::npos && !canChown) {
            continue;
        }
        EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
    }
}

TEST(AtomicFileTest, ATemporaryStillBeingWrittenIsNotTakenForStale) {
    TempDir dir;
    AtomicFile running;
    ASSERT_TRUE(running.open(dir / "list.gls"));
    setAge(running.temporaryPath(), -3600);
    ASSERT_TRUE(writeFileAtomically(dir / "list.gls", "other"));
    EXPECT_TRUE(std::filesystem::exists(running.temporaryPath()));
    ASSERT_TRUE(running.write("mine"));
    EXPECT_TRUE(running.commit());
    EXPECT_EQ(readBytes(dir / "list.gls"), "mine");
}

TEST(AtomicFileTest, AFileWithSeveralLinksStaysOneFile) {
    TempDir dir;
    // The copy of the old contents goes to this cache folder, not the user's.
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const std::string oldCache = cache ? cache : "";
    ::setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
    writeBytes(dir / "list.gls", kOld);
    std::filesystem::create_hard_link(dir / "list.gls", dir / "other-name.gls");
    const std::string content = bigText(200 * 1024);
    ASSERT_TRUE(writeFileAtomically(dir / "list.gls", content));
    EXPECT_EQ(readBytes(dir / "other-name.gls"), content);
    EXPECT_EQ(std::filesystem::hard_link_count(dir / "list.gls"), 2u);
    ASSERT_TRUE(writeFileAtomically(dir / "list.gls", "short"));
    EXPECT_EQ(readBytes(dir / "other-name.gls"), "short") << "cut to the new length";
    EXPECT_EQ(dir.names().size(), 3u) << "the two names and the cache folder, nothing else";
    EXPECT_TRUE(std::filesystem::is_empty(dir / "cache" / "lexicor")) << "the copy is gone";
    if (cache) {
        ::setenv("XDG_CACHE_HOME", oldCache.c_str(), 1);
    } else {
        ::unsetenv("XDG_CACHE_HOME");
    }
}

TEST(AtomicFileTest, ExtendedAttributesAreKept) {
    TempDir dir;
    writeBytes(dir / "list.gls", kOld);
    if (::setxattr((dir / "list.gls").c_str(), "user.lexicor.tag", "blue", 4, 0) != 0) {
        GTEST_SKIP() << "no user extended attributes on this file system";
    }
    ASSERT_TRUE(writeFileAtomically(dir / "list.gls", "new"));
    char value[16] = {};
    EXPECT_EQ(::getxattr((dir / "list.gls").c_str(), "user.lexicor.tag", value, sizeof value), 4);
    EXPECT_STREQ(value, "blue");
}

// The user's own writable file in a folder they may not write: saved in place, the
// old contents copied to their cache folder meanwhile and put back on failure.
TEST(AtomicFileTest, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
    const int result = runUnprivileged([] {
        char pattern[] = "/tmp/lexicor-shared-XXXXXX";
        if (!::mkdtemp(pattern)) {
            return 2;
        }
        const std::filesystem::path root = pattern;
        const auto shared = root / "shared";
        const auto cache = root / "cache";
        std::filesystem::create_directory(shared);
        writeBytes(shared / "f.gls", kOld);
        ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        ::chmod(shared.c_str(), 0555);
        const auto cacheEmpty = [&] { return std::filesystem::is_empty(cache / "lexicor"); };

        int code = 0;
        const std::string content = bigText(300 * 1024);
        if (!writeFileAtomically(shared / "f.gls", content) ||
            readBytes(shared / "f.gls") != content) {
            code = 3;
        } else if (!cacheEmpty()) {
            code = 4;
        }
        for (AtomicFile::Step step : {AtomicFile::Step::Write, AtomicFile::Step::Sync}) {
            ScopedAtomicFileFault fault([step](AtomicFile::Step s, int count) {
                return s == step && count == (step == AtomicFile::Step::Write ? 2 : 0) ? EIO : 0;
            });
            if (code == 0 && writeFileAtomically(shared / "f.gls", bigText(500 * 1024))) {
                code = 5;
            } else if (code == 0 && (readBytes(shared / "f.gls") != content || !cacheEmpty())) {
                code = 6;
            }
        }
        if (code == 0 &&
            std::filesystem::directory_iterator(shared)->path().filename() != "f.gls") {
            code = 7;
        }
        ::chmod(shared.c_str(), 0755);
        std::filesystem::remove_all(root);
        return code;
    });
    if (result == kCannotDrop) {
        GTEST_SKIP() << "cannot run as an ordinary user here";
    }
    // 3: the save failed, 4 or 6: the copy was left behind, 5: a fault went unreported,
    // 6: the old contents did not come back.
    EXPECT_EQ(result, 0);
}

} // namespace lexicor::test
