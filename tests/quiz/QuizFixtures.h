#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../model/ListFixtures.h"
#include "model/Random.h"
#include "model/WordListHistory.h"
#include "settings/QuizSettings.h"

namespace lexicor::test {

// n entries "ord0"/"word0" ... with the given entries flagged in language 1.
inline std::vector<Row> numberedRows(int n, const std::vector<int>& flagged = {}) {
    std::vector<Row> rows;
    for (int i = 0; i < n; ++i) {
        const std::string digits = std::to_string(i);
        const std::u16string number(digits.begin(), digits.end());
        Row row{u"ord" + number, u"word" + number};
        for (const int f : flagged) {
            row.flag1 = row.flag1 || f == i;
        }
        rows.push_back(row);
    }
    return rows;
}

// A seed whose first draw is value: the generator's next state must carry value in
// bits 16 to 30, and the step is invertible since its multiplier is odd.
inline std::uint32_t seedForFirstDraw(int value) {
    const std::uint32_t a = 214013u;
    std::uint32_t inverse = a;
    for (int i = 0; i < 5; ++i) {
        inverse *= 2u - a * inverse;
    }
    return ((static_cast<std::uint32_t>(value) << 16) - 2531011u) * inverse;
}

// Settings that make a quiz deterministic unless a test asks otherwise: glossary
// order, every word asked, no requiz passes, one base pass.
inline QuizSettings plainSettings() {
    QuizSettings s = QuizSettings::defaults();
    s.order = 0;
    s.includeFlaggedWords = 1;
    s.requiz = 0;
    s.quizNumber = 1;
    return s;
}

class QuizTestBase : public ::testing::Test {
protected:
    void setRows(const std::vector<Row>& rows) { m_history.current() = makeList(rows); }

    WordListHistory m_history;
    Random m_random{1};
    QuizSettings m_settings = plainSettings();
};

} // namespace lexicor::test
