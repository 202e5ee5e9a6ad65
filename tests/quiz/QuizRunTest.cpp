#include "quiz/QuizRun.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "QuizFixtures.h"
#include "quiz/QuizProgress.h"

namespace lexicor::test {

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class QuizRunTest : public QuizTestBase {
protected:
    QuizRun makeRun(std::optional<std::vector<int>> selection = std::nullopt) {
        if (selection) {
            return QuizRun(m_history, m_settings, QuizRun::requizLimitOf(m_settings), m_random,
                           std::span<const int>(*selection));
        }
        return QuizRun(m_history, m_settings, QuizRun::requizLimitOf(m_settings), m_random);
    }

    // Plays the quiz to its end as a quiz window does and returns its passes as
    // "pass.requizPass:items", the items in asking order. An item is answered right
    // once it has been answered `wrongTimes[item]` times wrong.
    std::string play(QuizRun& run, std::map<int, int> wrongTimes) {
        QuizProgress progress(run, m_settings.requiz == 2);
        std::string log;
        int lastPass = -1, lastRequiz = -1;
        for (int guard = 0; guard < 1000; ++guard) {
            if (run.pass() != lastPass || run.requizPass() != lastRequiz) {
                lastPass = run.pass();
                lastRequiz = run.requizPass();
                log += (log.empty() ? "" : " ") + std::to_string(lastPass) + "." +
                       std::to_string(lastRequiz) + ":";
                for (const int item : run.sequence()) {
                    log += std::to_string(item);
                }
            }
            const int item = run.sequence()[progress.position()];
            const bool wrong = wrongTimes[item] > 0;
            wrongTimes[item] -= wrong ? 1 : 0;
            const std::u16string word(run.entryOf(item).word(run.toLanguage()));
            const int result = run.recordAnswer(progress.position(), wrong ? u"fel" : word);
            if (!progress.advance(result)) {
                return log;
            }
        }
        return log + " (did not end)";
    }
};

// Word selection.

struct SelectionCase {
    const char* name;
    int entries;
    std::vector<int> flagged; // in language 1
    int showLanguage;
    int includeFlaggedWords;
    int wordsToQuiz;
    int numberOfWords;
    int partOfWords;
    std::optional<std::vector<int>> selection;
    int wordCount;
    std::vector<int> indices; // empty: a random subset, checked for its shape only
};

void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.name;
}

class WordSelection : public QuizRunTest, public testing::WithParamInterface<SelectionCase> {};

TEST_P(WordSelection, ChoosesTheWordsOfTheRules) {
    const SelectionCase& c = GetParam();
    setRows(numberedRows(c.entries, c.flagged));
    m_settings.showLanguage = c.showLanguage;
    m_settings.includeFlaggedWords = c.includeFlaggedWords;
    m_settings.wordsToQuiz = c.wordsToQuiz;
    m_settings.numberOfWords = c.numberOfWords;
    m_settings.partOfWords = c.partOfWords;
    const QuizRun run = makeRun(c.selection);

    EXPECT_EQ(run.wordCount(), c.wordCount);
    ASSERT_EQ(run.items().size(), std::size_t(c.wordCount));
    ASSERT_EQ(run.entryIndices().size(), std::size_t(c.wordCount));
    if (!c.indices.empty()) {
        EXPECT_THAT(run.entryIndices(), ElementsAreArray(c.indices));
    } else {
        EXPECT_TRUE(std::is_sorted(run.entryIndices().begin(), run.entryIndices().end()));
        EXPECT_EQ(std::set<int>(run.entryIndices().begin(), run.entryIndices().end()).size(),
                  std::size_t(c.wordCount));
    }
}

const std::vector<int> kTen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

