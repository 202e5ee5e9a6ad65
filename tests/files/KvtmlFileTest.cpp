#include <cerrno>

#include <gtest/gtest.h>

#include "DescribeList.h"
#include "TempDir.h"
#include "files/AtomicFile.h"
#include "files/GlossaryFile.h"
#include "model/WordList.h"

namespace lexicor::test {
namespace {

const std::filesystem::path kData = std::filesystem::path(LEXICOR_TEST_DATA) / "glossaries";

TEST(KvtmlFileTest, ReadsTheFirstTwoLanguagesWithSynonymsNotesAndHeader) {
    WordList list;
    GlossaryFileInfo info;
    ASSERT_EQ(loadGlossary(list, kData / "three-languages.kvtml", nullptr, &info),
              LoadResult::Kvtml);
    EXPECT_EQ(info.format, u"KVTML 2.0");
    EXPECT_EQ(info.encoding, TextEncoding::Utf8);
    EXPECT_EQ(info.extraLanguages, 1);
    // Identifiers are matched by id, not by position; an empty name falls back to
    // the locale; a pair in the synonym list joins the word it points to.
    EXPECT_EQ(describe(list), "Anna Ek|Djur – till prov 3|Svenska|ru|0 |0 \n"
                              "0 hund * jycke|0 собака|животное\n"
                              "0 katt & kattunge|0 кошка|djur\n"
                              "0 häst|0 лошадь * конь|\n"
                              "0 springare|0 конь * лошадь|\n");
    EXPECT_FALSE(list.isSaved()) << "not yet in any glossary file";
}

// Typed into KWordQuiz and saved there: its column titles, Lexicor's own synonym and
// comment marks in the words, and the empty rows its table keeps.
TEST(KvtmlFileTest, ReadsAFileKWordQuizSavedAndDropsItsEmptyRows) {
    WordList list;
    ASSERT_EQ(loadGlossary(list, kData / "kwordquiz-written.kvtml"), LoadResult::Kvtml);
    EXPECT_EQ(describe(list), "||Column 1|Column 2|0 |0 \n"
                              "0 hund * jycke|0 собака [djur]|\n"
                              "0 älg|0 лось|\n"
                              "0 smörgås [mat]|0 бутерброд|\n"
                              "0 måne|0 луна * месяц|\n");
    EXPECT_EQ(list.alternative(3, 1, 1, true), u"месяц");
}

// Written by the KDE vocabulary library that KWordQuiz and Parley save with.
TEST(KvtmlFileTest, ReadsAFileOfThePeersLibraryWithItsSynonymPairs) {
    WordList list;
    ASSERT_EQ(loadGlossary(list, kData / "kde-library.kvtml"), LoadResult::Kvtml);
    EXPECT_EQ(describe(list), "Anna Ek|Djur – till prov 3|Svenska|Русский|0 |0 \n"
                              "0 hund * jycke|0 собака|животное\n"
                              "0 jycke * hund|0 пёс|\n"
                              "0 smörgås|0 бутерброд|mat\n");
}

TEST(KvtmlFileTest, ReadsTheOlderLayoutAsKWordQuizWroteIt) {
    WordList list;
    GlossaryFileInfo info;
    ASSERT_EQ(loadGlossary(list, kData / "wordquiz-v1.kvtml", nullptr, &info), LoadResult::Kvtml);
    EXPECT_EQ(info.format, u"KVTML 1");
    EXPECT_EQ(describe(list), "Per|Verb|Svenska|Français|0 |0 \n"
                              "0 springa|0 courir|\n"
                              "0 gå|0 aller * marcher|oregelbundet\n"
                              "0 äta|0 manger|\n");
}

TEST(KvtmlFileTest, ContentDecidesWhereTheExtensionLies) {
    TempDir dir;
    const std::string kvtml = readBytes(kData / "wordquiz-v1.kvtml");
    writeBytes(dir / "verb.gls", kvtml);
    writeBytes(dir / "verb.csv", kvtml);
    writeBytes(dir / "native.kvtml", readBytes(kData / "v20.gls"));
    WordList list;
    EXPECT_EQ(loadGlossary(list, dir / "verb.gls"), LoadResult::Kvtml);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(loadGlossary(list, dir / "verb.csv"), LoadResult::Kvtml);
    EXPECT_EQ(loadGlossary(list, dir / "native.kvtml"), LoadResult::Native);
}

TEST(KvtmlFileTest, ABrokenDocumentFailsAndOrdinaryXmlIsPlainText) {
    TempDir dir;
    writeBytes(dir / "cut.kvtml", readBytes(kData / "three-languages.kvtml").substr(0, 900));
    writeBytes(dir / "other.xml", "<?xml version=\"1.0\"?>\n<html><p>hej</p></html>\n");
    WordList list;
    EXPECT_EQ(loadGlossary(list, dir / "cut.kvtml"), LoadResult::Failed);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(loadGlossary(list, dir / "other.xml"), LoadResult::PlainText);
}

WordList sampleList() {
    WordList list;
    list.setHeader(u"Svenska", u"Русский", u"Anna <Ek>", u"Djur & \"mat\"", false, false,
                   std::nullopt, std::nullopt);
    list.addEntry(u"hund * jycke", u"собака", u"<djur>", {.flag1 = true, .flag2 = false});
    list.addEntry(u"katt [djur]", u"кошка", u"", {.flag1 = false, .flag2 = true});
    list.addEntry(u"smörgås", u"бутерброд & хлеб", u"mat", {.flag1 = true, .flag2 = true});
    return list;
}

TEST(KvtmlFileTest, SavesWhatItReadsBackWithTheFlags) {
    TempDir dir;
    WordList list = sampleList();
    GlossaryFileInfo written;
    ASSERT_TRUE(saveGlossary(list, dir / "djur.kvtml", false, false, &written));
    EXPECT_EQ(written.format, u"KVTML 2.0");
    EXPECT_EQ(written.encoding, TextEncoding::Utf8);
    EXPECT_TRUE(list.isSaved());

    WordList back;
    EXPECT_EQ(loadGlossary(back, dir / "djur.kvtml"), LoadResult::Kvtml);
    EXPECT_EQ(describe(back), describe(list));
    // Every entry sits in a lesson: the other programs show only those.
    const std::string bytes = readBytes(dir / "djur.kvtml");
    EXPECT_NE(bytes.find("<lessons>"), std::string::npos);
    EXPECT_NE(bytes.find("<entry id=\"2\" />\n  </container>"), std::string::npos);
}

TEST(KvtmlFileTest, ControlCharactersXmlCannotHoldAreWrittenAsSpaces) {
    TempDir dir;
    WordList list = sampleList();
    list.setAuthor(u"Anna\x01"
                   u"Ek\x1F");
    ASSERT_TRUE(saveGlossary(list, dir / "a.kvtml", false, false));
    const std::string bytes = readBytes(dir / "a.kvtml");
    EXPECT_NE(bytes.find("<author>Anna Ek </author>"), std::string::npos);
    WordList back;
    ASSERT_EQ(loadGlossary(back, dir / "a.kvtml"), LoadResult::Kvtml);
    EXPECT_EQ(back.author(), u"Anna Ek");
}

TEST(KvtmlFileTest, AFailedSaveLeavesTheOldFile) {
    TempDir dir;
    const auto path = dir / "djur.kvtml";
    writeBytes(path, "old");
    WordList list = sampleList();
    list.setSaved(false);
    ScopedAtomicFileFault fault(
        [](AtomicFile::Step step, int) { return step == AtomicFile::Step::Rename ? ENOSPC : 0; });
    GlossaryFileInfo written;
    EXPECT_FALSE(saveGlossary(list, path, false, false, &written));
    EXPECT_EQ(written.error, ENOSPC);
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_FALSE(list.isSaved());
    EXPECT_EQ(dir.names().size(), 1u);
}

} // namespace
} // namespace lexicor::test
