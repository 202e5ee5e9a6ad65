#pragma once

#include <QString>

namespace lexicor {

// The MIME type of glossary files and the desktop entry that opens them.
inline constexpr char kGlossaryMimeType[] = "application/x-lexicor-glossary";
inline constexpr char kDesktopEntryName[] = "lexicor.desktop";

// Makes `programPath` the current user's program for glossary files, the freedesktop
// way: the MIME type (glob and first-line magic), a desktop entry that opens files
// with it and the icon go into the user's data folder ($XDG_DATA_HOME), the MIME and
// desktop databases are updated where their tools exist, and `xdg-mime default`
// makes the entry the type's default. False when the files cannot be written or
// xdg-mime fails.
bool associateGlossaryFiles(const QString& programPath);

// The Exec value that starts `programPath` with the files opened: the path quoted
// and escaped as desktop entries require, then "%F". Empty for a path that cannot
// stand in a desktop entry (a line break in it).
QString desktopExecLine(const QString& programPath);

} // namespace lexicor
