#include "tool/ToolSupport.h"

#include <cstring>
#include <memory>
#include <ostream>
#include <sys/stat.h>
#include <vector>

#include "model/WordList.h"
#include "text/Utf.h"

namespace lexicor::tool {

bool loadForTool(const std::string& path, WordList& list, ToolIo& io, LoadResult* result,
                 GlossaryFileInfo* info) {
    GlossaryFileInfo found;
    const LoadResult code = loadGlossary(list, std::filesystem::path(path), nullptr, &found);
    if (result) {
        *result = code;
    }
    if (info) {
        *info = found;
    }
    if (code != LoadResult::Failed) {
        if (found.extraLanguages > 0) {
            io.err << "lexicor-tool: " << path << ": the first two languages were read, "
                   << found.extraLanguages << " more left out\n";
        }
        return true;
    }
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        io.err << "lexicor-tool: " << path << ": " << std::strerror(errno) << '\n';
    } else if (S_ISDIR(st.st_mode)) {
        io.err << "lexicor-tool: " << path << ": is a folder\n";
    } else if (found.format == kWordQuizMagic) {
        io.err << "lexicor-tool: " << path << ": WordQuiz file without a [Vocabulary] line\n";
    } else if (found.format == u"KVTML") {
        io.err << "lexicor-tool: " << path << ": KVTML file that is not well-formed XML\n";
    } else {
        io.err << "lexicor-tool: " << path << ": cannot be read\n";
    }
    return false;
}

bool saveForTool(WordList& list, const std::string& path, bool forceUnicode, ToolIo& io,
                 GlossaryFileInfo* info) {
    GlossaryFileInfo written;
    const bool ok = saveGlossary(list, std::filesystem::path(path), false, forceUnicode, &written);
    if (info) {
        *info = written;
    }
    if (!ok) {
        io.err << "lexicor-tool: cannot write " << path << ": " << std::strerror(written.error)
               << " (the file was not changed)\n";
    }
    return ok;
}

std::string_view encodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Ansi:
        return "ansi";
    case TextEncoding::Utf16BE:
        return "utf-16be";
    case TextEncoding::Utf16LE:
        return "utf-16le";
    case TextEncoding::Utf8:
        return "utf-8";
    }
    return "ansi";
}

std::string terminalText(std::u16string_view s, bool escape) {
    // Header texts cannot hold a line end once read from a file, but an escaped form
    // keeps the one-line-per-value output intact whatever happens.
    std::u16string t;
    t.reserve(s.size());
    for (char16_t c : s) {
        switch (c) {
        case u'\\':
            t += escape ? u"\\\\" : u"\\";
            break;
        case u'\t':
            t += escape ? u"\\t" : u"\t";
            break;
        case u'\r':
            t += u"\\r";
            break;
        case u'\n':
            t += u"\\n";
            break;
        default:
            t += c;
        }
    }
    return text::toUtf8(t);
}

namespace {

void printInfo(const WordList& list, LoadResult result, const GlossaryFileInfo& info,
               std::ostream& out) {
    out << "result: " << static_cast<int>(result) << '\n'
        << "format: " << terminalText(info.format, false) << '\n'
        << "encoding: " << encodingName(info.encoding) << '\n'
        << "author: " << terminalText(list.author(), false) << '\n'
        << "comments: " << terminalText(list.comments(), false) << '\n'
        << "language1: " << terminalText(list.languageName(0), false) << '\n'
        << "language2: " << terminalText(list.languageName(1), false) << '\n';
    for (int lang = 0; lang < 2; ++lang) {
        out << "question" << lang + 1 << ": " << (list.customQuestionEnabled(lang) ? 1 : 0) << ' '
            << terminalText(list.customQuestion(lang), false) << '\n';
    }
    out << "entries: " << list.count() << '\n'
        << "flagged1: " << list.flagCount(0) << '\n'
        << "flagged2: " << list.flagCount(1) << '\n'
        << "notes: " << list.noteCount() << '\n';
}

} // namespace

WordList& commandList() {
    static auto* const kept = new std::vector<std::unique_ptr<WordList>>();
    kept->push_back(std::make_unique<WordList>());
    return *kept->back();
}

bool loadAndPrintInfo(const std::string& path, WordList& list, ToolIo& io) {
    LoadResult result = LoadResult::Failed;
    GlossaryFileInfo info;
    if (!loadForTool(path, list, io, &result, &info)) {
        return false;
    }
    printInfo(list, result, info, io.out);
    return true;
}

std::optional<long long> parseInteger(const std::string& s) {
    if (s.empty() || s.size() > 12) {
        return std::nullopt;
    }
    std::size_t i = s[0] == '-' || s[0] == '+' ? 1 : 0;
    if (i == s.size()) {
        return std::nullopt;
    }
    long long value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (s[i] - '0');
    }
    return s[0] == '-' ? -value : value;
}

} // namespace lexicor::tool
