#include "files/GlossaryFile.h"

#include <algorithm>
#include <climits>
#include <fstream>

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

bool readFileBytes(const std::filesystem::path& path, std::string& bytes, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    if (limit == 0) {
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        if (error) {
            return false;
        }
        limit = static_cast<std::size_t>(size);
    }
    // One read of the known size; a stream iterator would take a call per byte.
    bytes.resize(limit);
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

std::string lowerExtension(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return ext;
}

// Files that are neither glossaries nor "WordQuiz" files: KVTML by content, CSV by
// extension, everything else as plain text.
LoadResult loadForeign(WordList& list, const std::filesystem::path& path,
                       const std::atomic<bool>* keepRunning, GlossaryFileInfo& info) {
    std::string bytes;
    constexpr std::size_t kHeadSize = 512;
    if (readFileBytes(path, bytes, kHeadSize) && looksLikeKvtml(bytes)) {
        return readFileBytes(path, bytes, 0) ? readKvtmlGlossary(bytes, list, keepRunning, info)
                                             : LoadResult::Failed;
    }
    const SaveFormat format = saveFormatFor(path);
    if (format == SaveFormat::Csv || format == SaveFormat::Tsv) {
        return readFileBytes(path, bytes, 0)
                   ? readCsvGlossary(bytes, format == SaveFormat::Tsv ? u'\t' : 0, list,
                                     keepRunning, info)
                   : LoadResult::Failed;
    }
    info.format = u"text";
    return readPlainTextGlossary(path, list, keepRunning, &info.encoding) ? LoadResult::PlainText
                                                                          : LoadResult::Failed;
}

} // namespace

SaveFormat saveFormatFor(const std::filesystem::path& path) {
    const std::string ext = lowerExtension(path);
    if (ext == ".kvtml") {
        return SaveFormat::Kvtml;
    }
    if (ext == ".csv") {
        return SaveFormat::Csv;
    }
    return ext == ".tsv" ? SaveFormat::Tsv : SaveFormat::Glossary;
}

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
        result = loadForeign(list, path, keepRunning, found);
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
