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
    // The East Asian code pages have lead bytes; a converter may still turn a lone lead
    // byte into one replacement character, so a byte also has to stay on its own when
    // a typical trail byte follows it.
    if (codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950 ||
        codePage == 1361) {
        return nullptr;
    }
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const std::u16string wide = text::toWide(std::string(1, byte), codePage);
        if (wide.size() != 1 || text::toWide(std::string{byte, 'A'}, codePage).size() != 2 ||
            text::toWide(std::string{byte, '\xA1'}, codePage).size() != 2) {
            return nullptr;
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
    table->asciiIsItself = true;
    for (int c = 0; c < 0x80; ++c) {
        table->asciiIsItself = table->asciiIsItself &&
                               table->toWide[static_cast<std::size_t>(c)] == c &&
                               table->byteOf(static_cast<char16_t>(c)) == c;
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
