#pragma once

#include <array>
#include <set>

#include <QLabel>

#include "games/QuizDialog.h"
#include "resources/ResourceIds.h"

namespace lexicor {

class QuestionView;

// One of the four answers: a text the user clicks.
class AlternativeText : public QLabel {
    Q_OBJECT

public:
    explicit AlternativeText(QWidget* parent = nullptr);

    // The whole answer; the label shows as much of it as fits.
    QString alternative() const { return m_alternative; }
    void setAlternative(const QString& text);

    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setHighlighted(bool on);
    void showAlternative();

    QString m_alternative;
    bool m_pressed = false;
};

// The alternatives quiz: the question and four answers, one of them right, chosen
// by a click or by the keys 1 to 4. The wrong answers come from the whole glossary.
// Only its width can be changed.
class AlternativesQuizDialog : public QuizDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = dialogs::kAlternativesQuiz;
    // The alternatives' controls in screen order.
    static constexpr std::array<int, 4> kAlternativeIds{1147, 1149, 1750, 1148};

    AlternativesQuizDialog(QuizRun& run, AppSettings& settings, QWidget* owner = nullptr);

    QuizKind kind() const override { return QuizKind::alternatives; }

    // The glossary entries shown, in screen order.
    const std::array<int, 4>& alternatives() const { return m_alternatives; }
    QString alternativeText(int k) const;

public Q_SLOTS:
    // Answers with the k-th alternative (0 to 3).
    void choose(int k);

protected:
    void setUpLayout() override;
    void showCurrentWord() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool enoughEntries();

    std::array<int, 4> m_alternatives{};
    std::array<AlternativeText*, 4> m_texts{};
    QuestionView* m_question = nullptr;
    // Keys 1 to 4 pressed in this window and not yet released.
    std::set<int> m_pressed;
};

} // namespace lexicor
