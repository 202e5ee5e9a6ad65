// Reads arbitrary bytes as a settings file. Whatever is accepted must be written
// back to a text that reads as the same keys and values, and the settings record
// must load from it and save into it.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings/AppSettings.h"
#include "settings/RegistryStore.h"

using namespace lexicor;

namespace {

bool sameKeys(const std::map<std::u16string, RegistryKeyData>& a,
              const std::map<std::u16string, RegistryKeyData>& b) {
    // The root key exists without being written when it holds no values.
    const auto meaningful = [](const auto& entry) {
        return !entry.first.empty() || !entry.second.values.empty();
    };
    auto i = a.begin();
    auto j = b.begin();
    while (true) {
        while (i != a.end() && !meaningful(*i)) {
            ++i;
        }
        while (j != b.end() && !meaningful(*j)) {
            ++j;
        }
        if (i == a.end() || j == b.end()) {
            return i == a.end() && j == b.end();
        }
        // A key without values is written only through the keys below it, which
        // may spell it in another letter case.
        const bool spellingMatters = !i->second.values.empty();
        if (i->first != j->first || (spellingMatters && i->second.path != j->second.path) ||
            i->second.values != j->second.values) {
            return false;
        }
        ++i;
        ++j;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto parsed = RegistryStore::parseText(text, &error);
    if (!parsed) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    // Read-only and at a path that does not exist, so nothing touches the disk.
    RegistryStore store(u"/nonexistent/lexicor-fuzz/settings.conf", RegistryStore::Mode::readOnly);
    const auto& keys = parsed->keys;
    for (const auto& [folded, key] : keys) {
        if (!store.createKey(key.path)) {
            std::abort();
        }
        for (const auto& [foldedName, entry] : key.values) {
            if (!store.setValue(key.path, entry.first, entry.second)) {
                std::abort();
            }
        }
    }
    const std::string written = store.toText();
    auto again = RegistryStore::parseText(written, &error);
    if (!again || !again->faults.empty() || !sameKeys(keys, again->keys)) {
        std::abort();
    }
    AppSettings settings(store);
    settings.load();
    settings.serialize(false);
    return 0;
}
