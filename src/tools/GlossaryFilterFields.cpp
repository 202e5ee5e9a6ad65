#include "tools/GlossaryFilterFields.h"

#include <QGridLayout>
#include <QLabel>

#include "support/WindowTexts.h"

namespace lexicor {
namespace {

enum : int {
    kUseMini = 1029,
    kMiniUnit = 1055,
    kUseMax = 1035,
    kMaxUnit = 1056,
    kLang1Label = 1060,
    kAuthorLabel = 1061,
    kLang2Label = 1062,
    kCommentsLabel = 1063,
};

constexpr int kBoundMax = 10000;

template <class Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

GlossaryFilterFields::GlossaryFilterFields(int dialogId)
    : useMini(named(new QCheckBox(dialogControlText(dialogId, kUseMini)), "useMini")),
      mini(named(new QSpinBox, "mini")),
      useMax(named(new QCheckBox(dialogControlText(dialogId, kUseMax)), "useMax")),
      max(named(new QSpinBox, "max")), lang1(named(new QLineEdit, "lang1")),
      lang2(named(new QLineEdit, "lang2")), author(named(new QLineEdit, "author")),
      comments(named(new QLineEdit, "comments")), m_dialogId(dialogId) {
    for (QSpinBox* spin : {mini, max})
        spin->setRange(0, kBoundMax);
    for (QCheckBox* box : {useMini, useMax})
        QObject::connect(box, &QCheckBox::toggled, box, [this] { updateBoundsEnabling(); });
}

void GlossaryFilterFields::addBoundRows(QGridLayout& grid, int row) const {
    grid.addWidget(useMini, row, 0, 1, 2);
    grid.addWidget(mini, row, 2);
    grid.addWidget(new QLabel(dialogControlText(m_dialogId, kMiniUnit)), row, 3);
    grid.addWidget(useMax, row + 1, 0, 1, 2);
    grid.addWidget(max, row + 1, 2);
    grid.addWidget(new QLabel(dialogControlText(m_dialogId, kMaxUnit)), row + 1, 3);
}

void GlossaryFilterFields::addHeaderRows(QGridLayout& grid, int row) const {
    const auto label = [this](int control, QWidget* buddy) {
        auto* l = new QLabel(dialogControlText(m_dialogId, control));
        l->setBuddy(buddy);
        return l;
    };
    grid.addWidget(label(kLang1Label, lang1), row, 0);
    grid.addWidget(lang1, row, 1, 1, 3);
    grid.addWidget(label(kAuthorLabel, author), row, 4);
    grid.addWidget(author, row, 5);
    grid.addWidget(label(kLang2Label, lang2), row + 1, 0);
    grid.addWidget(lang2, row + 1, 1, 1, 3);
    grid.addWidget(label(kCommentsLabel, comments), row + 1, 4);
    grid.addWidget(comments, row + 1, 5);
}

void GlossaryFilterFields::updateBoundsEnabling() const {
    mini->setEnabled(useMini->isChecked());
    max->setEnabled(useMax->isChecked());
}

} // namespace lexicor
