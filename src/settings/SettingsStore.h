#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/RegistryKey.h"
#include "settings/SettingsVisitor.h"

namespace lexicor {

// Reads and writes a record of settings in one pass, Serialize(load), so the list of
// value names, groups, types and ranges exists in one place. Failures are silent: a
// value that is missing, of the wrong type or out of range leaves its field alone.
class SettingsStore {
public:
    SettingsStore();
    explicit SettingsStore(RegistryStore& userStore);
    virtual ~SettingsStore() = default;

    virtual void Serialize(bool load) = 0;
    virtual std::u16string GetRootPath() const = 0;

    void Load();
    // Writes every value and then the store's file; false when the file could not be
    // written (the old file then stays as it was).
    bool Save();

    // Makes GetRootPath()\group (the root itself for an empty group) the current key
    // of the current user, creating it when missing.
    void SelectGroup(std::u16string_view group);

    void StoreString(bool load, std::u16string& field, std::u16string_view group,
                     std::u16string_view name);
    void StoreBool(bool load, bool& field, std::u16string_view group, std::u16string_view name);
    // min and max are NO_BOUND for no bound; a loaded value outside them is ignored.
    void StoreInt(bool load, std::int32_t& field, std::u16string_view group,
                  std::u16string_view name, std::int32_t min, std::int32_t max);
    void StoreColor(bool load, std::uint32_t& field, std::u16string_view group,
                    std::u16string_view name, std::int32_t min, std::int32_t max);

    RegistryKey& registryKey() { return m_key; }
    RegistryStore& userStore() { return *m_userStore; }

private:
    RegistryStore* m_userStore;
    RegistryKey m_key;
};

} // namespace lexicor
