#include "files/GlossaryImport.h"

#include <ostream>

#include <gtest/gtest.h>

#include "../model/ListFixtures.h"
#include "TempDir.h"
#include "files/AtomicFile.h"
#include "files/GlossaryFile.h"
#include "model/WordListHistory.h"
#include "text/Utf.h"

namespace lexicor::test {
namespace {

struct FileFixture {
    const char16_t* name;
    const char16_t* lang1;
    const char16_t* lang2;
    const char16_t* author;
    std::vector<Row> rows;
};

// The receiving list: Svenska/Engelska with one entry, and three files to import.
class GlossaryImportTest : public ::testing::Test {
protected:
    GlossaryImportTest() {
        m_list = makeList({{u"hund", u"dog"}});
        m_list.setLanguageName(0, u"Svenska");
        m_list.setLanguageName(1, u"Engelska");
        write({u"swapped.gls",
               u"engelska",
               u"svenska",
               u"Bo",
               {{u"dog", u"hund"}, {u"cat", u"katt", u"", true, false}}});
        write({u"german.gls", u"Svenska", u"Tyska", u"Anna", {{u"x", u"y"}, {u"x", u"y"}}});
        write({u"other.gls", u"Franska", u"Tyska", u"", {{u"chat", u"Katze"}}});
    }

    void write(const FileFixture& fixture) {
        WordList file = makeList(fixture.rows);
        file.setLanguageName(0, fixture.lang1);
        file.setLanguageName(1, fixture.lang2);
        file.setAuthor(fixture.author);
        ASSERT_TRUE(saveGlossary(file, toFsPath(path(fixture.name)), false, true));
    }
    std::u16string path(const char16_t* name) const {
        return text::fromUtf8((m_dir / text::toUtf8(name)).string());
    }

