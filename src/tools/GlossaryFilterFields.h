#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include "platform/QtText.h"

class QGridLayout;

namespace lexicor {

// The filter fields the file search and the import share: the least and the most
// number of entries, each behind its box, and the languages, author and comments a
// glossary's header must hold. Both dialogs number these controls alike.
class GlossaryFilterFields {
public:
    // The fields with the texts of dialog `dialogId`; a bound's spin box follows its box.
    explicit GlossaryFilterFields(int dialogId);

    // The two bound rows at `row` and `row + 1`, in columns 0 to 3.
    void addBoundRows(QGridLayout& grid, int row) const;
    // The language rows at `row` and `row + 1`: language 1 and author, language 2 and
    // comments, in columns 0 to 5.
    void addHeaderRows(QGridLayout& grid, int row) const;

    // Settings are the file search's or the import's; their fields are named alike.
    template <class Settings>
    void show(const Settings& s) {
        useMini->setChecked(s.useMiniValue);
        useMax->setChecked(s.useMaxValue);
        mini->setValue(s.miniValue);
        max->setValue(s.maxValue);
        lang1->setText(toQString(s.lang1));
        lang2->setText(toQString(s.lang2));
        author->setText(toQString(s.author));
        comments->setText(toQString(s.comments));
        updateBoundsEnabling();
    }
    template <class Settings>
    void store(Settings& s, bool trimTexts) const {
        const auto text = [trimTexts](const QLineEdit* edit) {
            return toU16(trimTexts ? edit->text().trimmed() : edit->text());
        };
        s.useMiniValue = useMini->isChecked();
        s.useMaxValue = useMax->isChecked();
        s.miniValue = mini->value();
        s.maxValue = max->value();
        s.lang1 = text(lang1);
        s.lang2 = text(lang2);
        s.author = text(author);
        s.comments = text(comments);
    }

    void updateBoundsEnabling() const;

    QCheckBox* useMini;
    QSpinBox* mini;
    QCheckBox* useMax;
    QSpinBox* max;
    QLineEdit* lang1;
    QLineEdit* lang2;
    QLineEdit* author;
    QLineEdit* comments;

private:
    int m_dialogId;
};

} // namespace lexicor
