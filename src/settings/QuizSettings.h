#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "resources/ResourceIds.h"

namespace lexicor {

// The nine kinds of quiz, numbered as the quiz menu commands are, from 32855 on.
// The number also indexes the saved window sizes.
enum class QuizKind : int {
    standard = 0,
    table = 1,
    selfTest = 2,
    alternatives = 3,
    hangman = 4,
    pairUp = 5,
    wordBattle = 6,
    fallingWords = 7,
    memory = 8,
};

inline constexpr int kQuizKindCount = 9;
// The direction commands "%1 &till %2" and "%2 t&ill %1"; showLanguage is the
// command minus the first of them.

constexpr bool isQuizCommand(int command) {
    return command >= cmd::kQuizFirst && command < cmd::kQuizFirst + kQuizKindCount;
}
constexpr QuizKind quizKindOfCommand(int command) {
    return static_cast<QuizKind>(command - cmd::kQuizFirst);
}
constexpr int quizCommandOf(QuizKind kind) {
    return cmd::kQuizFirst + static_cast<int>(kind);
}

// Which entries a quiz takes (`wordsToQuiz`, stored as the number).
enum class WordsToQuiz : std::int32_t { All = 0, Number = 1, Share = 2, Selected = 3 };
// Whether a quiz takes the entries flagged in the language asked
// (`includeFlaggedWords`, stored as the number).
enum class IncludeFlagged : std::int32_t { Never = 0, Always = 1, Sometimes = 2 };

// How quizzes choose, ask and judge words, and how a finished quiz flags them.
// Every field is named after its stored value. A fresh record holds the defaults,
// except the texts, which are empty until setDefaults() (as a fresh AppSettings is).
struct QuizSettings {
    std::int32_t showLanguage = 0;   // 0..1: 0 asks language 1 and expects language 2
    std::int32_t characterCheck = 0; // 0..2: all characters, letters, letters and spaces
    bool showAnswer = true;
    bool showAnswerIfOneCorrect = false;
    bool ignoreCase = false;
    std::int32_t requiz = 2; // 0..2: none, after each pass, at once
    bool requizMax = true;
    std::int32_t requizNumber = 3; // 1..100
    std::int32_t order = 2;        // 0..2: standard, backwards, random
    bool learning = false;
    bool allowChanges = true;
    std::int32_t quizNumber = 3;                 // 1..100 base passes
    std::int32_t includeFlaggedWords = 2;        // IncludeFlagged
    std::int32_t includeFlaggedProbability = 20; // 1..99 percent
    bool showResult = true;
    std::int32_t wordsToQuiz = 0;    // WordsToQuiz
    std::int32_t numberOfWords = 20; // any value on load
    std::int32_t partOfWords = 50;   // any value on load
    // Last size of each kind's quiz window; 0 or less keeps the designed size.
    std::array<std::int32_t, kQuizKindCount> windowHeight{};
    std::array<std::int32_t, kQuizKindCount> windowWidth{};
    std::int32_t time = 30;        // 3..999 seconds per word in the word battle
    std::u16string players;        // word battle players, joined by U+000A
    std::int32_t speed = 60;       // 10..250 ms per tick of falling words
    bool speakRightAnswer = false; // read the right answer aloud after a wrong one
    // The voice language the user chose for a language name: lines "name=code".
    std::vector<std::u16string> speechLanguages;
    bool playRight = true;
    bool playWrong = true;
    std::u16string rightSoundFile; // default "right.wav"
    std::u16string wrongSoundFile; // default "wrong.wav"
    bool selectedTestedWordsAfterQuiz = true;
    bool flagWord = true;
    std::int32_t flagWordLimit = 100; // 0..100 percent
    bool unFlagWord = true;
    std::int32_t unFlagWordLimit = 0; // 0..100 percent
    bool changeUnasked = false;
    std::int32_t changeUnaskedTo = 0; // 0 unflagged, 1 flagged

    // The stored numbers as their types. A number out of range, which the settings
    // reader never lets through, reads as "all" and "always": every word is asked.
    WordsToQuiz wordsToQuizChoice() const;
    IncludeFlagged includeFlaggedChoice() const;

    std::int32_t& windowHeightOf(QuizKind kind) { return windowHeight[std::size_t(kind)]; }
    std::int32_t& windowWidthOf(QuizKind kind) { return windowWidth[std::size_t(kind)]; }

    // Every default, the texts included.
    void setDefaults();
    static QuizSettings defaults();

    bool operator==(const QuizSettings&) const = default;
};

} // namespace lexicor
