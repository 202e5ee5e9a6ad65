#include "app/SettingsSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "app/FileAssociation.h"
#include "app/VariableMenu.h"
#include "app/VoiceSettingsPage.h"
#include "games/SpinEdit.h"
#include "platform/Prompter.h"
#include "resources/ResourceIds.h"
#include "settings/AppSettings.h"
#include "support/DialogFont.h"
#include "support/FormatCount.h"
#include "support/WindowTexts.h"

namespace lexicor {

namespace {

constexpr int kNoteId = 1436;
// The duplicate limit's arrows go to 10 000; a typed value may reach a million.
constexpr int kDuplicateMaxArrowLimit = 10000;
constexpr int kDuplicateMaxLimit = 1000000;

template <class W>
W* named(W* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

QCheckBox* checkBox(QWidget* parent, int dialog, int id) {
    return named(new QCheckBox(dialogControlText(dialog, id), parent), id);
}

QPushButton* button(QWidget* parent, int dialog, int id) {
    return named(new QPushButton(dialogControlText(dialog, id), parent), id);
}

QLabel* label(QWidget* parent, int dialog, int id, QWidget* buddy) {
    auto* result = new QLabel(dialogControlText(dialog, id), parent);
    result->setBuddy(buddy);
    return result;
}

// The sheet closes as if Cancel had been pressed, so the pages write nothing back.
void cancelSheet(QWidget& page) {
    if (auto* sheet = qobject_cast<QDialog*>(page.window()))
        QTimer::singleShot(0, sheet, &QDialog::reject);
}

// The answer-once check of the dialog font belongs to the run, not to one sheet.
bool g_fontChecked = false;

const std::vector<VariableItem>& fileNameVariables() {
    static const std::vector<VariableItem> items{
        {32895, QStringLiteral("%language1")}, {32896, QStringLiteral("%language2")},
        {32899, QStringLiteral("%comments")},  {32900, QStringLiteral("%author")},
        {32897, QStringLiteral("%date")},      {32898, QStringLiteral("%nwords")},
    };
    return items;
}

// The comments of a new glossary cannot name themselves or count its words.
std::vector<VariableItem> commentVariables() {
    std::vector<VariableItem> items = fileNameVariables();
    std::erase_if(items, [](const VariableItem& item) {
        return item.command == 32899 || item.command == 32898;
    });
    return items;
}

} // namespace

// --- Allmänt ---------------------------------------------------------------------

GeneralSettingsPage::GeneralSettingsPage(AppSettings& settings, QString programPath,
                                         QWidget* parent)
    : SheetPage(parent), m_settings(settings), m_programPath(std::move(programPath)) {
    constexpr int d = kDialogId;
    m_autoOpen = checkBox(this, d, 1150);
    m_lang1First = checkBox(this, d, 1114);
    m_newWordFlag = checkBox(this, d, 1115);
    m_sortNewWords = checkBox(this, d, 1447);
    m_quickEdit = checkBox(this, d, 1124);
    m_unicode = checkBox(this, d, 1223);
    m_undoSize = named(new SpinEdit(0, 1000, this), 1415);
    m_dock = named(new QComboBox(this), 1438);
    m_dock->addItems(stringText(strings::kDockLines).split(QLatin1Char('\n')));
    m_synonymWarning = checkBox(this, d, 1156);
    m_duplicateWarning = checkBox(this, d, 1370);
    m_duplicateCheck = checkBox(this, d, 1371);
    m_duplicateMax = named(new SpinEdit(1, kDuplicateMaxArrowLimit, this), 1199);
    auto* maxBefore = named(label(this, d, 1201, m_duplicateMax), 1201);
    auto* maxAfter = named(new QLabel(dialogControlText(d, 1202), this), 1202);
    m_duplicateMaxGroup = {m_duplicateMax, maxBefore, maxAfter};
    auto* associate = button(this, d, 1348);
    auto* reset = button(this, d, 1196);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : {static_cast<QWidget*>(m_autoOpen), static_cast<QWidget*>(m_lang1First),
                       static_cast<QWidget*>(m_newWordFlag), static_cast<QWidget*>(m_sortNewWords),
                       static_cast<QWidget*>(m_quickEdit), static_cast<QWidget*>(m_unicode)})
        layout->addWidget(w);
    auto* numbers = new QGridLayout;
    numbers->addWidget(label(this, d, 1415, m_undoSize), 0, 0);
    numbers->addWidget(m_undoSize, 0, 1, Qt::AlignLeft);
    numbers->addWidget(label(this, d, 1438, m_dock), 1, 0);
    numbers->addWidget(m_dock, 1, 1, Qt::AlignLeft);
    numbers->setColumnStretch(2, 1);
    layout->addLayout(numbers);
    layout->addWidget(m_synonymWarning);
    layout->addWidget(m_duplicateWarning);
    layout->addWidget(m_duplicateCheck);
    auto* maxRow = new QHBoxLayout;
    maxRow->addSpacing(fontMetrics().averageCharWidth() * 3);
    maxRow->addWidget(maxBefore);
    maxRow->addWidget(m_duplicateMax);
    maxRow->addWidget(maxAfter);
    maxRow->addStretch(1);
    layout->addLayout(maxRow);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(associate);
    buttons->addWidget(reset);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(m_duplicateCheck, &QCheckBox::toggled, this, [this] { updateEnabling(); });
    connect(associate, &QPushButton::clicked, this, &GeneralSettingsPage::associate);
    connect(reset, &QPushButton::clicked, this, &GeneralSettingsPage::reset);
}

void GeneralSettingsPage::load() {
    const EditorSettings& e = m_settings.editor;
    m_autoOpen->setChecked(m_settings.misc.autoOpen);
    m_lang1First->setChecked(e.lang1first);
    m_newWordFlag->setChecked(e.newwordflag);
    m_sortNewWords->setChecked(e.sortNewWords);
    m_quickEdit->setChecked(e.quickedit);
    m_unicode->setChecked(e.alwaysSaveInUnicode);
    m_undoSize->setNumber(e.undoSize);
    m_dock->setCurrentIndex(m_settings.easyKey.dock);
    m_synonymWarning->setChecked(e.synonymWarning);
    m_duplicateWarning->setChecked(e.duplicateWarning);
    m_duplicateCheck->setChecked(e.duplicateCheckBeforeQuiz);
    m_duplicateMax->setNumber(e.duplicateCheckBeforeQuizMax);
    updateEnabling();
}

std::optional<PageProblem> GeneralSettingsPage::check() const {
    if (auto problem = checkRange(*m_undoSize))
        return problem;
    return checkRange(*m_duplicateMax, 1, kDuplicateMaxLimit);
}

void GeneralSettingsPage::save() {
    EditorSettings& e = m_settings.editor;
    e.duplicateCheckBeforeQuiz = m_duplicateCheck->isChecked();
    e.duplicateWarning = m_duplicateWarning->isChecked();
    e.sortNewWords = m_sortNewWords->isChecked();
    e.newwordflag = m_newWordFlag->isChecked();
    e.lang1first = m_lang1First->isChecked();
    m_settings.misc.autoOpen = m_autoOpen->isChecked();
    e.synonymWarning = m_synonymWarning->isChecked();
    e.duplicateCheckBeforeQuizMax = *m_duplicateMax->number();
    e.undoSize = *m_undoSize->number();
    if (m_dock->currentIndex() >= 0)
        m_settings.easyKey.dock = m_dock->currentIndex();
    e.quickedit = m_quickEdit->isChecked();
    e.alwaysSaveInUnicode = m_unicode->isChecked();
}

void GeneralSettingsPage::updateEnabling() {
    for (QWidget* w : m_duplicateMaxGroup)
        w->setEnabled(m_duplicateCheck->isChecked());
}

void GeneralSettingsPage::associate() {
    if (ask(this, stringText(strings::kAssociateQuestion), MessageButtons::YesNoCancel,
            MessageIcon::Information) != MessageAnswer::Yes)
        return;
    if (associateGlossaryFiles(m_programPath))
        showMessage(this, stringText(strings::kAssociated), MessageIcon::Information);
    else
        showMessage(this, stringText(strings::kAssociationFailed), MessageIcon::Warning);
}

void GeneralSettingsPage::reset() {
    if (ask(this, stringText(strings::kResetQuestion), MessageButtons::YesNoCancel,
            MessageIcon::Information, MessageAnswer::No) != MessageAnswer::Yes)
        return;
    m_settings.setDefaults();
    cancelSheet(*this);
}

void GeneralSettingsPage::paintEvent(QPaintEvent* event) {
    SheetPage::paintEvent(event);
    if (g_fontChecked)
        return;
    g_fontChecked = true;
    // Asked after the paint, which a message box must not interrupt.
    QTimer::singleShot(0, this, [this] { checkFontFits(); });
}

void GeneralSettingsPage::checkFontFits() {
    const QScreen* screen =
        window()->screen() ? window()->screen() : QGuiApplication::primaryScreen();
    if (!m_settings.misc.useOtherFont || !screen ||
        window()->frameGeometry().height() <= screen->availableGeometry().height())
        return;
    if (ask(this, stringText(strings::kFontTooLarge), MessageButtons::YesNo,
            MessageIcon::Warning) != MessageAnswer::Yes)
        return;
    m_settings.misc.useOtherFont = false;
    cancelSheet(*this);
}

// --- Avancerat -------------------------------------------------------------------

AdvancedSettingsPage::AdvancedSettingsPage(AppSettings& settings,
                                           std::function<void(QWidget*)> chooseLanguage,
                                           QWidget* parent)
    : SheetPage(parent), m_settings(settings), m_chooseLanguage(std::move(chooseLanguage)) {
    constexpr int d = kDialogId;
    // Made in reading order, which Tab follows.
    m_fileName = named(new QLineEdit(this), 1118);
    auto* fileNameVariable = button(this, d, 1087);
    m_comments = named(new QLineEdit(this), 1119);
    auto* commentsVariable = button(this, d, 1088);
    attachVariableMenu(*fileNameVariable, *m_fileName, menus::kFontVariables, fileNameVariables());
    attachVariableMenu(*commentsVariable, *m_comments, menus::kFontVariables, commentVariables());
    m_useOtherFont = checkBox(this, d, 1416);
    auto* font = button(this, d, 1417);
    m_quizOnly = checkBox(this, d, 1443);
    auto* language = button(this, d, 1446);
    m_fontTemplate = dialogControlText(d, 1434);
    m_fontLabel = named(new QLabel(this), 1434);
    auto* note = named(new QLabel(dialogControlText(d, kNoteId), this), kNoteId);
    note->setWordWrap(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label(this, d, 1118, m_fileName), 0, 0, 1, 2);
    layout->addWidget(m_fileName, 1, 0);
    layout->addWidget(fileNameVariable, 1, 1);
    layout->addWidget(label(this, d, 1119, m_comments), 2, 0, 1, 2);
    layout->addWidget(m_comments, 3, 0);
    layout->addWidget(commentsVariable, 3, 1);
    layout->setRowMinimumHeight(4, fontMetrics().lineSpacing() / 2);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(m_useOtherFont);
    fontRow->addStretch(1);
    fontRow->addWidget(font);
    layout->addLayout(fontRow, 5, 0, 1, 2);
    auto* quizRow = new QHBoxLayout;
    quizRow->addSpacing(fontMetrics().averageCharWidth() * 3);
    quizRow->addWidget(m_quizOnly);
    quizRow->addStretch(1);
    quizRow->addWidget(m_fontLabel);
    layout->addLayout(quizRow, 6, 0, 1, 2);
    layout->setRowMinimumHeight(7, fontMetrics().lineSpacing() / 2);
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(language);
    languageRow->addStretch(1);
    layout->addLayout(languageRow, 8, 0, 1, 2);
    layout->addWidget(note, 9, 0, 1, 2);
    layout->setRowStretch(10, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnMinimumWidth(0, fontMetrics().averageCharWidth() * 40);

    connect(m_useOtherFont, &QCheckBox::toggled, m_quizOnly, &QWidget::setEnabled);
    connect(font, &QPushButton::clicked, this, &AdvancedSettingsPage::chooseFont);
    connect(language, &QPushButton::clicked, this, [this] {
        if (m_chooseLanguage)
            m_chooseLanguage(window());
    });
}

void AdvancedSettingsPage::load() {
    m_fileName->setText(toQString(m_settings.editor.standardFilename));
    m_comments->setText(toQString(m_settings.editor.standardComments));
    m_useOtherFont->setChecked(m_settings.misc.useOtherFont);
    m_quizOnly->setChecked(m_settings.misc.useOtherFontQuizOnly);
    m_quizOnly->setEnabled(m_useOtherFont->isChecked());
    m_fontName = toQString(m_settings.misc.fontName);
    m_fontSize = m_settings.misc.fontSize;
    updateFontLabel();
}

void AdvancedSettingsPage::save() {
    m_settings.editor.standardComments = toU16(m_comments->text());
    m_settings.editor.standardFilename = toU16(m_fileName->text());
    m_settings.misc.useOtherFont = m_useOtherFont->isChecked();
    m_settings.misc.useOtherFontQuizOnly = m_quizOnly->isChecked();
    m_settings.misc.fontName = toU16(m_fontName);
    m_settings.misc.fontSize = m_fontSize;
}

void AdvancedSettingsPage::chooseFont() {
    FontRequest request;
    request.initial = QFont(m_fontName.left(31));
    if (m_fontSize > 0)
        request.initial.setPointSize(m_fontSize);
    request.initial.setWeight(QFont::Normal);
    request.initial.setItalic(false);
    request.owner = this;
    const std::optional<QFont> chosen = Prompter::current().chooseFont(request);
    if (!chosen)
        return;
    m_fontName = chosen->family();
    // Whole points, as a size in tenths divided by ten.
    m_fontSize = int(chosen->pointSizeF() * 10 + 0.5) / 10;
    m_useOtherFont->setChecked(true);
    updateFontLabel();
}

void AdvancedSettingsPage::updateFontLabel() {
    QString text = m_fontTemplate;
    const int first = text.indexOf(QLatin1String("%s"));
    if (first >= 0)
        text.replace(first, 2, m_fontName);
    const int second =
        text.indexOf(QLatin1String("%s"), first >= 0 ? first + int(m_fontName.size()) : 0);
    if (second >= 0)
        text.replace(second, 2, formatCount(m_fontSize));
    m_fontLabel->setText(text);
}

// --- The sheet ---------------------------------------------------------------------

bool runSettingsSheet(AppSettings& settings, const SettingsSheetContext& context, QWidget* parent) {
    PropertySheet sheet(stringText(strings::kSettingsTitle), parent);
    sheet.setObjectName(QStringLiteral("settings"));
    sheet.addPage(new GeneralSettingsPage(settings, context.programPath),
                  dialogTitleText(GeneralSettingsPage::kDialogId));
    sheet.addPage(new AdvancedSettingsPage(settings, context.chooseLanguage),
                  dialogTitleText(AdvancedSettingsPage::kDialogId));
    sheet.addPage(new VoiceSettingsPage(settings.quiz.speechLanguages, context.languageNames),
                  dialogTitleText(VoiceSettingsPage::kDialogId));
    const DialogFontSettings font{settings.misc.useOtherFont, settings.misc.useOtherFontQuizOnly,
                                  toQString(settings.misc.fontName), settings.misc.fontSize};
    adjustDialogFont(sheet, font, false);
    return sheet.exec() == QDialog::Accepted;
}

} // namespace lexicor
