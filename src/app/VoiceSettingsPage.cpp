#include "app/VoiceSettingsPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "model/SpokenText.h"
#include "platform/Speech.h"
#include "support/ReadAloud.h"
#include "support/WindowTexts.h"

namespace lexicor {

namespace {

constexpr int kIntroId = 1001;

void addName(QStringList& names, const QString& name) {
    const QString trimmed = name.trimmed();
    if (!trimmed.isEmpty() && !names.contains(trimmed, Qt::CaseInsensitive))
        names.append(trimmed);
}

} // namespace

VoiceSettingsPage::VoiceSettingsPage(std::vector<std::u16string>& choices,
                                     const QStringList& languageNames, QWidget* parent)
    : SheetPage(parent), m_choices(choices) {
    for (const QString& name : languageNames)
        addName(m_names, name);
    for (const std::u16string& name : languageChoiceNames(m_choices))
        addName(m_names, toQString(name));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(dialogControlText(kDialogId, kIntroId), this));
    auto* rows = new QGridLayout;
    for (const QString& name : m_names) {
        auto* label = new QLabel(name, this);
        label->setTextFormat(Qt::PlainText);
        QComboBox* box = voiceBox();
        box->setObjectName(QStringLiteral("voice:") + name);
        rows->addWidget(label, int(m_boxes.size()), 0);
        rows->addWidget(box, int(m_boxes.size()), 1);
        m_boxes.append(box);
    }
    rows->setColumnStretch(2, 1);
    layout->addLayout(rows);
    layout->addStretch(1);

    const QString reason = ReadAloud::unavailableReason();
    for (QComboBox* box : std::as_const(m_boxes)) {
        box->setEnabled(reason.isEmpty());
        box->setToolTip(reason);
    }
}

// The automatic choice, then each language of the table that a voice speaks.
QComboBox* VoiceSettingsPage::voiceBox() {
    auto* box = new QComboBox(this);
    box->addItem(stringText(strings::kVoiceAutomatic), QString());
    if (!ReadAloud::available())
        return box;
    Speech& speech = Speech::current();
    for (const std::string& code : knownLanguageCodes()) {
        const QString qcode = QString::fromStdString(code);
        if (speech.hasVoice(qcode))
            box->addItem(QStringLiteral("%1 (%2)").arg(QLocale(qcode).nativeLanguageName(), qcode),
                         qcode);
    }
    return box;
}

void VoiceSettingsPage::load() {
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        QComboBox* box = m_boxes[i];
        const std::u16string name = toU16(m_names[i]);
        // A choice that only repeats the table's shows as the automatic one.
        const std::string chosen = languageCodeOf(name, m_choices);
        const QString code =
            chosen == languageCodeOf(name) ? QString() : QString::fromStdString(chosen);
        int index = box->findData(code);
        // A choice the service has no voice for now is kept as it is.
        if (index < 0) {
            box->addItem(code, code);
            index = box->count() - 1;
        }
        box->setCurrentIndex(index);
    }
}

void VoiceSettingsPage::save() {
    for (qsizetype i = 0; i < m_boxes.size(); ++i)
        setLanguageChoice(m_choices, toU16(m_names[i]),
                          m_boxes[i]->currentData().toString().toStdString());
}

} // namespace lexicor
