#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/GlossaryFile.h"
#include "tool/ToolCommand.h"

namespace lexicor {
class WordList;
}

namespace lexicor::tool {

// A new, empty list for a command. The program ends right after its command, and
// freeing a large list entry by entry would then only cost time, so the list is never
// freed: it stays reachable from a static pointer, which leak checkers do not report.
WordList& commandList();

// Loads `path` as loadGlossary does; on failure writes the reason to io.err.
bool loadForTool(const std::string& path, WordList& list, ToolIo& io, LoadResult* result = nullptr,
                 GlossaryFileInfo* info = nullptr);
// Saves as saveGlossary does; on failure writes the reason to io.err.
bool saveForTool(WordList& list, const std::string& path, bool forceUnicode, ToolIo& io,
                 GlossaryFileInfo* info = nullptr);

// Loads `path` as loadForTool does and prints its info lines to io.out.
bool loadAndPrintInfo(const std::string& path, WordList& list, ToolIo& io);

// UTF-8 for the terminal; with escape, backslash, TAB, CR and LF become \\, \t, \r, \n.
std::string terminalText(std::u16string_view s, bool escape);
std::string_view encodingName(TextEncoding encoding);

// A decimal integer that fits an int, or nothing.
std::optional<long long> parseInteger(const std::string& s);

} // namespace lexicor::tool
