#include "games/WordBattleDialog.h"

#include <algorithm>

#include <QBoxLayout>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include "games/QuestionView.h"
#include "games/QuizIcons.h"
#include "games/SpinEdit.h"
#include "model/Random.h"
#include "model/TextRules.h"
#include "model/WordEntry.h"
#include "platform/Sound.h"
#include "quiz/QuizRun.h"
#include "quiz/QuizText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"
#include "support/FormatCount.h"
#include "support/WindowTexts.h"

namespace lexicor {

namespace {

constexpr int kTimeLabel = 1428;
constexpr int kMinTime = 3;
constexpr int kMaxTime = 999;
constexpr int kBeepSeconds = 5;
constexpr int kNameColumn = 0;
constexpr int kScoreColumn = 1;
constexpr int kBonusColumn = 2;

// "%1" the player, "%2" the question, in one pass so that neither text is read as
// a placeholder itself.
QString turnQuestion(const QString& player, const QString& question) {
    const QString pattern = stringText(strings::kBattleTurnQuestion);
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const QChar next = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
        if (c == u'%' && (next == u'1' || next == u'2')) {
            text += next == u'1' ? player : question;
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace

WordBattleDialog::WordBattleDialog(QuizRun& run, AppSettings& settings, QWidget* owner)
    : QuizDialog(run, settings, kTemplateId, owner) {
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &WordBattleDialog::clockTick);
}

WordBattleDialog::~WordBattleDialog() {
    stopClock();
    QuizSettings& quiz = settings().quiz;
    quiz.time = m_time && m_time->number() ? std::clamp(*m_time->number(), kMinTime, kMaxTime)
                                           : m_timeLimit;
    std::u16string players;
    for (const QString& name : m_names) {
        if (!players.empty())
            players += u'\n';
        players += toU16(name);
    }
    quiz.players = players;
}

QString WordBattleDialog::playerName(int row) const {
    return m_names[std::size_t(row)];
}

void WordBattleDialog::setUpLayout() {
    m_list = new QTreeWidget(this);
    registerControl(kPlayerList, m_list);
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({stringText(strings::kBattleNameHeader),
                             stringText(strings::kBattleScoreHeader),
                             stringText(strings::kBattleBonusHeader)});
    m_list->headerItem()->setTextAlignment(kScoreColumn, Qt::AlignRight | Qt::AlignVCenter);
    m_list->headerItem()->setTextAlignment(kBonusColumn, Qt::AlignRight | Qt::AlignVCenter);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(kScoreColumn, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(kBonusColumn, QHeaderView::ResizeToContents);
    m_list->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_list->setMinimumHeight(m_list->header()->sizeHint().height() +
                             5 * m_list->fontMetrics().lineSpacing());
    m_list->installEventFilter(this);
    connect(m_list, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item) { nameEdited(item); });

    m_name = new QLineEdit(this);
    registerControl(kNameField, m_name);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->installEventFilter(this);
    m_add = new QPushButton(controlText(kAddButton), this);
    registerControl(kAddButton, m_add);
    m_add->setObjectName(QStringLiteral("add"));
    connect(m_add, &QPushButton::clicked, this, &WordBattleDialog::addPlayer);
    auto* timeLabel = new QLabel(controlText(kTimeLabel), this);
    m_time = new SpinEdit(kMinTime, kMaxTime, this);
    registerControl(kTimeField, m_time);
    m_time->setObjectName(QStringLiteral("time"));
    timeLabel->setBuddy(m_time);
    m_start = new QPushButton(controlText(kStartButton), this);
    registerControl(kStartButton, m_start);
    m_start->setObjectName(QStringLiteral("start"));
    connect(m_start, &QPushButton::clicked, this, &WordBattleDialog::start);
    m_timeBar = new QProgressBar(this);
    registerControl(kTimeBar, m_timeBar);
    m_timeBar->setObjectName(QStringLiteral("timeBar"));
    m_timeBar->setOrientation(Qt::Vertical);
    m_timeBar->setTextVisible(false);
    m_timeBar->setRange(0, 1);
    m_timeBar->setValue(0);

    m_question = new QuestionView(2, false, this);
    m_question->setObjectName(QStringLiteral("question"));
    registerControl(quizcontrol::kQuestion, m_question);
    m_answer = new QLineEdit(this);
    m_answer->setObjectName(QStringLiteral("answer"));
    registerControl(quizcontrol::kAnswer, m_answer);
    m_answer->installEventFilter(this);

    m_answerButton = frameButton(quizcontrol::kAnswerButton);
    m_answerButton->setIcon(answerIcon());
    connect(m_answerButton, &QPushButton::clicked, this, &WordBattleDialog::answer);
    QPushButton* skip = frameButton(quizcontrol::kSkip);
    QPushButton* edit = frameButton(quizcontrol::kEdit);
    QPushButton* result = frameButton(quizcontrol::kResult);
    QPushButton* cancel = frameButton(quizcontrol::kCancel);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(m_name, 1);
    nameRow->addWidget(m_add);
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(timeLabel);
    timeRow->addWidget(m_time);
    timeRow->addStretch();
    timeRow->addWidget(m_start);
    auto* players = new QVBoxLayout;
    players->addWidget(m_list, 1);
    players->addLayout(nameRow);
    players->addLayout(timeRow);
    auto* playersAndClock = new QHBoxLayout;
    playersAndClock->addLayout(players, 1);
    playersAndClock->addWidget(m_timeBar);

    auto* left = new QVBoxLayout;
    left->addLayout(playersAndClock, 1);
    left->addWidget(m_question);
    left->addWidget(m_answer);
    left->addWidget(statisticsBox(true, true));
    layOutBesideButtons(left, {m_answerButton, skip, edit, result}, {cancel});
    m_question->setMinimumWidth(m_question->fontMetrics().averageCharWidth() * 60);
    setTabOrder(m_name, m_add);
    setTabOrder(m_answer, m_answerButton);

    m_timeLimit = std::clamp(quizSettings().time, kMinTime, kMaxTime);
    m_time->setNumber(m_timeLimit);
    const std::u16string& stored = quizSettings().players;
    std::size_t begin = 0;
    while (begin <= stored.size()) {
        const std::size_t end = std::min(stored.find(u'\n', begin), stored.size());
        m_name->setText(toQString(stored.substr(begin, end - begin)));
        addPlayer();
        begin = end + 1;
    }
    m_name->clear();
    enableControls();
    m_add->setDefault(true);
    m_name->setFocus();
}

void WordBattleDialog::addPlayer() {
    const QString name = m_name->text().trimmed();
    if (name.isEmpty())
        return;
    auto* item = new QTreeWidgetItem;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setText(kNameColumn, name);
    item->setText(kScoreColumn, QStringLiteral("0"));
    item->setText(kBonusColumn, QStringLiteral("0"));
    item->setTextAlignment(kScoreColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(kBonusColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setIcon(kNameColumn, playerIcon(notPlayed));
    m_players.push_back({});
    m_names.push_back(name);
    const QSignalBlocker quiet(m_list);
    m_list->addTopLevelItem(item);
    m_name->clear();
    enableControls();
    // A game whose players were all deleted goes on with the first one added.
    if (m_running && m_current < 0)
        chooseNextPlayer();
}

void WordBattleDialog::nameEdited(QTreeWidgetItem* item) {
    const int row = m_list->indexOfTopLevelItem(item);
    if (row < 0 || row >= playerCount())
        return;
    const QString name = item->text(kNameColumn).trimmed();
    const QSignalBlocker quiet(m_list);
    // A player without a name cannot be told apart: keep the old one.
    if (name.isEmpty()) {
        item->setText(kNameColumn, m_names[std::size_t(row)]);
        return;
    }
    item->setText(kNameColumn, name);
    m_names[std::size_t(row)] = name;
    if (row == m_current)
        showCurrentWord();
}

void WordBattleDialog::removePlayer(int row) {
    if (row < 0 || row >= playerCount())
        return;
    if (m_current >= 0)
        m_players[std::size_t(m_current)].mark = notPlayed;
    stopClock();
    delete m_list->takeTopLevelItem(row);
    m_players.erase(m_players.begin() + row);
    m_names.erase(m_names.begin() + row);
    m_current = -1;
    for (int i = 0; i < playerCount(); ++i)
        showPlayer(i);
    enableControls();
    if (m_running)
        chooseNextPlayer();
}

void WordBattleDialog::enableControls() {
    const bool on = m_running && !m_players.empty();
    for (int id : {quizcontrol::kQuestion, quizcontrol::kAnswer, quizcontrol::kStatistics,
                   quizcontrol::kAnswerButton, quizcontrol::kResult, quizcontrol::kSkip}) {
        if (QWidget* widget = control(id))
            widget->setEnabled(on);
    }
    if (QWidget* edit = control(quizcontrol::kEdit))
        edit->setEnabled(on && quizSettings().allowChanges);
    m_start->setEnabled(!m_running && !m_players.empty());
    if (m_players.empty())
        m_name->setFocus();
}

void WordBattleDialog::start() {
    if (m_players.empty() || m_running)
        return;
    m_running = true;
    if (const auto typed = m_time->number())
        m_timeLimit = std::clamp(*typed, kMinTime, kMaxTime);
    m_time->setNumber(m_timeLimit);
    enableControls();
    chooseNextPlayer();
}

void WordBattleDialog::showPlayer(int row) {
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    const Player& player = m_players[std::size_t(row)];
    const QSignalBlocker quiet(m_list);
    item->setIcon(kNameColumn, playerIcon(player.mark));
    item->setText(kScoreColumn, formatCount(player.score));
    item->setText(kBonusColumn, formatCount(player.bonus));
}

void WordBattleDialog::closeCycleIfComplete() {
    const bool complete = std::none_of(m_players.begin(), m_players.end(),
                                       [](const Player& p) { return p.mark == notPlayed; });
    if (!complete)
        return;
    for (int row = 0; row < playerCount(); ++row) {
        Player& player = m_players[std::size_t(row)];
        player.mark = notPlayed;
        player.score += player.bonus;
        showPlayer(row);
    }
}

void WordBattleDialog::chooseNextPlayer() {
    closeCycleIfComplete();
    if (!m_players.empty()) {
        Random& random = Random::instance();
        int row = 0;
        do {
            row = static_cast<int>(random.below(std::uint32_t(playerCount())));
        } while (m_players[std::size_t(row)].mark != notPlayed);
        m_players[std::size_t(row)].mark = hasTurn;
        showPlayer(row);
        m_list->setCurrentItem(m_list->topLevelItem(row));
        m_list->scrollToItem(m_list->topLevelItem(row));
        m_current = row;
    }
    showCurrentWord();
}

void WordBattleDialog::showCurrentWord() {
    stopClock();
    updateStatistics();
    if (!m_list || m_current < 0) {
        if (m_question)
            m_question->clear();
        // The frame enables Edit by the settings alone; here it waits for a player.
        if (m_list)
            enableControls();
        return;
    }
    m_question->setText(
        turnQuestion(playerName(m_current), toQString(run().questionText(position()))));
    if (quizSettings().learning) {
        const int item = run().sequence()[std::size_t(position())];
        m_answer->setText(toQString(run().entryOf(item).word(run().toLanguage())));
        m_answer->selectAll();
    } else {
        m_answer->clear();
    }
    m_answer->setFocus();
    startClock();
}

void WordBattleDialog::startClock() {
    m_clockOn = true;
    m_timeLeft = m_timeLimit;
    m_timeBar->setRange(0, m_timeLimit);
    m_timeBar->setValue(m_timeLimit);
    m_timer.start();
}

void WordBattleDialog::stopClock() {
    m_clockOn = false;
    m_timer.stop();
}

void WordBattleDialog::clockTick() {
    if (!m_clockOn)
        return;
    m_timeLeft = std::max(m_timeLeft - 1, 0);
    m_timeBar->setValue(m_timeLeft);
    if (m_timeLeft <= kBeepSeconds)
        SoundPlayer::current().beep();
    if (m_timeLeft == 0) {
        stopClock();
        finish();
    }
}

void WordBattleDialog::answer() {
    if (!m_running || m_current < 0 || finished())
        return;
    stopClock();
    const std::u16string tidied = normalizeWordText(toU16(m_answer->text()));
    const int pos = position();
    const int result = run().recordAnswer(pos, tidied);
    Player& player = m_players[std::size_t(m_current)];
    player.mark = result == kAnswerWrong ? answeredWrong : answeredRight;
    player.bonus = result == kAnswerWrong ? 0 : player.bonus + 1;
    showPlayer(m_current);
    feedback(result, tidied, pos);
    if (advance(result, false)) {
        chooseNextPlayer();
        m_answer->setFocus();
    } else {
        endGame();
    }
}

void WordBattleDialog::skip() {
    if (!m_running || finished())
        return;
    if (advance(1, false))
        m_answer->setFocus();
    else
        endGame();
}

void WordBattleDialog::endGame() {
    stopClock();
    closeCycleIfComplete();
    int best = 0;
    for (const Player& player : m_players)
        best = std::max(best, player.score);
    std::u16string winners;
    for (int row = 0; row < playerCount(); ++row) {
        if (m_players[std::size_t(row)].score != best)
            continue;
        if (!winners.empty())
            winners += u"\r\n";
        winners += toU16(playerName(row));
    }
    showMessage(toQString(fillTemplate(loadString(strings::kBattleWinners),
                                       {winners, toU16(formatCount(best))})),
                true);
    finish();
}

bool WordBattleDialog::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((watched == m_name || watched == m_answer) && type == QEvent::KeyPress) {
        // Enter in the two fields acts on its own field, whichever button is the
        // default at that moment.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_name)
                addPlayer();
            else
                answer();
            return true;
        }
    }
    if (watched == m_name && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
        // Enter adds a player while the name is typed, and answers otherwise.
        const bool naming = type == QEvent::FocusIn;
        m_add->setDefault(naming);
        m_answerButton->setDefault(!naming);
    } else if (watched == m_answer && m_clockOn) {
        // The clock waits while the answer field is left, for a message for example.
        if (type == QEvent::FocusOut)
            m_timer.stop();
        else if (type == QEvent::FocusIn && !m_timer.isActive())
            m_timer.start();
    } else if (watched == m_list && type == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        removePlayer(m_list->indexOfTopLevelItem(m_list->currentItem()));
        return true;
    }
    return QuizDialog::eventFilter(watched, event);
}

} // namespace lexicor
