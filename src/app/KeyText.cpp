#include "app/KeyText.h"

#include <QRegularExpression>

namespace lexicor {

namespace {

struct KeyName {
    const char16_t* name;
    Qt::Key key;
};

// Names that Qt's portable key text does not read, or reads differently.
constexpr KeyName kKeyNames[] = {
    {u"uppil", Qt::Key_Up},         {u"nedpil", Qt::Key_Down},  {u"vänsterpil", Qt::Key_Left},
    {u"högerpil", Qt::Key_Right},   {u"del", Qt::Key_Delete},   {u"ins", Qt::Key_Insert},
    {u"enter", Qt::Key_Return},     {u"retur", Qt::Key_Return}, {u"esc", Qt::Key_Escape},
    {u"mellanslag", Qt::Key_Space}, {u"pgup", Qt::Key_PageUp},  {u"pgdn", Qt::Key_PageDown},
    {u"home", Qt::Key_Home},        {u"end", Qt::Key_End},      {u"tab", Qt::Key_Tab},
};

} // namespace

QList<QKeySequence> parseAccelerator(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('+'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    Qt::KeyboardModifiers modifiers;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString m = parts[i].trimmed().toLower();
        if (m == u"ctrl")
            modifiers |= Qt::ControlModifier;
        else if (m == u"shift")
            modifiers |= Qt::ShiftModifier;
        else if (m == u"alt")
            modifiers |= Qt::AltModifier;
        else
            return {};
    }
    const QString keyText = parts.last().trimmed();
    const QString lower = keyText.toLower();
    int key = 0;
    for (const KeyName& name : kKeyNames) {
        if (lower == QStringView(name.name)) {
            key = name.key;
            break;
        }
    }
    if (key == 0) {
        const QKeySequence single = QKeySequence::fromString(keyText, QKeySequence::PortableText);
        if (single.count() != 1 || single[0].keyboardModifiers() != Qt::NoModifier)
            return {};
        key = single[0].key();
    }
    QList<QKeySequence> result{QKeySequence(QKeyCombination(modifiers, Qt::Key(key)))};
    if (key == Qt::Key_Return)
        result.append(QKeySequence(QKeyCombination(modifiers, Qt::Key_Enter)));
    return result;
}

QString plainMenuText(const QString& menuText) {
    QString text = menuText.section(QLatin1Char('\t'), 0, 0);
    // "&&" is a literal ampersand; every other "&" only marks the mnemonic.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    static const QRegularExpression numbered(QStringLiteral("^\\d\\s+"));
    text.remove(numbered);
    if (text.endsWith(QStringLiteral("...")))
        text.chop(3);
    return text.trimmed();
}

} // namespace lexicor
