#include "resources/LanguageModule.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "resources/LayeredResources.h"
#include "resources/ResourceIds.h"
#include "resources/ResourceText.h"
#include "text/Utf.h"

namespace lexicor {

namespace {

// A loaded module over the built-in resources, and the path it was loaded from.
class ModuleResources : public LayeredResources {
public:
    ModuleResources(ResourceTable table, std::u16string path)
        : LayeredResources(std::move(table), builtinResources()), m_path(std::move(path)) {}

    const std::u16string& path() const { return m_path; }

private:
    std::u16string m_path;
};

std::unique_ptr<ModuleResources> g_loaded;

} // namespace

std::optional<std::string> readModuleFile(const std::u16string& path) {
    // Only regular files: a pipe or device under a module's name must not block start-up.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(text::toUtf8(path), ec)) {
        return std::nullopt;
    }
    std::ifstream in(text::toUtf8(path), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string data;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        data.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (data.size() > kMaxResourceTextSize) {
            return std::nullopt;
        }
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return data;
}

namespace {

void fillEntry(const Resources& source, LanguageModule& entry, const std::u16string& path) {
    entry.dialogTitle = source.string(strings::kModuleChooserTitle);
    entry.question = source.string(strings::kModuleChooserQuestion);
    entry.languageName = source.string(strings::kLanguageName);
    entry.selectedInfo = source.string(strings::kModuleChooserSelected);
    entry.cancelText = source.string(strings::kCancel);
    entry.okText = source.string(strings::kOk);
    entry.invalidText = source.string(strings::kModuleChooserInvalid);
    entry.languageCode = source.string(strings::kLanguageCode);
    entry.nextStartText = source.string(strings::kModuleChooserNextStart);
    entry.image = source.findImage(bitmaps::kModuleSymbol);
    entry.path = path;
    entry.valid = true;
}

int checkModule(const std::u16string& path, LanguageModule* entry,
                std::optional<ResourceTable>& table) {
    const auto data = readModuleFile(path);
    if (!data) {
        return moduleCannotBeLoaded;
    }
    table = parseResourceText(*data, ResourceTextKind::module);
    if (!table) {
        return moduleCannotBeLoaded;
    }
    if (entry) {
        *entry = LanguageModule();
        entry->languageName = table->string(2);
        entry->path = path;
        entry->valid = false;
    }
    // Exact comparison: a tag that differs only in letter case is another version.
    if (table->string(strings::kVersionTag) != builtinResources().string(strings::kVersionTag)) {
        return moduleWrongVersion;
    }
    if (entry) {
        fillEntry(*table, *entry, path);
    }
    return moduleUsable;
}

} // namespace

int validateModule(const std::u16string& path, LanguageModule* entry) {
    std::optional<ResourceTable> table;
    return checkModule(path, entry, table);
}

LanguageModule builtinLanguageEntry() {
    LanguageModule entry;
    fillEntry(builtinResources(), entry, std::u16string());
    return entry;
}

namespace {

bool hasModuleExtension(const std::string& name) {
    constexpr std::string_view ext = ".lexmod";
    if (name.size() <= ext.size()) {
        return false;
    }
    for (std::size_t i = 0; i < ext.size(); ++i) {
        char c = name[name.size() - ext.size() + i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != ext[i]) {
            return false;
        }
    }
    return true;
}

void findModules(const std::u16string& folder, const std::u16string& prefix, bool recurse,
                 std::vector<LanguageModule>& list, std::set<std::filesystem::path>& visited) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path here = fs::path(text::toUtf8(folder));
    // A folder linked from below itself would otherwise be searched without end.
    if (!visited.insert(fs::canonical(here, ec)).second || ec) {
        return;
    }
    std::vector<std::string> files;
    std::vector<std::string> folders;
    for (fs::directory_iterator it(here, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (it->is_directory(typeError)) {
            folders.push_back(name);
        } else if (hasModuleExtension(name) && it->is_regular_file(typeError)) {
            files.push_back(name);
        }
    }
    // Name order, so the list does not depend on how the file system stores a folder.
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const std::string& name : files) {
        const std::u16string path = folder + text::fromUtf8(name);
        LanguageModule entry;
        if (validateModule(path, &entry) == moduleCannotBeLoaded) {
            continue;
        }
        entry.path = path.substr(std::min(prefix.size(), path.size()));
        list.push_back(std::move(entry));
    }
    if (recurse) {
        for (const std::string& name : folders) {
            findModules(folder + text::fromUtf8(name) + u'/', prefix, true, list, visited);
        }
    }
}

} // namespace

