#include "settings/AppSettings.h"

#include "resources/ResourceIds.h"
#include "resources/Resources.h"

namespace lexicor {

namespace {

constexpr std::u16string_view kMisc = u"misc";
constexpr std::u16string_view kEditor = u"editor";
constexpr std::u16string_view kEasyKey = u"easykey";
constexpr std::u16string_view kQuiz = u"quiz";
constexpr std::u16string_view kQuizChallenge = u"quiz\\quizchallenge";
constexpr std::u16string_view kFallingWord = u"quiz\\fallingword";
constexpr std::u16string_view kSpeech = u"speech";
constexpr std::u16string_view kImport = u"import";
constexpr std::u16string_view kCreateTable = u"createTable";
constexpr std::u16string_view kFileSearch = u"filesearch";
constexpr std::u16string_view kResult = u"result";
constexpr std::u16string_view kFind = u"find";

constexpr std::int32_t kMaxInt = 2147483647;

// Builds each row of the value table and hands it to the visitor with its field.
class Rows {
public:
    explicit Rows(SettingsVisitor& visitor) : m_visitor(visitor) {}

    void boolean(std::u16string_view group, std::u16string name, bool& field, bool def,
                 bool reset = true) {
        SettingInfo info = row(group, std::move(name), SettingKind::boolean);
        info.defaultNumber = def;
        info.resetByDefaults = reset;
        m_visitor.visitBool(info, field);
    }
    void integer(std::u16string_view group, std::u16string name, std::int32_t& field,
                 std::int32_t def, std::int32_t min = NO_BOUND, std::int32_t max = NO_BOUND) {
        SettingInfo info = row(group, std::move(name), SettingKind::integer);
        info.defaultNumber = def;
        info.min = min;
        info.max = max;
        m_visitor.visitInt(info, field);
    }
    void colour(std::u16string_view group, std::u16string name, ColorRef& field, ColorRef def) {
        SettingInfo info = row(group, std::move(name), SettingKind::colour);
        info.defaultNumber = static_cast<std::int32_t>(def);
        m_visitor.visitColor(info, field);
    }
    void text(std::u16string_view group, std::u16string name, std::u16string& field,
              std::u16string_view def, bool reset = true) {
        SettingInfo info = row(group, std::move(name), SettingKind::string);
        info.defaultText = def;
        info.resetByDefaults = reset;
        m_visitor.visitString(info, field);
    }
    void textString(std::u16string_view group, std::u16string name, std::u16string& field,
                    int stringId) {
        SettingInfo info = row(group, std::move(name), SettingKind::string);
        info.defaultStringId = stringId;
        m_visitor.visitString(info, field);
    }
    void list(std::u16string_view group, std::u16string name, std::vector<std::u16string>& field) {
        m_visitor.visitStringList(row(group, std::move(name), SettingKind::stringList), field);
    }

private:
    static SettingInfo row(std::u16string_view group, std::u16string name, SettingKind kind) {
        SettingInfo info;
        info.group = group;
        info.name = std::move(name);
        info.kind = kind;
        return info;
    }

    SettingsVisitor& m_visitor;
};

std::u16string numbered(std::u16string_view stem, int n) {
    std::u16string name(stem);
    name += static_cast<char16_t>(u'0' + n);
    return name;
}

class DefaultsVisitor : public SettingsVisitor {
public:
    void visitBool(const SettingInfo& info, bool& field) override {
        if (info.resetByDefaults) {
            field = info.defaultNumber != 0;
        }
    }
    void visitInt(const SettingInfo& info, std::int32_t& field) override {
        field = info.defaultNumber;
    }
    void visitColor(const SettingInfo& info, std::uint32_t& field) override {
        field = static_cast<std::uint32_t>(info.defaultNumber);
    }
    void visitString(const SettingInfo& info, std::u16string& field) override {
        if (!info.resetByDefaults) {
            return;
        }
        field = info.defaultStringId > 0 ? loadString(info.defaultStringId)
                                         : std::u16string(info.defaultText);
    }
    void visitStringList(const SettingInfo&, std::vector<std::u16string>& field) override {
        field.clear();
    }
};

class StoreVisitor : public SettingsVisitor {
public:
    StoreVisitor(SettingsStore& store, bool load) : m_store(store), m_load(load) {}

