#include "settings/QuizSettings.h"

namespace lexicor {

void QuizSettings::setDefaults() {
    *this = QuizSettings();
    rightSoundFile = u"right.wav";
    wrongSoundFile = u"wrong.wav";
}

QuizSettings QuizSettings::defaults() {
    QuizSettings settings;
    settings.setDefaults();
    return settings;
}

} // namespace lexicor
