#pragma once

#include <QDialog>

#include "resources/ResourceIds.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace lexicor {

struct QuizSettings;

// "Flagginställningar": the rules by which a finished quiz flags and unflags words.
// OK stores them unless the unflag limit reaches the flag limit while both rules
// are on; Cancel stores nothing.
class FlagSettingsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = dialogs::kFlagSettings;

    explicit FlagSettingsDialog(QuizSettings& settings, QWidget* parent = nullptr);

    void accept() override;

private:
    void updateEnabling();

    QuizSettings& m_settings;
    QCheckBox* m_flag = nullptr;
    QSpinBox* m_flagLimit = nullptr;
    QCheckBox* m_unflag = nullptr;
    QSpinBox* m_unflagLimit = nullptr;
    QCheckBox* m_changeUnasked = nullptr;
    QComboBox* m_unaskedTo = nullptr;
};

} // namespace lexicor
