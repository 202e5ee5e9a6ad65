#include "games/EntryChangeDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/TextRules.h"
#include "model/WordListHistory.h"
#include "quiz/QuizText.h"
#include "resources/ResourceIds.h"
#include "settings/AppSettings.h"
#include "support/DialogFont.h"
#include "support/WindowTexts.h"

namespace lexicor {
namespace {

constexpr int kEntries = 1099;
constexpr int kLanguage1Label = 1100;
constexpr int kLanguage2Label = 1101;
constexpr int kNoteLabel = 1102;
constexpr int kFieldIds[3] = {1008, 1010, 1012};
constexpr int kChange = 1;
constexpr int kClose = 2;

QString templateText(int control) {
    return dialogControlText(EntryChangeDialog::kTemplateId, control);
}

} // namespace

EntryChangeDialog::EntryChangeDialog(WordListHistory& glossary, int entry, AppSettings& settings,
                                     QWidget* parent)
    : QDialog(parent), m_glossary(glossary) {
    setWindowTitle(dialogTitleText(kTemplateId));
    m_entries = new QComboBox(this);
    m_entries->setObjectName(QStringLiteral("entries"));
    m_entries->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_entries->setMinimumContentsLength(40);
    for (int i = 0; i < glossary.current().count(); ++i) {
        m_entries->addItem(lineOf(i));
    }
    auto* form = new QFormLayout;
    auto* entriesLabel = new QLabel(templateText(kEntries), this);
    entriesLabel->setBuddy(m_entries);
    form->addRow(entriesLabel, m_entries);
    const QString labels[3] = {toQString(fillTemplate(toU16(templateText(kLanguage1Label)),
                                                      {glossary.current().languageName(0)})),
                               toQString(fillTemplate(toU16(templateText(kLanguage2Label)),
                                                      {glossary.current().languageName(1)})),
                               templateText(kNoteLabel)};
    for (int field = 0; field < 3; ++field) {
        m_fields[field] = new QLineEdit(this);
        m_fields[field]->setObjectName(QStringLiteral("field%1").arg(kFieldIds[field]));
        auto* label = new QLabel(labels[field], this);
        label->setBuddy(m_fields[field]);
        form->addRow(label, m_fields[field]);
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* change = buttons->addButton(templateText(kChange), QDialogButtonBox::ApplyRole);
    change->setObjectName(QStringLiteral("change"));
    change->setDefault(true);
    QPushButton* close = buttons->addButton(templateText(kClose), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("close"));
    connect(change, &QPushButton::clicked, this, &EntryChangeDialog::applyChange);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(m_entries, &QComboBox::currentIndexChanged, this, &EntryChangeDialog::showEntry);
    if (entry >= 0 && entry < glossary.current().count()) {
        m_entries->setCurrentIndex(entry);
    }
    showEntry(m_entries->currentIndex());
    const MiscSettings& misc = settings.misc;
    adjustDialogFont(
        *this,
        {misc.useOtherFont, misc.useOtherFontQuizOnly, toQString(misc.fontName), misc.fontSize},
        false);
}

int EntryChangeDialog::selectedEntry() const {
    return m_entries->currentIndex();
}

void EntryChangeDialog::applyChange() {
    const int entry = selectedEntry();
    if (entry < 0) {
        return;
    }
    const std::u16string word1 = normalizeWordText(toU16(m_fields[0]->text()));
    const std::u16string word2 = normalizeWordText(toU16(m_fields[1]->text()));
    if (word1.empty() || word2.empty()) {
        return;
    }
    m_glossary.changeEntry(word1, word2, toU16(m_fields[2]->text()), entry, false);
    ++m_changes;
    m_entries->setItemText(entry, lineOf(entry));
    showEntry(entry);
}

void EntryChangeDialog::showEntry(int entry) {
    if (entry < 0 || entry >= m_glossary.current().count()) {
        return;
    }
    for (int field = 0; field < 3; ++field) {
        m_fields[field]->setText(toQString(m_glossary.current().entry(entry).text(field)));
    }
}

QString EntryChangeDialog::lineOf(int entry) const {
    QString line = stringText(strings::kEntryLine);
    const WordEntry& e = m_glossary.current().entry(entry);
    line.replace(QStringLiteral("%1"), toQString(e.word(0)));
    line.replace(QStringLiteral("%2"), toQString(e.word(1)));
    line.replace(QStringLiteral("%n"), toQString(e.note()));
    return line;
}

} // namespace lexicor
