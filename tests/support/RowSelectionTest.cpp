#include "support/RowSelection.h"

#include <climits>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace lexicor::test {
namespace {

using Ranges = std::vector<RowSelection::Range>;

RowSelection made(const Ranges& ranges) {
    RowSelection selection;
    selection.assign(ranges);
    return selection;
}

TEST(RowSelection, EachChangeKeepsTheRangesMergedAndCounted) {
    struct Case {
        std::string name;
        Ranges before;
        std::function<void(RowSelection&)> change;
        Ranges after;
    };
    const Case cases[] = {
        {"assign sorts and merges overlapping and touching ranges",
         {},
         [](RowSelection& s) {
             s.assign({{8, 9}, {2, 3}, {4, 5}, {3, 4}, {7, 6}});
         },
         {{2, 5}, {8, 9}}},
        {"select joins the ranges it touches on both sides",
         {{0, 1}, {5, 6}},
         [](RowSelection& s) { s.select(2, 4); },
         {{0, 6}}},
        {"select inside a range changes nothing",
         {{0, 9}},
         [](RowSelection& s) { s.select(3, 4); },
         {{0, 9}}},
        {"select over several ranges swallows them",
         {{1, 1}, {3, 3}, {5, 5}, {9, 9}},
         [](RowSelection& s) { s.select(0, 6); },
         {{0, 6}, {9, 9}}},
        {"deselect splits a range",
         {{0, 9}},
         [](RowSelection& s) { s.deselect(3, 4); },
         {{0, 2}, {5, 9}}},
        {"deselect trims the ranges at its edges and drops those within",
         {{0, 3}, {5, 5}, {7, 9}},
         [](RowSelection& s) { s.deselect(2, 8); },
         {{0, 1}, {9, 9}}},
        {"toggle inverts within its span only",
         {{0, 1}, {4, 4}, {8, 9}},
         [](RowSelection& s) { s.toggle(1, 8); },
         {{0, 0}, {2, 3}, {5, 7}, {9, 9}}},
        {"toggle from the first row of a range to the last of another leaves the gap",
         {{2, 3}, {6, 7}},
         [](RowSelection& s) { s.toggle(2, 7); },
         {{4, 5}}},
        {"toggle of one unselected row between two ranges joins them",
         {{0, 1}, {3, 4}},
         [](RowSelection& s) { s.toggle(2, 2); },
         {{0, 4}}},
        {"inserted rows move later ranges and split the one they land in",
         {{0, 1}, {3, 6}, {9, 9}},
         [](RowSelection& s) { s.insertRows(5, 6); },
         {{0, 1}, {3, 4}, {7, 8}, {11, 11}}},
        {"rows inserted at the end change nothing",
         {{0, 3}},
         [](RowSelection& s) { s.insertRows(4, 9); },
         {{0, 3}}},
        {"removed rows lose their selection and the ranges around them meet",
         {{0, 2}, {5, 5}, {7, 9}},
         [](RowSelection& s) { s.removeRows(3, 6); },
         {{0, 5}}},
        {"removing the last rows cuts the range that reaches into them",
         {{2, 9}},
         [](RowSelection& s) { s.removeRows(6, 9); },
         {{2, 5}}},
        {"a reversed span changes nothing",
         {{1, 2}},
         [](RowSelection& s) {
             s.select(5, 4);
             s.deselect(2, 1);
             s.toggle(9, 0);
         },
         {{1, 2}}},
    };
    for (const Case& c : cases) {
        RowSelection selection = made(c.before);
        c.change(selection);
        EXPECT_EQ(selection.ranges(), c.after) << c.name;
        int rows = 0;
        for (const auto& [first, last] : c.after)
            rows += last - first + 1;
        EXPECT_EQ(selection.count(), rows) << c.name;
    }
}

// Random changes on a list of 64 rows, each checked row by row against a plain array.
TEST(RowSelection, AgreesWithARowByRowModelThroughRandomChanges) {
    constexpr int kRows = 64;
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> anyRow(0, kRows - 1);
    std::uniform_int_distribution<int> anyChange(0, 4);
    RowSelection selection;
    std::vector<bool> model(kRows, false);
    for (int step = 0; step < 4000; ++step) {
        int first = anyRow(random);
        int last = anyRow(random);
        if (first > last)
            std::swap(first, last);
        if (step % 500 == 0) {
            selection.clear();
            model.assign(kRows, false);
        }
        switch (anyChange(random)) {
        case 0:
            selection.select(first, last);
            std::fill(model.begin() + first, model.begin() + last + 1, true);
            break;
        case 1:
            selection.deselect(first, last);
            std::fill(model.begin() + first, model.begin() + last + 1, false);
            break;
        case 2:
            selection.toggle(first, last);
            for (int row = first; row <= last; ++row)
                model[row] = !model[row];
            break;
        case 3:
            selection.insertRows(first, last);
            model.insert(model.begin() + first, last - first + 1, false);
            break;
        default:
            selection.removeRows(first, last);
            model.erase(model.begin() + first, model.begin() + last + 1);
            break;
        }
        int count = 0;
        for (std::size_t row = 0; row < model.size(); ++row) {
            ASSERT_EQ(selection.contains(static_cast<int>(row)), model[row])
                << "step " << step << " row " << row;
            count += model[row];
        }
        ASSERT_EQ(selection.count(), count) << "step " << step;
        for (std::size_t i = 0; i < selection.ranges().size(); ++i) {
            const auto& [top, bottom] = selection.ranges()[i];
            ASSERT_LE(top, bottom) << "an empty range at step " << step;
            if (i > 0) {
                ASSERT_GT(top, selection.ranges()[i - 1].second + 1)
                    << "ranges touch at step " << step;
            }
        }
        // Back to the list's size, as inserts and removals come and go.
        model.resize(kRows, false);
        selection.removeRows(kRows, INT_MAX - 1);
    }
}

TEST(RowSelection, ContainsFindsTheEdgesOfEveryRange) {
    const RowSelection selection = made({{0, 0}, {2, 4}, {10, 20}});
    for (const int row : {0, 2, 3, 4, 10, 20})
        EXPECT_TRUE(selection.contains(row)) << row;
    for (const int row : {-1, 1, 5, 9, 21, 1000})
        EXPECT_FALSE(selection.contains(row)) << row;
    EXPECT_FALSE(RowSelection().contains(0));
}

} // namespace
} // namespace lexicor::test
