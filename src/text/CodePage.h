#pragma once

#include <string>
#include <string_view>

namespace lexicor::text {

// The ANSI code page stands for the one Windows would give the user's locale, so
// glossaries written on those systems read right. 0 in an argument means this one.
unsigned activeAnsiCodePage();
// Pins the active code page (tests pin 1252); 0 goes back to the locale's.
void setActiveAnsiCodePage(unsigned codePage);
// A code page this program can convert: windows-1252 or one ICU knows.
bool isKnownAnsiCodePage(unsigned codePage);
// The Windows ANSI code page of a POSIX locale name such as "sv_SE.UTF-8".
unsigned ansiCodePageForLocale(std::string_view localeName);

// ANSI bytes to UTF-16. Every byte yields a character; undefined bytes of a
// single-byte code page come through as the control character of the same value.
std::u16string toWide(std::string_view bytes, unsigned codePage = 0);

// UTF-16 to ANSI. A character without an equivalent becomes defaultChar ('?' when
// it is 0) and sets *lossy when lossy is given.
std::string toAnsi(std::u16string_view text, unsigned codePage = 0, char defaultChar = 0,
                   bool* lossy = nullptr);

// The text survives a round trip through the active ANSI code page unchanged.
bool isAnsiRepresentable(std::u16string_view s);

} // namespace lexicor::text
