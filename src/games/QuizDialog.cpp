#include "games/QuizDialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>

#include "games/EntryChangeDialog.h"
#include "games/ResultDialog.h"
#include "model/WordListHistory.h"
#include "platform/Prompter.h"
#include "platform/Sound.h"
#include "platform/Speech.h"
#include "quiz/QuizRun.h"
#include "quiz/QuizText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"
#include "support/DataFolders.h"
#include "support/DialogFont.h"
#include "support/FormatCount.h"
#include "support/IconSource.h"
#include "support/ReadAloud.h"
#include "support/WindowTexts.h"

namespace lexicor {
namespace {

// The string that replaces a button's "_" placeholder.
int placeholderString(int id) {
    switch (id) {
    case quizcontrol::kSkip:
        return strings::kSkipButton;
    case quizcontrol::kAnswerButton:
        return strings::kAnswerButton;
    case quizcontrol::kCancel:
        return strings::kCancel;
    case quizcontrol::kEdit:
        return strings::kEditButton;
    case quizcontrol::kResult:
        return strings::kResultButton;
    case quizcontrol::kCorrect:
        return strings::kCorrectButton;
    case quizcontrol::kReadAloud:
        return strings::kReadAloudButton;
    case quizcontrol::kStatistics:
        return strings::kStatisticsTitle;
    default:
        return 0;
    }
}

QString objectNameOf(int id) {
    switch (id) {
    case quizcontrol::kSkip:
        return QStringLiteral("skip");
    case quizcontrol::kAnswerButton:
        return QStringLiteral("answerButton");
    case quizcontrol::kCancel:
        return QStringLiteral("cancel");
    case quizcontrol::kEdit:
        return QStringLiteral("edit");
    case quizcontrol::kResult:
        return QStringLiteral("result");
    case quizcontrol::kCorrect:
        return QStringLiteral("correct");
    case quizcontrol::kReadAloud:
        return QStringLiteral("readAloud");
    case quizcontrol::kSpeechNote:
        return QStringLiteral("speechNote");
    default:
        return QString::number(id);
    }
}

QString count(long long n) {
    return formatCount(n);
}

// Qt's boxes break lines at "\n"; a carriage return before it would show.
QString messageText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

QuizDialog::QuizDialog(QuizRun& run, AppSettings& settings, int templateId, QWidget* owner)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_run(run), m_settings(settings), m_templateId(templateId), m_owner(owner) {
    setWindowModality(Qt::ApplicationModal);
    if (owner) {
        setWindowIcon(owner->window()->windowIcon());
    }
}

QuizDialog::~QuizDialog() = default;

void QuizDialog::initialise() {
    if (m_initialised) {
        return;
    }
    m_initialised = true;
    setWindowTitle(stringText(strings::kQuizTitle));
    setUpLayout();
    if (QWidget* edit = control(quizcontrol::kEdit)) {
        edit->setEnabled(quizSettings().allowChanges);
    }

    const MiscSettings& misc = m_settings.misc;
    adjustDialogFont(
        *this,
        {misc.useOtherFont, misc.useOtherFontQuizOnly, toQString(misc.fontName), misc.fontSize},
        isQuizDialog());
    // Measured with the lines filled in: empty labels take no height.
    updateStatistics();
    if (layout()) {
        layout()->activate();
    }
    adjustSize();
    m_designedWidth = width();
    m_designedHeight = height();
    if (!m_widthResizable) {
        setFixedWidth(m_designedWidth);
    }
    if (!m_heightResizable) {
        setFixedHeight(m_designedHeight);
    }

    QuizSettings& quiz = m_settings.quiz;
    QSize size = this->size();
    if (m_heightResizable && quiz.windowHeightOf(kind()) > 0) {
        size.setHeight(std::max(quiz.windowHeightOf(kind()), minimumHeight()));
    }
    if (m_widthResizable && quiz.windowWidthOf(kind()) > 0) {
        size.setWidth(std::max(quiz.windowWidthOf(kind()), minimumWidth()));
    }
    resize(size);
    showCurrentWord();
}

void QuizDialog::setVisible(bool visible) {
    if (visible) {
        initialise();
    }
    QDialog::setVisible(visible);
}

void QuizDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_firstShow || event->spontaneous()) {
        return;
    }
    QWidget* owner = m_owner ? m_owner->window() : nullptr;
    const QRect area = owner && owner->isVisible() ? owner->frameGeometry()
                       : screen()                  ? screen()->availableGeometry()
                                                   : QRect();
    if (area.isValid()) {
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(frame.topLeft());
    }
    if (owner && owner->isVisible()) {
        owner->hide();
    }
    activateWindow();
    raise();
    m_firstShow = false;
}

