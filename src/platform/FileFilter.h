#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace lexicor {

struct FileFilter {
    QString name;
    QStringList patterns;

    bool operator==(const FileFilter&) const = default;
};

// Reads a filter in the string table's form, "Glosfil|*.gls|Alla filer (*.*)|*.*||":
// name and pattern alternate, ";" separates several patterns, and an empty name
// ends the list (whatever follows it, such as a final line feed, is ignored).
// "*.*" becomes "*", since on this platform a name without a dot is a file too.
QList<FileFilter> parseFileFilter(const QString& filter);

// The extension a name typed without one gets under this filter: its first pattern's,
// "*.kvtml" gives "kvtml"; `fallback` for a pattern such as "*" that names none.
QString suffixOf(const FileFilter& filter, const QString& fallback);

// One Qt name filter per entry, "Glosfil (*.gls)". A name that already ends in
// its own pattern list in parentheses keeps it, with the patterns as converted.
QStringList qtNameFilters(const QList<FileFilter>& filters);

} // namespace lexicor
