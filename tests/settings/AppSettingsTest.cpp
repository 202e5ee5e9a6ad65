#include "settings/AppSettings.h"

#include <climits>
#include <optional>

#include <gtest/gtest.h>

#include "TempProfile.h"
#include "resources/LanguageModule.h"

namespace lexicor::test {
namespace {

const std::u16string kRoot = u"Software\\Alder Fen Studios\\Lexicor";

// One row of the value table as the settings file must hold it.
struct Row {
    std::u16string group;
    std::u16string name;
    SettingKind kind;
    std::int64_t number = 0;
    std::u16string text;
    std::int32_t min = NO_BOUND;
    std::int32_t max = NO_BOUND;
};

Row b(std::u16string g, std::u16string n, bool d) {
    return {std::move(g), std::move(n), SettingKind::boolean, d, u"", NO_BOUND, NO_BOUND};
}
Row i(std::u16string g, std::u16string n, std::int32_t d, std::int32_t min = NO_BOUND,
      std::int32_t max = NO_BOUND) {
    return {std::move(g), std::move(n), SettingKind::integer, d, u"", min, max};
}
Row c(std::u16string g, std::u16string n, std::uint32_t d) {
    return {std::move(g), std::move(n), SettingKind::colour, d, u"", NO_BOUND, NO_BOUND};
}
Row s(std::u16string g, std::u16string n, std::u16string d) {
    return {std::move(g), std::move(n), SettingKind::string, 0, std::move(d), NO_BOUND, NO_BOUND};
}

std::vector<Row> valueTable() {
    const std::u16string m = u"misc", e = u"editor", k = u"easykey", q = u"quiz",
                         qc = u"quiz\\quizchallenge", fw = u"quiz\\fallingword", im = u"import",
                         ct = u"createTable", fs = u"filesearch", r = u"result", f = u"find";
    const std::int32_t big = INT_MAX;
    std::vector<Row> rows = {
        b(m, u"autoOpen", true),
        b(m, u"openOnClosing", false),
        s(m, u"languageFile", u""),
        b(m, u"plugInUse", false),
        b(m, u"useOtherFont", false),
        b(m, u"useOtherFontQuizOnly", false),
        i(m, u"fontSize", 11, 1),
        s(m, u"fontName", u"Tahoma"),

        s(e, u"standardComments", u"Skapad %date"),
        s(e, u"standardFilename", u"%language2 %date av %author"),
        s(e, u"language1", u"Svenska"),
        s(e, u"language2", u"Engelska"),
        s(e, u"author", u""),
        b(e, u"duplicateVarning", true),
        b(e, u"duplicateCheckBeforeQuiz", true),
        b(e, u"lang1first", true),
        b(e, u"sortNewWords", false),
        b(e, u"newwordflag", false),
        b(e, u"synonymWarning", true),
        i(e, u"duplilcateCheckBeforeQuizMax", 1000, 0),
        b(e, u"showWordNumber", true),
        b(e, u"showNotes", true),
        b(e, u"showEditFields", false),
        b(e, u"quickedit", true),
        b(e, u"alwaysSaveInUnicode", false),
        i(e, u"undoSize", 10, 0, 1000),

        {k, u"keys", SettingKind::stringList, 0, u"", NO_BOUND, NO_BOUND},
        i(k, u"top", -1),
        i(k, u"bottom", -1),
        i(k, u"left", -1),
        i(k, u"right", -1),
        i(k, u"selected", -1),
        i(k, u"subset", 0, 0, 5),
        i(k, u"dock", 2, 0, 2),

        b(q, u"playRight", true),
        b(q, u"playWrong", true),
        s(qc, u"rightSoundFile", u"right.wav"),
        s(qc, u"wrongSoundFile", u"wrong.wav"),
        i(q, u"showLanguage", 0, 0, 1),
        i(q, u"characterCheck", 0, 0, 2),
        b(q, u"showAnswer", true),
        b(q, u"showAnswerIfOneCorrect", false),
        b(q, u"ignoreCase", false),
        i(q, u"requiz", 2, 0, 2),
        b(q, u"requizMax", true),
        i(q, u"requizNumber", 3, 1, 100),
        i(q, u"order", 2, 0, 2),
        b(q, u"learning", false),
        b(q, u"allowChanges", true),
        i(q, u"quizNumber", 3, 1, 100),
        i(q, u"includeFlaggedWords", 2, 0, 2),
        i(q, u"includeFlaggedProbability", 20, 1, 99),
        b(q, u"showResult", true),
        i(q, u"wordsToQuiz", 0, 0, 3),
        i(q, u"numberOfWords", 20),
        i(q, u"partOfWords", 50),
        b(q, u"selectedTestedWordsAfterQuiz", true),
        i(qc, u"time", 30, 3, 999),
        s(qc, u"players", u""),
        i(fw, u"speed", 60, 10, 250),
        b(q, u"speakRightAnswer", false),
        {u"speech", u"languages", SettingKind::stringList, 0, u"", NO_BOUND, NO_BOUND},
    };
    for (int kind = 0; kind < 9; ++kind) {
        const std::u16string n(1, char16_t(u'0' + kind));
        rows.push_back(i(q, u"windowHeight" + n, 0));
        rows.push_back(i(q, u"windowWidth" + n, 0));
    }
    const std::vector<Row> rest = {
        b(im, u"useFilter", false),
        b(im, u"ignoreDuplicates", true),
        b(im, u"useMiniValue", false),
        b(im, u"useMaxValue", false),
        i(im, u"miniValue", 1, 1, big),
        i(im, u"maxValue", 50, 1, big),
        i(im, u"languageMatch", 2, 0, 2),
        s(im, u"lang1", u""),
        s(im, u"lang2", u""),
        s(im, u"author", u""),
        s(im, u"comments", u""),

        i(ct, u"useSelected", 0, 0, 1),
        s(ct, u"columns", u"0\n1\n2"),
        b(ct, u"doReplaceAsterisc", true),
        s(ct, u"replaceAsterisc", u", "),
        b(ct, u"htmlFormat", true),
        b(ct, u"fullTableWidth", false),
        i(ct, u"makeBold", 0, 0, 6),
        i(ct, u"border", 0, 0, 30),
        b(ct, u"setTableBackground", false),
        b(ct, u"specialDoChange", false),
        i(ct, u"specialChange", 0, 0, 4),
        c(ct, u"colorSpecial", 0x99CCFF),
        c(ct, u"colorTableBackground", 0xFFCC99),
        c(ct, u"colorText", 0x000000),
        c(ct, u"colorBackground", 0xFFFFFF),
        b(ct, u"showTitle", false),
        s(ct, u"title", u""),
        b(ct, u"deleteComments", false),
        i(ct, u"italicComments", 2, 0, 2),

        b(fs, u"useMiniValue", false),
        b(fs, u"useMaxValue", false),
        b(fs, u"searchSubDirectories", true),
        b(fs, u"useFilter", false),
        i(fs, u"miniValue", 1, 1, big),
        i(fs, u"maxValue", 50, 1, big),
        s(fs, u"lang1", u""),
        s(fs, u"lang2", u""),
        s(fs, u"author", u""),
        s(fs, u"comments", u""),
        s(fs, u"path", u""),
        s(fs, u"filetype", u""),

        b(r, u"flagWord", true),
        i(r, u"flagWordLimit", 100, 0, 100),
        b(r, u"unFlagWord", true),
        i(r, u"unFlagWordLimit", 0, 0, 100),
        b(r, u"changeUnasked", false),
        i(r, u"changeUnaskedTo", 0, 0, 1),

        i(f, u"language", -1, -1, 2),
        i(f, u"flag1", 0, 0, 2),
        i(f, u"flag2", 0, 0, 2),
        b(f, u"advancedSearch", false),
        b(f, u"searchDown", true),
        b(f, u"matchCase", false),
        b(f, u"wildcard", false),
        b(f, u"wholeWord", false),
        b(f, u"dictionary", false),
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

// The field behind one stored value, found through the record's own visit.
struct Field : SettingsVisitor {
    Field(AppSettings& settings, const Row& row) : group(row.group), name(row.name) {
        settings.visitStored(*this);
    }
    // For a record loaded just for one check: the pointers live as long as the
    // expression that makes the record.
    Field(AppSettings&& settings, const Row& row) : Field(settings, row) {}
    bool match(const SettingInfo& i) {
        if (i.group != group || i.name != name) {
            return false;
        }
        info = i;
        ++matches;
        return true;
    }
    void visitBool(const SettingInfo& i, bool& f) override {
        if (match(i))
            boolean = &f;
    }
    void visitInt(const SettingInfo& i, std::int32_t& f) override {
        if (match(i))
            integer = &f;
    }
    void visitColor(const SettingInfo& i, std::uint32_t& f) override {
        if (match(i))
            colour = &f;
    }
    void visitString(const SettingInfo& i, std::u16string& f) override {
        if (match(i))
            text = &f;
    }
    void visitStringList(const SettingInfo& i, std::vector<std::u16string>& f) override {
        if (match(i))
            list = &f;
    }

    std::u16string group, name;
    SettingInfo info;
    int matches = 0;
    bool* boolean = nullptr;
    std::int32_t* integer = nullptr;
    std::uint32_t* colour = nullptr;
    std::u16string* text = nullptr;
    std::vector<std::u16string>* list = nullptr;
};

class AppSettingsTest : public ::testing::Test {
protected:
    std::u16string path(const Row& row) const { return kRoot + u'\\' + row.group; }

    // Stores one raw value and loads a fresh record from the store.
    AppSettings loadWith(const Row& row, RegistryValue value) {
        store.setValue(path(row), row.name, std::move(value));
        AppSettings settings(store);
        settings.load();
        return settings;
    }

    TempFolder folder;
    RegistryStore store{folder.file("settings.conf")};
};

} // namespace

// Every value of the table: its place in the visiting order, its kind, default and
// range, how it is written, and how a stored value is read back and range-checked.
TEST_F(AppSettingsTest, EveryValueLoadsSavesAndRangeChecks) {
    const std::vector<Row> rows = valueTable();

    struct Order : SettingsVisitor {
        std::vector<std::u16string> seen;
        void add(const SettingInfo& i) { seen.push_back(std::u16string(i.group) + u'/' + i.name); }
        void visitBool(const SettingInfo& i, bool&) override { add(i); }
        void visitInt(const SettingInfo& i, std::int32_t&) override { add(i); }
        void visitColor(const SettingInfo& i, std::uint32_t&) override { add(i); }
        void visitString(const SettingInfo& i, std::u16string&) override { add(i); }
        void visitStringList(const SettingInfo& i, std::vector<std::u16string>&) override {
            add(i);
        }
    } order;
    AppSettings fresh(store);
    fresh.load();
    fresh.visitStored(order);
    ASSERT_EQ(order.seen.size(), rows.size());
    ASSERT_TRUE(fresh.save());

    for (std::size_t n = 0; n < rows.size(); ++n) {
        const Row& row = rows[n];
        SCOPED_TRACE(text::toUtf8(row.group + u'/' + row.name));
        EXPECT_EQ(order.seen[n], row.group + u'/' + row.name) << "visiting order";

        Field field(fresh, row);
        ASSERT_EQ(field.matches, 1);
        EXPECT_EQ(field.info.kind, row.kind);
        EXPECT_EQ(field.info.min, row.min);
        EXPECT_EQ(field.info.max, row.max);
        const RegistryValue* saved = store.findValue(path(row), row.name);
        ASSERT_NE(saved, nullptr) << "written by Save";

        switch (row.kind) {
        case SettingKind::boolean: {
            EXPECT_EQ(*field.boolean, row.number != 0) << "default";
            EXPECT_EQ(*saved, RegistryValue::binary32(row.number ? 1 : 0));
            EXPECT_TRUE(*Field(loadWith(row, RegistryValue::binary32(7)), row).boolean);
            EXPECT_FALSE(*Field(loadWith(row, RegistryValue::binary32(0)), row).boolean);
            EXPECT_FALSE(
                *Field(loadWith(row, {RegType::binary, std::vector<std::uint8_t>(8, 1)}), row)
                     .boolean)
                << "8 bytes of data read as 0";
            AppSettings nonZero = loadWith(row, RegistryValue::binary32(-5));
            nonZero.serialize(false);
            EXPECT_EQ(*store.findValue(path(row), row.name), RegistryValue::binary32(1));
            break;
        }
        case SettingKind::integer: {
            const auto def = static_cast<std::int32_t>(row.number);
            EXPECT_EQ(*field.integer, def) << "default";
            EXPECT_EQ(*saved, RegistryValue::binary32(def));
            std::vector<std::pair<std::int32_t, std::int32_t>> cases; // stored, loaded
            if (row.min != NO_BOUND) {
                cases.push_back({row.min, row.min});
                cases.push_back({row.min - 1, def});
            } else {
                cases.push_back({-2000000000, -2000000000});
            }
            if (row.max != NO_BOUND) {
                cases.push_back({row.max, row.max});
                if (row.max < INT_MAX) {
                    cases.push_back({row.max + 1, def});
                }
            } else {
                cases.push_back({2000000000, 2000000000});
            }
            for (auto [stored, loaded] : cases) {
                EXPECT_EQ(*Field(loadWith(row, RegistryValue::binary32(stored)), row).integer,
                          loaded)
                    << "stored " << stored;
            }
            const bool zeroInRange =
                (row.min == NO_BOUND || row.min <= 0) && (row.max == NO_BOUND || row.max >= 0);
            EXPECT_EQ(*Field(loadWith(row, {RegType::binary, std::vector<std::uint8_t>(8, 1)}), row)
                           .integer,
                      zeroInRange ? 0 : def)
                << "8 bytes of data read as 0, then range-checked";
            AppSettings saving = loadWith(row, RegistryValue::binary32(def));
            *Field(saving, row).integer = 123456;
            saving.serialize(false);
            EXPECT_EQ(*store.findValue(path(row), row.name), RegistryValue::binary32(123456))
                << "saving checks no bounds";
            break;
        }
        case SettingKind::colour:
            EXPECT_EQ(*field.colour, static_cast<std::uint32_t>(row.number)) << "default";
            EXPECT_EQ(*saved, RegistryValue::dword(static_cast<std::uint32_t>(row.number)));
            EXPECT_EQ(*Field(loadWith(row, RegistryValue::dword(0x00123456)), row).colour,
                      0x00123456u);
            break;
        case SettingKind::string:
            EXPECT_EQ(*field.text, row.text) << "default";
            EXPECT_EQ(*saved, RegistryValue::text(row.text));
            EXPECT_EQ(*Field(loadWith(row, RegistryValue::text(u"Å \"x\"\r\n\\")), row).text,
                      u"Å \"x\"\r\n\\");
            EXPECT_EQ(*Field(loadWith(row, RegistryValue::dword(5)), row).text, u"")
                << "a value of another type loads as the empty text";
            break;
        case SettingKind::stringList:
            EXPECT_TRUE(field.list->empty()) << "default";
            EXPECT_EQ(*saved, RegistryValue::text(u""));
            break;
        }
    }
}

TEST_F(AppSettingsTest, FreshProfileYieldsDefaultsAndFirstRun) {
    AppSettings settings(store);
    settings.load();
    EXPECT_TRUE(settings.firstRun);
    EXPECT_EQ(store.fileState(), RegistryStore::FileState::absent);
    for (const char16_t* group :
         {u"misc", u"editor", u"easykey", u"quiz", u"quiz\\quizchallenge", u"quiz\\fallingword",
          u"import", u"createTable", u"filesearch", u"result", u"find"}) {
        EXPECT_TRUE(store.keyExists(kRoot + u'\\' + group)) << text::toUtf8(group);
    }
    EXPECT_TRUE(settings.editor.sortFalling);
    EXPECT_TRUE(settings.editor.groupFlagged);
    EXPECT_FALSE(settings.editor.sortByLength);
    EXPECT_EQ(settings.quiz, QuizSettings::defaults());
    ASSERT_TRUE(settings.save());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "settings.conf"));

