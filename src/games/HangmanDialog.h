#pragma once

#include <string>

#include <QWidget>

#include "games/QuizDialog.h"
#include "resources/ResourceIds.h"

class QLineEdit;

namespace lexicor {

class QuestionView;

// The gallows and the hanged man, drawn in as many parts as the stage says, with
// the painter at the widget's own size, so it is sharp at every scale.
class HangmanDrawing : public QWidget {
    Q_OBJECT

public:
    static constexpr int kStages = 10;

    explicit HangmanDrawing(QWidget* parent = nullptr);

    int stage() const { return m_stage; }
    void setStage(int stage);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_stage = 0;
};

// The answer with its letters hidden: large, spaced and centred.
class MaskedWordView : public QWidget {
    Q_OBJECT

public:
    explicit MaskedWordView(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the text is drawn, and the font it is drawn in: large, and smaller for an
    // answer that would not fit.
    QRect textRect() const;
    QFont wordFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_text;
};

// Hangman: the question and the answer with its letters hidden; the user tries one
// or several letters at a time. Every right letter shows wherever it stands; one
// that does not occur fails the word. Only its width can be changed.
class HangmanDialog : public QuizDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = dialogs::kHangman;

    HangmanDialog(QuizRun& run, AppSettings& settings, QWidget* owner = nullptr);

    QuizKind kind() const override { return QuizKind::hangman; }

    const std::u16string& masked() const { return m_masked; }
    // The answer of the current word: its text in the answer language without its
    // comments.
    std::u16string answerText() const;

public Q_SLOTS:
    // Tries the letters of the letters field.
    void answer();

protected:
    void setUpLayout() override;
    void showCurrentWord() override;
    void updateScoreLine() override;

private:
    const QuizRun& m_quiz;
    std::u16string m_masked;
    QuestionView* m_question = nullptr;
    MaskedWordView* m_maskedView = nullptr;
    QLineEdit* m_letters = nullptr;
    HangmanDrawing* m_drawing = nullptr;
};

} // namespace lexicor
