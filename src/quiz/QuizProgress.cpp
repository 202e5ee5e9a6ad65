#include "quiz/QuizProgress.h"

#include "quiz/QuizRun.h"
#include "quiz/QuizText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

namespace lexicor {

bool QuizProgress::advance(int movedOn) {
    if (movedOn != 0 || !m_requizAtOnce) {
        ++m_position;
    }
    if (m_position >= static_cast<int>(m_run.sequence().size())) {
        m_position = 0;
        return m_run.nextPass();
    }
    return true;
}

std::u16string QuizProgress::wordLine() const {
    return fillTemplate(loadString(strings::kWordLine),
                        {decimalText(m_position + 1),
                         decimalText(static_cast<long long>(m_run.sequence().size()))});
}

std::u16string QuizProgress::scoreLine() const {
    return fillTemplate(
        loadString(strings::kScoreLine),
        {decimalText(m_run.rightCount()), decimalText(m_run.rightCount() + m_run.wrongCount())});
}

} // namespace lexicor
