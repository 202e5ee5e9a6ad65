#pragma once

#include <string>
#include <vector>

#include <QList>
#include <QStringList>

#include "games/PropertySheet.h"
#include "resources/ResourceIds.h"

class QComboBox;

namespace lexicor {

// "Röster": the voice each language name is read with: a language, or one of the
// service's named voices, "Automatiskt" leaving it to the language table. Greyed,
// with the reason, while there is no speech service; filled in when it answers.
class VoiceSettingsPage : public SheetPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = dialogs::kSettingsVoicesPage;

    // languageNames are the open glossary's; the names already chosen are added.
    VoiceSettingsPage(std::vector<std::u16string>& choices, const QStringList& languageNames,
                      QWidget* parent = nullptr);

    void load() override;
    std::optional<PageProblem> check() const override { return std::nullopt; }
    void save() override;

private:
    void showAvailability();
    void refreshVoices();

    std::vector<std::u16string>& m_choices;
    QStringList m_names;
    QList<QComboBox*> m_boxes;
};

} // namespace lexicor
