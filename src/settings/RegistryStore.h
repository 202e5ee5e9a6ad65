#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexicor {

// Registry value types, with their registry numbers.
namespace RegType {
inline constexpr std::uint32_t none = 0;
inline constexpr std::uint32_t string = 1;       // REG_SZ
inline constexpr std::uint32_t expandString = 2; // REG_EXPAND_SZ
inline constexpr std::uint32_t binary = 3;       // REG_BINARY
inline constexpr std::uint32_t dword = 4;        // REG_DWORD
} // namespace RegType

struct RegistryValue {
    std::uint32_t type = RegType::none;
    std::vector<std::uint8_t> data;

    // UTF-16LE with its terminating zero, as REG_SZ holds text.
    static RegistryValue text(std::u16string_view text, std::uint32_t type = RegType::string);
    static RegistryValue binary32(std::int32_t value);
    static RegistryValue dword(std::uint32_t value);

    bool operator==(const RegistryValue&) const = default;
};

// One key of the store: its name as first spelt and its values. Names compare
// without regard to ASCII letter case, as in the registry.
struct RegistryKeyData {
    std::u16string path;
    std::map<std::u16string, std::pair<std::u16string, RegistryValue>> values;
};

// The keys read from a settings text, and one message for each line that was lost.
struct RegistryText {
    std::map<std::u16string, RegistryKeyData> keys; // by folded path
    std::vector<std::string> faults;
};

// A tree of keys and typed values in a human-readable file (the per-user settings
// file stands in for the registry). The file is read on first use and written
// atomically by flush(). A bad file never stops the program: a line that breaks
// the format loses only its value (or its key), a file that cannot be read at all
// leaves the store empty, and in both cases the file as it was is renamed aside,
// so it is neither lost nor overwritten.
class RegistryStore {
public:
    enum class Mode { readWrite, readOnly };
    enum class FileState {
        notRead,    // nothing asked of the store yet
        absent,     // no file yet: a fresh profile
        read,       // the file was read
        partlyRead, // lines were lost, the rest was read; the file as it was lies at
                    // setAsidePath() (nowhere for a read-only store)
        setAside,   // the file could not be read at all and now lies at setAsidePath()
        badKept,    // the file was bad and could not be moved, or the store is read-only
                    // and could read nothing; it is never overwritten
    };

    // readOnly never renames or writes anything (for inspecting a profile).
    explicit RegistryStore(std::u16string filePath, Mode mode = Mode::readWrite);

    // The per-user store at $XDG_CONFIG_HOME/Alder Fen Studios/Lexicor/settings.conf
    // ($HOME/.config when XDG_CONFIG_HOME is unset, empty or relative).
    static RegistryStore& user();
    static std::u16string userFilePath();

    bool keyExists(std::u16string_view path);
    // Creates the key and every missing key above it; false for an invalid path.
    bool createKey(std::u16string_view path);
    const RegistryValue* findValue(std::u16string_view path, std::u16string_view name);
    // False when the key does not exist.
    bool setValue(std::u16string_view path, std::u16string_view name, RegistryValue value);

    // Writes the file when something changed; true when the file holds the store.
    bool flush();

    FileState fileState() const { return m_state; }
    const std::u16string& filePath() const { return m_filePath; }
    const std::u16string& setAsidePath() const { return m_setAsidePath; }
    // The reason the file was refused, or its first lost line, for a diagnostic.
    const std::string& fileError() const { return m_fileError; }
    // How many lines were lost when the file was read partly.
    std::size_t faultCount() const { return m_faultCount; }
    // Whether a file of this store was set aside, now or in an earlier run.
    bool setAsideFileExists() const;

    // The file's text, and reading one. Nothing (with error) for a text that is no
    // settings file or goes past the bounds of one; otherwise the keys of every good
    // line, and a fault for each line that was lost.
    std::string toText();
    static std::optional<RegistryText> parseText(std::string_view text,
                                                 std::string* error = nullptr);

    const std::map<std::u16string, RegistryKeyData>& keys();

private:
    void ensureRead();
    void setBadFileAside(FileState movedState);
    RegistryKeyData* findKey(std::u16string_view path);

    std::u16string m_filePath;
    Mode m_mode;
    FileState m_state = FileState::notRead;
    bool m_dirty = false;
    std::u16string m_setAsidePath;
    std::string m_fileError;
    std::size_t m_faultCount = 0;
    std::map<std::u16string, RegistryKeyData> m_keys; // by folded path
};

} // namespace lexicor
