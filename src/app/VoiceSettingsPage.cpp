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

// The automatic choice first, then `items` (text, data) while the service can read.
void fillBox(QComboBox& box, const QList<std::pair<QString, QString>>& items) {
    box.clear();
    box.addItem(stringText(strings::kVoiceAutomatic), QString());
    if (!ReadAloud::available())
        return;
    for (const auto& [text, data] : items)
        box.addItem(text, data);
}

// Each language of the table that a voice speaks.
QList<std::pair<QString, QString>> languageItems() {
    QList<std::pair<QString, QString>> items;
    for (const std::string& code : knownLanguageCodes()) {
        const QString qcode = QString::fromStdString(code);
        if (Speech::current().hasVoice(qcode))
            items.append(
                {QStringLiteral("%1 (%2)").arg(QLocale(qcode).nativeLanguageName(), qcode), qcode});
    }
    return items;
}

QList<std::pair<QString, QString>> voiceItems(const QString& code) {
    QList<std::pair<QString, QString>> items;
    for (const QString& voice : Speech::current().voiceNames(code))
        items.append({voice, voice});
    return items;
}

// A choice the service has nothing for now is kept as it is.
void select(QComboBox& box, const QString& data) {
    int index = box.findData(data);
    if (index < 0) {
        box.addItem(data, data);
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
    // Said on the page itself: a tooltip on greyed boxes is easily missed.
    m_reason = new QLabel(this);
    m_reason->setObjectName(QStringLiteral("voicesUnavailable"));
    m_reason->setWordWrap(true);
    layout->addWidget(m_reason);
    auto* grid = new QGridLayout;
    for (const QString& name : m_names) {
        Row row{new QComboBox(this), new QComboBox(this)};
        row.language->setObjectName(QStringLiteral("voice:") + name);
        row.voice->setObjectName(QStringLiteral("voiceName:") + name);
        fillBox(*row.language, languageItems());
        auto* label = new QLabel(name, this);
        label->setTextFormat(Qt::PlainText);
        const int at = int(m_rows.size());
        grid->addWidget(label, at, 0);
        grid->addWidget(row.language, at, 1);
        grid->addWidget(row.voice, at, 2);
        m_rows.append(row);
        connect(row.language, &QComboBox::currentIndexChanged, this,
                [this, at] { fillVoices(at, QString()); });
        fillVoices(at, QString());
    }
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    layout->addStretch(1);

    showAvailability();
    // The service may answer while the sheet is open.
    connect(&Speech::current(), &Speech::stateChanged, this, &VoiceSettingsPage::refreshVoices);
}

QString VoiceSettingsPage::spokenCode(qsizetype row) const {
    const QString chosen = m_rows[row].language->currentData().toString();
    return chosen.isEmpty() ? QString::fromStdString(languageCodeOf(toU16(m_names[row]))) : chosen;
}

void VoiceSettingsPage::fillVoices(qsizetype row, const QString& voice) {
    QComboBox& box = *m_rows[row].voice;
    const QSignalBlocker quiet(box);
    fillBox(box, voiceItems(spokenCode(row)));
    select(box, voice);
}

void VoiceSettingsPage::showAvailability() {
    const QString reason = ReadAloud::unavailableReason();
    m_reason->setText(reason);
    m_reason->setVisible(!reason.isEmpty());
    for (const Row& row : std::as_const(m_rows)) {
        for (QComboBox* box : {row.language, row.voice}) {
            box->setEnabled(reason.isEmpty());
            box->setToolTip(reason);
        }
    }
}

void VoiceSettingsPage::refreshVoices() {
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const QString language = m_rows[i].language->currentData().toString();
        const QString voice = m_rows[i].voice->currentData().toString();
        {
            const QSignalBlocker quiet(m_rows[i].language);
            fillBox(*m_rows[i].language, languageItems());
            select(*m_rows[i].language, language);
        }
        fillVoices(i, voice);
    }
    showAvailability();
}

void VoiceSettingsPage::load() {
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const std::u16string name = toU16(m_names[i]);
        const VoiceChoice chosen = voiceChoiceOf(name, m_choices);
        // A choice that only repeats the table's shows as the automatic one.
        const bool tableLanguage = chosen.code == languageCodeOf(name);
        {
            const QSignalBlocker quiet(m_rows[i].language);
            select(*m_rows[i].language,
                   tableLanguage ? QString() : QString::fromStdString(chosen.code));
        }
        fillVoices(i, toQString(chosen.voice));
    }
}

void VoiceSettingsPage::save() {
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const QString voice = m_rows[i].voice->currentData().toString();
        const QString language = m_rows[i].language->currentData().toString();
        // A voice alone names the table's language, so the choice is stored with it.
        const QString code = voice.isEmpty() ? language : spokenCode(i);
        setLanguageChoice(m_choices, toU16(m_names[i]), code.toStdString(), toU16(voice));
    }
}

} // namespace lexicor
