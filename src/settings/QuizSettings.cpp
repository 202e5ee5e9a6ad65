#include "settings/QuizSettings.h"

namespace lexicor {
namespace {

template <class E>
E choiceOf(std::int32_t stored, E last, E outOfRange) {
    return stored >= 0 && stored <= static_cast<std::int32_t>(last) ? static_cast<E>(stored)
                                                                    : outOfRange;
}

} // namespace

void QuizSettings::setDefaults() {
    *this = QuizSettings();
    rightSoundFile = u"right.wav";
    wrongSoundFile = u"wrong.wav";
}

WordsToQuiz QuizSettings::wordsToQuizChoice() const {
    return choiceOf(wordsToQuiz, WordsToQuiz::Selected, WordsToQuiz::All);
}

IncludeFlagged QuizSettings::includeFlaggedChoice() const {
    return choiceOf(includeFlaggedWords, IncludeFlagged::Sometimes, IncludeFlagged::Always);
}

QuizSettings QuizSettings::defaults() {
    QuizSettings settings;
    settings.setDefaults();
    return settings;
}

} // namespace lexicor
