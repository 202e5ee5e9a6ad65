#include "files/AnsiTable.h"

#include <map>
#include <mutex>
#include <string>

#include "text/CodePage.h"

namespace lexicor {
namespace {

std::unique_ptr<AnsiTable> buildTable(unsigned codePage) {
    auto table = std::make_unique<AnsiTable>();
    table->toByte = std::make_unique<std::array<std::int16_t, 65536>>();
    table->toByte->fill(-1);
    for (int b = 0; b < 256; ++b) {
        const std::u16string wide = text::toWide(std::string(1, static_cast<char>(b)), codePage);
        if (wide.size() != 1) {
            return nullptr; // a lead byte: the code page is not single-byte
        }
        table->toWide[static_cast<std::size_t>(b)] = wide[0];
    }
    // Only characters that go to a byte and come back unchanged count as mapped; every
    // other one takes the converter's own path, so fallbacks and defaults stay its own.
    for (int b = 0; b < 256; ++b) {
        const char16_t c = table->toWide[static_cast<std::size_t>(b)];
        bool lossy = false;
        const std::string back = text::toAnsi(std::u16string(1, c), codePage, 0, &lossy);
        if (!lossy && back.size() == 1 && static_cast<unsigned char>(back[0]) == b) {
            (*table->toByte)[c] = static_cast<std::int16_t>(b);
        }
    }
    return table;
}

} // namespace

const AnsiTable* ansiTable(unsigned codePage) {
    const unsigned resolved = codePage != 0 ? codePage : text::activeAnsiCodePage();
    static std::mutex mutex;
    static std::map<unsigned, std::unique_ptr<AnsiTable>> tables;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = tables.find(resolved);
    if (it == tables.end()) {
        it = tables.emplace(resolved, buildTable(resolved)).first;
    }
    return it->second.get();
}

} // namespace lexicor