bool QuizDialog::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        fitFixedHeight();
    }
    return handled;
}

void QuizDialog::fitFixedHeight() {
    if (m_designedHeight <= 0 || m_heightResizable || !layout()) {
        return;
    }
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalMinimumSize().height();
    const int wanted = std::max(m_designedHeight, needed);
    if (wanted != height()) {
        setFixedHeight(wanted);
    }
}

void QuizDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (event->oldSize().width() != event->size().width()) {
        fitFixedHeight();
    }
    if (m_firstShow || !event->oldSize().isValid() || event->oldSize() == event->size()) {
        return;
    }
    // Only the dimension that changed: a window growing to fit its lines has not
    // been given a width by the user.
    QuizSettings& quiz = m_settings.quiz;
    if (m_heightResizable && event->oldSize().height() != height()) {
        quiz.windowHeightOf(kind()) = height();
    }
    if (m_widthResizable && event->oldSize().width() != width()) {
        quiz.windowWidthOf(kind()) = width();
    }
}

bool QuizDialog::hasAnswer(int position) const {
    const int item = m_run.sequence()[std::size_t(position)];
    return !m_run.entryOf(item).word(m_run.toLanguage()).empty();
}

bool QuizDialog::advance(int movedOn, bool closeWhenDone) {
    // A word without an answer can never be answered right; asked again at once, it
    // would be asked for ever.
    if (movedOn != 0 || quizSettings().requiz != 2 || !hasAnswer(m_position)) {
        ++m_position;
    }
    if (m_position >= static_cast<int>(m_run.sequence().size())) {
        m_position = 0;
        if (!m_run.nextPass()) {
            if (closeWhenDone) {
                finish();
            }
            return false;
        }
    }
    showCurrentWord();
    return true;
}

void QuizDialog::updateStatistics() {
    updatePassCaption();
    updateWordLine();
    updateScoreLine();
}

void QuizDialog::updateWordLine() {
    const int length = static_cast<int>(m_run.sequence().size());
    if (auto* label = qobject_cast<QLabel*>(control(quizcontrol::kWordLine))) {
        label->setText(toQString(fillTemplate(
            loadString(strings::kWordLine), {toU16(count(m_position + 1)), toU16(count(length))})));
    }
    if (auto* bar = qobject_cast<QProgressBar*>(control(quizcontrol::kWordBar))) {
        bar->setRange(0, std::max(length, 1));
        bar->setValue(std::min(m_position + 1, std::max(length, 1)));
    }
}

void QuizDialog::updateScoreLine() {
    const int right = m_run.rightCount();
    const int total = right + m_run.wrongCount();
    if (auto* label = qobject_cast<QLabel*>(control(quizcontrol::kScoreLine))) {
        label->setText(toQString(fillTemplate(loadString(strings::kScoreLine),
                                              {toU16(count(right)), toU16(count(total))})));
    }
    if (auto* bar = qobject_cast<QProgressBar*>(control(quizcontrol::kScoreBar))) {
        // A range of 0 to 0 would make Qt draw a busy bar.
        bar->setRange(0, std::max(total, 1));
        bar->setValue(right);
    }
}

void QuizDialog::updatePassCaption() {
    if (auto* label = qobject_cast<QLabel*>(control(quizcontrol::kPassCaption))) {
        label->setText(toQString(m_run.passCaption()));
    }
}