INSTANTIATE_TEST_SUITE_P(
    Rules, WordSelection,
    testing::Values(
        SelectionCase{"AllWords", 10, {}, 0, 2, 0, 20, 50, std::nullopt, 10, kTen},
        SelectionCase{"NumberAboveCountTakesAll", 10, {}, 0, 2, 1, 20, 50, std::nullopt, 10, kTen},
        SelectionCase{"FixedNumber", 10, {}, 0, 2, 1, 4, 50, std::nullopt, 4, {}},
        SelectionCase{"NumberZeroAsksOne", 10, {}, 0, 2, 1, 0, 50, std::nullopt, 1, {}},
        SelectionCase{"NegativeNumberAsksOne", 10, {}, 0, 2, 1, -7, 50, std::nullopt, 1, {}},
        SelectionCase{"ShareRoundsToNearest", 10, {}, 0, 2, 2, 20, 25, std::nullopt, 3, {}},
        SelectionCase{"SmallShareAsksOne", 10, {}, 0, 2, 2, 20, 1, std::nullopt, 1, {}},
        SelectionCase{"ZeroShareAsksOne", 10, {}, 0, 2, 2, 20, 0, std::nullopt, 1, {}},
        SelectionCase{
            "ShareAboveHundredTakesAll", 10, {}, 0, 2, 2, 20, 101, std::nullopt, 10, kTen},
        SelectionCase{"NegativeShareTakesAll", 10, {}, 0, 2, 2, 20, -1, std::nullopt, 10, kTen},
        SelectionCase{"ShareOfEmptyGlossary", 0, {}, 0, 2, 2, 20, 50, std::nullopt, 0, {}},
        SelectionCase{"SelectionInOrderPassed",
                      10,
                      {},
                      0,
                      2,
                      3,
                      20,
                      50,
                      std::vector<int>{7, 2, 5},
                      3,
                      {7, 2, 5}},
        SelectionCase{"NoSelectionTakesAll", 10, {}, 0, 2, 3, 20, 50, std::nullopt, 10, kTen},
        SelectionCase{"StaleSelectionIndicesDropped",
                      5,
                      {},
                      0,
                      2,
                      3,
                      20,
                      50,
                      std::vector<int>{9, 3, -1, 1},
                      2,
                      {3, 1}},
        SelectionCase{"FlaggedNeverAsked", 5, {1, 3}, 0, 0, 0, 20, 50, std::nullopt, 3, {0, 2, 4}},
        SelectionCase{
            "FlaggedAlwaysAsked", 5, {1, 3}, 0, 1, 0, 20, 50, std::nullopt, 5, {0, 1, 2, 3, 4}},
        SelectionCase{
            "AllFlaggedStillAsked", 3, {0, 1, 2}, 0, 0, 0, 20, 50, std::nullopt, 3, {0, 1, 2}},
        SelectionCase{"SelectionAllFlaggedStillAsked",
                      5,
                      {1, 3},
                      0,
                      0,
                      3,
                      20,
                      50,
                      std::vector<int>{3, 1},
                      2,
                      {3, 1}},
        SelectionCase{"FlagOfOtherLanguageIgnored",
                      5,
                      {1, 3},
                      1,
                      0,
                      0,
                      20,
                      50,
                      std::nullopt,
                      5,
                      {0, 1, 2, 3, 4}},
        SelectionCase{
            "FlagRuleBeforeNumber", 6, {0, 1, 2}, 0, 0, 1, 5, 50, std::nullopt, 3, {3, 4, 5}}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST_F(QuizRunTest, FlaggedWordProbabilityIsComparedInFloatingPoint) {
    // Keep when probability >= r * 100 / 32767; integer division would keep r = 6554
    // at 20 percent (655400 / 32767 = 20) although it stands for 20.002 percent.
    struct Case {
        int probability;
        int r;
        bool kept;
    };
    const Case cases[] = {{20, 6553, true},   {20, 6554, false}, {99, 32439, true},
                          {99, 32440, false}, {1, 327, true},    {1, 328, false},
                          {1, 0, true},       {99, 32767, false}};
    setRows(numberedRows(2, {1}));
    m_settings.includeFlaggedWords = 2;
    for (const Case& c : cases) {
        m_settings.includeFlaggedProbability = c.probability;
        Random probe(seedForFirstDraw(c.r));
        ASSERT_EQ(probe.draw(), c.r);
        m_random.seed(seedForFirstDraw(c.r));
        const QuizRun run = makeRun();
        EXPECT_EQ(run.wordCount(), c.kept ? 2 : 1) << c.probability << "% with r = " << c.r;
    }
}

TEST_F(QuizRunTest, FlaggedWordsSometimesAskedAtAboutTheirProbability) {
    setRows(numberedRows(1000, kTen));
    m_settings.includeFlaggedWords = 2;
    m_settings.includeFlaggedProbability = 50;
    int asked = 0;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        m_random.seed(seed);
        const QuizRun run = makeRun();
        asked += run.wordCount() - 990;
    }
    EXPECT_GT(asked, 140);
    EXPECT_LT(asked, 260);
}

TEST_F(QuizRunTest, RandomSubsetIsReproducibleInGlossaryOrderAndReachesEveryEntry) {
    setRows(numberedRows(20));
    m_settings.wordsToQuiz = 1;
    m_settings.numberOfWords = 5;
    m_random.seed(42);
    const QuizRun first = makeRun();
    m_random.seed(42);
    const QuizRun again = makeRun();
    EXPECT_EQ(first.entryIndices(), again.entryIndices());
    EXPECT_THAT(first.sequence(), ElementsAre(0, 1, 2, 3, 4)) << "standard order asks in order";

    std::set<int> reached;
    std::set<std::vector<int>> subsets;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        m_random.seed(seed);
        const QuizRun run = makeRun();
        reached.insert(run.entryIndices().begin(), run.entryIndices().end());
        subsets.insert(run.entryIndices());
    }
    EXPECT_EQ(reached.size(), 20u);
    EXPECT_GT(subsets.size(), 150u);
}