void findModules(const std::u16string& folder, const std::u16string& prefix, bool recurse,
                 std::vector<LanguageModule>& list) {
    std::set<std::filesystem::path> visited;
    findModules(folder, prefix, recurse, list, visited);
}

std::vector<LanguageModule> findLanguageModules(const std::u16string& programFolder) {
    std::vector<LanguageModule> list{builtinLanguageEntry()};
    findModules(programFolder, programFolder, false, list);
    findModules(programFolder + u"lexmod/", programFolder, true, list);
    return list;
}

namespace {

char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

bool equalIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char16_t x, char16_t y) { return asciiLower(x) == asciiLower(y); });
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::u16string localeLanguageAbbreviation(std::string_view localeName) {
    std::size_t languageEnd = 0;
    while (languageEnd < localeName.size() && isAsciiLetter(localeName[languageEnd]))
        ++languageEnd;
    if (languageEnd < 2 || localeName.substr(0, languageEnd) == "C")
        return {};
    std::u16string result{asciiLower(char16_t(localeName[0])), asciiLower(char16_t(localeName[1]))};
    if (languageEnd + 1 < localeName.size() &&
        (localeName[languageEnd] == '_' || localeName[languageEnd] == '-') &&
        isAsciiLetter(localeName[languageEnd + 1]))
        result += asciiLower(char16_t(localeName[languageEnd + 1]));
    return result;
}

std::size_t initialLanguageEntry(const std::vector<LanguageModule>& list, bool firstRunMode,
                                 std::u16string_view localeAbbreviation,
                                 std::u16string_view loadedPath) {
    auto find = [&list](auto matches) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (matches(list[i]))
                return i;
        }
        return std::nullopt;
    };
    std::optional<std::size_t> chosen;
    if (firstRunMode) {
        const std::u16string_view name = localeAbbreviation;
        if (!name.empty())
            chosen = find([name](const LanguageModule& m) {
                return equalIgnoringCase(m.languageCode, name);
            });
        if (!chosen && name.size() >= 2)
            chosen = find([name](const LanguageModule& m) {
                return m.languageCode.size() >= 2 &&
                       equalIgnoringCase(std::u16string_view(m.languageCode).substr(0, 2),
                                         name.substr(0, 2));
            });
        if (!chosen)
            chosen = find([](const LanguageModule& m) {
                return m.languageCode.size() >= 2 &&
                       equalIgnoringCase(std::u16string_view(m.languageCode).substr(0, 2), u"en");
            });
    } else {
        chosen = find([loadedPath](const LanguageModule& m) { return m.path == loadedPath; });
    }
    return chosen.value_or(0);
}

int loadLanguageModule(const std::u16string& path) {
    // Checked and kept from one reading, so the module in use is the one checked.
    std::optional<ResourceTable> table;
    const int result = checkModule(path, nullptr, table);
    if (result == moduleUsable) {
        g_loaded = std::make_unique<ModuleResources>(std::move(*table), path);
        useModuleResources();
    }
    return result;
}

void releaseLanguageModule() {
    g_loaded.reset();
}

std::u16string loadedModulePath() {
    return g_loaded ? g_loaded->path() : std::u16string();
}

namespace detail {
const Resources* loadedModuleResources() {
    return g_loaded.get();
}
} // namespace detail

} // namespace lexicor
