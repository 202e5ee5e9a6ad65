#include "settings/ProfileData.h"

#include <algorithm>

namespace lexicor {

namespace {

const std::u16string kRoot = u"Software\\Alder Fen Studios\\Lexicor";
const std::u16string kRecentFiles = kRoot + u"\\Recent File List";
const std::u16string kWinpos = kRoot + u"\\Winpos";

std::u16string recentName(int n) {
    return u"File" + std::u16string(1, char16_t(u'1' + n));
}

std::optional<std::u16string> textOf(const RegistryValue* value) {
    if (!value || value->type != RegType::string) {
        return std::nullopt;
    }
    std::u16string text;
    for (std::size_t i = 0; i + 1 < value->data.size(); i += 2) {
        const char16_t c = static_cast<char16_t>(value->data[i] | (value->data[i + 1] << 8));
        if (c == 0) {
            break;
        }
        text.push_back(c);
    }
    return text;
}

} // namespace

ProfileData::ProfileData(RegistryStore& store) : m_store(store) {}

std::vector<std::u16string> ProfileData::recentFiles() {
    std::vector<std::u16string> files;
    for (int n = 0; n < kRecentFileCount; ++n) {
        auto text = textOf(m_store.findValue(kRecentFiles, recentName(n)));
        if (text && !text->empty()) {
            files.push_back(std::move(*text));
        }
    }
    return files;
}

void ProfileData::setRecentFiles(const std::vector<std::u16string>& files) {
    m_store.createKey(kRecentFiles);
    for (int n = 0; n < kRecentFileCount; ++n) {
        const std::u16string text = n < int(files.size()) ? files[n] : std::u16string();
        m_store.setValue(kRecentFiles, recentName(n), RegistryValue::text(text));
    }
}

void ProfileData::addRecentFile(std::vector<std::u16string>& files, const std::u16string& path) {
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    if (files.size() > std::size_t(kRecentFileCount)) {
        files.resize(kRecentFileCount);
    }
}

std::int32_t ProfileData::readInt(const std::u16string& key, std::u16string_view name) {
    const RegistryValue* value = m_store.findValue(key, name);
    if (!value || value->type != RegType::dword || value->data.size() != 4) {
        return -1;
    }
    const auto& d = value->data;
    return static_cast<std::int32_t>(d[0] | (d[1] << 8) | (d[2] << 16) |
                                     (std::uint32_t(d[3]) << 24));
}

void ProfileData::writeInt(const std::u16string& key, std::u16string_view name,
                           std::int32_t value) {
    m_store.setValue(key, name, RegistryValue::dword(static_cast<std::uint32_t>(value)));
}

ProfileData::WindowPlacement ProfileData::windowPlacement() {
    WindowPlacement p;
    p.status = readInt(kWinpos, u"Status");
    p.top = readInt(kWinpos, u"Top");
    p.left = readInt(kWinpos, u"Left");
    p.bottom = readInt(kWinpos, u"Bottom");
    p.right = readInt(kWinpos, u"Right");
    return p;
}

void ProfileData::setWindowPlacement(const WindowPlacement& p) {
    m_store.createKey(kWinpos);
    writeInt(kWinpos, u"Status", p.status);
    writeInt(kWinpos, u"Top", p.top);
    writeInt(kWinpos, u"Left", p.left);
    writeInt(kWinpos, u"Bottom", p.bottom);
    writeInt(kWinpos, u"Right", p.right);
}

std::optional<std::vector<std::uint8_t>> ProfileData::toolbarState() {
    const RegistryValue* value = m_store.findValue(kRoot, u"Toolbar");
    if (!value || value->type != RegType::binary) {
        return std::nullopt;
    }
    return value->data;
}

void ProfileData::setToolbarState(const std::vector<std::uint8_t>& state) {
    m_store.createKey(kRoot);
    m_store.setValue(kRoot, u"Toolbar", RegistryValue{RegType::binary, state});
}

} // namespace lexicor
