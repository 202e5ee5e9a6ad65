#include "games/QuizSettingsSheet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "games/SpinEdit.h"
#include "platform/Prompter.h"
#include "platform/QtText.h"
#include "platform/Sound.h"
#include "quiz/QuizText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/QuizSettings.h"
#include "support/WindowTexts.h"

namespace lexicor {

namespace {

// Controls carry their resource number as object name, so the enabling rules and
// the tests can speak of them as the dialog templates do.
template <class W>
W* named(W* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

QLabel* label(QWidget* parent, int dialog, int id, QWidget* buddy = nullptr) {
    auto* result = named(new QLabel(dialogControlText(dialog, id), parent), id);
    if (buddy)
        result->setBuddy(buddy);
    return result;
}

QCheckBox* checkBox(QWidget* parent, int dialog, int id) {
    return named(new QCheckBox(dialogControlText(dialog, id), parent), id);
}

QComboBox* comboBox(QWidget* parent, int id, int linesString) {
    auto* combo = named(new QComboBox(parent), id);
    combo->addItems(stringText(linesString).split(QLatin1Char('\n')));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

SpinEdit* spinEdit(QWidget* parent, int id, int minimum, int maximum) {
    return named(new SpinEdit(minimum, maximum, parent), id);
}

// The small corner line in front of a group of controls that depends on the
// choice above it.
class BranchMark : public QWidget {
public:
    explicit BranchMark(QWidget* parent) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override {
        const int em = fontMetrics().averageCharWidth();
        return QSize(em * 3, fontMetrics().height());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor colour =
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Mid);
        painter.setPen(QPen(colour, 1.0));
        const double x = width() * 0.35 + 0.5;
        const double y = height() / 2.0 + 0.5;
        painter.drawLine(QPointF(x, 0), QPointF(x, y));
        painter.drawLine(QPointF(x, y), QPointF(width() - 2.0, y));
    }
};

QWidget* branchMark(QWidget* parent, int id) {
    return named(new BranchMark(parent), id);
}

QWidget* separator(QWidget* parent, int id) {
    auto* line = named(new QFrame(parent), id);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A language name in a caption: its "&" is a character, not an access key.
QString plain(QString name) {
    return name.replace(QLatin1Char('&'), QLatin1String("&&"));
}

int comboValue(const QComboBox* combo, int previous) {
    return combo->currentIndex() >= 0 ? combo->currentIndex() : previous;
}

void setAllEnabled(const QList<QWidget*>& widgets, bool enabled) {
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

// A number from an edit that passed check(); an edit that is switched off may hold
// anything, and then the stored value stays.
int numberOr(const SpinEdit* edit, int previous) {
    return edit->inRange() ? *edit->number() : previous;
}

} // namespace

// --- Allmänt ---------------------------------------------------------------------

QuizGeneralPage::QuizGeneralPage(QuizSettings& settings, const QString& language1,
                                 const QString& language2, QWidget* parent)
    : SheetPage(parent), m_settings(settings) {
    constexpr int d = kDialogId;
    // Made in reading order, which Tab follows.
    m_quizNumber = spinEdit(this, 1085, 1, 100);
    m_order = comboBox(this, 1081, strings::kOrderLines);
    m_showResult = checkBox(this, d, 1089);
    m_selectTested = checkBox(this, d, 1120);
    m_learning = checkBox(this, d, 1083);
    m_allowChanges = checkBox(this, d, 1084);

    auto* language = named(new QGroupBox(dialogControlText(d, 1367), this), 1367);
    const QString pair[2][2] = {{language1, language2}, {language2, language1}};
    for (int i = 0; i < 2; ++i) {
        const std::u16string caption =
            fillTemplate(dialogControlText(d, 1368 + i).toStdU16String(),
                         {plain(pair[i][0]).toStdU16String(), plain(pair[i][1]).toStdU16String()});
        m_direction[i] = named(new QRadioButton(toQString(caption), language), 1368 + i);
    }
    auto* languageLayout = new QVBoxLayout(language);
    languageLayout->addWidget(m_direction[0]);
    languageLayout->addWidget(m_direction[1]);

    auto* grid = new QGridLayout;
    grid->addWidget(label(this, d, 1087, m_quizNumber), 0, 0);
    grid->addWidget(m_quizNumber, 0, 1, Qt::AlignLeft);
    grid->addWidget(label(this, d, 1082, m_order), 1, 0);
    grid->addWidget(m_order, 1, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(fontMetrics().height() / 2);
    for (QCheckBox* check : {m_showResult, m_selectTested, m_learning, m_allowChanges})
        layout->addWidget(check);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(language);
    layout->addStretch(1);
}

void QuizGeneralPage::load() {
    m_quizNumber->setNumber(m_settings.quizNumber);
    m_showResult->setChecked(m_settings.showResult);
    m_selectTested->setChecked(m_settings.selectedTestedWordsAfterQuiz);
    m_learning->setChecked(m_settings.learning);
    m_allowChanges->setChecked(m_settings.allowChanges);
    m_order->setCurrentIndex(m_settings.order);
    m_direction[m_settings.showLanguage != 0 ? 1 : 0]->setChecked(true);
}

std::optional<PageProblem> QuizGeneralPage::check() const {
    return checkRange(*m_quizNumber);
}

void QuizGeneralPage::save() {
    m_settings.quizNumber = numberOr(m_quizNumber, m_settings.quizNumber);
    m_settings.showResult = m_showResult->isChecked();
    m_settings.selectedTestedWordsAfterQuiz = m_selectTested->isChecked();
    m_settings.learning = m_learning->isChecked();
    m_settings.allowChanges = m_allowChanges->isChecked();
    m_settings.order = comboValue(m_order, m_settings.order);
    m_settings.showLanguage = m_direction[1]->isChecked() ? 1 : 0;
}

// --- Glosor i förhör -------------------------------------------------------------

QuizWordsPage::QuizWordsPage(QuizSettings& settings, QWidget* parent)
    : SheetPage(parent), m_settings(settings) {
    constexpr int d = kDialogId;
    m_wordsToQuiz = comboBox(this, 1180, strings::kWordsToQuizLines);
    m_numberOfWords = spinEdit(this, 1182, 1, 1000);
    m_partOfWords = spinEdit(this, 1185, 1, 100);
    m_includeFlagged = comboBox(this, 1403, strings::kIncludeFlaggedLines);
    m_probability = spinEdit(this, 1405, 1, 99);

    m_numberGroup = {branchMark(this, 1427), label(this, d, 1181, m_numberOfWords), m_numberOfWords,
                     label(this, d, 1190)};
    m_shareGroup = {branchMark(this, 1528), label(this, d, 1187, m_partOfWords), m_partOfWords,
                    label(this, d, 1189)};
    m_probabilityGroup = {branchMark(this, 1031), label(this, d, 1009, m_probability),
                          m_probability, label(this, d, 1033)};

    auto* grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(label(this, d, 1179, m_wordsToQuiz), row, 0, 1, 2);
    grid->addWidget(m_wordsToQuiz, row++, 2, 1, 2, Qt::AlignLeft);
    for (const QList<QWidget*>* group : {&m_numberGroup, &m_shareGroup}) {
        grid->addWidget(group->at(0), row, 0);
        grid->addWidget(group->at(1), row, 1);
        grid->addWidget(group->at(2), row, 2, Qt::AlignLeft);
        grid->addWidget(group->at(3), row++, 3);
    }
    grid->setRowMinimumHeight(row++, fontMetrics().height() / 2);
    grid->addWidget(separator(this, 1430), row++, 0, 1, 5);
    grid->addWidget(label(this, d, 1404, m_includeFlagged), row, 0, 1, 2);
    grid->addWidget(m_includeFlagged, row++, 2, 1, 2, Qt::AlignLeft);
    grid->addWidget(m_probabilityGroup.at(0), row, 0);
    grid->addWidget(m_probabilityGroup.at(1), row, 1);
    grid->addWidget(m_probabilityGroup.at(2), row, 2, Qt::AlignLeft);
    grid->addWidget(m_probabilityGroup.at(3), row++, 3);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(row, 1);

    connect(m_wordsToQuiz, &QComboBox::currentIndexChanged, this, &QuizWordsPage::updateEnabling);
    connect(m_includeFlagged, &QComboBox::currentIndexChanged, this,
            &QuizWordsPage::updateEnabling);
}

void QuizWordsPage::updateEnabling() {
    setAllEnabled(m_numberGroup, m_wordsToQuiz->currentIndex() == 1);
    setAllEnabled(m_shareGroup, m_wordsToQuiz->currentIndex() == 2);
    setAllEnabled(m_probabilityGroup, m_includeFlagged->currentIndex() == 2);
}

void QuizWordsPage::load() {
    m_wordsToQuiz->setCurrentIndex(m_settings.wordsToQuiz);
    m_numberOfWords->setNumber(m_settings.numberOfWords);
    m_partOfWords->setNumber(m_settings.partOfWords);
    m_includeFlagged->setCurrentIndex(m_settings.includeFlaggedWords);
    m_probability->setNumber(m_settings.includeFlaggedProbability);
    updateEnabling();
}

std::optional<PageProblem> QuizWordsPage::check() const {
    // A field that is switched off is not the user's to correct, whatever it holds.
    for (const SpinEdit* edit : {m_numberOfWords, m_partOfWords, m_probability}) {
        if (!edit->isEnabled())
            continue;
        if (std::optional<PageProblem> problem = checkRange(*edit))
            return problem;
    }
    return std::nullopt;
}

void QuizWordsPage::save() {
    m_settings.wordsToQuiz = comboValue(m_wordsToQuiz, m_settings.wordsToQuiz);
    m_settings.numberOfWords = numberOr(m_numberOfWords, m_settings.numberOfWords);
    m_settings.partOfWords = numberOr(m_partOfWords, m_settings.partOfWords);
    m_settings.includeFlaggedWords = comboValue(m_includeFlagged, m_settings.includeFlaggedWords);
    m_settings.includeFlaggedProbability =
        numberOr(m_probability, m_settings.includeFlaggedProbability);
}

// --- Felhantering ----------------------------------------------------------------

int QuizAnswersPage::requizOfRadio(int radio) {
    constexpr int values[] = {0, 2, 1};
    return radio >= 0 && radio < 3 ? values[radio] : 2;
}

int QuizAnswersPage::radioOfRequiz(int requiz) {
    constexpr int radios[] = {0, 2, 1};
    return requiz >= 0 && requiz < 3 ? radios[requiz] : 1;
}

QuizAnswersPage::QuizAnswersPage(QuizSettings& settings, const QString& applicationFolder,
                                 QWidget* parent)
    : SheetPage(parent), m_settings(settings), m_applicationFolder(applicationFolder) {
    constexpr int d = kDialogId;
    m_characterCheck = comboBox(this, 1072, strings::kCharacterCheckLines);
    m_ignoreCase = checkBox(this, d, 1800);
    m_showAnswer = checkBox(this, d, 1075);
    m_showAnswerIfOneCorrect = checkBox(this, d, 1206);
    m_playRight = checkBox(this, d, 1109);
    m_rightSoundFile = named(new QLineEdit(this), 1092);
    auto* browseRight = named(new QPushButton(dialogControlText(d, 1220), this), 1220);
    m_playWrong = checkBox(this, d, 11110);
    m_wrongSoundFile = named(new QLineEdit(this), 11093);
    auto* browseWrong = named(new QPushButton(dialogControlText(d, 1221), this), 1221);
    m_speakRightAnswer = checkBox(this, d, 1801);

    auto* requizBox = named(new QGroupBox(dialogControlText(d, 1194), this), 1194);
    m_requiz = new QButtonGroup(this);
    auto* requizLayout = new QGridLayout(requizBox);
    for (int i = 0; i < 3; ++i) {
        auto* radio = named(new QRadioButton(dialogControlText(d, 1191 + i), requizBox), 1191 + i);
        m_requiz->addButton(radio, i);
        requizLayout->addWidget(radio, i, 0, 1, 4);
    }
    m_requizMax = checkBox(requizBox, d, 1078);
    m_requizNumber = spinEdit(requizBox, 1079, 1, 100);
    m_requizMaxUnit = label(requizBox, d, 1090);
    auto* limit = new QHBoxLayout;
    limit->addWidget(branchMark(requizBox, 1077));
    limit->addWidget(m_requizMax);
    limit->addWidget(m_requizNumber);
    limit->addWidget(m_requizMaxUnit);
    limit->addStretch(1);
    requizLayout->addLayout(limit, 3, 0, 1, 4);

    auto* grid = new QGridLayout;
    grid->addWidget(label(this, d, 1073, m_characterCheck), 0, 0);
    grid->addWidget(m_characterCheck, 0, 1, 1, 2, Qt::AlignLeft);
    int row = 1;
    for (QCheckBox* check : {m_ignoreCase, m_showAnswer, m_showAnswerIfOneCorrect})
        grid->addWidget(check, row++, 0, 1, 3);
    grid->setRowMinimumHeight(row++, fontMetrics().height() / 2);
    grid->addWidget(m_playRight, row, 0);
    grid->addWidget(m_rightSoundFile, row, 1);
    grid->addWidget(browseRight, row++, 2);
    grid->addWidget(m_playWrong, row, 0);
    grid->addWidget(m_wrongSoundFile, row, 1);
    grid->addWidget(browseWrong, row++, 2);
    grid->addWidget(m_speakRightAnswer, row++, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(requizBox);
    layout->addStretch(1);

    // Toggled rather than clicked, so the arrow keys within the group count as well.
    connect(m_requiz, &QButtonGroup::idToggled, this, &QuizAnswersPage::updateEnabling);
    connect(m_requizMax, &QCheckBox::toggled, this, &QuizAnswersPage::updateEnabling);
    connect(browseRight, &QPushButton::clicked, this,
            [this] { browse(m_rightSoundFile, m_playRight); });
    connect(browseWrong, &QPushButton::clicked, this,
            [this] { browse(m_wrongSoundFile, m_playWrong); });
}

void QuizAnswersPage::updateEnabling() {
    const bool afterQuiz = m_requiz->checkedId() == 2;
    m_requizMax->setEnabled(afterQuiz);
    m_requizMaxUnit->setEnabled(afterQuiz);
    findChild<QWidget*>(QStringLiteral("1077"))->setEnabled(afterQuiz);
    m_requizNumber->setEnabled(afterQuiz && m_requizMax->isChecked());
}

void QuizAnswersPage::load() {
    m_characterCheck->setCurrentIndex(m_settings.characterCheck);
    m_ignoreCase->setChecked(m_settings.ignoreCase);
    m_showAnswer->setChecked(m_settings.showAnswer);
    m_showAnswerIfOneCorrect->setChecked(m_settings.showAnswerIfOneCorrect);
    m_playRight->setChecked(m_settings.playRight);
    m_rightSoundFile->setText(toQString(m_settings.rightSoundFile));
    m_playWrong->setChecked(m_settings.playWrong);
    m_wrongSoundFile->setText(toQString(m_settings.wrongSoundFile));
    m_speakRightAnswer->setChecked(m_settings.speakRightAnswer);
    m_requiz->button(radioOfRequiz(m_settings.requiz))->setChecked(true);
    m_requizMax->setChecked(m_settings.requizMax);
    m_requizNumber->setNumber(m_settings.requizNumber);
    updateEnabling();
}

std::optional<PageProblem> QuizAnswersPage::check() const {
    if (!m_requizNumber->isEnabled())
        return std::nullopt;
    return checkRange(*m_requizNumber);
}

void QuizAnswersPage::save() {
    m_settings.characterCheck = comboValue(m_characterCheck, m_settings.characterCheck);
    m_settings.ignoreCase = m_ignoreCase->isChecked();
    m_settings.showAnswer = m_showAnswer->isChecked();
    m_settings.showAnswerIfOneCorrect = m_showAnswerIfOneCorrect->isChecked();
    m_settings.playRight = m_playRight->isChecked();
    m_settings.rightSoundFile = m_rightSoundFile->text().toStdU16String();
    m_settings.playWrong = m_playWrong->isChecked();
    m_settings.wrongSoundFile = m_wrongSoundFile->text().toStdU16String();
    m_settings.speakRightAnswer = m_speakRightAnswer->isChecked();
    if (m_requiz->checkedId() >= 0)
        m_settings.requiz = requizOfRadio(m_requiz->checkedId());
    m_settings.requizMax = m_requizMax->isChecked();
    m_settings.requizNumber = numberOr(m_requizNumber, m_settings.requizNumber);
}

void QuizAnswersPage::browse(QLineEdit* edit, QCheckBox* check) {
    // The program's folder with its separator, so that a sibling folder whose name
    // merely begins the same is not taken for it.
    const QString folder = QDir::cleanPath(m_applicationFolder) + QLatin1Char('/');
    QString start = edit->text();
    if (!start.isEmpty()) {
        const QString beside = QDir(folder).filePath(start);
        if (QFileInfo(beside).isFile())
            start = beside;
    }

    FileRequest request;
    request.mode = FileMode::Open;
    request.filter = stringText(strings::kSoundFilter);
    request.fileName = start;
    request.owner = this;
    const FileAnswer answer = Prompter::current().chooseFiles(request);
    if (!answer.accepted || answer.file().isEmpty())
        return;

    const QString chosen = answer.file();
    SoundPlayer::current().play(chosen);
    // Compared exactly: file names differ by case here, so a folder that matches
    // only without regard to case is another folder.
    edit->setText(chosen.startsWith(folder) ? chosen.mid(folder.size()) : chosen);
    check->setChecked(true);
}

// --- The sheet -------------------------------------------------------------------

QuizSettingsSheet::QuizSettingsSheet(QuizSettings& settings,
                                     const QuizSettingsSheetContext& context, QWidget* parent)
    : PropertySheet(stringText(strings::kQuizSettingsTitle), parent) {
    const QString folder = context.applicationFolder.isEmpty()
                               ? QCoreApplication::applicationDirPath()
                               : context.applicationFolder;
    addPage(new QuizGeneralPage(settings, context.language1, context.language2),
            dialogTitleText(QuizGeneralPage::kDialogId));
    addPage(new QuizWordsPage(settings), dialogTitleText(QuizWordsPage::kDialogId));
    addPage(new QuizAnswersPage(settings, folder), dialogTitleText(QuizAnswersPage::kDialogId));
    adjustDialogFont(*this, context.font, false);
}

bool runQuizSettingsSheet(QuizSettings& settings, const QuizSettingsSheetContext& context,
                          QWidget* parent) {
    QuizSettingsSheet sheet(settings, context, parent);
    return sheet.exec() == QDialog::Accepted;
}

bool applyDirectionCommand(QuizSettings& settings, int command) {
    if (command != cmd::kDirection1To2 && command != cmd::kDirection2To1)
        return false;
    settings.showLanguage = command - cmd::kDirection1To2;
    return true;
}

bool isDirectionCommandChecked(const QuizSettings& settings, int command) {
    return settings.showLanguage == command - cmd::kDirection1To2;
}

} // namespace lexicor