    RegistryStore again(folder.file("settings.conf"));
    AppSettings next(again);
    next.load();
    EXPECT_FALSE(next.firstRun) << "autoOpen now exists";
    next.save();
    EXPECT_TRUE(settings.firstRun) << "firstRun is never cleared during a run";
}

TEST_F(AppSettingsTest, FreshRecordHoldsTheDefaultsButTheTexts) {
    struct ClearTexts : SettingsVisitor {
        void visitBool(const SettingInfo&, bool&) override {}
        void visitInt(const SettingInfo&, std::int32_t&) override {}
        void visitColor(const SettingInfo&, std::uint32_t&) override {}
        void visitString(const SettingInfo&, std::u16string& f) override { f.clear(); }
        void visitStringList(const SettingInfo&, std::vector<std::u16string>&) override {}
    } clear;
    AppSettings fresh(store);
    AppSettings defaults(store);
    defaults.setDefaults();
    defaults.visitStored(clear);
    EXPECT_EQ(fresh.editor, defaults.editor);
    EXPECT_EQ(fresh.find, defaults.find);
    EXPECT_EQ(fresh.importing, defaults.importing);
    EXPECT_EQ(fresh.quiz, defaults.quiz);
    EXPECT_EQ(fresh.fileSearch, defaults.fileSearch);
    EXPECT_EQ(fresh.table, defaults.table);
    EXPECT_EQ(fresh.misc, defaults.misc);
    EXPECT_EQ(fresh.easyKey, defaults.easyKey);
    EXPECT_EQ(QuizSettings(), defaults.quiz);
}

TEST_F(AppSettingsTest, ResetKeepsTheLanguageChoiceAndTakesTextsFromTheModule) {
    AppSettings settings(store);
    settings.load();
    settings.misc.languageFile = u"lexmod/english.lexmod";
    settings.misc.plugInUse = true;
    settings.find.findText = u"hund";
    settings.misc.fontSize = 30;
    settings.quiz.requizNumber = 50;
    settings.easyKey.keys = {u"é"};

    ASSERT_EQ(loadLanguageModule(text::fromUtf8(LEXICOR_TEST_DATA "/resources/english.lexmod")),
              moduleUsable);
    settings.setDefaults();
    releaseLanguageModule();

    EXPECT_EQ(settings.misc.languageFile, u"lexmod/english.lexmod");
    EXPECT_TRUE(settings.misc.plugInUse);
    EXPECT_EQ(settings.find.findText, u"hund");
    EXPECT_TRUE(settings.firstRun);
    EXPECT_EQ(settings.misc.fontSize, 11);
    EXPECT_EQ(settings.quiz.requizNumber, 3);
    EXPECT_TRUE(settings.easyKey.keys.empty());
    EXPECT_EQ(settings.editor.language1, u"Swedish");
    EXPECT_EQ(settings.editor.standardComments, u"Created %date");
    EXPECT_EQ(settings.table.replaceAsterisk, u" / ");
    EXPECT_EQ(settings.misc.fontName, u"Tahoma") << "literal defaults stay";
}

TEST_F(AppSettingsTest, KeysListSplitsTrimsAndJoins) {
    const struct {
        std::u16string stored;
        std::vector<std::u16string> keys;
        std::u16string savedBack;
    } cases[] = {
        {u"", {}, u""},
        {u"ab\n\ncd", {u"ab", u"", u"cd"}, u"ab\n\ncd"},
        {u"x\n", {u"x"}, u"x"},
        {u"\n", {u""}, u""},
        {u"\nx", {u"", u"x"}, u"x"},
        {u"  é \t\r\n\tΩ ö ", {u"é", u"Ω ö"}, u"é\nΩ ö"},
        {u"\u00A0nbsp\u00A0", {u"\u00A0nbsp\u00A0"}, u"\u00A0nbsp\u00A0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text::toUtf8(c.stored));
        store.setValue(kRoot + u"\\easykey", u"keys", RegistryValue::text(c.stored));
        AppSettings settings(store);
        settings.load();
        EXPECT_EQ(settings.easyKey.keys, c.keys);
        settings.save();
        EXPECT_EQ(*store.findValue(kRoot + u"\\easykey", u"keys"),
                  RegistryValue::text(c.savedBack));
    }
    EXPECT_EQ(AppSettings::joinKeys({u"", u"", u"x", u"", u"y"}), u"x\n\ny");
}

TEST(QuizKind, FollowsTheQuizCommands) {
    EXPECT_FALSE(isQuizCommand(32854));
    EXPECT_TRUE(isQuizCommand(32855));
    EXPECT_TRUE(isQuizCommand(32863));
    EXPECT_FALSE(isQuizCommand(32864));
    EXPECT_EQ(quizKindOfCommand(32855), QuizKind::standard);
    EXPECT_EQ(quizKindOfCommand(32861), QuizKind::wordBattle);
    EXPECT_EQ(quizKindOfCommand(32863), QuizKind::memory);
    EXPECT_EQ(quizCommandOf(QuizKind::fallingWords), 32862);
    QuizSettings quiz;
    quiz.windowWidthOf(QuizKind::memory) = 640;
    EXPECT_EQ(quiz.windowWidth[8], 640);
}

} // namespace lexicor::test
