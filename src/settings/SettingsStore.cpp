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

void SettingsStore::load() {
    serialize(true);
}

bool SettingsStore::save() {
    serialize(false);
    return m_userStore->flush();
}

void SettingsStore::selectGroup(std::u16string_view group) {
    std::u16string path = rootPath();
    if (!group.empty()) {
        path += u'\\';
        path += group;
    }
    m_key.setRootKey(RegistryRoot::currentUser);
    m_key.setKey(path, true);
}

void SettingsStore::storeString(bool load, std::u16string& field, std::u16string_view group,
                                std::u16string_view name) {
    selectGroup(group);
    if (!load) {
        m_key.writeString(name, field);
    } else if (m_key.valueExists(name)) {
        field = m_key.readString(name, u"");
    }
}

void SettingsStore::storeBool(bool load, bool& field, std::u16string_view group,
                              std::u16string_view name) {
    selectGroup(group);
    if (!load) {
        m_key.writeBinary32(name, field ? 1 : 0);
    } else if (m_key.valueExists(name)) {
        field = m_key.readBinary32(name, 0) != 0;
    }
}

void SettingsStore::storeInt(bool load, std::int32_t& field, std::u16string_view group,
                             std::u16string_view name, std::int32_t min, std::int32_t max) {
    selectGroup(group);
    if (!load) {
        m_key.writeBinary32(name, field);
    } else if (m_key.valueExists(name)) {
        const std::int32_t v = m_key.readBinary32(name, 0);
        if (inRange(v, min, max)) {
            field = v;
        }
    }
}

void SettingsStore::storeColor(bool load, std::uint32_t& field, std::u16string_view group,
                               std::u16string_view name, std::int32_t min, std::int32_t max) {
    selectGroup(group);
    if (!load) {
        m_key.writeInt(name, static_cast<std::int32_t>(field));
    } else if (m_key.valueExists(name)) {
        const std::int32_t v = m_key.readInt(name, 0);
        if (inRange(v, min, max)) {
            field = static_cast<std::uint32_t>(v);
        }
    }
}

} // namespace lexicor