// Passes and order.

TEST_F(QuizRunTest, OrderBackwardsAsksASubsetFromItsEnd) {
    setRows(numberedRows(10));
    m_settings.order = 1;
    m_settings.wordsToQuiz = 3;
    const QuizRun run = makeRun(std::vector<int>{2, 5, 7});
    ASSERT_THAT(run.sequence(), ElementsAre(2, 1, 0));
    std::vector<int> entries;
    for (const int item : run.sequence()) {
        entries.push_back(run.entryIndices()[item]);
    }
    EXPECT_THAT(entries, ElementsAre(7, 5, 2));
}

TEST_F(QuizRunTest, RandomPassesArePermutationsThatNeverStartWithThePreviousLastWord) {
    for (const int words : {2, 3, 7}) {
        setRows(numberedRows(words));
        m_settings.order = 2;
        m_settings.quizNumber = 30;
        m_settings.requiz = 1;
        m_settings.requizMax = false;
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            m_random.seed(seed);
            QuizRun run = makeRun();
            int previousLast = -1;
            int passes = 0;
            do {
                std::vector<int> sorted = run.sequence();
                std::sort(sorted.begin(), sorted.end());
                if (run.requizPass() == 0) {
                    ASSERT_EQ(int(sorted.size()), words);
                    EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
                }
                EXPECT_NE(run.sequence().front(), previousLast)
                    << words << " words, seed " << seed << ", pass " << run.pass();
                previousLast = run.sequence().back();
                // Two words wrong in every base pass, so requiz passes of two come too.
                for (int p = 0; p < int(run.sequence().size()); ++p) {
                    const bool wrong = run.requizPass() == 0 && run.sequence()[p] < 2;
                    run.recordAnswer(p, wrong ? u"fel" : run.entryOf(run.sequence()[p]).word(1));
                }
                ++passes;
            } while (run.nextPass());
            EXPECT_EQ(passes, 60);
        }
    }
}

TEST_F(QuizRunTest, RandomOrderReachesEveryPermutationEvenly) {
    setRows(numberedRows(3));
    m_settings.order = 2;
    std::map<std::vector<int>, int> seen;
    for (std::uint32_t seed = 0; seed < 1200; ++seed) {
        m_random.seed(seed * 7919u);
        ++seen[makeRun().sequence()];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, times] : seen) {
        EXPECT_GT(times, 140) << order[0] << order[1] << order[2];
    }
}

