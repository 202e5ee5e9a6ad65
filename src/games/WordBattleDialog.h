#pragma once

#include <string>
#include <vector>

#include <QTimer>

#include "games/QuizDialog.h"
#include "resources/ResourceIds.h"

class QLineEdit;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace lexicor {

class QuestionView;
class SpinEdit;

// The word battle: players at one computer take turns in random order within each
// cycle, each with a time limit per word. A right answer raises the player's bonus,
// a wrong one clears it; at the end of every cycle each score grows by the bonus.
// When the words are used up the highest score wins; when a turn's time runs out the
// game ends at once. Player names and the time limit are kept for the next game.
// Only its width can be changed.
class WordBattleDialog : public QuizDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = dialogs::kWordBattle;
    static constexpr int kPlayerList = 1425;
    static constexpr int kNameField = 1426;
    static constexpr int kAddButton = 1424;
    static constexpr int kTimeField = 1429;
    static constexpr int kStartButton = 1034;
    static constexpr int kTimeBar = 1432;

    // A player's mark in the list.
    enum PlayerMark { notPlayed = 0, hasTurn = 1, answeredWrong = 2, answeredRight = 3 };

    WordBattleDialog(QuizRun& run, AppSettings& settings, QWidget* owner = nullptr);
    ~WordBattleDialog() override;

    QuizKind kind() const override { return QuizKind::wordBattle; }

    int playerCount() const { return static_cast<int>(m_players.size()); }
    QString playerName(int row) const;
    int score(int row) const { return m_players[std::size_t(row)].score; }
    int bonus(int row) const { return m_players[std::size_t(row)].bonus; }
    int mark(int row) const { return m_players[std::size_t(row)].mark; }
    int currentPlayer() const { return m_current; }
    int timeLeft() const { return m_timeLeft; }
    bool clockTicking() const { return m_timer.isActive(); }

public Q_SLOTS:
    void addPlayer();
    void removePlayer(int row);
    void start();
    void answer();
    void skip() override;
    // One second of the turn's clock (the clock's timer calls it).
    void clockTick();

protected:
    void setUpLayout() override;
    void showCurrentWord() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Player {
        int score = 0;
        int bonus = 0;
        int mark = notPlayed;
    };

    void enableControls();
    void closeCycleIfComplete();
    void chooseNextPlayer();
    void startClock();
    void stopClock();
    void endGame();
    void showPlayer(int row);
    void nameEdited(QTreeWidgetItem* item);

    std::vector<Player> m_players;
    std::vector<QString> m_names;
    int m_timeLimit = 30;
    int m_current = -1;
    bool m_running = false;
    bool m_clockOn = false;
    int m_timeLeft = 0;
    QTimer m_timer;
    QTreeWidget* m_list = nullptr;
    QLineEdit* m_name = nullptr;
    QPushButton* m_add = nullptr;
    SpinEdit* m_time = nullptr;
    QPushButton* m_start = nullptr;
    QProgressBar* m_timeBar = nullptr;
    QuestionView* m_question = nullptr;
    QLineEdit* m_answer = nullptr;
    QPushButton* m_answerButton = nullptr;
};

} // namespace lexicor
