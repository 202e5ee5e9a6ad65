#pragma once

#include <string>
#include <vector>

#include <QList>
#include <QStringList>

#include "games/PropertySheet.h"
#include "resources/ResourceIds.h"

class QComboBox;
class QLabel;

namespace lexicor {

// "Röster": what each language name is read with: a language and one of the service's
// named voices for it, "Automatiskt" leaving either to the language table and the
// service. Greyed, with the reason, while there is no speech service; filled in when
// it answers.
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
    struct Row {
        QComboBox* language;
        QComboBox* voice;
    };

    // The language a row's name is read in: the chosen one, else the table's.
    QString spokenCode(qsizetype row) const;
    // The row's voices for its language, `voice` selected.
    void fillVoices(qsizetype row, const QString& voice);
    void showAvailability();
    void refreshVoices();

    std::vector<std::u16string>& m_choices;
    QStringList m_names;
    QList<Row> m_rows;
    QLabel* m_reason = nullptr;
};

} // namespace lexicor
