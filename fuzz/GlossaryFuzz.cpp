// Loads arbitrary bytes as a glossary file; whatever loads must save and load again
// to the same list, in a single-byte and in a multi-byte ANSI code page.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/GlossaryFile.h"
#include "model/WordList.h"
#include "text/CodePage.h"

namespace {

// Made on first use and removed at exit; the path is never destroyed, so the exit
// handler can still use it.
const std::filesystem::path& workFolder() {
    static const std::filesystem::path* folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lexicor-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        auto* path = new std::filesystem::path(pattern);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(workFolder(), ignored);
        });
        return path;
    }();
    return *folder;
}

// Loads the input under one ANSI code page; anything loaded must survive a save and
// a second load unchanged.
void roundTrip(const std::filesystem::path& input, const std::filesystem::path& output,
               unsigned codePage) {
    using namespace lexicor;
    text::setActiveAnsiCodePage(codePage);
    WordList first;
    if (loadGlossary(first, input) == LoadResult::Failed) {
        return;
    }
    GlossaryFileInfo written;
    if (!saveGlossary(first, output, false, false, &written)) {
        std::abort();
    }
    WordList second;
    GlossaryFileInfo read;
    if (loadGlossary(second, output, nullptr, &read) != LoadResult::Native || !(second == first) ||
        read.format != written.format || read.encoding != written.encoding) {
        std::fprintf(stderr,
                     "code page %u: round trip changed the list: %d entries before, %d after\n",
                     codePage, first.count(), second.count());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = workFolder() / "input.gls";
    const auto output = workFolder() / "output.gls";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // A single-byte code page and one with lead bytes.
    roundTrip(input, output, 1252);
    roundTrip(input, output, 932);
    return 0;
}
