#pragma once

#include <map>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace lexicor::test {

// The letters that Alt presses in the window as it shows now, each with the texts
// that claim it; a letter with two texts moves the focus between them instead of
// doing what either says.
inline std::vector<std::string> mnemonicClashes(const QWidget& window) {
    std::map<int, QStringList> owners;
    const auto claim = [&owners](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            owners[key[0].toCombined()].append(text);
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            claim(button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            claim(label->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            claim(group->title());
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                claim(tabs->tabText(i));
    }
    std::vector<std::string> clashes;
    for (const auto& [key, texts] : owners) {
        if (texts.size() > 1)
            clashes.push_back(texts.join(QStringLiteral(" / ")).toStdString());
    }
    return clashes;
}

} // namespace lexicor::test
