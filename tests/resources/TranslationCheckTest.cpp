#include "resources/TranslationCheck.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "resources/LanguageModule.h"
#include "resources/ModuleTemplate.h"
#include "resources/ResourceText.h"
#include "text/Utf.h"

namespace lexicor::test {

namespace {

std::string readShippedModule() {
    std::ifstream in(LEXICOR_SHIPPED_MODULES "/english.lexmod", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string describe(const TranslationReport& report) {
    std::string all;
    for (const TranslationFinding& f : report.findings)
        all += std::string(issueName(f.issue)) + " " + f.item + ": " + f.detail + "\n";
    return all;
}

} // namespace

// The shipped translation holds every text of the built-in resources, no other, and
// keeps each one's placeholders, list lines, filter fields and accelerator.
TEST(TranslationCheck, ShippedEnglishModuleIsCompleteAndFaithful) {
    const std::string text = readShippedModule();
    ASSERT_FALSE(text.empty());
    const TranslationReport report = checkTranslation(text);
    EXPECT_FALSE(report.refused);
    EXPECT_TRUE(report.findings.empty()) << describe(report);

    auto table = parseResourceText(text, ResourceTextKind::module);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->string(2), u"English");
    EXPECT_EQ(table->string(3), u"eng");
    EXPECT_EQ(table->menuText(128, 57600), u"&New\tCtrl+N");
}

// Each fault is made in the shipped module, so the case shows that one finding alone.
TEST(TranslationCheck, FindsEachFaultOfAModule) {
    const struct {
        const char* name;
        std::string from;
        std::string to;
        TranslationIssue issue;
        std::string item;
        bool refused;
    } cases[] = {
        {"version tag in another case", "1 = \"lexicor2.31\"", "1 = \"Lexicor2.31\"",
         TranslationIssue::wrongVersion, "string 1", true},
        {"placeholder dropped", "\"The file %s could not be saved.\"",
         "\"The file could not be saved.\"", TranslationIssue::placeholders, "string 61014", false},
        {"variable translated", "in %to?", "in %till?", TranslationIssue::placeholders,
         "string 63010", false},
        {"percent sign lost", "(%s%%)\"", "(%s)\"", TranslationIssue::placeholders, "string 62120",
         false},
        {"about marker lost", "\"Lexicor ¤%1¤ (Unicode)\"", "\"Lexicor %1 (Unicode)\"",
         TranslationIssue::placeholders, "dialog 100 control 1204", false},
        {"list line lost", "\"Never\\nAlways\\nSometimes\"", "\"Never\\nAlways\"",
         TranslationIssue::separators, "string 62954", false},
        {"prompt without tooltip", "\"Saves the glossary file.\\nSave\"",
         "\"Saves the glossary file.\"", TranslationIssue::separators, "string 57603", false},
        {"filter field lost", "\"Sounds|*.wav|All files (*.*)|*.*||\"", "\"Sounds|*.wav||\"",
         TranslationIssue::separators, "string 62955", false},
        {"accelerator lost", "\"&Undo\\tCtrl+Z\"", "\"&Undo\"", TranslationIssue::accelerator,
         "menu 128 command 57643", false},
        {"text missing", "62801 = \"Close\"\n", "", TranslationIssue::missing, "string 62801",
         false},
        {"popup missing", "popup 4 = \"&View\"\n", "", TranslationIssue::missing,
         "menu 128 popup 4", false},
        {"mistyped number", "62801 = \"Close\"", "62081 = \"Close\"", TranslationIssue::unknown,
         "string 62081", false},
        {"bad escape", "\"Ready\"", "\"Re\\ady\"", TranslationIssue::unreadable, "line", true},
        {"two commands of a popup", "\"Cu&t\\tCtrl+X\"", "\"&Cut\\tCtrl+X\"",
         TranslationIssue::mnemonicClash, "menu 128 popup 1", false},
        {"a submenu and a command", "popup 2 = \"Copy &Special\"", "popup 2 = \"&Copy Special\"",
         TranslationIssue::mnemonicClash, "menu 128 popup 1", false},
        {"two popups of the menu bar", "popup 4 = \"&View\"", "popup 4 = \"Vi&ew\"",
         TranslationIssue::mnemonicClash, "menu 128", false},
        {"the variables menu", "32897 = \"&Date\"", "32897 = \"D&ate\"",
         TranslationIssue::mnemonicClash, "menu 195", false},
        {"two controls of a dialog", "1447 = \"&Sort new entries\"", "1447 = \"&Flag sorted\"",
         TranslationIssue::mnemonicClash, "dialog 160", false},
    };
    const std::string shipped = readShippedModule();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TranslationReport report = checkTranslation(replaced(shipped, c.from, c.to));
        EXPECT_EQ(report.refused, c.refused);
        // A mistyped number is both missing and unknown; every other fault is one finding.
        const std::size_t expected = c.issue == TranslationIssue::unknown ? 2 : 1;
        ASSERT_EQ(report.findings.size(), expected) << describe(report);
        const TranslationFinding& finding = report.findings.back();
        EXPECT_EQ(finding.issue, c.issue) << describe(report);
        if (c.issue == TranslationIssue::unreadable)
            EXPECT_TRUE(finding.item.starts_with("line ")) << finding.item;
        else
            EXPECT_EQ(finding.item, c.item);
    }
}

// The built-in menus are the model a translator follows; the window builds its menu
// bar from the same layout the check walks.
TEST(TranslationCheck, BuiltinMenusGiveEveryItemItsOwnMnemonic) {
    const auto clashes = findMenuMnemonicClashes(builtinResources());
    EXPECT_TRUE(clashes.empty()) << describe({false, clashes});
}

TEST(TranslationCheck, EveryDialogGivesEachControlItsOwnMnemonic) {
    const auto builtin = findDialogMnemonicClashes(builtinResources());
    EXPECT_TRUE(builtin.empty()) << describe({false, builtin});

    const TranslationReport made =
        checkTranslation(replaced(readShippedModule(), "1207 = \"&Delete the comments in entries\"",
                                  "1207 = \"&Remove comments\""));
    ASSERT_EQ(made.findings.size(), 1u) << describe(made);
    EXPECT_EQ(made.findings[0].item, "dialog 157");
}

TEST(TranslationCheck, MnemonicIsTheLetterAfterASingleAmpersand) {
    const struct {
        std::u16string text;
        char16_t mnemonic;
    } cases[] = {
        {u"&Ångra\tCtrl+Z", u'å'},
        {u"Spara so&m...", u'm'},
        {u"&1 %1\tCtrl+Shift+C", u'1'},
        {u"Salt && peppar", 0},
        {u"Salt && &Peppar", u'p'},
        {u"&&&Spara", u's'},
        {u"Sist &", 0},
        {u"Ny\t&Ctrl+N", 0},
        {u"Senast öppnade fil", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text::toUtf8(c.text));
        EXPECT_EQ(textMnemonic(c.text), c.mnemonic);
    }
}

TEST(TranslationCheck, PlaceholdersOfATextAreSorted) {
    const struct {
        std::u16string text;
        std::vector<std::u16string> placeholders;
    } cases[] = {
        {u"Glosa nummer %s. %s", {u"%s", u"%s"}},
        {u"%s (%s%%) glosor", {u"%%", u"%s", u"%s"}},
        {u"<table border=%d%s%s>", {u"%d", u"%s", u"%s"}},
        {u"%language2 %date av %author", {u"%author", u"%date", u"%language2"}},
        {u"Filnamn %nwords, %n och %note", {u"%n", u"%note", u"%nwords"}},
        {u"Fel.\r\n%answer\r\n%useranswer", {u"%answer", u"%useranswer"}},
        {u"Från %2 till %1, %10", {u"%1", u"%10", u"%2"}},
        {u" <td nowrap$bg$width>$s</td>", {u"$bg", u"$s", u"$width"}},
        {u"Lexicor ¤%1¤", {u"%1", u"¤", u"¤"}},
        {u"100% säkert, 50 %", {}},
        {u"US$ 5", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text::toUtf8(c.text));
        EXPECT_EQ(textPlaceholders(c.text), c.placeholders);
    }
}

// The template is the starting point of a translation: a module the program would
// load as it stands, with every built-in text and the comments that explain them.
TEST(TranslationCheck, ModuleTemplateIsACompleteUsableModule) {
    const std::string text = moduleTemplateText();
    const TranslationReport report = checkTranslation(text);
    EXPECT_FALSE(report.refused);
    EXPECT_TRUE(report.findings.empty()) << describe(report);

    auto table = parseResourceText(text, ResourceTextKind::module);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->string(1), builtinResources().string(1));
    EXPECT_EQ(table->images().size(), 1u) << "only the symbol, bitmap 170";
    EXPECT_NE(text.find("# Status-bar prompts of the menu commands"), std::string::npos);
    EXPECT_EQ(text.find("compiled into the program"), std::string::npos)
        << "the built-in file's own header is replaced";
}

} // namespace lexicor::test
