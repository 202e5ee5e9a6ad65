#include "games/FlagSettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "games/FlagImages.h"
#include "platform/Prompter.h"
#include "resources/ResourceIds.h"
#include "settings/QuizSettings.h"
#include "support/WindowTexts.h"

namespace lexicor {
namespace {

constexpr int kFlagBox = 1103;
constexpr int kUnflagBox = 1702;
constexpr int kUnaskedBox = 1105;
constexpr int kPercentRight = 1704;
constexpr int kOk = 1;
constexpr int kCancel = 2;

QString templateText(int control) {
    return dialogControlText(FlagSettingsDialog::kTemplateId, control);
}

QSpinBox* percentBox(QWidget* parent, int value, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setRange(0, 100);
    box->setValue(std::clamp(value, 0, 100));
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

FlagSettingsDialog::FlagSettingsDialog(QuizSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    setWindowTitle(dialogTitleText(kTemplateId));
    m_flag = new QCheckBox(templateText(kFlagBox).trimmed(), this);
    m_flag->setObjectName(QStringLiteral("flagWord"));
    m_flag->setChecked(settings.flagWord);
    m_flagLimit = percentBox(this, settings.flagWordLimit, "flagWordLimit");
    m_unflag = new QCheckBox(templateText(kUnflagBox).trimmed(), this);
    m_unflag->setObjectName(QStringLiteral("unFlagWord"));
    m_unflag->setChecked(settings.unFlagWord);
    m_unflagLimit = percentBox(this, settings.unFlagWordLimit, "unFlagWordLimit");
    m_changeUnasked = new QCheckBox(templateText(kUnaskedBox), this);
    m_changeUnasked->setObjectName(QStringLiteral("changeUnasked"));
    m_changeUnasked->setChecked(settings.changeUnasked);
    m_unaskedTo = new QComboBox(this);
    m_unaskedTo->setObjectName(QStringLiteral("changeUnaskedTo"));
    const QStringList choices = stringText(strings::kUnaskedChoices).split(QLatin1Char('\n'));
    for (int i = 0; i < choices.size() && i < 2; ++i) {
        m_unaskedTo->addItem(flagImage(i), choices[i]);
    }
    m_unaskedTo->setCurrentIndex(std::clamp(settings.changeUnaskedTo, 0, 1));

    auto* grid = new QGridLayout;
    grid->addWidget(m_flag, 0, 0);
    grid->addWidget(m_flagLimit, 0, 1);
    grid->addWidget(new QLabel(templateText(kPercentRight), this), 0, 2);
    grid->addWidget(m_unflag, 1, 0);
    grid->addWidget(m_unflagLimit, 1, 1);
    grid->addWidget(new QLabel(templateText(kPercentRight), this), 1, 2);
    grid->addWidget(m_changeUnasked, 2, 0);
    grid->addWidget(m_unaskedTo, 2, 1, 1, 2);
    grid->setColumnStretch(3, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(templateText(kOk), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(templateText(kCancel), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &FlagSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FlagSettingsDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    for (QCheckBox* box : {m_flag, m_unflag, m_changeUnasked}) {
        connect(box, &QCheckBox::toggled, this, &FlagSettingsDialog::updateEnabling);
    }
    updateEnabling();
}

void FlagSettingsDialog::updateEnabling() {
    m_flagLimit->setEnabled(m_flag->isChecked());
    m_unflagLimit->setEnabled(m_unflag->isChecked());
    m_unaskedTo->setEnabled(m_changeUnasked->isChecked());
}

void FlagSettingsDialog::accept() {
    // A typed value counts even before the spin box has taken it.
    m_flagLimit->interpretText();
    m_unflagLimit->interpretText();
    if (m_flag->isChecked() && m_unflag->isChecked() &&
        m_unflagLimit->value() >= m_flagLimit->value()) {
        lexicor::showMessage(this, stringText(strings::kLimitsCross), MessageIcon::Information);
        return;
    }
    m_settings.flagWord = m_flag->isChecked();
    m_settings.flagWordLimit = m_flagLimit->value();
    m_settings.unFlagWord = m_unflag->isChecked();
    m_settings.unFlagWordLimit = m_unflagLimit->value();
    m_settings.changeUnasked = m_changeUnasked->isChecked();
    m_settings.changeUnaskedTo = m_unaskedTo->currentIndex();
    QDialog::accept();
}

} // namespace lexicor