void QuizDialog::playSound(bool right) {
    const QuizSettings& quiz = quizSettings();
    if (right ? quiz.playRight : quiz.playWrong) {
        SoundPlayer::current().play(
            resolveSoundFile(toQString(right ? quiz.rightSoundFile : quiz.wrongSoundFile)));
    }
}

void QuizDialog::showMessage(const QString& text, bool right) {
    const QuizSettings& quiz = quizSettings();
    const bool soundOn = right ? quiz.playRight : quiz.playWrong;
    MessageRequest request;
    request.text = messageText(text);
    request.buttons = MessageButtons::Ok;
    request.icon = MessageIcon::Information;
    request.silent = soundOn;
    if (soundOn) {
        request.caption = stringText(strings::kApplicationName);
    }
    request.owner = this;
    Prompter::current().message(request);
}

void QuizDialog::showMessage(int stringId, bool right) {
    showMessage(stringText(stringId), right);
}

void QuizDialog::feedback(int result, std::u16string_view answer, int position) {
    const QuizFeedback f = m_run.feedback(result, answer, position, quizSettings());
    switch (f.sound) {
    case QuizSound::none:
        break;
    case QuizSound::right:
        playSound(true);
        break;
    case QuizSound::wrong:
        playSound(false);
        break;
    }
    // Heard before the message box, which waits for the user.
    if (result == kAnswerWrong && m_readAloud && quizSettings().speakRightAnswer) {
        readAloud(m_run.toLanguage());
    }
    if (!f.message.empty()) {
        showMessage(toQString(f.message), f.rightMessage);
    }
}

void QuizDialog::readQuestionAloud() {
    readAloud(m_run.fromLanguage());
}

void QuizDialog::readAloud(int language) {
    if (!m_readAloud || m_run.sequence().empty()) {
        return;
    }
    const int item = m_run.sequence()[static_cast<std::size_t>(m_position)];
    m_readAloud->read(m_run.entryOf(item).word(language),
                      glossary().current().languageName(language));
}

void QuizDialog::reject() {
    if (ask(this, stringText(strings::kReallyCancel), MessageButtons::YesNoCancel,
            MessageIcon::Question, MessageAnswer::Cancel) != MessageAnswer::Yes) {
        return;
    }
    m_cancelledByUser = true;
    QDialog::reject();
}

void QuizDialog::skip() {
    advance(1, true);
}

void QuizDialog::editEntry() {
    if (m_run.sequence().empty()) {
        return;
    }
    const int item = m_run.sequence()[static_cast<std::size_t>(m_position)];
    {
        EntryChangeDialog dialog(glossary(), m_run.entryIndices()[static_cast<std::size_t>(item)],
                                 m_settings, this);
        dialog.exec();
    }
    m_run.recheckAll();
    entryEdited();
    showCurrentWord();
    updateStatistics();
}

void QuizDialog::showResultSoFar() {
    ResultDialog dialog(m_run, m_settings, true, this);
    dialog.exec();
}

QPushButton* QuizDialog::frameButton(int id) {
    auto* button = new QPushButton(controlText(id), this);
    registerControl(id, button);
    switch (id) {
    case quizcontrol::kSkip:
        connect(button, &QPushButton::clicked, this, &QuizDialog::skip);
        break;
    case quizcontrol::kCancel:
        connect(button, &QPushButton::clicked, this, &QuizDialog::reject);
        break;
    case quizcontrol::kEdit:
        connect(button, &QPushButton::clicked, this, &QuizDialog::editEntry);
        break;
    case quizcontrol::kResult:
        connect(button, &QPushButton::clicked, this, &QuizDialog::showResultSoFar);
        break;
    case quizcontrol::kReadAloud:
        setUpReadAloud(button);
        break;
    default:
        break;
    }
    return button;
}

