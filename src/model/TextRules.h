#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/CodePage.h"

namespace lexicor {

// The text rules shared by the editor, the file readers, the quiz engine, duplicate
// detection and find: alternatives are separated by "*" and stored joined by " * ",
// square brackets hold comments, and whitespace is normalised whenever a word is stored.

// A word split into its alternatives, each cleaned, and joined again by " * ".
std::u16string normalizeWordText(std::u16string_view s);
// normalizeWordText would return s unchanged; a quick test most stored words pass.
bool isNormalWord(std::u16string_view s);
// The characters a word or note must hold before normalising can change it: a text
// without any (most of those read from a file) is normal as it stands.
constexpr bool mayNeedNormalizing(char16_t c) {
    return c <= u' ' || c == u'*' || c == u'[' || c == 0x7F;
}
// normalizeText would leave s unchanged.
bool isNormalText(std::u16string_view s);

// Removes every closed [comment] (inner groups first), then normalises the word; an
// unclosed "[" stops the stripping and everything before it stays.
std::u16string stripComments(std::u16string_view s);

// In place: ASCII control characters become spaces, runs of spaces collapse to one,
// and one space at either end is removed.
void normalizeText(std::u16string& s);
// The same as a function result.
std::u16string normalizedText(std::u16string_view s);

// Takes the text before the first separator out of s (separator included) into
// token and returns true; without a separator the whole of s becomes the token, s is
// emptied and the result is false (this was the last token).
bool splitFirst(std::u16string& s, std::u16string_view separator, std::u16string& token);

// Position of pattern in text at or after start, or -1. With wildcards "?" matches
// any character and "*" any run (leading and trailing "*" are dropped); wholeWord
// requires non-letters (or the ends of the text) around the match. *outEnd receives
// the position of the last matched character.
int textFind(std::u16string_view text, std::u16string_view pattern, int start, bool ignoreCase,
             bool wildcards, bool wholeWord, int* outEnd = nullptr);

// textFind of one pattern in many texts: the pattern is lower-cased once, and each text
// is compared through a table of the case mapping (lower-cased into a reused buffer
// for wildcards), so a search over a whole glossary does not allocate per entry.
class TextMatcher {
public:
    TextMatcher(std::u16string_view pattern, bool ignoreCase, bool wildcards, bool wholeWord);
    bool emptyPattern() const { return m_pattern.empty(); }
    // As textFind with the matcher's pattern and options.
    int find(std::u16string_view text, int start = 0, int* outEnd = nullptr);

private:
    std::u16string m_pattern;
    std::u16string m_buffer;
    // The case mapping of every code unit.
    const char16_t* m_lower;
    bool m_ignoreCase;
    bool m_wildcards;
    bool m_wholeWord;
};

// Replaces every occurrence of find in s, left to right; inserted text is not searched
// again. Returns the number of replacements (0 for an empty find).
int replaceAll(std::u16string& s, std::u16string_view find, std::u16string_view replacement,
               bool ignoreCase);

// Every character through the platform's lower-case mapping.
std::u16string toLowerText(std::u16string_view s);

// The text survives a round trip through the active ANSI code page.
using text::isAnsiRepresentable;

// Deletes every [ ] group that holds nothing but spaces; used on each alternative.
void removeEmptyComments(std::u16string& s);

// The non-empty, cleaned alternatives of a word, in order.
std::vector<std::u16string> splitAlternatives(std::u16string_view s);
// Alternatives joined by " * ".
std::u16string joinAlternatives(const std::vector<std::u16string>& alternatives);

} // namespace lexicor
