#include "files/GlossaryFile.h"

#include <algorithm>
#include <climits>

#include "files/GlossaryReaders.h"
#include "model/WordList.h"

namespace lexicor {
namespace {

bool nativeLayout(std::u16string_view versionLine, EntryLayout& layout) {
    struct Version {
        std::u16string_view line;
        EntryLayout layout;
    };
    static constexpr Version kVersions[] = {
        {kVersion12, EntryLayout::Version1},
        {kVersion1, EntryLayout::Version1},
        {kVersion20, EntryLayout::Version20},
        {kVersion23, EntryLayout::Version23},
        {kVersion23Micro, EntryLayout::Version23Micro},
        {kVersion23Mini, EntryLayout::Version23Mini},
    };
    for (const Version& v : kVersions) {
        if (versionLine == v.line) {
            layout = v.layout;
            return true;
        }
    }
    return false;
}

} // namespace

LoadResult loadGlossary(WordList& list, const std::filesystem::path& path,
                        const std::atomic<bool>* keepRunning, GlossaryFileInfo* info) {
    GlossaryFileInfo found;
    list.clear();
    if (path.empty()) {
        return LoadResult::Failed;
    }
    TextStream in;
    if (!in.openForReading(path)) {
        return LoadResult::Failed;
    }
    found.encoding = in.encoding();
    std::u16string first;
    in.readLine(first);
    found.format = first;

    LoadResult result = LoadResult::Failed;
    EntryLayout layout = EntryLayout::Version23;
    if (nativeLayout(first, layout)) {
        readNativeGlossary(in, layout, list, keepRunning);
        result = in.lossyConversion() ? LoadResult::NativeLossy : LoadResult::Native;
    } else if (first.substr(0, 7) == u"Lexicor") {
        readNativeGlossary(in, EntryLayout::Version23, list, keepRunning);
        result = LoadResult::UnknownVersion;
    } else if (first == kWordQuizMagic) {
        result = readWordQuizGlossary(in, list, keepRunning);
    } else {
        in.close();
        found.format = u"text";
        result = readPlainTextGlossary(path, list, keepRunning, &found.encoding)
                     ? LoadResult::PlainText
                     : LoadResult::Failed;
    }
    if (info) {
        *info = std::move(found);
    }
    return result;
}

LoadResult loadGlossaryHeader(WordList& list, const std::filesystem::path& path, int& entryCount,
                              const std::atomic<bool>* keepRunning) {
    list.clear();
    entryCount = 0;
    TextStream in;
    if (path.empty() || !in.openForReading(path)) {
        return LoadResult::Failed;
    }
    std::u16string first;
    in.readLine(first);
    EntryLayout layout = EntryLayout::Version23;
    const bool native = nativeLayout(first, layout);
    if (native || first.substr(0, 7) == u"Lexicor") {
        entryCount = static_cast<int>(std::clamp<long>(readNativeHeader(in, list), 0, INT_MAX));
        list.setSaved(true);
        return native ? LoadResult::Native : LoadResult::UnknownVersion;
    }
    in.close();
    const LoadResult result = loadGlossary(list, path, keepRunning);
    entryCount = list.count();
    return result;
}

} // namespace lexicor