    TempDir m_dir;
    WordList m_list;
};

struct FilterCase {
    const char* name;
    const char16_t* file;
    void (*setUp)(ImportFilter&);
    ImportStatus status;
    int imported;
    int ignored;
};

// Test names and failures show the case by its name, not its bytes.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

const FilterCase kFilterCases[] = {
    {"NoFilterTakesDuplicates", u"swapped.gls", [](ImportFilter& f) { f.ignoreDuplicates = true; },
     ImportStatus::imported, 2, 0},
    {"DuplicateAfterTheSwapSkipped", u"swapped.gls",
     [](ImportFilter& f) { f.useFilter = f.ignoreDuplicates = true; }, ImportStatus::imported, 1,
     1},
    {"DuplicateWithinTheFileSkipped", u"german.gls",
     [](ImportFilter& f) { f.useFilter = f.ignoreDuplicates = true; }, ImportStatus::imported, 1,
     1},
    {"BothLanguagesInEitherOrder", u"swapped.gls",
     [](ImportFilter& f) {
         f.useFilter = true;
         f.languageMatch = 2;
     },
     ImportStatus::imported, 2, 0},
    {"BothLanguagesRequired", u"german.gls",
     [](ImportFilter& f) {
         f.useFilter = true;
         f.languageMatch = 2;
     },
     ImportStatus::ignored, 0, 0},
    {"OneLanguageShared", u"german.gls",
     [](ImportFilter& f) {
         f.useFilter = true;
         f.languageMatch = 1;
     },
     ImportStatus::imported, 2, 0},
    {"NoLanguageShared", u"other.gls",
     [](ImportFilter& f) {
         f.useFilter = true;
         f.languageMatch = 1;
     },
     ImportStatus::ignored, 0, 0},
    {"AuthorPartIgnoringCase", u"german.gls",
     [](ImportFilter& f) {
         f.useFilter = true;
         f.author = u"ann";
     },
     ImportStatus::imported, 2, 0},
    {"AuthorMissing", u"german.gls",
     [](ImportFilter& f) {
         f.useFilter = true;
         f.author = u"bo";
     },
     ImportStatus::ignored, 0, 0},
    {"LanguageTextFilter", u"german.gls",
     [](ImportFilter& f) {
         f.useFilter = true;
         f.lang2 = u"TYS";
     },
     ImportStatus::imported, 2, 0},
    {"TooFewEntries", u"german.gls",
     [](ImportFilter& f) {
         f.useFilter = true;
         f.minWords = 3;
     },
     ImportStatus::ignored, 0, 0},
    {"TooManyEntries", u"german.gls",
     [](ImportFilter& f) {
         f.useFilter = true;
         f.maxWords = 1;
     },
     ImportStatus::ignored, 0, 0},
    {"BoundsInclusive", u"german.gls",
     [](ImportFilter& f) {
         f.useFilter = true;
         f.minWords = f.maxWords = 2;
     },
     ImportStatus::imported, 2, 0},
    {"Unreadable", u"missing.gls", [](ImportFilter&) {}, ImportStatus::unreadable, 0, 0},
};

class ImportFilterTest : public GlossaryImportTest,
                         public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ImportFilterTest, StatusAndCounts) {
    ImportFilter filter;
    GetParam().setUp(filter);
    ImportCounts counts;
    const GlossaryHeader before = m_list.header();
    EXPECT_EQ(importFile(m_list, path(GetParam().file), -1, filter, counts), GetParam().status);
    EXPECT_EQ(counts.imported, GetParam().imported);
    EXPECT_EQ(counts.ignored, GetParam().ignored);
    EXPECT_EQ(m_list.count(), 1 + GetParam().imported);
    EXPECT_EQ(m_list.header(), before) << "the header never changes";
}

INSTANTIATE_TEST_SUITE_P(Cases, ImportFilterTest, ::testing::ValuesIn(kFilterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlossaryImportTest, SwappedColumnsKeepTheFlagsInPlaceAtTheInsertionPoint) {
    m_list.addEntry(u"sist", u"last", u"");
    ImportCounts counts;
    ASSERT_EQ(importFile(m_list, path(u"swapped.gls"), 1, {}, counts), ImportStatus::imported);
    EXPECT_EQ(column(m_list, 0), (std::vector<std::u16string>{u"hund", u"hund", u"katt", u"sist"}));
    EXPECT_EQ(column(m_list, 1), (std::vector<std::u16string>{u"dog", u"dog", u"cat", u"last"}));
    EXPECT_TRUE(m_list.isFlagged(0, 2)) << "the flag of language 1 stays with language 1";
    EXPECT_FALSE(m_list.isFlagged(1, 2));
}

TEST_F(GlossaryImportTest, EmptyListTakesTheFileAtTheStartWhateverTheIndex) {
    WordList empty;
    ImportCounts counts;
    ASSERT_EQ(importFile(empty, path(u"other.gls"), 7, {}, counts), ImportStatus::imported);
    EXPECT_EQ(column(empty, 0), std::vector<std::u16string>{u"chat"});
    EXPECT_EQ(empty.languageName(0), u"") << "no header taken over";
}

TEST_F(GlossaryImportTest, ManyFilesAreOneUndoStepAndAStopKeepsWhatWasInserted) {
    WordListHistory history;
    history.setUndoSize(10);
    history.current() = m_list;
    ImportFilter filter;
    filter.useFilter = filter.ignoreDuplicates = true;
    ExactEntrySet known;
    ImportCounts counts;
    importFile(history, path(u"german.gls"), -1, filter, counts, nullptr, &known);
    importFile(history.current(), path(u"swapped.gls"), -1, filter, counts, nullptr, &known);
    importFile(history.current(), path(u"german.gls"), -1, filter, counts, nullptr, &known);
    EXPECT_EQ(counts.imported, 2);
    EXPECT_EQ(counts.ignored, 4) << "x/y twice more and dog/hund";
    EXPECT_EQ(history.undoCount(), 1);
    history.undo();
    EXPECT_EQ(history.current().count(), 1);

    const std::atomic<bool> stop{false};
    ImportCounts none;
    EXPECT_EQ(importFile(m_list, path(u"swapped.gls"), -1, {}, none, &stop),
              ImportStatus::imported);
    EXPECT_EQ(none.imported, 0);
}

TEST_F(GlossaryImportTest, SeveralFilesFollowEachOtherAtTheInsertionPointWithTotals) {
    m_list.addEntry(u"sist", u"last", u"");
    const std::vector<std::u16string> files = {path(u"other.gls"), path(u"missing.gls"),
                                               path(u"swapped.gls"), path(u"german.gls")};
    ImportFilter filter;
    filter.useFilter = true;
    filter.languageMatch = 1;
    std::vector<std::pair<int, ImportStatus>> done;
    std::vector<int> importedBefore;
    ImportProgress progress;
    progress.fileStarted = [&](int, const ImportTotals& t) {
        importedBefore.push_back(t.words.imported);
    };
    progress.fileDone = [&](int i, ImportStatus s, const ImportCounts&) {
        done.emplace_back(i, s);
    };

    const ImportTotals totals = importFiles(m_list, files, 1, filter, nullptr, progress);
    EXPECT_EQ(column(m_list, 0),
              (std::vector<std::u16string>{u"hund", u"hund", u"katt", u"x", u"x", u"sist"}))
        << "each file's entries after the previous file's";
    EXPECT_EQ(totals.ignoredFiles, 1);
    EXPECT_EQ(totals.badFiles, 1);
    EXPECT_EQ(totals.importedFiles, 2);
    EXPECT_EQ(totals.words.imported, 4);
    EXPECT_EQ(importedBefore, (std::vector<int>{0, 0, 0, 2}));
    EXPECT_EQ(done, (std::vector<std::pair<int, ImportStatus>>{{0, ImportStatus::ignored},
                                                               {1, ImportStatus::unreadable},
                                                               {2, ImportStatus::imported},
                                                               {3, ImportStatus::imported}}));

    const std::atomic<bool> stop{false};
    EXPECT_EQ(importFiles(m_list, files, -1, {}, &stop, progress).importedFiles, 0)
        << "a stop before the first file reads nothing";
}

} // namespace
} // namespace lexicor::test
