#pragma once

#include <string>
#include <vector>

#include "quiz/QuizText.h"

namespace lexicor {

class QuizRun;
struct QuizSettings;

// The three flag rules of a finished quiz; -1 switches a rule off.
struct FlagLimits {
    int flagLimit = -1;
    int unflagLimit = -1;
    int unaskedTo = -1;

    static FlagLimits of(const QuizSettings& settings);
};

// What applying the flag rules would do.
struct FlagCounts {
    int toFlag = 0;
    int toUnflag = 0;
};
FlagCounts countFlagChanges(const QuizRun& run, const FlagLimits& limits);
// "Inga glosor kommer att ändras." and its three siblings.
std::u16string flagSummaryText(const QuizRun& run, const FlagLimits& limits,
                               const CountText& count = decimalText);

// The result table of a quiz: one row per item. During a quiz it lacks the answer
// language column, so the answers stay hidden.
class QuizResultTable {
public:
    enum class Column { question, answer, result, wrongAnswers };

    explicit QuizResultTable(const QuizRun& run, bool duringQuiz = false,
                             CountText count = decimalText);

    const std::vector<Column>& columns() const { return m_columns; }
    int rowCount() const;
    std::u16string heading(Column column) const;
    std::u16string cellText(int row, Column column) const;
    // The bar of the result cell: the rounded percent of right answers, of 100.
    int barValue(int row) const;
    // "Totalt %s glosor. Av %s svar är %s rätt (%s%%)." filled in.
    std::u16string summaryText() const;
    // The progress figure of the whole quiz, 0..1000.
    int totalProgress() const;
    // The table as text: the headings, one line per row (cells separated by tabs,
    // lines ended by CR LF), then the summary without a line end.
    std::u16string resultText() const;

private:
    const QuizRun& m_run;
    CountText m_count;
    std::vector<Column> m_columns;
};

} // namespace lexicor
