#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/Resources.h"

namespace lexicor {

// One language in the module chooser: the texts it speaks in, taken from the module
// itself, and its symbol. Copies share the image.
struct LanguageModule {
    std::u16string dialogTitle;
    std::u16string question;
    std::u16string languageName;
    std::u16string selectedInfo;
    std::u16string cancelText;
    std::u16string okText;
    std::u16string path; // empty for the built-in language
    std::u16string invalidText;
    std::u16string languageCode;
    std::u16string nextStartText;
    bool valid = false;
    std::shared_ptr<const Image> image; // null for an unusable module
};

// Results of validateModule.
enum ModuleCheck : int {
    moduleUsable = 0,
    moduleCannotBeLoaded = 2, // missing, unreadable, too large or malformed
    moduleWrongVersion = 3,   // string 1 differs from the built-in version tag
};

// The bytes of the module file at path, or nothing when it is not a regular file,
// cannot be read or is larger than a resource text may be.
std::optional<std::string> readModuleFile(const std::u16string& path);

// Reads the module file at path (read as data; nothing in it is run) and tells
// whether it can be used. With an entry, fills it: languageName, path and valid for
// a module of another version, every field for a usable one.
int validateModule(const std::u16string& path, LanguageModule* entry);

// The built-in language as a chooser entry: every field from the built-in
// resources, with an empty path.
LanguageModule builtinLanguageEntry();

// Appends an entry for every usable or other-version module ("*.lexmod", any letter
// case) in folder, which ends with a slash, and with recurse in every folder below
// it: the files of a folder, in name order, before its subfolders. Each entry's path
// loses its first prefix.size() characters. Files that cannot be loaded are left out.
void findModules(const std::u16string& folder, const std::u16string& prefix, bool recurse,
                 std::vector<LanguageModule>& list);

// The chooser's list: the built-in language, then the modules in programFolder (which
// ends with a slash) and in its folder "lexmod" and all folders below that, each with
// its path relative to programFolder.
std::vector<LanguageModule> findLanguageModules(const std::u16string& programFolder);

// The three-letter abbreviation of the language of a POSIX locale name such as
// "sv_SE.UTF-8": the two-letter language code and the first letter of the territory
// ("svs", "enu", "eng"), which is what the chooser compares with the modules' codes.
// Empty for the C locale or a name without a language.
std::u16string localeLanguageAbbreviation(std::string_view localeName);

// The entry the chooser selects when it opens. On a first run: the first whose code
// equals the locale's abbreviation, else the first that shares its first two
// letters, else the first whose code begins with "en", each ignoring letter case,
// else the first. Otherwise the entry of the loaded module, else the first.
std::size_t initialLanguageEntry(const std::vector<LanguageModule>& list, bool firstRunMode,
                                 std::u16string_view localeAbbreviation,
                                 std::u16string_view loadedPath);

// Loads the module at path, if validateModule accepts it, and makes it the source of
// every text for the rest of the run. Returns the validateModule result; on any
// result but moduleUsable the resources stay as they were.
int loadLanguageModule(const std::u16string& path);

// Releases the loaded module (at shut-down); the built-in resources become the source.
void releaseLanguageModule();

// The path given to loadLanguageModule for the loaded module; empty when none is.
std::u16string loadedModulePath();

namespace detail {
// The loaded module layered over the built-in resources, or null.
const Resources* loadedModuleResources();
} // namespace detail

} // namespace lexicor
