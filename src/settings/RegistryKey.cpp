#include "settings/RegistryKey.h"

namespace lexicor {

RegistryKey::RegistryKey(RegistryStore& userStore) : m_userStore(&userStore) {}

RegistryStore* RegistryKey::store() const {
    return m_rootKey == RegistryRoot::currentUser ? m_userStore : nullptr;
}

bool RegistryKey::setRootKey(RegistryRoot root) {
    switch (root) {
    case RegistryRoot::classesRoot:
    case RegistryRoot::currentUser:
    case RegistryRoot::localMachine:
    case RegistryRoot::users:
        m_rootKey = root;
        return true;
    }
    return false;
}

bool RegistryKey::setKey(std::u16string_view path, bool canCreate) {
    if (path.empty()) {
        m_currentPath.clear();
        return true;
    }
    RegistryStore* s = store();
    bool ok = false;
    if (!s) {
        m_lastError = RegError::accessDenied;
    } else if (canCreate) {
        ok = s->createKey(path);
        m_lastError = ok ? RegError::success : RegError::accessDenied;
    } else {
        ok = s->keyExists(path);
        m_lastError = ok ? RegError::success : RegError::fileNotFound;
    }
    if (ok) {
        m_currentPath = path;
        flushUnlessLazy();
    }
    return ok;
}

bool RegistryKey::createKey(std::u16string_view path) {
    RegistryStore* s = store();
    const bool ok = s && s->createKey(path);
    m_lastError = ok ? RegError::success : RegError::accessDenied;
    if (ok) {
        m_currentPath = path;
        flushUnlessLazy();
    }
    return ok;
}

const RegistryValue* RegistryKey::query(std::u16string_view name) {
    RegistryStore* s = store();
    if (!s || !s->keyExists(m_currentPath)) {
        m_lastError = RegError::fileNotFound;
        return nullptr;
    }
    const RegistryValue* value = s->findValue(m_currentPath, name);
    m_lastError = value ? RegError::success : RegError::fileNotFound;
    return value;
}

bool RegistryKey::valueExists(std::u16string_view name) {
    return query(name) != nullptr;
}

std::uint32_t RegistryKey::dataType(std::u16string_view name) {
    const RegistryValue* value = query(name);
    return value ? value->type : 0;
}

std::u16string RegistryKey::readString(std::u16string_view name, std::u16string_view fallback) {
    const RegistryValue* value = query(name);
    if (!value || (value->type != RegType::string && value->type != RegType::expandString)) {
        return std::u16string(fallback);
    }
    std::u16string text;
    const auto& d = value->data;
    for (std::size_t i = 0; i + 1 < d.size(); i += 2) {
        const char16_t c = static_cast<char16_t>(d[i] | (d[i + 1] << 8));
        if (c == 0) {
            break;
        }
        text.push_back(c);
    }
    return text;
}

std::optional<std::int32_t> RegistryKey::read4(std::u16string_view name) {
    const RegistryValue* value = query(name);
    if (!value) {
        return std::nullopt;
    }
    const auto& d = value->data;
    if (d.size() != 4) {
        // Longer data does not fit the buffer; shorter would leave part of it unset.
        m_lastError = d.size() > 4 ? RegError::moreData : RegError::invalidData;
        return std::nullopt;
    }
    return static_cast<std::int32_t>(d[0] | (d[1] << 8) | (d[2] << 16) |
                                     (std::uint32_t(d[3]) << 24));
}

std::int32_t RegistryKey::readInt(std::u16string_view name, std::int32_t fallback) {
    return read4(name).value_or(fallback);
}

std::int32_t RegistryKey::readBinary32(std::u16string_view name, std::int32_t fallback) {
    return read4(name).value_or(fallback);
}

std::optional<std::vector<std::uint8_t>> RegistryKey::readBinary(std::u16string_view name) {
    const RegistryValue* value = query(name);
    if (!value || value->type != RegType::binary) {
        return std::nullopt;
    }
    return value->data;
}

bool RegistryKey::write(std::u16string_view name, RegistryValue value) {
    RegistryStore* s = store();
    const bool ok = s && s->setValue(m_currentPath, name, std::move(value));
    m_lastError = ok ? RegError::success : RegError::accessDenied;
    if (ok) {
        flushUnlessLazy();
    }
    return ok;
}

bool RegistryKey::writeString(std::u16string_view name, std::u16string_view text) {
    return write(name, RegistryValue::text(text));
}

bool RegistryKey::writeInt(std::u16string_view name, std::int32_t value) {
    return write(name, RegistryValue::dword(static_cast<std::uint32_t>(value)));
}

bool RegistryKey::writeBinary32(std::u16string_view name, std::int32_t value) {
    return write(name, RegistryValue::binary32(value));
}

bool RegistryKey::writeBinary(std::u16string_view name, const std::vector<std::uint8_t>& data) {
    return write(name, RegistryValue{RegType::binary, data});
}

void RegistryKey::reset() {
    m_currentPath.clear();
    m_rootKey = RegistryRoot::currentUser;
    m_lazyWrite = true;
}

void RegistryKey::flushUnlessLazy() {
    if (!m_lazyWrite) {
        if (RegistryStore* s = store()) {
            s->flush();
        }
    }
}

} // namespace lexicor