TEST_F(QuizRunTest, SeededRandomOrderIsReproducible) {
    setRows(numberedRows(8));
    m_settings.order = 2;
    m_settings.quizNumber = 3;
    std::vector<std::vector<int>> passes[2];
    for (auto& log : passes) {
        m_random.seed(7);
        QuizRun run = makeRun();
        do {
            log.push_back(run.sequence());
        } while (run.nextPass());
    }
    EXPECT_EQ(passes[0], passes[1]);
    EXPECT_NE(passes[0][0], passes[0][1]);
}

struct RequizCase {
    const char* name;
    int requiz;
    bool requizMax;
    int requizNumber;
    int quizNumber;
    std::map<int, int> wrongTimes;
    std::string passes;
};

void PrintTo(const RequizCase& c, std::ostream* os) {
    *os << c.name;
}

class Requiz : public QuizRunTest, public testing::WithParamInterface<RequizCase> {};

TEST_P(Requiz, FollowsEachBasePassWithinItsLimit) {
    const RequizCase& c = GetParam();
    setRows(numberedRows(3));
    m_settings.requiz = c.requiz;
    m_settings.requizMax = c.requizMax;
    m_settings.requizNumber = c.requizNumber;
    m_settings.quizNumber = c.quizNumber;
    QuizRun run = makeRun();
    EXPECT_EQ(play(run, c.wrongTimes), c.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Requiz,
    testing::Values(
        RequizCase{"NoneAsksBasePassesOnly", 0, true, 3, 2, {{1, 5}}, "1.0:012 2.0:012"},
        RequizCase{"NothingWrongNoRequiz", 1, true, 3, 2, {}, "1.0:012 2.0:012"},
        RequizCase{
            "LimitOneAfterEveryBasePass", 1, true, 1, 2, {{1, 5}}, "1.0:012 1.1:1 2.0:012 2.1:1"},
        RequizCase{"OnlyTheWordsWrongInThePassBefore",
                   1,
                   true,
                   3,
                   1,
                   {{0, 2}, {2, 1}},
                   "1.0:012 1.1:02 1.2:0"},
        RequizCase{"LimitCountsAfreshPerBasePass",
                   1,
                   true,
                   2,
                   2,
                   {{1, 4}},
                   "1.0:012 1.1:1 1.2:1 2.0:012 2.1:1"},
        RequizCase{
            "UnlimitedUntilAllRight", 1, false, 1, 1, {{2, 4}}, "1.0:012 1.1:2 1.2:2 1.3:2 1.4:2"},
        RequizCase{"AtOnceAsksTheSameWordAgain", 2, true, 3, 2, {{1, 2}}, "1.0:012 2.0:012"}),
    [](const testing::TestParamInfo<RequizCase>& info) { return std::string(info.param.name); });

TEST_F(QuizRunTest, RequizPassAsksInTheOrderOfFirstWrongAnswers) {
    setRows(numberedRows(3));
    m_settings.order = 1;
    m_settings.requiz = 1;
    QuizRun run = makeRun();
    EXPECT_EQ(play(run, {{0, 1}, {2, 1}}), "1.0:210 1.1:20");
}

TEST_F(QuizRunTest, RequizAtOnceRepeatsTheWordAndNeverMakesARequizPass) {
    setRows(numberedRows(3));
    m_settings.requiz = 2;
    QuizRun run = makeRun();
    QuizProgress progress(run, true);
    EXPECT_EQ(run.recordAnswer(progress.position(), u"word0"), 1);
    ASSERT_TRUE(progress.advance(1));
    EXPECT_EQ(run.recordAnswer(progress.position(), u"fel"), 0);
    ASSERT_TRUE(progress.advance(0));
    EXPECT_EQ(progress.position(), 1) << "a wrong answer keeps the word";
    ASSERT_TRUE(progress.advance(1)) << "skipping moves on";
    EXPECT_EQ(progress.position(), 2);
    EXPECT_THAT(run.wrongItems(), ElementsAre(1));
    EXPECT_FALSE(progress.advance(1));
    EXPECT_EQ(run.requizPass(), 0);
}

TEST_F(QuizRunTest, OneWordThreePassesShowsTheWordLineEachTime) {
    setRows(numberedRows(1));
    m_settings.quizNumber = 3;
    QuizRun run = makeRun();
    QuizProgress progress(run, false);
    int asked = 0;
    do {
        EXPECT_EQ(progress.wordLine(), u"Glosa 1 av 1.");
        run.recordAnswer(progress.position(), u"word0");
        ++asked;
    } while (progress.advance(1));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(progress.scoreLine(), u"3 rätt av 3.");
}

// Answers.

TEST_F(QuizRunTest, RecordAnswerCountsAnswersAndNotesWrongWordsOnce) {
    setRows({{u"hund", u"dog * hound"}, {u"katt", u"cat"}});
    QuizRun run = makeRun();
    EXPECT_EQ(run.recordAnswer(0, u"hound"), 2);
    EXPECT_EQ(run.recordAnswer(1, u"dog"), 0);
    EXPECT_EQ(run.recordAnswer(1, u""), 0) << "an empty answer is recorded and wrong";
    EXPECT_EQ(run.recordAnswer(1, u"cat"), 1);
    EXPECT_EQ(run.rightCount(), 2);
    EXPECT_EQ(run.wrongCount(), 2);
    EXPECT_THAT(run.wrongItems(), ElementsAre(1));
    EXPECT_THAT(run.items()[1].answers, ElementsAre(u"dog", u"", u"cat"));
    EXPECT_EQ(run.items()[1].rightAnswers, 1);
    EXPECT_TRUE(run.items()[1].askedThisPass);
}

TEST_F(QuizRunTest, RecordAnswerJudgesWithTheRunsDirectionAndTolerance) {
    setRows({{u"Hund", u"e-mail"}});
    m_settings.showLanguage = 1;
    m_settings.ignoreCase = true;
    m_settings.characterCheck = 1;
    QuizRun run = makeRun();
    EXPECT_EQ(run.fromLanguage(), 1);
    EXPECT_EQ(run.toLanguage(), 0);
    EXPECT_EQ(run.recordAnswer(0, u"HUND!"), 1);
    EXPECT_EQ(run.recordAnswer(0, u"email"), 0);
}

TEST_F(QuizRunTest, RecheckAllJudgesStoredAnswersAgainAfterAnEdit) {
    setRows({{u"hund", u"dog"}, {u"katt", u"cat"}, {u"häst", u"horse"}});
    m_settings.requiz = 1;
    QuizRun run = makeRun();
    run.recordAnswer(0, u"hound");
    run.recordAnswer(0, u"dog");
    run.recordAnswer(1, u"cat");
    EXPECT_THAT(run.wrongItems(), ElementsAre(0));

    m_history.changeEntry(u"hund", u"hound", u"", 0, false);
    m_history.changeEntry(u"katt", u"kitty", u"", 1, false);
    run.recheckAll();
    EXPECT_EQ(run.items()[0].rightAnswers, 1);
    EXPECT_EQ(run.items()[1].rightAnswers, 0);
    EXPECT_EQ(run.rightCount(), 1);
    EXPECT_EQ(run.wrongCount(), 2);
    // Item 0's last answer is wrong now and item 1's too; item 2 was not asked.
    EXPECT_THAT(run.wrongItems(), ElementsAre(0, 1));
}

// Texts.

TEST_F(QuizRunTest, PassCaptionNamesPassAndRequizPass) {
    setRows(numberedRows(2));
    m_settings.quizNumber = 2;
    m_settings.requiz = 1;
    m_settings.requizNumber = 4;
    QuizRun limited = makeRun();
    EXPECT_EQ(limited.passCaption(), u"Förhör 1 av 2.");
    limited.recordAnswer(0, u"fel");
    ASSERT_TRUE(limited.nextPass());
    EXPECT_EQ(limited.passCaption(), u"Förhör 1 av 2. Omförhör 1 av 4.");

    m_settings.requizMax = false;
    QuizRun unlimited = makeRun();
    unlimited.recordAnswer(0, u"fel");
    ASSERT_TRUE(unlimited.nextPass());
    EXPECT_EQ(unlimited.passCaption(), u"Förhör 1 av 2. Omförhör 1.");
}

TEST_F(QuizRunTest, QuestionTextUsesTheOwnQuestionOfTheAskedLanguage) {
    setRows({{u"springa [oregelbundet]", u"run", u"verb"}});
    m_history.current().setLanguageName(0, u"Svenska");
    m_history.current().setLanguageName(1, u"Engelska");
    m_history.current().setCustomQuestion(1, u"%word (%note) på %to?");
    m_history.current().setCustomQuestionEnabled(1, true);
    const QuizRun swedish = makeRun();
    EXPECT_EQ(swedish.questionText(0), u"Vad heter \"springa [oregelbundet]\" på Engelska?");

    m_settings.showLanguage = 1;
    const QuizRun english = makeRun();
    EXPECT_EQ(english.questionText(0), u"run (verb) på Svenska?");
}

TEST_F(QuizRunTest, AnswerTextFillsTheUserAnswerOnlyWhenGiven) {
    setRows({{u"hund", u"dog * hound", u"djur"}});
    const QuizRun run = makeRun();
    EXPECT_EQ(run.answerText(u"%answer/%useranswer/%note", u"%word", 0), u"dog * hound/%word/djur")
        << "the inserted answer is not searched for variables";
    EXPECT_EQ(run.answerText(u"%answer/%useranswer", std::nullopt, 0), u"dog * hound/%useranswer");
}

struct FeedbackCase {
    const char* name;
    int result;
    std::u16string answer;
    bool sounds;
    bool showAnswer;
    bool showAnswerIfOneCorrect;
    QuizSound sound;
    std::u16string message;
    bool rightMessage;
};

void PrintTo(const FeedbackCase& c, std::ostream* os) {
    *os << c.name;
}

class Feedback : public QuizRunTest, public testing::WithParamInterface<FeedbackCase> {};

TEST_P(Feedback, ChoosesSoundAndMessageBySettings) {
    const FeedbackCase& c = GetParam();
    setRows({{u"hund", u"dog * hound"}});
    m_settings.playRight = m_settings.playWrong = c.sounds;
    m_settings.showAnswer = c.showAnswer;
    m_settings.showAnswerIfOneCorrect = c.showAnswerIfOneCorrect;
    const QuizRun run = makeRun();
    const QuizFeedback f = run.feedback(c.result, c.answer, 0, m_settings);
    EXPECT_EQ(f.sound, c.sound);
    EXPECT_EQ(f.message, c.message);
    EXPECT_EQ(f.rightMessage, c.rightMessage);
}

INSTANTIATE_TEST_SUITE_P(
    Results, Feedback,
    testing::Values(
        FeedbackCase{"WrongTyped", 0, u"katt", true, true, false, QuizSound::wrong,
                     u"Fel. Rätt svar är:\r\n\r\ndog * hound\r\n\r\nDu svarade:\r\n\r\nkatt",
                     false},
        FeedbackCase{"WrongEmpty", 0, u"", true, true, false, QuizSound::wrong,
                     u"Rätt svar är:\r\n\r\ndog * hound", false},
        FeedbackCase{"WrongSilent", 0, u"katt", false, false, true, QuizSound::none, u"", false},
        FeedbackCase{"RightOfSeveralShowsAll", 2, u"dog", true, true, true, QuizSound::right,
                     u"Rätt svar! Alla rätta svar är:\r\n\r\ndog * hound", true},
        FeedbackCase{"RightOfSeveralQuiet", 2, u"dog", true, true, false, QuizSound::right, u"",
                     false},
        FeedbackCase{"RightWholeShowsNothing", 1, u"dog * hound", false, true, true,
                     QuizSound::none, u"", false}),
    [](const testing::TestParamInfo<FeedbackCase>& info) { return std::string(info.param.name); });

} // namespace

} // namespace lexicor::test
