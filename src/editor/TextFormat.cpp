#include "editor/TextFormat.h"

namespace lexicor {

QString fillPlaceholders(const QString& text, const QStringList& arguments) {
    QString result;
    result.reserve(text.size() + 32);
    qsizetype next = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('%') && i + 1 < text.size()) {
            const QChar d = text[i + 1];
            if (d == QLatin1Char('s')) {
                if (next < arguments.size())
                    result += arguments[next];
                ++next;
                ++i;
                continue;
            }
            if (d == QLatin1Char('%')) {
                result += QLatin1Char('%');
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

QString escapeMnemonics(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace lexicor
