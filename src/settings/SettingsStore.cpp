#include "settings/SettingsStore.h"

namespace lexicor {

namespace {

bool inRange(std::int32_t v, std::int32_t min, std::int32_t max) {
    return !((min != NO_BOUND && v < min) || (max != NO_BOUND && v > max));
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(RegistryStore::user()) {}

SettingsStore::SettingsStore(RegistryStore& userStore)
    : m_userStore(&userStore), m_key(userStore) {}

void SettingsStore::Load() {
    Serialize(true);
}

bool SettingsStore::Save() {
    Serialize(false);
    return m_userStore->flush();
}

void SettingsStore::SelectGroup(std::u16string_view group) {
    std::u16string path = GetRootPath();
    if (!group.empty()) {
        path += u'\\';
        path += group;
    }
    m_key.SetRootKey(RegistryRoot::currentUser);
    m_key.SetKey(path, true);
}

void SettingsStore::StoreString(bool load, std::u16string& field, std::u16string_view group,
                                std::u16string_view name) {
    SelectGroup(group);
    if (!load) {
        m_key.WriteString(name, field);
    } else if (m_key.ValueExists(name)) {
        field = m_key.ReadString(name, u"");
    }
}

void SettingsStore::StoreBool(bool load, bool& field, std::u16string_view group,
                              std::u16string_view name) {
    SelectGroup(group);
    if (!load) {
        m_key.WriteBinary32(name, field ? 1 : 0);
    } else if (m_key.ValueExists(name)) {
        field = m_key.ReadBinary32(name, 0) != 0;
    }
}

void SettingsStore::StoreInt(bool load, std::int32_t& field, std::u16string_view group,
                             std::u16string_view name, std::int32_t min, std::int32_t max) {
    SelectGroup(group);
    if (!load) {
        m_key.WriteBinary32(name, field);
    } else if (m_key.ValueExists(name)) {
        const std::int32_t v = m_key.ReadBinary32(name, 0);
        if (inRange(v, min, max)) {
            field = v;
        }
    }
}

void SettingsStore::StoreColor(bool load, std::uint32_t& field, std::u16string_view group,
                               std::u16string_view name, std::int32_t min, std::int32_t max) {
    SelectGroup(group);
    if (!load) {
        m_key.WriteInt(name, static_cast<std::int32_t>(field));
    } else if (m_key.ValueExists(name)) {
        const std::int32_t v = m_key.ReadInt(name, 0);
        if (inRange(v, min, max)) {
            field = static_cast<std::uint32_t>(v);
        }
    }
}

} // namespace lexicor
