#include "quiz/QuizRun.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "model/Random.h"
#include "model/TextRules.h"
#include "model/WordListHistory.h"
#include "quiz/QuizText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/QuizSettings.h"

namespace lexicor {

QuizRun::QuizRun(WordListHistory& glossary, const QuizSettings& settings, int requizLimit,
                 Random& random, std::optional<std::span<const int>> selection)
    : m_glossary(glossary), m_random(random) {
    const int entryCount = glossary.current().count();
    // A selection that no longer fits the list must not reach the entries.
    std::vector<int> selected;
    if (selection) {
        for (const int index : *selection) {
            if (index >= 0 && index < entryCount) {
                selected.push_back(index);
            }
        }
    }
    WordsToQuiz wordsToQuiz = settings.wordsToQuizChoice();
    if (wordsToQuiz == WordsToQuiz::Selected && selected.empty()) {
        wordsToQuiz = WordsToQuiz::All;
    }
    if (wordsToQuiz == WordsToQuiz::Share &&
        (settings.partOfWords < 0 || settings.partOfWords > 100)) {
        wordsToQuiz = WordsToQuiz::All;
    }

    m_fromLanguage = settings.showLanguage != 0 ? 1 : 0;
    m_toLanguage = 1 - m_fromLanguage;
    m_order = settings.order;
    m_rules = {settings.characterCheck, settings.ignoreCase};
    // A run without a single pass would have nothing to show in its first word.
    m_passCount = std::max(1, static_cast<int>(settings.quizNumber));
    m_requizLimit = requizLimit;

    std::vector<int> indices;
    if (wordsToQuiz == WordsToQuiz::Selected) {
        indices = std::move(selected);
    } else {
        indices.resize(static_cast<std::size_t>(entryCount));
        std::iota(indices.begin(), indices.end(), 0);
    }

    // The flag rule must never empty the quiz: when every candidate is flagged, all
    // of them are asked.
    IncludeFlagged includeFlagged = settings.includeFlaggedChoice();
    if (std::none_of(indices.begin(), indices.end(),
                     [&](int i) { return !glossary.current().isFlagged(m_fromLanguage, i); })) {
        includeFlagged = IncludeFlagged::Always;
    }
    if (includeFlagged != IncludeFlagged::Always) {
        // The draws go from the last entry to the first, as they always have, so a
        // seeded quiz keeps its words; dropped entries are marked and removed at once.
        constexpr int kDropped = -1;
        for (std::size_t k = indices.size(); k-- > 0;) {
            if (!glossary.current().isFlagged(m_fromLanguage, indices[k])) {
                continue;
            }
            bool keep = false;
            if (includeFlagged == IncludeFlagged::Sometimes) {
                const int r = m_random.draw();
                keep = settings.includeFlaggedProbability >= r * 100.0 / 32767.0;
            }
            if (!keep) {
                indices[k] = kDropped;
            }
        }
        std::erase_if(indices, [](int index) { return index == kDropped; });
    }

    const int left = static_cast<int>(indices.size());
    m_wordCount = left;
    switch (wordsToQuiz) {
    case WordsToQuiz::All:
    case WordsToQuiz::Selected:
        break;
    case WordsToQuiz::Number: {
        // numberOfWords is stored without a lower bound, and a number below 1 would
        // keep no words at all; a quiz on a fixed number asks at least one word.
        const int wanted = std::max(1, static_cast<int>(settings.numberOfWords));
        m_wordCount = std::min(m_wordCount, wanted);
        break;
    }
    case WordsToQuiz::Share: {
        const long long share = (static_cast<long long>(left) * settings.partOfWords + 50) / 100;
        // At least one word, but never more than there are (an empty glossary).
        m_wordCount = std::min(left, std::max(1, static_cast<int>(share)));
        break;
    }
    }

    if (left > m_wordCount) {
        shuffle(indices);
        indices.resize(static_cast<std::size_t>(m_wordCount));
        // Glossary order, so that a partial quiz in standard order still asks its
        // words as they stand in the list.
        std::sort(indices.begin(), indices.end());
    }
    m_entryIndices = std::move(indices);
    m_items.resize(m_entryIndices.size());
    nextPass();
}

int QuizRun::requizLimitOf(const QuizSettings& settings) {
    if (settings.requiz != 1) {
        return 0;
    }
    return settings.requizMax ? settings.requizNumber : -1;
}

void QuizRun::shuffle(std::vector<int>& v) {
    const auto n = static_cast<std::uint32_t>(v.size());
    if (n == 0) {
        return;
    }
    std::swap(v[0], v[m_random.below(n)]);
    for (std::uint32_t i = 1; i < n; ++i) {
        std::swap(v[i], v[m_random.below(i + 1)]);
    }
}

void QuizRun::shuffleAvoiding(std::vector<int>& v, int last) {
    shuffle(v);
    const auto n = static_cast<std::uint32_t>(v.size());
    while (n >= 2 && v[0] == last) {
        std::swap(v[0], v[m_random.below(n)]);
    }
}

bool QuizRun::nextPass() {
    if (m_requizLimit != 0 && !m_wrongItems.empty() &&
        (m_requizLimit == -1 || m_requizPass < m_requizLimit)) {
        const int last = m_sequence.empty() ? -1 : m_sequence.back();
        m_sequence = m_wrongItems;
        ++m_requizPass;
        if (m_order == 2) {
            shuffleAvoiding(m_sequence, last);
        }
    } else {
        const int last = m_pass > 0 && !m_sequence.empty() ? m_sequence.back() : -1;
        ++m_pass;
        if (m_pass > m_passCount) {
            return false;
        }
        m_sequence.resize(m_items.size());
        std::iota(m_sequence.begin(), m_sequence.end(), 0);
        if (m_order == 1) {
            std::reverse(m_sequence.begin(), m_sequence.end());
        } else if (m_order == 2) {
            shuffleAvoiding(m_sequence, last);
        }
        m_requizPass = 0;
    }
    for (QuizItem& item : m_items) {
        item.askedThisPass = false;
    }
    m_wrongItems.clear();
    return true;
}

void QuizRun::noteWrong(int item) {
    if (std::find(m_wrongItems.begin(), m_wrongItems.end(), item) == m_wrongItems.end()) {
        m_wrongItems.push_back(item);
    }
}

int QuizRun::recordAnswer(int position, std::u16string_view text) {
    if (position < 0 || position >= static_cast<int>(m_sequence.size())) {
        return kAnswerWrong;
    }
    const int itemNumber = m_sequence[static_cast<std::size_t>(position)];
    QuizItem& item = m_items[static_cast<std::size_t>(itemNumber)];
    item.answers.emplace_back(text);
    item.askedThisPass = true;
    const int result = check(itemNumber, text);
    if (result == kAnswerWrong) {
        ++m_wrongCount;
        noteWrong(itemNumber);
    } else {
        ++item.rightAnswers;
        ++m_rightCount;
    }
    return result;
}

void QuizRun::recheckAll() {
    m_rightCount = 0;
    m_wrongCount = 0;
    m_wrongItems.clear();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        QuizItem& item = m_items[i];
        item.rightAnswers = 0;
        for (const std::u16string& answer : item.answers) {
            if (check(static_cast<int>(i), answer) == kAnswerWrong) {
                ++m_wrongCount;
            } else {
                ++item.rightAnswers;
                ++m_rightCount;
            }
        }
    }
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const QuizItem& item = m_items[i];
        if (item.askedThisPass && !item.answers.empty() &&
            check(static_cast<int>(i), item.answers.back()) == kAnswerWrong) {
            noteWrong(static_cast<int>(i));
        }
    }
}

