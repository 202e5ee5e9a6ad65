#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include <QDialog>
#include <QHash>
#include <QPointer>

#include "settings/QuizSettings.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace lexicor {

class AppSettings;
class QuizRun;
class ReadAloud;
class WordListHistory;
struct QuizFeedback;

// Control numbers shared by the quiz windows. Their texts come from the window's
// dialog section of the resources; a text that begins with "_" is a placeholder the
// frame fills from the string table.
namespace quizcontrol {
inline constexpr int kWordList = 1005;
inline constexpr int kQuestion = 1098;
inline constexpr int kAnswer = 11092;
inline constexpr int kStatistics = 1117;
inline constexpr int kPassCaption = 1093;
inline constexpr int kWordLine = 1094;
inline constexpr int kScoreLine = 1095;
inline constexpr int kWordBar = 1096;
inline constexpr int kScoreBar = 1097;
inline constexpr int kSkip = 1442;
inline constexpr int kAnswerButton = 1054;
inline constexpr int kCancel = 2;
inline constexpr int kEdit = 1091;
inline constexpr int kResult = 1123;
inline constexpr int kCorrect = 1146;
// Reading the question word aloud, and the line that says why it could not be read.
inline constexpr int kReadAloud = 1990;
inline constexpr int kSpeechNote = 1991;
} // namespace quizcontrol

// The common base of the quiz windows: the shared buttons and their captions, the
// statistics box, moving on after an answer, the cancel confirmation, sounds and
// feedback messages, editing the current entry, the result so far, and the window
// size remembered per quiz kind.
//
// A quiz kind derives from it and implements
//   kind()            its QuizKind (it indexes the remembered window sizes);
//   setUpLayout()     creates its controls, taking the shared ones from
//                     frameButton() and statisticsBox(), and sets the layout on the
//                     window (most through layOutBesideButtons()); the frame sets
//                     widthResizable/heightResizable first from the constructor's defaults (width
//                     only), so a kind that also grows in height sets m_heightResizable in its
//                     constructor;
//   showCurrentWord() presents the word at position() (called after every move);
// and may override
//   advance()         the rule for moving on (the frame's: see below);
//   updateStatistics() and the three line updaters, for kinds with other lines;
//   entryEdited()     called after the Edit button's dialog closed and the run was
//                     judged again, before showCurrentWord() (the table quiz
//                     refreshes its rows there).
// It answers with run().recordAnswer(), then feedback(), then advance(result, true).
//
// The run must have a word to ask (runQuiz makes sure of it).
//
// The window is a top-level window of its own (so it has a taskbar entry while the
// main window is hidden); `owner` is the main window, which it hides at its first
// showing and centres on. The caller shows the owner again after exec().
class QuizDialog : public QDialog {
    Q_OBJECT

public:
    // templateId: the dialog section of the resources that holds the kind's control
    // texts.
    QuizDialog(QuizRun& run, AppSettings& settings, int templateId, QWidget* owner = nullptr);
    ~QuizDialog() override;

    // Builds the window: font, captions, the kind's controls, the remembered size,
    // the first word. Done once; show() and exec() call it when nobody did before.
    void initialise();

    virtual bool isQuizDialog() const { return true; }
    virtual QuizKind kind() const = 0;

    // After an answer (movedOn is its judgement, 0 wrong) or a skip (1): moves to the
    // next word, or asks the same one again after a wrong answer with requiz mode 2
    // (unless it has no answer text);
    // at the end of a pass starts the next one. When the quiz is over, closes the
    // window as finished if closeWhenDone is set, and returns false.
    virtual bool advance(int movedOn, bool closeWhenDone);
    // The word at the position has an answer text to give.
    bool hasAnswer(int position) const;
    // The pass caption, the word line and the score line, in this order.
    virtual void updateStatistics();
    virtual void updateScoreLine();
    virtual void updateWordLine();
    virtual void updatePassCaption();

