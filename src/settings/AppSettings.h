#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/QuizSettings.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsVisitor.h"

namespace lexicor {

// A colour as stored: 0x00BBGGRR.
using ColorRef = std::uint32_t;

// The groups of AppSettings. Every field is named after its stored value; a fresh
// record holds the defaults of the values that are not texts (setDefaults gives all).

struct EditorSettings {
    bool newwordflag = false;
    bool lang1first = true;
    bool duplicateWarning = true;
    bool duplicateCheckBeforeQuiz = true;
    bool synonymWarning = true;
    bool showWordNumber = true;
    bool showNotes = true;
    bool showEditFields = false;
    bool sortNewWords = false;
    // The states of three sort-menu commands; not stored.
    bool sortFalling = true;
    bool groupFlagged = true;
    bool sortByLength = false;
    bool quickedit = true;
    bool alwaysSaveInUnicode = false;
    // The duplicate check before a quiz runs only below this many entries (the stored
    // name is spelt "duplilcate").
    std::int32_t duplicateCheckBeforeQuizMax = 1000;
    std::int32_t undoSize = 10;
    std::u16string standardFilename;
    std::u16string standardComments;
    std::u16string language1;
    std::u16string language2;
    std::u16string author;

    bool operator==(const EditorSettings&) const = default;
};

struct FindSettings {
    std::u16string findText; // the last text searched for; not stored
    std::int32_t flag1 = 0;
    std::int32_t flag2 = 0;
    std::int32_t language = -1;
    bool searchDown = true;
    bool matchCase = false;
    bool wildcard = false;
    bool wholeWord = false;
    bool dictionary = false;
    bool advancedSearch = false;

    bool operator==(const FindSettings&) const = default;
};

struct ImportSettings {
    bool useFilter = false;
    bool ignoreDuplicates = true;
    bool useMiniValue = false;
    bool useMaxValue = false;
    std::int32_t miniValue = 1;
    std::int32_t maxValue = 50;
    std::int32_t languageMatch = 2;
    std::u16string lang1;
    std::u16string lang2;
    std::u16string author;
    std::u16string comments;

    bool operator==(const ImportSettings&) const = default;
};

struct FileSearchSettings {
    bool useMiniValue = false;
    bool useMaxValue = false;
    bool searchSubDirectories = true;
    bool useFilter = false;
    std::int32_t miniValue = 1;
    std::int32_t maxValue = 50;
    std::u16string lang1;
    std::u16string lang2;
    std::u16string author;
    std::u16string comments;
    std::u16string path;
    std::u16string filetype;

    bool operator==(const FileSearchSettings&) const = default;
};

struct TableSettings {
    bool doReplaceAsterisk = true;
    std::u16string replaceAsterisk;
    std::u16string columns;
    bool htmlFormat = true;
    std::int32_t makeBold = 0;
    std::int32_t border = 0;
    std::int32_t useSelected = 0;
    bool showTitle = false;
    std::u16string title;
    bool fullTableWidth = false;
    bool deleteComments = false;
    std::int32_t italicComments = 2;
    bool setTableBackground = false;
    bool specialDoChange = false;
    std::int32_t specialChange = 0;
    ColorRef colorTableBackground = 0xFFCC99;
    ColorRef colorSpecial = 0x99CCFF;
    ColorRef colorBackground = 0xFFFFFF;
    ColorRef colorText = 0x000000;

    bool operator==(const TableSettings&) const = default;
};

struct MiscSettings {
    bool autoOpen = true;
    bool openOnClosing = false;
    std::u16string languageFile; // the chosen language module; kept by setDefaults
    bool plugInUse = false;      // a language module is to be loaded; kept by setDefaults
    bool useOtherFont = false;
    bool useOtherFontQuizOnly = false;
    std::u16string fontName;
    std::int32_t fontSize = 11;

    bool operator==(const MiscSettings&) const = default;
};

// The special-characters window.
struct EasyKeySettings {
    std::vector<std::u16string> keys;
    std::int32_t top = -1;
    std::int32_t left = -1;
    std::int32_t right = -1;
    std::int32_t bottom = -1;
    std::int32_t selected = -1;
    std::int32_t subset = 0;
    std::int32_t dock = 2; // 0 not docked, 1 left, 2 right

    bool operator==(const EasyKeySettings&) const = default;
};

// All persistent preferences of the application, read once at start-up and written
// once at exit; in between everything works on this record in memory.
class AppSettings : public SettingsStore {
public:
    AppSettings();
    explicit AppSettings(RegistryStore& userStore);

    EditorSettings editor;
    FindSettings find;
    ImportSettings importing;
    QuizSettings quiz;
    FileSearchSettings fileSearch;
    TableSettings table;
    MiscSettings misc;
    EasyKeySettings easyKey;
    // Set by a load that found no "autoOpen" value and no set-aside settings file:
    // nobody has run the program yet.
    bool firstRun = false;

    void serialize(bool load) override;
    std::u16string rootPath() const override;

    // Every default of the value table, texts from the current resources. Keeps
    // languageFile, plugInUse, findText and firstRun.
    void setDefaults();

    // Visits every stored value in the order serialize reads and writes them,
    // with its group, name, kind, default and accepted range.
    void visitStored(SettingsVisitor& visitor);

    // The "keys" text rules: split at "\n" with every piece trimmed (an empty
    // piece stays, a final "\n" adds nothing), and joined again without the empty
    // entries at the front.
    static std::vector<std::u16string> splitKeys(std::u16string_view text);
    static std::u16string joinKeys(const std::vector<std::u16string>& keys);
};

} // namespace lexicor
