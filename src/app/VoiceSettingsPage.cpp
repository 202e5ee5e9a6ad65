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

// A combo item's data: "code" or "code/voice", as the choice is stored; empty for
// the automatic choice.
QString choiceData(const QString& code, const QString& voice) {
    return voice.isEmpty() ? code : code + QLatin1Char('/') + voice;
}

// The automatic choice, then each language of the table that a voice speaks, each
// followed by the service's named voices for it.
void fillVoiceBox(QComboBox& box) {
    box.clear();
    box.addItem(stringText(strings::kVoiceAutomatic), QString());
    if (!ReadAloud::available())
        return;
    Speech& speech = Speech::current();
    for (const std::string& code : knownLanguageCodes()) {
        const QString qcode = QString::fromStdString(code);
        if (!speech.hasVoice(qcode))
            continue;
        const QString language =
            QStringLiteral("%1 (%2)").arg(QLocale(qcode).nativeLanguageName(), qcode);
        box.addItem(language, qcode);
        for (const QString& voice : speech.voiceNames(qcode))
            box.addItem(QStringLiteral("%1 – %2").arg(language, voice), choiceData(qcode, voice));
    }
}

// A choice the service has no voice for now is kept as it is.
void selectChoice(QComboBox& box, const QString& data) {
    int index = box.findData(data);
    if (index < 0) {
        const QString voice = data.section(QLatin1Char('/'), 1);
        const QString code = data.section(QLatin1Char('/'), 0, 0);
        box.addItem(voice.isEmpty() ? code : QStringLiteral("%1 – %2").arg(code, voice), data);
        index = box.count() - 1;
    }
    box.setCurrentIndex(index);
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
        auto* box = new QComboBox(this);
        fillVoiceBox(*box);
        box->setObjectName(QStringLiteral("voice:") + name);
        rows->addWidget(label, int(m_boxes.size()), 0);
        rows->addWidget(box, int(m_boxes.size()), 1);
        m_boxes.append(box);
    }
    rows->setColumnStretch(2, 1);
    layout->addLayout(rows);
    layout->addStretch(1);

    showAvailability();
    // The service may answer while the sheet is open.
    connect(&Speech::current(), &Speech::stateChanged, this, &VoiceSettingsPage::refreshVoices);
}

void VoiceSettingsPage::showAvailability() {
    const QString reason = ReadAloud::unavailableReason();
    for (QComboBox* box : std::as_const(m_boxes)) {
        box->setEnabled(reason.isEmpty());
        box->setToolTip(reason);
    }
}

void VoiceSettingsPage::refreshVoices() {
    for (QComboBox* box : std::as_const(m_boxes)) {
        const QString kept = box->currentData().toString();
        fillVoiceBox(*box);
        selectChoice(*box, kept);
    }
    showAvailability();
}

void VoiceSettingsPage::load() {
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        const std::u16string name = toU16(m_names[i]);
        const VoiceChoice chosen = voiceChoiceOf(name, m_choices);
        // A choice that only repeats the table's shows as the automatic one.
        const bool automatic = chosen.voice.empty() && chosen.code == languageCodeOf(name);
        selectChoice(*m_boxes[i], automatic ? QString()
                                            : choiceData(QString::fromStdString(chosen.code),
                                                         toQString(chosen.voice)));
    }
}

void VoiceSettingsPage::save() {
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        const QString data = m_boxes[i]->currentData().toString();
        setLanguageChoice(m_choices, toU16(m_names[i]),
                          data.section(QLatin1Char('/'), 0, 0).toStdString(),
                          toU16(data.section(QLatin1Char('/'), 1)));
    }
}

} // namespace lexicor