    // The sound for a right or wrong answer, when switched on.
    void playSound(bool right);
    // An information box; it makes no system sound of its own while the quiz's
    // sound for that kind of answer is on.
    void showMessage(const QString& text, bool right);
    void showMessage(int stringId, bool right);
    // Reads a word of the current entry aloud in the language given (0 or 1).
    void readAloud(int language);
    // The sound and the message that follow an answer.
    void feedback(int result, std::u16string_view answer, int position);

    QuizRun& run() { return m_run; }
    AppSettings& settings() { return m_settings; }
    int position() const { return m_position; }
    bool cancelledByUser() const { return m_cancelledByUser; }
    bool finished() const { return m_finished; }
    int templateId() const { return m_templateId; }
    bool widthResizable() const { return m_widthResizable; }
    bool heightResizable() const { return m_heightResizable; }
    QSize designedSize() const { return {m_designedWidth, m_designedHeight}; }

    // Escape, the close box and the Cancel button: asks first; on Yes the window
    // closes as cancelled.
    void reject() override;
    // Builds the window before it first shows, so its controls show with it.
    void setVisible(bool visible) override;

public Q_SLOTS:
    // Skip: advance(1, true).
    virtual void skip();
    // Edit: the entry change dialog on the current word's entry.
    void editEntry();
    // Result: the result dialog in its during-quiz form.
    void showResultSoFar();
    // Read aloud (F5): the question word in the language asked.
    void readQuestionAloud();

protected:
    virtual void setUpLayout() = 0;
    virtual void showCurrentWord() = 0;
    virtual void entryEdited() {}

    // A shared button with its caption (placeholders filled) and its action:
    // skip, cancel, edit, result and read aloud are connected here; the others are
    // the kind's. The read-aloud button brings its key F5 and follows the speech
    // service's state; a kind with it also reads the right answer after a wrong one
    // when the settings ask for it.
    QPushButton* frameButton(int id);
    // The statistics box with the pass caption and, as asked, the word line and the
    // score line with their bars; below them the speech note, hidden until needed.
    QGroupBox* statisticsBox(bool wordLine, bool scoreLine);
    // The usual arrangement, set as the window's layout: the play column on the left,
    // taking the width, and beside it a column of buttons, the first ones at its top
    // and the last ones at its foot.
    void layOutBesideButtons(QLayout* play, std::initializer_list<QPushButton*> first,
                             std::initializer_list<QPushButton*> last);
    // The text of a control in this window's dialog section.
    QString controlText(int id) const;
    // The control registered under a number, or null.
    QWidget* control(int id) const { return m_controls.value(id); }
    void registerControl(int id, QWidget* widget);
    void setPosition(int position) { m_position = position; }
    // Ends the quiz as finished.
    void finish();
    // The glossary, for the changes the user asks for during the quiz.
    WordListHistory& glossary();
    const QuizSettings& quizSettings() const;

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A window of fixed height follows what its lines need: a question that wraps
    // further, or a larger font, makes it taller rather than squeezing the lines.
    bool event(QEvent* event) override;

    bool m_widthResizable = true;
    bool m_heightResizable = false;

private:
    void setUpReadAloud(QPushButton* button);
    void showSpeechNote(const QString& note);
    void fitFixedHeight();

    QuizRun& m_run;
    AppSettings& m_settings;
    int m_templateId;
    QPointer<QWidget> m_owner;
    int m_position = 0;
    bool m_initialised = false;
    bool m_firstShow = true;
    bool m_cancelledByUser = false;
    bool m_finished = false;
    int m_designedWidth = 0;
    int m_designedHeight = 0;
    QHash<int, QWidget*> m_controls;
    std::unique_ptr<ReadAloud> m_readAloud;
};

// Where a sound file named in the settings is: an absolute name as given; a
// relative name beside the program, in its sounds folder or in the installed data
// folder (../share/lexicor/sounds), never in the working folder; the name as
// given when none has it, which the player refuses as relative.
QString resolveSoundFile(const QString& file);

} // namespace lexicor
