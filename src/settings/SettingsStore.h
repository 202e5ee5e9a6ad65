#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/RegistryKey.h"
#include "settings/SettingsVisitor.h"

namespace lexicor {

// Reads and writes a record of settings in one pass, serialize(load), so the list of
// value names, groups, types and ranges exists in one place. Failures are silent: a
// value that is missing, of the wrong type or out of range leaves its field alone.
class SettingsStore {
public:
    SettingsStore();
    explicit SettingsStore(RegistryStore& userStore);
    virtual ~SettingsStore() = default;

    virtual void serialize(bool load) = 0;
    virtual std::u16string rootPath() const = 0;

    void load();
    // Writes every value and then the store's file; false when the file could not be
    // written (the old file then stays as it was).
    bool save();

    // Makes rootPath()\group (the root itself for an empty group) the current key
    // of the current user, creating it when missing.
    void selectGroup(std::u16string_view group);

    void storeString(bool load, std::u16string& field, std::u16string_view group,
                     std::u16string_view name);
    void storeBool(bool load, bool& field, std::u16string_view group, std::u16string_view name);
    // min and max are NO_BOUND for no bound; a loaded value outside them is ignored.
    void storeInt(bool load, std::int32_t& field, std::u16string_view group,
                  std::u16string_view name, std::int32_t min, std::int32_t max);
    void storeColor(bool load, std::uint32_t& field, std::u16string_view group,
                    std::u16string_view name, std::int32_t min, std::int32_t max);

    RegistryKey& registryKey() { return m_key; }
    RegistryStore& userStore() { return *m_userStore; }

private:
    RegistryStore* m_userStore;
    RegistryKey m_key;
};

} // namespace lexicor