const WordEntry& QuizRun::entryOf(int item) const {
    return m_glossary.current().entry(m_entryIndices[static_cast<std::size_t>(item)]);
}

int QuizRun::check(int item, std::u16string_view answer) const {
    return lexicor::check(entryOf(item), m_toLanguage, answer, m_rules);
}

bool QuizRun::matches(std::u16string_view answer, std::u16string_view expected) const {
    return lexicor::matches(answer, expected, m_rules);
}

std::u16string QuizRun::normalise(std::u16string_view text) const {
    return lexicor::normalise(text, m_rules);
}

std::u16string QuizRun::questionText(int position) const {
    const int entry =
        m_entryIndices[static_cast<std::size_t>(m_sequence[static_cast<std::size_t>(position)])];
    const std::u16string questionTemplate =
        m_glossary.current().customQuestionEnabled(m_fromLanguage)
            ? m_glossary.current().customQuestion(m_fromLanguage)
            : loadString(strings::kDefaultQuestion);
    return m_glossary.current().questionText(questionTemplate, m_fromLanguage, entry);
}

std::u16string QuizRun::answerText(std::u16string_view textTemplate,
                                   std::optional<std::u16string_view> userAnswer,
                                   int position) const {
    const int entry =
        m_entryIndices[static_cast<std::size_t>(m_sequence[static_cast<std::size_t>(position)])];
    std::u16string text = m_glossary.current().questionText(textTemplate, m_fromLanguage, entry);
    if (userAnswer) {
        replaceAll(text, u"%useranswer", *userAnswer, false);
    }
    return text;
}

