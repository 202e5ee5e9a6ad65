#include "quiz/QuizResults.h"

#include <cmath>

#include "model/WordListHistory.h"
#include "quiz/QuizRun.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/QuizSettings.h"

namespace lexicor {
namespace {

int rounded(double percent) {
    return static_cast<int>(std::lround(percent));
}

} // namespace

FlagLimits FlagLimits::of(const QuizSettings& settings) {
    return {settings.flagWord ? settings.flagWordLimit : -1,
            settings.unFlagWord ? settings.unFlagWordLimit : -1,
            settings.changeUnasked ? settings.changeUnaskedTo : -1};
}

FlagCounts countFlagChanges(const QuizRun& run, const FlagLimits& limits) {
    FlagCounts counts;
    for (int i = 0; i < static_cast<int>(run.items().size()); ++i) {
        const int d = run.flagDecision(i, limits.flagLimit, limits.unflagLimit, limits.unaskedTo);
        counts.toFlag += d == kFlagWillFlag ? 1 : 0;
        counts.toUnflag += d == kFlagWillUnflag ? 1 : 0;
    }
    return counts;
}

std::u16string flagSummaryText(const QuizRun& run, const FlagLimits& limits,
                               const CountText& count) {
    const FlagCounts c = countFlagChanges(run, limits);
    if (c.toFlag == 0 && c.toUnflag == 0) {
        return loadString(strings::kNoChanges);
    }
    if (c.toUnflag == 0) {
        return fillTemplate(loadString(strings::kWillFlag), {count(c.toFlag)});
    }
    if (c.toFlag == 0) {
        return fillTemplate(loadString(strings::kWillUnflag), {count(c.toUnflag)});
    }
    return fillTemplate(loadString(strings::kWillFlagAndUnflag),
                        {count(c.toFlag), count(c.toUnflag)});
}

QuizResultTable::QuizResultTable(const QuizRun& run, bool duringQuiz, CountText count)
    : m_run(run), m_count(std::move(count)) {
    m_columns = duringQuiz
                    ? std::vector<Column>{Column::question, Column::result, Column::wrongAnswers}
                    : std::vector<Column>{Column::question, Column::answer, Column::result,
                                          Column::wrongAnswers};
}

int QuizResultTable::rowCount() const {
    return static_cast<int>(m_run.items().size());
}

std::u16string QuizResultTable::heading(Column column) const {
    switch (column) {
    case Column::question:
        return m_run.glossary().current().languageName(m_run.fromLanguage());
    case Column::answer:
        return m_run.glossary().current().languageName(m_run.toLanguage());
    case Column::result:
        return loadString(strings::kResultHeading);
    case Column::wrongAnswers:
        return loadString(strings::kWrongAnswersHeading);
    }
    return {};
}

std::u16string QuizResultTable::cellText(int row, Column column) const {
    switch (column) {
    case Column::question:
        return std::u16string(m_run.entryOf(row).word(m_run.fromLanguage()));
    case Column::answer:
        return std::u16string(m_run.entryOf(row).word(m_run.toLanguage()));
    case Column::result: {
        const QuizItem& item = m_run.items()[static_cast<std::size_t>(row)];
        if (item.answers.empty()) {
            return loadString(strings::kNone);
        }
        return fillTemplate(loadString(strings::kItemResult),
                            {m_count(item.rightAnswers),
                             m_count(static_cast<long long>(item.answers.size())),
                             m_count(barValue(row))});
    }
    case Column::wrongAnswers: {
        std::u16string text;
        const std::u16string quoted = loadString(strings::kQuotedAnswer);
        const std::u16string separator = loadString(strings::kAnswerSeparator);
        bool first = true;
        for (const std::u16string& answer : m_run.wrongAnswers(row)) {
            if (answer.empty()) {
                continue;
            }
            if (!first) {
                text += separator;
            }
            text += fillTemplate(quoted, {answer});
            first = false;
        }
        return first ? loadString(strings::kNone) : text;
    }
    }
    return {};
}

int QuizResultTable::barValue(int row) const {
    return rounded(m_run.itemPercent(row));
}

std::u16string QuizResultTable::summaryText() const {
    // The summary's text is the result dialog's template text.
    return fillTemplate(currentResources().dialogText(dialogs::kResult, controls::kResultSummary),
                        {m_count(rowCount()), m_count(m_run.rightCount() + m_run.wrongCount()),
                         m_count(m_run.rightCount()), m_count(rounded(m_run.totalPercent()))});
}

int QuizResultTable::totalProgress() const {
    return static_cast<int>(std::lround(m_run.totalPercent() * 10));
}

std::u16string QuizResultTable::resultText() const {
    std::u16string text;
    const auto line = [&](auto cell) {
        for (std::size_t c = 0; c < m_columns.size(); ++c) {
            if (c > 0) {
                text += u'\t';
            }
            text += cell(m_columns[c]);
        }
        text += u"\r\n";
    };
    line([&](Column column) { return heading(column); });
    for (int row = 0; row < rowCount(); ++row) {
        line([&](Column column) { return cellText(row, column); });
    }
    text += summaryText();
    return text;
}

} // namespace lexicor
