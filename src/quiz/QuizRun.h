#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/AnswerCheck.h"

namespace lexicor {

class Random;
class WordEntry;
class WordListHistory;
struct QuizSettings;

// One word of a quiz and every answer given to it.
struct QuizItem {
    std::vector<std::u16string> answers; // oldest first, as recorded
    int rightAnswers = 0;
    bool askedThisPass = false;
};

// What to do after an answer: which sound to play and which message to show. The
// quiz window or the terminal delivers it.
enum class QuizSound { none, right, wrong };

struct QuizFeedback {
    QuizSound sound = QuizSound::none;
    // Empty when no message is to be shown.
    std::u16string message;
    // The message speaks of a right answer (it affects how it is shown).
    bool rightMessage = false;
};

// Flag decisions of a finished quiz.
inline constexpr int kFlagKeepUnflagged = 0;
inline constexpr int kFlagKeepFlagged = 1;
inline constexpr int kFlagWillUnflag = 2;
inline constexpr int kFlagWillFlag = 3;

// One quiz from start to end: the words taking part, the order of each pass, every
// answer, the requiz bookkeeping and the running counts. Every quiz kind drives the
// same run; it is handed the glossary (through its history, so that flag changes are
// an undo step), the quiz settings and the random source, and reads nothing global
// but the string table.
class QuizRun {
public:
    // requizLimit: 0 no requiz passes, -1 unlimited, N > 0 at most N after each base
    // pass. selection: the entries chosen in the word list, for WordsToQuiz::Selected.
    // The first pass is set up before the constructor returns.
    QuizRun(WordListHistory& glossary, const QuizSettings& settings, int requizLimit,
            Random& random, std::optional<std::span<const int>> selection = std::nullopt);

    // The requiz limit that the requiz settings stand for.
    static int requizLimitOf(const QuizSettings& settings);

    // Sets up the next pass; false when the quiz is over.
    bool nextPass();
    // Stores and judges an answer to the word at position of sequence().
    int recordAnswer(int position, std::u16string_view text);
    // Judges every stored answer again, after an entry was edited during the quiz.
    void recheckAll();

    // Answer checking with this quiz's direction and tolerance.
    int check(int item, std::u16string_view answer) const;
    bool matches(std::u16string_view answer, std::u16string_view expected) const;
    std::u16string normalise(std::u16string_view text) const;

    std::u16string questionText(int position) const;
    // The template with the word's variables and, when given, "%useranswer" filled.
    std::u16string answerText(std::u16string_view textTemplate,
                              std::optional<std::u16string_view> userAnswer, int position) const;
    QuizFeedback feedback(int result, std::u16string_view answer, int position,
                          const QuizSettings& settings) const;
    // The pass line of the quiz windows.
    std::u16string passCaption() const;

    // Results.
    double itemPercent(int item) const;
    double totalPercent() const;
    // The n-th stored answer of the item that is wrong now, or the empty text.
    std::u16string wrongAnswer(int item, int n) const;
    // Every stored answer of the item that is wrong now, in order.
    std::vector<std::u16string> wrongAnswers(int item) const;
    // kFlagKeep* (the current flag) or kFlagWill*; a limit of -1 switches its rule off.
    int flagDecision(int item, int flagLimit, int unflagLimit, int unaskedTo) const;
    // Carries out every decision that changes a flag, as one undo step. Returns the
    // number of flags changed.
    int applyFlags(int flagLimit, int unflagLimit, int unaskedTo);

    // Read access.
    int wordCount() const { return m_wordCount; }
    const WordListHistory& glossary() const { return m_glossary; }
    // For the changes a quiz window makes on the user's request (editing an entry,
    // flagging in the self-test), each one undo step of its own.
    WordListHistory& glossary() { return m_glossary; }
    const WordEntry& entryOf(int item) const;
    int order() const { return m_order; }
    int fromLanguage() const { return m_fromLanguage; }
    int toLanguage() const { return m_toLanguage; }
    bool ignoreCase() const { return m_rules.ignoreCase; }
    int characterCheck() const { return m_rules.characterCheck; }
    int passCount() const { return m_passCount; }
    int requizLimit() const { return m_requizLimit; }
    int pass() const { return m_pass; }
    int requizPass() const { return m_requizPass; }
    const std::vector<QuizItem>& items() const { return m_items; }
    const std::vector<int>& sequence() const { return m_sequence; }
    const std::vector<int>& entryIndices() const { return m_entryIndices; }
    const std::vector<int>& wrongItems() const { return m_wrongItems; }
    int rightCount() const { return m_rightCount; }
    int wrongCount() const { return m_wrongCount; }

private:
    void shuffleAvoiding(std::vector<int>& v, int last);
    void shuffle(std::vector<int>& v);
    void noteWrong(int item);

    int m_wordCount = 0;
    WordListHistory& m_glossary;
    Random& m_random;
    int m_order = 0;
    int m_fromLanguage = 0;
    int m_toLanguage = 1;
    CheckRules m_rules;
    int m_passCount = 1;
    int m_requizLimit = 0;
    int m_pass = 0;
    int m_requizPass = 0;
    std::vector<QuizItem> m_items;
    std::vector<int> m_sequence;
    std::vector<int> m_entryIndices;
    std::vector<int> m_wrongItems;
    int m_rightCount = 0;
    int m_wrongCount = 0;
};

} // namespace lexicor
