#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/RegistryStore.h"

namespace lexicor {

// The registry roots, with their handle values.
enum class RegistryRoot : std::uint32_t {
    classesRoot = 0x80000000,
    currentUser = 0x80000001,
    localMachine = 0x80000002,
    users = 0x80000003,
};

// Results kept in lastError, with the registry's numbers.
namespace RegError {
inline constexpr std::int32_t success = 0;
inline constexpr std::int32_t fileNotFound = 2;
inline constexpr std::int32_t accessDenied = 5;
inline constexpr std::int32_t invalidData = 13;
inline constexpr std::int32_t moreData = 234;
} // namespace RegError

// One root and one current key path over the stores of keys and typed values. Only
// the current user's root has a store here (the per-user settings file); the other
// roots are accepted but hold nothing and cannot be written, as for a user without
// rights to them. No key stays open between calls: every value operation finds the
// current key anew.
class RegistryKey {
public:
    explicit RegistryKey(RegistryStore& userStore);

    bool setRootKey(RegistryRoot root);
    // An empty path empties currentPath and succeeds. Otherwise the key is opened, or
    // created when canCreate; on success it becomes currentPath.
    bool setKey(std::u16string_view path, bool canCreate);
    bool createKey(std::u16string_view path);

    bool valueExists(std::u16string_view name);
    // The value's type, 0 when the key or value cannot be read.
    std::uint32_t dataType(std::u16string_view name);

    // fallback unless the value is REG_SZ or REG_EXPAND_SZ; the text up to its first
    // zero, without environment expansion.
    std::u16string readString(std::u16string_view name, std::u16string_view fallback);
    // The 4 data bytes as a little-endian signed integer, whatever the stored type;
    // fallback when the key or value is missing or the data is not 4 bytes long.
    std::int32_t readInt(std::u16string_view name, std::int32_t fallback);
    std::int32_t readBinary32(std::u16string_view name, std::int32_t fallback);
    // Raw REG_BINARY data of any length (window layouts); nullopt when missing or of
    // another type.
    std::optional<std::vector<std::uint8_t>> readBinary(std::u16string_view name);

    bool writeString(std::u16string_view name, std::u16string_view text);
    bool writeInt(std::u16string_view name, std::int32_t value);
    bool writeBinary32(std::u16string_view name, std::int32_t value);
    bool writeBinary(std::u16string_view name, const std::vector<std::uint8_t>& data);

    void reset();

    std::int32_t lastError() const { return m_lastError; }
    RegistryRoot rootKey() const { return m_rootKey; }
    bool lazyWrite() const { return m_lazyWrite; }
    // When false, the store is written out after every write and key opening.
    void setLazyWrite(bool lazy) { m_lazyWrite = lazy; }
    const std::u16string& currentPath() const { return m_currentPath; }

private:
    RegistryStore* store() const;
    const RegistryValue* query(std::u16string_view name);
    std::optional<std::int32_t> read4(std::u16string_view name);
    bool write(std::u16string_view name, RegistryValue value);
    void flushUnlessLazy();

    std::int32_t m_lastError = RegError::success;
    RegistryRoot m_rootKey = RegistryRoot::currentUser;
    bool m_lazyWrite = true;
    std::u16string m_currentPath;
    RegistryStore* m_userStore;
};

} // namespace lexicor