QuizFeedback QuizRun::feedback(int result, std::u16string_view answer, int position,
                               const QuizSettings& settings) const {
    QuizFeedback f;
    if (result == kAnswerWrong) {
        if (settings.playWrong) {
            f.sound = QuizSound::wrong;
        }
        if (settings.showAnswer) {
            f.message =
                answer.empty()
                    ? answerText(loadString(strings::kRightAnswerIs), std::nullopt, position)
                    : answerText(loadString(strings::kWrongRightAnswerIs), answer, position);
        }
        return f;
    }
    if (settings.playRight) {
        f.sound = QuizSound::right;
    }
    if (result == kAnswerRightOfSeveral && settings.showAnswerIfOneCorrect) {
        f.message = answerText(loadString(strings::kAllRightAnswersAre), std::nullopt, position);
        f.rightMessage = true;
    }
    return f;
}

std::u16string QuizRun::passCaption() const {
    const std::u16string pass = decimalText(m_pass);
    const std::u16string passes = decimalText(m_passCount);
    if (m_requizPass == 0) {
        return fillTemplate(loadString(strings::kPassCaption), {pass, passes});
    }
    const std::u16string requizPass = decimalText(m_requizPass);
    // A positive limit exists exactly when the requiz passes are limited.
    if (m_requizLimit > 0) {
        return fillTemplate(loadString(strings::kPassCaptionRequizLimited),
                            {pass, passes, requizPass, decimalText(m_requizLimit)});
    }
    return fillTemplate(loadString(strings::kPassCaptionRequiz), {pass, passes, requizPass});
}

double QuizRun::itemPercent(int item) const {
    const QuizItem& it = m_items[static_cast<std::size_t>(item)];
    if (it.answers.empty()) {
        return 0.0;
    }
    return it.rightAnswers * 100.0 / static_cast<double>(it.answers.size());
}

double QuizRun::totalPercent() const {
    const int answered = m_rightCount + m_wrongCount;
    return answered == 0 ? 0.0 : m_rightCount * 100.0 / answered;
}

std::vector<std::u16string> QuizRun::wrongAnswers(int item) const {
    std::vector<std::u16string> wrong;
    for (const std::u16string& answer : m_items[static_cast<std::size_t>(item)].answers) {
        if (check(item, answer) == kAnswerWrong) {
            wrong.push_back(answer);
        }
    }
    return wrong;
}

std::u16string QuizRun::wrongAnswer(int item, int n) const {
    const std::vector<std::u16string> wrong = wrongAnswers(item);
    return n >= 0 && n < static_cast<int>(wrong.size()) ? wrong[static_cast<std::size_t>(n)]
                                                        : std::u16string();
}

int QuizRun::flagDecision(int item, int flagLimit, int unflagLimit, int unaskedTo) const {
    const int current = entryOf(item).isFlagged(m_fromLanguage) ? 1 : 0;
    const QuizItem& it = m_items[static_cast<std::size_t>(item)];
    int d = current;
    if (it.answers.empty()) {
        if (unaskedTo == 0 || unaskedTo == 1) {
            d = unaskedTo + 2;
        }
    } else {
        const int p = static_cast<int>(std::lround(itemPercent(item)));
        if (unflagLimit != -1 && unflagLimit >= p) {
            d = kFlagWillUnflag;
        }
        // Flagging wins when both rules apply.
        if (flagLimit != -1 && flagLimit <= p) {
            d = kFlagWillFlag;
        }
    }
    if (d >= kFlagWillUnflag && (d == kFlagWillFlag) == (current == 1)) {
        return current;
    }
    return d;
}

int QuizRun::applyFlags(int flagLimit, int unflagLimit, int unaskedTo) {
    // Decide for every word before changing any, so two items on one entry (a
    // selection may repeat) are judged on the same flags.
    std::vector<std::pair<int, bool>> changes;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const int d = flagDecision(static_cast<int>(i), flagLimit, unflagLimit, unaskedTo);
        if (d >= kFlagWillUnflag) {
            changes.emplace_back(m_entryIndices[i], d == kFlagWillFlag);
        }
    }
    int changed = 0;
    for (const auto& [entry, flag] : changes) {
        if (m_glossary.current().isFlagged(m_fromLanguage, entry) == flag) {
            continue;
        }
        const int indices[] = {entry};
        // The first change takes the undo checkpoint; the rest join the same step.
        if (changed == 0) {
            m_glossary.setFlags(m_fromLanguage, indices, flag ? FlagMode::Set : FlagMode::Clear);
        } else {
            m_glossary.current().setFlags(m_fromLanguage, indices,
                                          flag ? FlagMode::Set : FlagMode::Clear);
        }
        ++changed;
    }
    return changed;
}

} // namespace lexicor