void QuizDialog::setUpReadAloud(QPushButton* button) {
    m_readAloud = std::make_unique<ReadAloud>(
        quizSettings().speechLanguages, [this](const QString& note) { showSpeechNote(note); });
    button->setIcon(icons::own(QStringLiteral("speak")));
    connect(button, &QPushButton::clicked, this, &QuizDialog::readQuestionAloud);
    auto* key = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(key, &QShortcut::activated, this, [this, button] {
        if (button->isEnabled()) {
            readQuestionAloud();
        }
    });
    const auto follow = [this, button] {
        const QString reason = ReadAloud::unavailableReason();
        button->setEnabled(reason.isEmpty());
        button->setToolTip(reason.isEmpty() ? stringText(strings::kReadAloudTip) : reason);
    };
    connect(&Speech::current(), &Speech::stateChanged, button, follow);
    follow();
}

void QuizDialog::showSpeechNote(const QString& note) {
    auto* line = qobject_cast<QLabel*>(control(quizcontrol::kSpeechNote));
    if (!line) {
        return;
    }
    line->setText(note);
    line->show();
    // A window of fixed height grows by the line rather than squeezing it.
    if (!m_heightResizable && layout()) {
        layout()->activate();
        setFixedHeight(std::max(height(), layout()->totalSizeHint().height()));
    }
}

void QuizDialog::layOutBesideButtons(QLayout* play, std::initializer_list<QPushButton*> first,
                                     std::initializer_list<QPushButton*> last) {
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : first)
        buttons->addWidget(button);
    buttons->addStretch();
    for (QPushButton* button : last)
        buttons->addWidget(button);
    auto* top = new QHBoxLayout(this);
    top->addLayout(play, 1);
    top->addLayout(buttons);
}

QGroupBox* QuizDialog::statisticsBox(bool wordLine, bool scoreLine) {
    auto* box = new QGroupBox(stringText(strings::kStatisticsTitle), this);
    registerControl(quizcontrol::kStatistics, box);
    // The labels' column is as wide as the wider line; each bar starts half the
    // indent after it and ends one indent short of the box's edge.
    const int indent = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(indent, grid->contentsMargins().top(), indent,
                             grid->contentsMargins().bottom());
    grid->setHorizontalSpacing(std::max(indent / 2, 1));
    auto* caption = new QLabel(box);
    registerControl(quizcontrol::kPassCaption, caption);
    grid->addWidget(caption, 0, 0, 1, 2);
    const auto addLine = [&](int row, int labelId, int barId) {
        auto* label = new QLabel(box);
        auto* bar = new QProgressBar(box);
        bar->setTextVisible(false);
        bar->setMaximumHeight(label->sizeHint().height());
        registerControl(labelId, label);
        registerControl(barId, bar);
        grid->addWidget(label, row, 0);
        grid->addWidget(bar, row, 1);
    };
    if (wordLine) {
        addLine(1, quizcontrol::kWordLine, quizcontrol::kWordBar);
    }
    if (scoreLine) {
        addLine(2, quizcontrol::kScoreLine, quizcontrol::kScoreBar);
    }
    auto* note = new QLabel(box);
    note->setWordWrap(true);
    note->hide();
    registerControl(quizcontrol::kSpeechNote, note);
    grid->addWidget(note, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return box;
}

QString QuizDialog::controlText(int id) const {
    QString text = dialogControlText(m_templateId, id);
    if (text.isEmpty() || text.startsWith(QLatin1Char('_'))) {
        const int string = placeholderString(id);
        return string ? stringText(string) : QString();
    }
    return text;
}

void QuizDialog::registerControl(int id, QWidget* widget) {
    m_controls.insert(id, widget);
    if (widget->objectName().isEmpty()) {
        widget->setObjectName(objectNameOf(id));
    }
}

void QuizDialog::finish() {
    m_finished = true;
    accept();
}

WordListHistory& QuizDialog::glossary() {
    return m_run.glossary();
}

const QuizSettings& QuizDialog::quizSettings() const {
    return m_settings.quiz;
}

QString resolveSoundFile(const QString& file) {
    if (file.isEmpty() || QDir::isAbsolutePath(file)) {
        return file;
    }
    // Never the working folder: a file planted there would be parsed and played unasked.
    for (const QString& candidate : {file, QStringLiteral("sounds/") + file}) {
        const QString found = findDataFile(candidate);
        if (!found.isEmpty()) {
            return found;
        }
    }
    return file;
}

} // namespace lexicor
