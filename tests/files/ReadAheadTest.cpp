#include "files/ReadAhead.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "DescribeList.h"
#include "TempDir.h"
#include "files/GlossaryFile.h"
#include "files/TextStream.h"
#include "model/WordList.h"
#include "text/CodePage.h"
#include "text/Utf.h"

namespace lexicor::test {
namespace {

// Files from the given size on are read on two threads while the object lives.
class ReadAheadScope {
public:
    explicit ReadAheadScope(std::uint64_t bytes) : m_before(setReadAheadSize(bytes)) {}
    ~ReadAheadScope() { setReadAheadSize(m_before); }
    ReadAheadScope(const ReadAheadScope&) = delete;
    ReadAheadScope& operator=(const ReadAheadScope&) = delete;

private:
    std::uint64_t m_before;
};

constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

// With LEXICOR_TEST_READ_AHEAD set, every file of the run is read on two threads, so
// that the loader tests of the other suites cover that path as well.
class EveryFileReadAhead : public ::testing::Environment {
public:
    void SetUp() override {
        if (std::getenv("LEXICOR_TEST_READ_AHEAD") != nullptr) {
            setReadAheadSize(0);
        }
    }
};
[[maybe_unused]] const ::testing::Environment* const kEveryFileReadAhead =
    ::testing::AddGlobalTestEnvironment(new EveryFileReadAhead);

struct Loaded {
    LoadResult result = LoadResult::Failed;
    std::u16string format;
    TextEncoding encoding = TextEncoding::Ansi;
    bool saved = false;
    std::string content;
};

Loaded load(const std::filesystem::path& path, std::uint64_t readAheadFrom,
            const std::atomic<bool>* keepRunning = nullptr) {
    const ReadAheadScope scope(readAheadFrom);
    WordList list;
    GlossaryFileInfo info;
    Loaded loaded;
    loaded.result = loadGlossary(list, path, keepRunning, &info);
    loaded.format = info.format;
    loaded.encoding = info.encoding;
    loaded.saved = list.isSaved();
    loaded.content = describe(list);
    return loaded;
}

void writeText(const std::filesystem::path& path, TextEncoding encoding, std::u16string_view text) {
    TextStream out;
    ASSERT_TRUE(out.openForWriting(path, encoding));
    out.writeText(text);
    ASSERT_TRUE(out.close());
}

std::u16string number(int i) {
    return text::fromUtf8(std::to_string(i));
}

std::u16string nativeHeader(std::u16string_view version, int count) {
    std::u16string h = std::u16string(version) + u"\r\nAnna\r\nDjur\r\nSvenska\r\nEngelska\r\n";
    h += number(count) + u"\r\n";
    if (version.starts_with(u"Lexicor 2.3")) {
        h += u"1\r\nVad heter %word?\r\n0\r\n\r\n";
    }
    return h + u"\r\n";
}

// Words that are stored as read and words that normalising changes, in turn.
std::u16string word(int i, std::u16string_view lang) {
    switch (i % 4) {
    case 0:
        return std::u16string(lang) + number(i);
    case 1:
        return u"  " + std::u16string(lang) + u"  *  " + number(i) + u" [x] ";
    case 2:
        return std::u16string(lang) + u"\t" + number(i) + u" \u00e5\u00e4\u00f6";
    default:
        return i % 8 == 3 ? u"" : u"[" + std::u16string(lang) + u"]";
    }
}

std::u16string v23Entries(int count) {
    std::u16string t;
    for (int i = 0; i < count; ++i) {
        t += (i % 3 == 0 ? u"1 0" : i % 3 == 1 ? u"0 1" : u"0") + std::u16string(u"\r\n");
        t += word(i, u"ord") + u"\r\n" + word(i + 1, u"word") + u"\r\n";
        t += (i % 5 == 0 ? u"anteckning " + number(i) : u"") + u"\r\n";
    }
    return t;
}

std::u16string v1Entries(int count) {
    std::u16string t;
    for (int i = 0; i < count; ++i) {
        t += (i % 7 == 0 ? u"!" : u"") + word(i, u"ord") + u"\r\n";
        t += (i % 11 == 0 ? u"!" : u"") + word(i + 2, u"word") + u"\r\n";
    }
    return t;
}

std::u16string v20Entries(int count) {
    std::u16string t;
    for (int i = 0; i < count; ++i) {
        t += (i % 2 ? u"1" : u"0") + std::u16string(u"\r\n") + word(i, u"ord") + u"\r\n" +
             word(i + 3, u"word") + u"\r\n";
    }
    return t;
}

struct SameListCase {
    const char* name;
    TextEncoding encoding;
    std::function<std::u16string()> text;
};

// Enough entries and text for several batches on the two-thread path.
constexpr int kMany = 12000;

const SameListCase kSameListCases[] = {
    {"v23 ANSI", TextEncoding::Ansi,
     [] { return nativeHeader(u"Lexicor 2.3", kMany) + v23Entries(kMany); }},
    {"v23 UTF-16LE ending inside an entry", TextEncoding::Utf16LE,
     [] { return nativeHeader(u"Lexicor 2.3", kMany) + v23Entries(kMany) + u"1 1\r\nsista"; }},
    {"v23 UTF-8 with texts longer than a batch", TextEncoding::Utf8,
     [] {
         const std::u16string longWord(300000, u'x');
         return nativeHeader(u"Lexicor 2.3", 3) + u"1\r\n" + longWord + u"\r\nkort\r\n\r\n" +
                v23Entries(5) + u"0 1\r\nkort\r\n" + longWord + u" y\r\n" + longWord;
     }},
    {"v1 UTF-16BE with \"!\" flags", TextEncoding::Utf16BE,
     [] { return nativeHeader(u"Lexicor 1", kMany) + v1Entries(kMany); }},
    {"v1.2 ANSI ending inside an entry", TextEncoding::Ansi,
     [] { return nativeHeader(u"Lexicor 1.2", kMany) + v1Entries(kMany) + u"!ensam"; }},
    {"v20 UTF-16LE", TextEncoding::Utf16LE,
     [] { return nativeHeader(u"Lexicor 2.0", kMany) + v20Entries(kMany); }},
    {"v23-mini ANSI", TextEncoding::Ansi,
     [] {
         std::u16string t = nativeHeader(u"Lexicor 2.3-mini", kMany);
         for (int i = 0; i < kMany; ++i) {
             t += word(i, u"ord") + u"\r\n" + word(i + 1, u"word") + u"\r\nnot\r\n";
         }
         return t;
     }},
    {"unknown version", TextEncoding::Ansi,
     [] { return nativeHeader(u"Lexicor 9", kMany) + v23Entries(kMany); }},
    {"plain text, an odd number of lines", TextEncoding::Utf8,
     [] { return v1Entries(kMany) + u"ensam"; }},
    {"WordQuiz ending inside a pair", TextEncoding::Ansi,
     [] {
         std::u16string t = u"WordQuiz\r\nx=1\r\n[Vocabulary]\r\nSvenska\r\nEngelska\r\n";
         for (int i = 0; i < kMany; ++i) {
             t += word(i, u"ord") + u"\r\n" + word(i + 1, u"word") + u"\r\n";
         }
         return t + u"ensam [x]";
     }},
};

class ReadAheadTest : public ::testing::TestWithParam<SameListCase> {
protected:
    void SetUp() override { text::setActiveAnsiCodePage(1252); }
    void TearDown() override { text::setActiveAnsiCodePage(0); }
    TempDir m_dir;
};

void PrintTo(const SameListCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

TEST_P(ReadAheadTest, TwoThreadsLoadWhatOneDoes) {
    const SameListCase& c = GetParam();
    const std::filesystem::path path = m_dir / "list.gls";
    writeText(path, c.encoding, c.text());
    const Loaded one = load(path, kNever);
    const Loaded two = load(path, 0);
    EXPECT_NE(one.result, LoadResult::Failed);
    EXPECT_GT(one.content.size(), 1000u);
    EXPECT_EQ(two.result, one.result);
    EXPECT_EQ(two.format, one.format);
    EXPECT_EQ(two.encoding, one.encoding);
    EXPECT_EQ(two.saved, one.saved);
    EXPECT_TRUE(two.content == one.content) << "the loaded entries differ";
}

INSTANTIATE_TEST_SUITE_P(Layouts, ReadAheadTest, ::testing::ValuesIn(kSameListCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// Stopped from another thread at any moment, a load ends promptly and keeps the
// entries read before, in order.
TEST(ReadAheadCancelTest, StoppingAtARandomMomentKeepsTheEntriesReadSoFar) {
    text::setActiveAnsiCodePage(1252);
    TempDir dir;
    const std::filesystem::path path = dir / "big.gls";
    constexpr int kEntries = 200000;
    writeText(path, TextEncoding::Ansi,
              nativeHeader(u"Lexicor 2.3", kEntries) + v23Entries(kEntries));
    const auto start = std::chrono::steady_clock::now();
    const Loaded whole = load(path, 0);
    const auto took = std::chrono::steady_clock::now() - start;

    std::mt19937 random(14);
    std::uniform_int_distribution<long long> moment(0, took.count());
    for (int round = 0; round < 12; ++round) {
        std::atomic<bool> keepRunning{true};
        const auto delay = std::chrono::steady_clock::duration(moment(random));
        std::thread stopper([&] {
            std::this_thread::sleep_for(delay);
            keepRunning = false;
        });
        const Loaded part = load(path, 0, &keepRunning);
        stopper.join();
        EXPECT_EQ(part.result, LoadResult::Native) << "round " << round;
        EXPECT_TRUE(part.saved);
        EXPECT_EQ(whole.content.compare(0, part.content.size(), part.content), 0)
            << "round " << round << ": not the start of the whole list";
    }
    text::setActiveAnsiCodePage(0);
}

} // namespace lexicor::test