    void visitBool(const SettingInfo& info, bool& field) override {
        m_store.storeBool(m_load, field, info.group, info.name);
    }
    void visitInt(const SettingInfo& info, std::int32_t& field) override {
        m_store.storeInt(m_load, field, info.group, info.name, info.min, info.max);
    }
    void visitColor(const SettingInfo& info, std::uint32_t& field) override {
        m_store.storeColor(m_load, field, info.group, info.name, info.min, info.max);
    }
    void visitString(const SettingInfo& info, std::u16string& field) override {
        m_store.storeString(m_load, field, info.group, info.name);
    }
    void visitStringList(const SettingInfo& info, std::vector<std::u16string>& field) override {
        std::u16string text;
        if (m_load) {
            m_store.storeString(true, text, info.group, info.name);
            field = AppSettings::splitKeys(text);
        } else {
            text = AppSettings::joinKeys(field);
            m_store.storeString(false, text, info.group, info.name);
        }
    }

private:
    SettingsStore& m_store;
    bool m_load;
};

bool isTrimmedSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

} // namespace

AppSettings::AppSettings() = default;

AppSettings::AppSettings(RegistryStore& userStore) : SettingsStore(userStore) {}

std::u16string AppSettings::rootPath() const {
    return u"Software\\Alder Fen Studios\\Lexicor";
}

void AppSettings::visitStored(SettingsVisitor& visitor) {
    Rows r(visitor);

    r.boolean(kMisc, u"autoOpen", misc.autoOpen, true);
    r.boolean(kMisc, u"openOnClosing", misc.openOnClosing, false);
    r.text(kMisc, u"languageFile", misc.languageFile, u"", false);
    r.boolean(kMisc, u"plugInUse", misc.plugInUse, false, false);
    r.boolean(kMisc, u"useOtherFont", misc.useOtherFont, false);
    r.boolean(kMisc, u"useOtherFontQuizOnly", misc.useOtherFontQuizOnly, false);
    r.integer(kMisc, u"fontSize", misc.fontSize, 11, 1, NO_BOUND);
    r.text(kMisc, u"fontName", misc.fontName, u"Tahoma");

    r.textString(kEditor, u"standardComments", editor.standardComments, strings::kStandardComments);
    r.textString(kEditor, u"standardFilename", editor.standardFilename, strings::kStandardFilename);
    r.textString(kEditor, u"language1", editor.language1, strings::kDefaultLanguage1);
    r.textString(kEditor, u"language2", editor.language2, strings::kDefaultLanguage2);
    r.text(kEditor, u"author", editor.author, u"");
    r.boolean(kEditor, u"duplicateVarning", editor.duplicateWarning, true);
    r.boolean(kEditor, u"duplicateCheckBeforeQuiz", editor.duplicateCheckBeforeQuiz, true);
    r.boolean(kEditor, u"lang1first", editor.lang1first, true);
    r.boolean(kEditor, u"sortNewWords", editor.sortNewWords, false);
    r.boolean(kEditor, u"newwordflag", editor.newwordflag, false);
    r.boolean(kEditor, u"synonymWarning", editor.synonymWarning, true);
    r.integer(kEditor, u"duplilcateCheckBeforeQuizMax", editor.duplicateCheckBeforeQuizMax, 1000, 0,
              NO_BOUND);
    r.boolean(kEditor, u"showWordNumber", editor.showWordNumber, true);
    r.boolean(kEditor, u"showNotes", editor.showNotes, true);
    r.boolean(kEditor, u"showEditFields", editor.showEditFields, false);
    r.boolean(kEditor, u"quickedit", editor.quickedit, true);
    r.boolean(kEditor, u"alwaysSaveInUnicode", editor.alwaysSaveInUnicode, false);
    r.integer(kEditor, u"undoSize", editor.undoSize, 10, 0, 1000);

    r.list(kEasyKey, u"keys", easyKey.keys);
    r.integer(kEasyKey, u"top", easyKey.top, -1);
    r.integer(kEasyKey, u"bottom", easyKey.bottom, -1);
    r.integer(kEasyKey, u"left", easyKey.left, -1);
    r.integer(kEasyKey, u"right", easyKey.right, -1);
    r.integer(kEasyKey, u"selected", easyKey.selected, -1);
    r.integer(kEasyKey, u"subset", easyKey.subset, 0, 0, 5);
    r.integer(kEasyKey, u"dock", easyKey.dock, 2, 0, 2);

    QuizSettings& q = quiz;
    r.boolean(kQuiz, u"playRight", q.playRight, true);
    r.boolean(kQuiz, u"playWrong", q.playWrong, true);
    r.text(kQuizChallenge, u"rightSoundFile", q.rightSoundFile, u"right.wav");
    r.text(kQuizChallenge, u"wrongSoundFile", q.wrongSoundFile, u"wrong.wav");
    r.integer(kQuiz, u"showLanguage", q.showLanguage, 0, 0, 1);
    r.integer(kQuiz, u"characterCheck", q.characterCheck, 0, 0, 2);
    r.boolean(kQuiz, u"showAnswer", q.showAnswer, true);
    r.boolean(kQuiz, u"showAnswerIfOneCorrect", q.showAnswerIfOneCorrect, false);
    r.boolean(kQuiz, u"ignoreCase", q.ignoreCase, false);
    r.integer(kQuiz, u"requiz", q.requiz, 2, 0, 2);
    r.boolean(kQuiz, u"requizMax", q.requizMax, true);
    r.integer(kQuiz, u"requizNumber", q.requizNumber, 3, 1, 100);
    r.integer(kQuiz, u"order", q.order, 2, 0, 2);
    r.boolean(kQuiz, u"learning", q.learning, false);
    r.boolean(kQuiz, u"allowChanges", q.allowChanges, true);
    r.integer(kQuiz, u"quizNumber", q.quizNumber, 3, 1, 100);
    r.integer(kQuiz, u"includeFlaggedWords", q.includeFlaggedWords, 2, 0, 2);
    r.integer(kQuiz, u"includeFlaggedProbability", q.includeFlaggedProbability, 20, 1, 99);
    r.boolean(kQuiz, u"showResult", q.showResult, true);
    r.integer(kQuiz, u"wordsToQuiz", q.wordsToQuiz, 0, 0, 3);
    r.integer(kQuiz, u"numberOfWords", q.numberOfWords, 20);
    r.integer(kQuiz, u"partOfWords", q.partOfWords, 50);
    r.boolean(kQuiz, u"selectedTestedWordsAfterQuiz", q.selectedTestedWordsAfterQuiz, true);
    r.integer(kQuizChallenge, u"time", q.time, 30, 3, 999);
    r.text(kQuizChallenge, u"players", q.players, u"");
    r.integer(kFallingWord, u"speed", q.speed, 60, 10, 250);
    r.boolean(kQuiz, u"speakRightAnswer", q.speakRightAnswer, false);
    r.list(kSpeech, u"languages", q.speechLanguages);
    for (int kind = 0; kind < kQuizKindCount; ++kind) {
        r.integer(kQuiz, numbered(u"windowHeight", kind), q.windowHeight[kind], 0);
        r.integer(kQuiz, numbered(u"windowWidth", kind), q.windowWidth[kind], 0);
    }

    r.boolean(kImport, u"useFilter", importing.useFilter, false);
    r.boolean(kImport, u"ignoreDuplicates", importing.ignoreDuplicates, true);
    r.boolean(kImport, u"useMiniValue", importing.useMiniValue, false);
    r.boolean(kImport, u"useMaxValue", importing.useMaxValue, false);
    r.integer(kImport, u"miniValue", importing.miniValue, 1, 1, kMaxInt);
    r.integer(kImport, u"maxValue", importing.maxValue, 50, 1, kMaxInt);
    r.integer(kImport, u"languageMatch", importing.languageMatch, 2, 0, 2);
    r.text(kImport, u"lang1", importing.lang1, u"");
    r.text(kImport, u"lang2", importing.lang2, u"");
    r.text(kImport, u"author", importing.author, u"");
    r.text(kImport, u"comments", importing.comments, u"");

    r.integer(kCreateTable, u"useSelected", table.useSelected, 0, 0, 1);
    r.text(kCreateTable, u"columns", table.columns, u"0\n1\n2");
    r.boolean(kCreateTable, u"doReplaceAsterisc", table.doReplaceAsterisk, true);
    r.textString(kCreateTable, u"replaceAsterisc", table.replaceAsterisk,
                 strings::kAsteriskReplacement);
    r.boolean(kCreateTable, u"htmlFormat", table.htmlFormat, true);
    r.boolean(kCreateTable, u"fullTableWidth", table.fullTableWidth, false);
    r.integer(kCreateTable, u"makeBold", table.makeBold, 0, 0, 6);
    r.integer(kCreateTable, u"border", table.border, 0, 0, 30);
    r.boolean(kCreateTable, u"setTableBackground", table.setTableBackground, false);
    r.boolean(kCreateTable, u"specialDoChange", table.specialDoChange, false);
    r.integer(kCreateTable, u"specialChange", table.specialChange, 0, 0, 4);
    r.colour(kCreateTable, u"colorSpecial", table.colorSpecial, 0x99CCFF);
    r.colour(kCreateTable, u"colorTableBackground", table.colorTableBackground, 0xFFCC99);
    r.colour(kCreateTable, u"colorText", table.colorText, 0x000000);
    r.colour(kCreateTable, u"colorBackground", table.colorBackground, 0xFFFFFF);
    r.boolean(kCreateTable, u"showTitle", table.showTitle, false);
    r.text(kCreateTable, u"title", table.title, u"");
    r.boolean(kCreateTable, u"deleteComments", table.deleteComments, false);
    r.integer(kCreateTable, u"italicComments", table.italicComments, 2, 0, 2);

    r.boolean(kFileSearch, u"useMiniValue", fileSearch.useMiniValue, false);
    r.boolean(kFileSearch, u"useMaxValue", fileSearch.useMaxValue, false);
    r.boolean(kFileSearch, u"searchSubDirectories", fileSearch.searchSubDirectories, true);
    r.boolean(kFileSearch, u"useFilter", fileSearch.useFilter, false);
    r.integer(kFileSearch, u"miniValue", fileSearch.miniValue, 1, 1, kMaxInt);
    r.integer(kFileSearch, u"maxValue", fileSearch.maxValue, 50, 1, kMaxInt);
    r.text(kFileSearch, u"lang1", fileSearch.lang1, u"");
    r.text(kFileSearch, u"lang2", fileSearch.lang2, u"");
    r.text(kFileSearch, u"author", fileSearch.author, u"");
    r.text(kFileSearch, u"comments", fileSearch.comments, u"");
    r.text(kFileSearch, u"path", fileSearch.path, u"");
    r.text(kFileSearch, u"filetype", fileSearch.filetype, u"");

    r.boolean(kResult, u"flagWord", q.flagWord, true);
    r.integer(kResult, u"flagWordLimit", q.flagWordLimit, 100, 0, 100);
    r.boolean(kResult, u"unFlagWord", q.unFlagWord, true);
    r.integer(kResult, u"unFlagWordLimit", q.unFlagWordLimit, 0, 0, 100);
    r.boolean(kResult, u"changeUnasked", q.changeUnasked, false);
    r.integer(kResult, u"changeUnaskedTo", q.changeUnaskedTo, 0, 0, 1);

    r.integer(kFind, u"language", find.language, -1, -1, 2);
    r.integer(kFind, u"flag1", find.flag1, 0, 0, 2);
    r.integer(kFind, u"flag2", find.flag2, 0, 0, 2);
    r.boolean(kFind, u"advancedSearch", find.advancedSearch, false);
    r.boolean(kFind, u"searchDown", find.searchDown, true);
    r.boolean(kFind, u"matchCase", find.matchCase, false);
    r.boolean(kFind, u"wildcard", find.wildcard, false);
    r.boolean(kFind, u"wholeWord", find.wholeWord, false);
    r.boolean(kFind, u"dictionary", find.dictionary, false);
}

void AppSettings::setDefaults() {
    DefaultsVisitor defaults;
    visitStored(defaults);
    editor.sortFalling = true;
    editor.groupFlagged = true;
    editor.sortByLength = false;
}

void AppSettings::serialize(bool load) {
    if (load) {
        setDefaults();
    }
    selectGroup(kMisc);
    // A profile whose file had to be set aside was used before: no first-run questions.
    if (!registryKey().valueExists(u"autoOpen") && !userStore().setAsideFileExists()) {
        firstRun = true;
    }
    StoreVisitor store(*this, load);
    visitStored(store);
}

std::vector<std::u16string> AppSettings::splitKeys(std::u16string_view text) {
    std::vector<std::u16string> keys;
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t end = text.find(u'\n', p);
        if (end == std::u16string_view::npos) {
            end = text.size();
        }
        std::size_t first = p;
        std::size_t last = end;
        while (first < last && isTrimmedSpace(text[first])) {
            ++first;
        }
        while (last > first && isTrimmedSpace(text[last - 1])) {
            --last;
        }
        keys.emplace_back(text.substr(first, last - first));
        p = end + 1;
    }
    return keys;
}

std::u16string AppSettings::joinKeys(const std::vector<std::u16string>& keys) {
    std::u16string text;
    for (const auto& key : keys) {
        if (!text.empty()) {
            text += u'\n';
        }
        text += key;
    }
    return text;
}

} // namespace lexicor
