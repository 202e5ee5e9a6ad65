#pragma once

#include <string>

namespace lexicor {

class QuizRun;

// The position of the word being asked and the rule for moving on, shared by every
// quiz window and the terminal quiz.
class QuizProgress {
public:
    // requizAtOnce: a wrong answer asks the same word again (requiz mode 2).
    QuizProgress(QuizRun& run, bool requizAtOnce) : m_run(run), m_requizAtOnce(requizAtOnce) {}

    int position() const { return m_position; }
    // After an answer (movedOn is its judgement) or a skip (movedOn 1): the next
    // position, starting the next pass at the end of one. False when the quiz is over.
    bool advance(int movedOn);

    // "Glosa %s av %s." and "%s rätt av %s."
    std::u16string wordLine() const;
    std::u16string scoreLine() const;

private:
    QuizRun& m_run;
    bool m_requizAtOnce;
    int m_position = 0;
};

} // namespace lexicor
