#include "platform/FileFilter.h"

#include <QRegularExpression>

namespace lexicor {

namespace {

QString convertPattern(const QString& pattern) {
    return pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern;
}

} // namespace

QList<FileFilter> parseFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QList<FileFilter> filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString name = parts[i].trimmed();
        if (name.isEmpty())
            break;
        FileFilter entry{name, {}};
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'))) {
            const QString trimmed = pattern.trimmed();
            if (!trimmed.isEmpty())
                entry.patterns.append(convertPattern(trimmed));
        }
        if (entry.patterns.isEmpty())
            entry.patterns.append(QStringLiteral("*"));
        filters.append(entry);
    }
    return filters;
}

QString suffixOf(const FileFilter& filter, const QString& fallback) {
    const QString first = filter.patterns.value(0);
    const QString suffix = first.startsWith(QStringLiteral("*.")) ? first.mid(2) : QString();
    const bool plain = !suffix.isEmpty() && !suffix.contains(QLatin1Char('*')) &&
                       !suffix.contains(QLatin1Char('?'));
    return plain ? suffix : fallback;
}

QStringList qtNameFilters(const QList<FileFilter>& filters) {
    QStringList result;
    for (const FileFilter& filter : filters) {
        const QString patterns = filter.patterns.join(QLatin1Char(' '));
        QString name = filter.name;
        // "Alla filer (*.*)": the shown list is the name's own, so it is replaced
        // rather than repeated; Qt reads the patterns from the last parentheses.
        const qsizetype open = name.lastIndexOf(QLatin1Char('('));
        if (name.endsWith(QLatin1Char(')')) && open >= 0) {
            const QString own = name.mid(open + 1, name.size() - open - 2);
            QStringList ownPatterns;
            for (const QString& p :
                 own.split(QRegularExpression(QStringLiteral("[; ]")), Qt::SkipEmptyParts))
                ownPatterns.append(convertPattern(p));
            if (ownPatterns == filter.patterns) {
                result.append(name.left(open) + QLatin1Char('(') + patterns + QLatin1Char(')'));
                continue;
            }
        }
        result.append(name + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return result;
}

} // namespace lexicor
