#include "quiz/QuizResults.h"

#include <gtest/gtest.h>

#include "QuizFixtures.h"
#include "quiz/QuizRun.h"
#include "resources/LanguageModule.h"
#include "text/Utf.h"

namespace lexicor::test {
namespace {

class QuizResultsTest : public QuizTestBase {
protected:
    QuizRun makeRun() { return QuizRun(m_history, m_settings, 0, m_random); }

    // Answers item (at its position in the standard order) right and wrong.
    static void answer(QuizRun& run, int item, int right, int wrong) {
        for (int i = 0; i < right; ++i) {
            run.recordAnswer(item, run.entryOf(item).word(run.toLanguage()));
        }
        for (int i = 0; i < wrong; ++i) {
            run.recordAnswer(item, u"fel");
        }
    }
};

TEST_F(QuizResultsTest, PercentagesOfItemAndQuiz) {
    setRows(numberedRows(3));
    QuizRun run = makeRun();
    EXPECT_EQ(run.totalPercent(), 0.0);
    answer(run, 0, 2, 1);
    answer(run, 1, 0, 1);
    EXPECT_DOUBLE_EQ(run.itemPercent(0), 200.0 / 3);
    EXPECT_EQ(run.itemPercent(1), 0.0);
    EXPECT_EQ(run.itemPercent(2), 0.0) << "no answers";
    EXPECT_DOUBLE_EQ(run.totalPercent(), 50.0);
}

struct DecisionCase {
    const char* name;
    int right;
    int wrong;
    bool flagged;
    FlagLimits limits;
    int decision;
};

void PrintTo(const DecisionCase& c, std::ostream* os) {
    *os << c.name;
}

class FlagDecision : public QuizResultsTest, public testing::WithParamInterface<DecisionCase> {};

TEST_P(FlagDecision, FollowsTheLimits) {
    const DecisionCase& c = GetParam();
    setRows({{u"hund", u"dog", u"", c.flagged}});
    QuizRun run = makeRun();
    answer(run, 0, c.right, c.wrong);
    EXPECT_EQ(run.flagDecision(0, c.limits.flagLimit, c.limits.unflagLimit, c.limits.unaskedTo),
              c.decision);
}

const FlagLimits kDefaults{100, 0, -1};

INSTANTIATE_TEST_SUITE_P(
    Rules, FlagDecision,
    testing::Values(DecisionCase{"AllRightFlagged", 3, 0, false, kDefaults, 3},
                    DecisionCase{"AllWrongUnflagged", 0, 2, true, kDefaults, 2},
                    DecisionCase{"HalfRightUnchanged", 1, 1, true, kDefaults, 1},
                    DecisionCase{"NinetyNineAndAHalfRoundsUp", 199, 1, false, kDefaults, 3},
                    DecisionCase{"JustBelowStaysBelow", 198, 2, false, kDefaults, 0},
                    DecisionCase{"BetweenLimitsUnchanged", 9, 11, false, {50, 40, -1}, 0},
                    DecisionCase{"AtUnflagLimit", 2, 3, true, {50, 40, -1}, 2},
                    DecisionCase{"FlagWinsOverUnflag", 11, 9, true, {50, 60, -1}, 1},
                    DecisionCase{"FlagWinsAndChanges", 11, 9, false, {50, 60, -1}, 3},
                    DecisionCase{"AlreadyFlaggedNoChange", 2, 0, true, kDefaults, 1},
                    DecisionCase{"AlreadyUnflaggedNoChange", 0, 1, false, kDefaults, 0},
                    DecisionCase{"RulesOff", 0, 3, true, {-1, -1, 1}, 1},
                    DecisionCase{"UnaskedToFlagged", 0, 0, false, {100, 0, 1}, 3},
                    DecisionCase{"UnaskedToUnflagged", 0, 0, true, {100, 0, 0}, 2},
                    DecisionCase{"UnaskedAlreadyThere", 0, 0, true, {100, 0, 1}, 1},
                    DecisionCase{"UnaskedRuleOff", 0, 0, true, {100, 100, -1}, 1}),
    [](const testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

TEST_F(QuizResultsTest, ApplyFlagsIsOneUndoStepAndMarksTheGlossaryModified) {
    setRows({{u"hund", u"dog"}, {u"katt", u"cat", u"", true}, {u"häst", u"horse"}});
    m_history.setUndoSize(10);
    m_history.current().setSaved(true);
    QuizRun run = makeRun();
    answer(run, 0, 2, 0);
    answer(run, 1, 0, 2);
    answer(run, 2, 1, 1);
    const FlagLimits limits = FlagLimits::of(m_settings);
    EXPECT_EQ(flagSummaryText(run, limits), u"1 glosor kommer att flaggas, 1 glosor kommer att "
                                            u"avflaggas.");

    EXPECT_EQ(run.applyFlags(limits.flagLimit, limits.unflagLimit, limits.unaskedTo), 2);
    EXPECT_TRUE(m_history.current().isFlagged(0, 0));
    EXPECT_FALSE(m_history.current().isFlagged(0, 1));
    EXPECT_FALSE(m_history.current().isFlagged(0, 2));
    EXPECT_FALSE(m_history.current().isSaved());
    EXPECT_EQ(m_history.undoCount(), 1);

    m_history.undo();
    EXPECT_FALSE(m_history.current().isFlagged(0, 0));
    EXPECT_TRUE(m_history.current().isFlagged(0, 1));
    EXPECT_TRUE(m_history.current().isSaved());
}

TEST_F(QuizResultsTest, ApplyFlagsWithoutChangesLeavesTheGlossaryAlone) {
    setRows({{u"hund", u"dog", u"", true}, {u"katt", u"cat"}});
    m_history.setUndoSize(10);
    m_history.current().setSaved(true);
    QuizRun run = makeRun();
    answer(run, 0, 1, 0);
    answer(run, 1, 1, 1);
    EXPECT_EQ(flagSummaryText(run, FlagLimits::of(m_settings)), u"Inga glosor kommer att ändras.");
    EXPECT_EQ(run.applyFlags(100, 0, -1), 0);
    EXPECT_TRUE(m_history.current().isSaved());
    EXPECT_EQ(m_history.undoCount(), 0);
}

TEST_F(QuizResultsTest, FlagLimitsComeFromTheSwitchedOnRules) {
    m_settings.flagWordLimit = 80;
    m_settings.unFlagWord = false;
    m_settings.changeUnasked = true;
    m_settings.changeUnaskedTo = 1;
    const FlagLimits limits = FlagLimits::of(m_settings);
    EXPECT_EQ(limits.flagLimit, 80);
    EXPECT_EQ(limits.unflagLimit, -1);
    EXPECT_EQ(limits.unaskedTo, 1);
}

TEST_F(QuizResultsTest, FlagSummaryCountsOnlyChanges) {
    setRows(numberedRows(4, {3}));
    QuizRun run = makeRun();
    answer(run, 0, 1, 0);
    answer(run, 3, 1, 0); // flagged already: no change
    EXPECT_EQ(flagSummaryText(run, {100, -1, -1}), u"1 glosor kommer att flaggas.");
    EXPECT_EQ(flagSummaryText(run, {-1, 100, -1}), u"1 glosor kommer att avflaggas.");
    EXPECT_EQ(flagSummaryText(run, {100, -1, 1}), u"3 glosor kommer att flaggas.")
        << "the two unasked words join in";
}

TEST_F(QuizResultsTest, CellsShowResultAndEveryNonEmptyWrongAnswer) {
    setRows({{u"hund", u"dog"}, {u"katt", u"cat"}, {u"häst", u"horse"}});
    QuizRun run = makeRun();
    run.recordAnswer(0, u"dog");
    run.recordAnswer(0, u"hound");
    run.recordAnswer(0, u"hound");
    run.recordAnswer(0, u"");
    run.recordAnswer(1, u"");
    const QuizResultTable table(run);
    using C = QuizResultTable::Column;
    EXPECT_EQ(table.cellText(0, C::result), u"1 av 4 (25%)");
    EXPECT_EQ(table.barValue(0), 25);
    EXPECT_EQ(table.cellText(0, C::wrongAnswers), u"\"hound\", \"hound\"");
    EXPECT_EQ(table.cellText(1, C::result), u"0 av 1 (0%)");
    EXPECT_EQ(table.cellText(1, C::wrongAnswers), u"-") << "an empty answer is not listed";
    EXPECT_EQ(table.cellText(2, C::result), u"-");
    EXPECT_EQ(run.wrongAnswer(0, 1), u"hound");
    EXPECT_EQ(run.wrongAnswer(0, 2), u"");
    EXPECT_EQ(run.wrongAnswer(0, 3), u"");

    // Wrong answers are judged as the entries stand now.
    m_history.changeEntry(u"hund", u"hound", u"", 0, false);
    EXPECT_EQ(table.cellText(0, C::wrongAnswers), u"\"dog\"");
}

TEST_F(QuizResultsTest, ResultTextListsHeadingsRowsAndSummary) {
    setRows({{u"hund [djur]", u"dog"}, {u"katt", u"cat * kitty"}});
    m_history.current().setLanguageName(0, u"Svenska");
    m_history.current().setLanguageName(1, u"Engelska");
    m_settings.showLanguage = 1;
    QuizRun run = makeRun();
    run.recordAnswer(0, u"hund");
    run.recordAnswer(0, u"hunden");
    run.recordAnswer(1, u"katt");

    EXPECT_EQ(QuizResultTable(run).resultText(), u"Engelska\tSvenska\tResultat\tFelaktiga svar\r\n"
                                                 u"dog\thund [djur]\t1 av 2 (50%)\t\"hunden\"\r\n"
                                                 u"cat * kitty\tkatt\t1 av 1 (100%)\t-\r\n"
                                                 u"Totalt 2 glosor. Av 3 svar är 2 rätt (67%).");
    const QuizResultTable during(run, true);
    EXPECT_EQ(during.columns().size(), 3u);
    EXPECT_EQ(during.resultText(), u"Engelska\tResultat\tFelaktiga svar\r\n"
                                   u"dog\t1 av 2 (50%)\t\"hunden\"\r\n"
                                   u"cat * kitty\t1 av 1 (100%)\t-\r\n"
                                   u"Totalt 2 glosor. Av 3 svar är 2 rätt (67%).");
    EXPECT_EQ(during.totalProgress(), 667);
}

TEST_F(QuizResultsTest, CountsPassThroughTheGivenFormat) {
    setRows(numberedRows(2));
    QuizRun run = makeRun();
    answer(run, 0, 1, 0);
    const QuizResultTable table(run, false,
                                [](long long n) { return u"<" + decimalText(n) + u">"; });
    EXPECT_EQ(table.summaryText(), u"Totalt <2> glosor. Av <1> svar är <1> rätt (<100>%).");
    EXPECT_EQ(table.cellText(0, QuizResultTable::Column::result), u"<1> av <1> (<100>%)");
}

TEST_F(QuizResultsTest, SummaryFollowsTheLoadedLanguage) {
    setRows(numberedRows(2));
    QuizRun run = makeRun();
    answer(run, 0, 1, 1);
    ASSERT_EQ(
        loadLanguageModule(text::fromUtf8(LEXICOR_TEST_DATA "/../../resources/english.lexmod")),
        moduleUsable);
    const std::u16string summary = QuizResultTable(run).summaryText();
    releaseLanguageModule();
    EXPECT_EQ(summary, u"2 entries in all. Of 2 answers, 1 are right (50%).");
}

} // namespace

} // namespace lexicor::test
