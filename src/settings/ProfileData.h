#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/RegistryStore.h"

namespace lexicor {

// What the window framework keeps under the same root as the settings: the list of
// recently used files, the main window's placement ("Winpos") and the toolbar
// layout ("Toolbar"). Integers are REG_DWORD and texts REG_SZ, as profile values are;
// a value of another type reads as missing. Changes reach the file with the store's
// next flush, which AppSettings::Save does at exit.
class ProfileData {
public:
    static constexpr int kRecentFileCount = 4;

    explicit ProfileData(RegistryStore& store = RegistryStore::user());

    // The entries File1 .. File4 of "Recent File List", most recent first; empty
    // entries are left out.
    std::vector<std::u16string> recentFiles();
    // Writes the first four entries; the rest of File1 .. File4 become empty.
    void setRecentFiles(const std::vector<std::u16string>& files);
    // Puts path first, dropping an earlier copy of it and anything past four entries.
    static void addRecentFile(std::vector<std::u16string>& files, const std::u16string& path);

    struct WindowPlacement {
        std::int32_t status = -1; // the show command: 1 normal, 3 maximised
        std::int32_t top = -1;
        std::int32_t left = -1;
        std::int32_t bottom = -1;
        std::int32_t right = -1;

        // A placement is used only when all five values were stored.
        bool complete() const {
            return status != -1 && top != -1 && left != -1 && bottom != -1 && right != -1;
        }
        bool operator==(const WindowPlacement&) const = default;
    };
    WindowPlacement windowPlacement();
    void setWindowPlacement(const WindowPlacement& placement);

    // The toolbar layout as the window saved it (opaque bytes).
    std::optional<std::vector<std::uint8_t>> toolbarState();
    void setToolbarState(const std::vector<std::uint8_t>& state);

    // Writes the store's file; see RegistryStore::flush.
    bool flush() { return m_store.flush(); }

private:
    std::int32_t readInt(const std::u16string& key, std::u16string_view name);
    void writeInt(const std::u16string& key, std::u16string_view name, std::int32_t value);

    RegistryStore& m_store;
};

} // namespace lexicor
