#include "settings/RegistryStore.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <set>
#include <unistd.h>

#include "files/AtomicFile.h"
#include "text/QuotedText.h"
#include "text/StrictUtf8.h"
#include "text/TextLines.h"
#include "text/Utf.h"

namespace lexicor {

namespace {

constexpr std::string_view kHeader = "lexicor-settings 1";
constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;
constexpr std::size_t kMaxKeyNameLength = 255;
constexpr std::size_t kMaxValueNameLength = 16383;
// Far beyond what the program stores, small enough that a hostile file can neither
// nest keys into quadratic work nor fill the memory with empty ones.
constexpr std::size_t kMaxKeyDepth = 32;
constexpr std::size_t kMaxKeyPathLength = 1024;
constexpr std::size_t kMaxKeys = 10000;
constexpr std::size_t kMaxValues = 100000;

std::u16string fold(std::u16string_view s) {
    std::u16string out(s);
    for (char16_t& c : out) {
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
    }
    return out;
}

bool isControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

// A key path: names separated by single backslashes, none empty, no control
// characters. The empty path is the root.
bool validKeyPath(std::u16string_view path) {
    if (path.empty()) {
        return true;
    }
    if (path.size() > kMaxKeyPathLength) {
        return false;
    }
    std::size_t nameLength = 0;
    std::size_t depth = 1;
    for (char16_t c : path) {
        if (c == u'\\') {
            if (nameLength == 0 || ++depth > kMaxKeyDepth) {
                return false;
            }
            nameLength = 0;
        } else if (isControl(c) || ++nameLength > kMaxKeyNameLength) {
            return false;
        }
    }
    return nameLength > 0;
}

std::u16string parentPath(std::u16string_view path) {
    const auto slash = path.rfind(u'\\');
    return slash == std::u16string_view::npos ? std::u16string()
                                              : std::u16string(path.substr(0, slash));
}

void appendHex(std::string& out, const std::vector<std::uint8_t>& data) {
    static const char digits[] = "0123456789abcdef";
    for (std::uint8_t b : data) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
}

bool bareName(std::u16string_view name) {
    if (name.empty() || name.front() == u' ' || name.back() == u' ') {
        return false;
    }
    for (char16_t c : name) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                        (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' || c == u'.' ||
                        c == u' ' || c == u'%' || c == u'(' || c == u')';
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::string valueText(const RegistryValue& value) {
    const auto& d = value.data;
    std::string out;
    const bool textType = value.type == RegType::string || value.type == RegType::expandString;
    if (textType && d.size() >= 2 && d.size() % 2 == 0 && d[d.size() - 1] == 0 &&
        d[d.size() - 2] == 0) {
        std::u16string text;
        for (std::size_t i = 0; i + 2 < d.size(); i += 2) {
            text.push_back(static_cast<char16_t>(d[i] | (d[i + 1] << 8)));
        }
        return (value.type == RegType::string ? "sz:" : "expand_sz:") + text::quoteText(text);
    }
    if (d.size() == 4 && (value.type == RegType::binary || value.type == RegType::dword)) {
        const std::uint32_t v = d[0] | (d[1] << 8) | (d[2] << 16) | (std::uint32_t(d[3]) << 24);
        char buffer[32];
        if (value.type == RegType::binary) {
            std::snprintf(buffer, sizeof buffer, "binary32:%d", static_cast<std::int32_t>(v));
        } else {
            std::snprintf(buffer, sizeof buffer, "dword:0x%08x", v);
        }
        return buffer;
    }
    if (value.type == RegType::binary) {
        out = "binary:";
    } else {
        out = "hex(" + std::to_string(value.type) + "):";
    }
    appendHex(out, d);
    return out;
}

// Reads the file's text line by line. A line that breaks the format loses only
// what it holds (a bad key line also the values under it); a text that is no
// settings file or goes past the bounds is refused whole. Each line is looked at
// once, so reading takes time in proportion to the text.
class TextReader {
public:
    std::optional<RegistryText> read(std::string_view text, std::string* error) {
        text::Lines lines(text);
        std::string_view line;
        while (lines.next(line)) {
            ++m_line;
            if (!readLine(line)) {
                if (m_fatal || !m_sawHeader) {
                    if (error) {
                        *error = "line " + std::to_string(m_line) + ": " + m_error;
                    }
                    return std::nullopt;
                }
                m_result.faults.push_back("line " + std::to_string(m_line) + ": " + m_error);
            }
        }
        if (!m_sawHeader) {
            if (error) {
                *error = "the header line \"lexicor-settings 1\" is missing";
            }
            return std::nullopt;
        }
        return std::move(m_result);
    }

private:
    bool fail(std::string message) {
        m_error = std::move(message);
        return false;
    }

    bool failWhole(std::string message) {
        m_fatal = true;
        return fail(std::move(message));
    }

    // Decodes UTF-8 text, strictly, into UTF-16.
    bool decode(std::string_view s, std::u16string& out) {
        for (std::size_t i = 0; i < s.size();) {
            char32_t c = 0;
            const std::size_t taken = text::decodeUtf8Strict(s, i, c);
            if (taken == 0) {
                return fail("not valid UTF-8");
            }
            text::appendUtf16(out, c);
            i += taken;
        }
        return true;
    }

    // A quoted text at the start of s; `rest` receives what follows the closing quote.
    bool unquote(std::string_view s, std::u16string& out, std::string_view& rest) {
        text::QuotedText quoted = text::readQuotedText(s);
        if (!quoted.fault.empty()) {
            return fail(std::string(quoted.fault));
        }
        out = std::move(quoted.text);
        rest = quoted.rest;
        return true;
    }

    bool readLine(std::string_view raw) {
        for (char c : raw) {
            if (isControl(static_cast<unsigned char>(c)) && c != '\t') {
                return fail("a raw control character");
            }
        }
        std::u16string decoded;
        if (!decode(raw, decoded)) {
            return false;
        }
        const std::string_view line = text::trimBlanks(raw);
        if (line.empty() || line.front() == '#') {
            return true;
        }
        if (!m_sawHeader) {
            if (line != kHeader) {
                return fail("the file must begin with \"lexicor-settings 1\"");
            }
            m_sawHeader = true;
            return true;
        }
        if (line.front() == '[') {
            m_key = nullptr;
            m_keyLost = true;
            return readKey(line);
        }
        if (!m_key) {
            // The values of a key that was lost go with it, reported once at its line.
            return m_keyLost || fail("a value before the first key");
        }
        return readValue(line);
    }

    bool readKey(std::string_view line) {
        if (line.back() != ']') {
            return fail("a key line ends with ']'");
        }
        std::u16string path;
        if (!decode(line.substr(1, line.size() - 2), path)) {
            return false;
        }
        if (path.size() > kMaxKeyPathLength ||
            static_cast<std::size_t>(std::count(path.begin(), path.end(), u'\\')) >= kMaxKeyDepth) {
            return failWhole("a key nested deeper or named longer than a settings file allows");
        }
        if (!validKeyPath(path)) {
            return fail("not a valid key path");
        }
        auto [it, inserted] = m_result.keys.try_emplace(fold(path));
        if (!inserted && !m_implied.erase(it->first)) {
            return fail("the key appears twice");
        }
        it->second.path = path;
        m_key = &it->second;
        m_keyLost = false;
        // The keys above exist too, as in the registry. A parent already known has
        // its own parents, so the walk stops there.
        for (std::u16string p = parentPath(path); !p.empty(); p = parentPath(p)) {
            auto [parent, added] = m_result.keys.try_emplace(fold(p));
            if (!added) {
                break;
            }
            parent->second.path = p;
            m_implied.insert(parent->first);
        }
        return m_result.keys.size() <= kMaxKeys ||
               failWhole("more keys than a settings file holds");
    }

    bool readValue(std::string_view line) {
        std::u16string name;
        std::string_view rest;
        if (line.front() == '"') {
            if (!unquote(line, name, rest)) {
                return false;
            }
            rest = text::trimBlanks(rest);
            if (rest.empty() || rest.front() != '=') {
                return fail("expected '=' after the name");
            }
            rest = text::trimBlanks(rest.substr(1));
        } else {
            const auto eq = line.find('=');
            if (eq == std::string_view::npos) {
                return fail("expected \"name = type:value\"");
            }
            const std::string_view bare = text::trimBlanks(line.substr(0, eq));
            if (bare.empty() || bare.find('"') != std::string_view::npos) {
                return fail("a name with such characters must be quoted");
            }
            if (!decode(bare, name)) {
                return false;
            }
            rest = text::trimBlanks(line.substr(eq + 1));
        }
        if (name.size() > kMaxValueNameLength) {
            return fail("the name is too long");
        }
        RegistryValue value;
        if (!readTyped(rest, value)) {
            return false;
        }
        const auto [it, inserted] =
            m_key->values.try_emplace(fold(name), std::make_pair(name, std::move(value)));
        if (!inserted) {
            return fail("the value appears twice in its key");
        }
        return ++m_values <= kMaxValues || failWhole("more values than a settings file holds");
    }

    bool readHexBytes(std::string_view s, std::vector<std::uint8_t>& out) {
        if (s.size() % 2 != 0) {
            return fail("hexadecimal data takes two digits a byte");
        }
        for (std::size_t i = 0; i < s.size(); i += 2) {
            unsigned b = 0;
            auto [end, ec] = std::from_chars(s.data() + i, s.data() + i + 2, b, 16);
            if (ec != std::errc() || end != s.data() + i + 2) {
                return fail("not hexadecimal data");
            }
            out.push_back(static_cast<std::uint8_t>(b));
        }
        return true;
    }

    bool readTyped(std::string_view s, RegistryValue& value) {
        const auto colon = s.find(':');
        if (colon == std::string_view::npos) {
            return fail("expected type:value");
        }
        const std::string_view type = s.substr(0, colon);
        const std::string_view body = s.substr(colon + 1);
        if (type == "sz" || type == "expand_sz") {
            std::u16string text;
            std::string_view rest;
            if (!unquote(body, text, rest)) {
                return false;
            }
            if (!text::trimBlanks(rest).empty()) {
                return fail("text after the closing quote");
            }
            value =
                RegistryValue::text(text, type == "sz" ? RegType::string : RegType::expandString);
            return true;
        }
        if (type == "binary32") {
            std::int32_t v = 0;
            auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
            if (body.empty() || ec != std::errc() || end != body.data() + body.size()) {
                return fail("binary32 takes a 32-bit signed decimal number");
            }
            value = RegistryValue::binary32(v);
            return true;
        }
        if (type == "dword") {
            std::uint32_t v = 0;
            const bool prefixed = body.size() > 2 && body.size() <= 10 && body[0] == '0' &&
                                  (body[1] == 'x' || body[1] == 'X');
            auto [end, ec] =
                prefixed ? std::from_chars(body.data() + 2, body.data() + body.size(), v, 16)
                         : std::from_chars_result{body.data(), std::errc::invalid_argument};
            if (!prefixed || ec != std::errc() || end != body.data() + body.size()) {
                return fail("dword takes 0x and up to eight hexadecimal digits");
            }
            value = RegistryValue::dword(v);
            return true;
        }
        if (type == "binary") {
            value.type = RegType::binary;
            return readHexBytes(body, value.data);
        }
        if (type.size() > 5 && type.substr(0, 4) == "hex(" && type.back() == ')') {
            const std::string_view number = type.substr(4, type.size() - 5);
            auto [end, ec] =
                std::from_chars(number.data(), number.data() + number.size(), value.type);
            if (ec != std::errc() || end != number.data() + number.size()) {
                return fail("hex(type) takes a decimal type number");
            }
            return readHexBytes(body, value.data);
        }
        return fail("unknown value type");
    }

    int m_line = 0;
    bool m_sawHeader = false;
    bool m_fatal = false;
    bool m_keyLost = false; // the last key line was bad: the values below it go too
    std::size_t m_values = 0;
    std::string m_error;
    RegistryText m_result;
    std::set<std::u16string> m_implied; // parents created by a key line below them
    RegistryKeyData* m_key = nullptr;
};

std::optional<std::string> readWholeFile(const std::string& path, bool& exists,
                                         std::string& error) {
    std::error_code ec;
    exists = std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    if (!exists) {
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "not a regular file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    std::string data;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        data.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (data.size() > kMaxFileSize) {
            error = "larger than a settings file can be";
            return std::nullopt;
        }
    }
    if (in.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    return data;
}

// Moves `from` to a new name beside it without ever replacing an existing file.
bool renameAside(const std::string& from, std::string& to) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    for (int attempt = 0; attempt < 100; ++attempt) {
        to = from + ".bad-" + stamp + (attempt ? "-" + std::to_string(attempt) : "");
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
            return true;
        }
        if (errno == EEXIST) {
            continue;
        }
        if (errno != EINVAL && errno != ENOSYS) {
            return false;
        }
        // A file system without the no-replace rename: a hard link cannot replace either.
        if (link(from.c_str(), to.c_str()) == 0) {
            return unlink(from.c_str()) == 0;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

} // namespace

RegistryValue RegistryValue::text(std::u16string_view text, std::uint32_t type) {
    RegistryValue value;
    value.type = type;
    value.data.reserve((text.size() + 1) * 2);
    for (char16_t c : text) {
        value.data.push_back(static_cast<std::uint8_t>(c & 0xFF));
        value.data.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    value.data.push_back(0);
    value.data.push_back(0);
    return value;
}

RegistryValue RegistryValue::binary32(std::int32_t v) {
    RegistryValue value = dword(static_cast<std::uint32_t>(v));
    value.type = RegType::binary;
    return value;
}

RegistryValue RegistryValue::dword(std::uint32_t v) {
    RegistryValue value;
    value.type = RegType::dword;
    value.data = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                  static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    return value;
}

RegistryStore::RegistryStore(std::u16string filePath, Mode mode)
    : m_filePath(std::move(filePath)), m_mode(mode) {}

std::u16string RegistryStore::userFilePath() {
    std::string base;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* entry = getpwuid(getuid());
            home = entry ? entry->pw_dir : "/tmp";
        }
        base = std::string(home) + "/.config";
    }
    return text::fromUtf8(base + "/Alder Fen Studios/Lexicor/settings.conf");
}

RegistryStore& RegistryStore::user() {
    static RegistryStore store(userFilePath());
    return store;
}

void RegistryStore::ensureRead() {
    if (m_state != FileState::notRead) {
        return;
    }
    bool exists = false;
    const std::string path = text::toUtf8(m_filePath);
    auto data = readWholeFile(path, exists, m_fileError);
    if (!exists) {
        m_state = FileState::absent;
        return;
    }
    std::optional<RegistryText> parsed;
    if (data) {
        parsed = parseText(*data, &m_fileError);
    }
    if (!parsed) {
        setBadFileAside(FileState::setAside);
        return;
    }
    m_keys = std::move(parsed->keys);
    if (parsed->faults.empty()) {
        m_state = FileState::read;
        return;
    }
    m_fileError = parsed->faults.front();
    m_faultCount = parsed->faults.size();
    // What was read stays; the file as it was is kept aside, since the next save
    // writes it without the lines that were lost.
    setBadFileAside(FileState::partlyRead);
}

void RegistryStore::setBadFileAside(FileState movedState) {
    if (movedState == FileState::setAside) {
        m_keys.clear();
    }
    std::string aside;
    if (m_mode == Mode::readWrite && renameAside(text::toUtf8(m_filePath), aside)) {
        m_state = movedState;
        m_setAsidePath = text::fromUtf8(aside);
        // The next flush writes a good file even if nothing is changed before it.
        m_dirty = true;
    } else {
        m_state = m_mode == Mode::readOnly && movedState == FileState::partlyRead
                      ? FileState::partlyRead
                      : FileState::badKept;
    }
}

bool RegistryStore::setAsideFileExists() const {
    const std::filesystem::path file = toFsPath(m_filePath);
    const std::string prefix = file.filename().string() + ".bad-";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(file.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().filename().string().rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

RegistryKeyData* RegistryStore::findKey(std::u16string_view path) {
    ensureRead();
    auto it = m_keys.find(fold(path));
    return it == m_keys.end() ? nullptr : &it->second;
}

bool RegistryStore::keyExists(std::u16string_view path) {
    return path.empty() || findKey(path) != nullptr;
}

bool RegistryStore::createKey(std::u16string_view path) {
    if (!validKeyPath(path)) {
        return false;
    }
    if (findKey(path)) {
        return true;
    }
    for (std::u16string p(path); !p.empty(); p = parentPath(p)) {
        auto [it, added] = m_keys.try_emplace(fold(p));
        if (!added) {
            break;
        }
        it->second.path = p;
        m_dirty = true;
    }
    return true;
}

const RegistryValue* RegistryStore::findValue(std::u16string_view path, std::u16string_view name) {
    RegistryKeyData* key = findKey(path);
    if (!key) {
        return nullptr;
    }
    auto it = key->values.find(fold(name));
    return it == key->values.end() ? nullptr : &it->second.second;
}

bool RegistryStore::setValue(std::u16string_view path, std::u16string_view name,
                             RegistryValue value) {
    if (name.size() > kMaxValueNameLength) {
        return false;
    }
    ensureRead();
    RegistryKeyData* key = findKey(path);
    if (!key && path.empty()) {
        key = &m_keys[std::u16string()];
    }
    if (!key) {
        return false;
    }
    auto& slot = key->values[fold(name)];
    if (slot.first == name && slot.second == value) {
        return true;
    }
    slot = {std::u16string(name), std::move(value)};
    m_dirty = true;
    return true;
}

bool RegistryStore::flush() {
    ensureRead();
    if (m_mode == Mode::readOnly || m_state == FileState::badKept) {
        return false;
    }
    if (!m_dirty) {
        return true;
    }
    const std::filesystem::path target = toFsPath(m_filePath);
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (!writeFileAtomically(target, toText())) {
        return false;
    }
    m_dirty = false;
    return true;
}

std::string RegistryStore::toText() {
    ensureRead();
    std::string out = "# Lexicor settings. Every value keeps its type: binary32 (4-byte binary),\n"
                      "# dword (0x00BBGGRR colours), sz (text), binary or hex(type) (raw bytes).\n";
    out += kHeader;
    out += '\n';
    for (const auto& [folded, key] : m_keys) {
        // A key without values that has keys below it exists through them.
        if (key.values.empty()) {
            const std::u16string below = folded.empty() ? folded : folded + u'\\';
            auto next = m_keys.lower_bound(below);
            if (next != m_keys.end() && next->first == folded) {
                ++next;
            }
            if (next != m_keys.end() && next->first.compare(0, below.size(), below) == 0) {
                continue;
            }
        }
        out += "\n[";
        out += text::toUtf8(key.path);
        out += "]\n";
        for (const auto& [foldedName, entry] : key.values) {
            out += bareName(entry.first) ? text::toUtf8(entry.first) : text::quoteText(entry.first);
            out += " = ";
            out += valueText(entry.second);
            out += '\n';
        }
    }
    return out;
}

std::optional<RegistryText> RegistryStore::parseText(std::string_view text, std::string* error) {
    return TextReader().read(text, error);
}

const std::map<std::u16string, RegistryKeyData>& RegistryStore::keys() {
    ensureRead();
    return m_keys;
}

} // namespace lexicor
