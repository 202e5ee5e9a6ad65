#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QRect>

#include "games/QuizDialog.h"
#include "resources/ResourceIds.h"
#include "support/WorkerThread.h"

class QSlider;

namespace lexicor {

class FallingWordsDialog;
class QuestionView;

// A word on its way down the play area (coordinates inside the area).
struct FallingWord {
    QString text;
    QRect box; // before swinging
    QColor colour;
    int areaHeight = 0;
    bool clicked = false; // clicked or missed, and fading out
    bool isRight = false;
    double swingStep = 0;
    double swingPhase = 0;
    double swingAmplitude = 0;

    // The rectangle as drawn, swung sideways.
    QRect drawnRect() const;
    // Still to be drawn: above the bottom and not faded to black.
    bool onBoard() const;
};

// The play area: shows the picture the game draws into its back buffer and passes
// clicks on. The pointer is a crosshair.
class FallingWordsArea : public QFrame {
    Q_OBJECT

public:
    explicit FallingWordsArea(QWidget* parent = nullptr);

    // The buffer the game draws into, as large as the area's inside.
    QPixmap& buffer() { return m_buffer; }
    QRect inside() const { return contentsRect(); }

Q_SIGNALS:
    void clickedAt(QPoint point); // inside coordinates
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QSize sizeHint() const override;

private:
    QPixmap m_buffer;
};

// Paces the animation from a worker thread: it only posts ticks to the window and
// sleeps; every bit of game state stays on the window's thread. A tick is not posted
// again before the window has handled the last one, so a slow paint never piles
// ticks up.
class FallingWordsPacer final : public WorkerThread {
public:
    explicit FallingWordsPacer(FallingWordsDialog& dialog) : m_dialog(dialog) {}
    ~FallingWordsPacer() override { stop(true); }

    void setTickMs(int ms) { m_tickMs.store(ms); }
    void setPaused(bool paused) { m_paused.store(paused); }
    bool paused() const { return m_paused.load(); }
    // The window has handled the posted tick.
    void tickHandled() { m_pending.store(false); }

protected:
    unsigned run(std::uint32_t) override;

private:
    FallingWordsDialog& m_dialog;
    std::atomic<int> m_tickMs{60};
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_pending{false};
};

// Falling words: the question above a play area in which answers drift down; the
// user clicks the right one before it reaches the bottom. Some falling words are
// right, most are the answers of the next words of the pass or random words of the
// glossary. A slider sets the pace. Both width and height can be changed.
class FallingWordsDialog : public QuizDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = dialogs::kFallingWords;
    static constexpr int kArea = 1299;
    static constexpr int kSlider = 11100;
    static constexpr int kMinTickMs = 10;
    static constexpr int kMaxTickMs = 250;

    FallingWordsDialog(QuizRun& run, AppSettings& settings, QWidget* owner = nullptr);
    ~FallingWordsDialog() override;

    QuizKind kind() const override { return QuizKind::fallingWords; }

    // Off for tests and benchmarks, which call tick() themselves.
    void setThreadPaced(bool on) { m_threadPaced = on; }
    bool animating() const { return m_animating; }
    bool paused() const { return m_pacer.paused(); }
    int tickMs() const { return m_tickMs; }
    const std::vector<FallingWord>& words() const { return m_words; }
    QColor background() const { return m_background; }
    int highLine() const { return m_highLine; }
    FallingWordsArea* area() const { return m_area; }
    // The expected text of the word being asked.
    QString expectedText() const;

    // Starts the game, or answers with the word under the point (area coordinates).
    void clickArea(QPoint point);
    // Puts a word on the board above the area, newest first.
    void dropWord(const QString& text, bool isRight);

public Q_SLOTS:
    // One step of the animation.
    void tick();

protected:
    void setUpLayout() override;
    void showCurrentWord() override;
    void reject() override;
    void done(int result) override;

private:
    void answerWith(int word, const QString& text);
    void addWordMaybe();
    QString nextWordText(bool& isRight);
    QString randomGlossaryWord();
    void draw();
    void drawIntroduction(QPainter& painter);
    void rebuildBoard();
    void pause();
    void resume();
    void runPaused(const std::function<void()>& work);
    int rand();

    FallingWordsPacer m_pacer{*this};
    bool m_threadPaced = true;
    bool m_animating = false;
    int m_tickMs = 60;
    int m_highLine = 0;
    QColor m_background;
    std::vector<FallingWord> m_words;
    FallingWordsArea* m_area = nullptr;
    QSlider* m_slider = nullptr;
    QuestionView* m_question = nullptr;
};

} // namespace lexicor
