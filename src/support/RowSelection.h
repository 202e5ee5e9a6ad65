#pragma once

#include <utility>
#include <vector>

namespace lexicor {

// The selected rows of a list as ascending, disjoint, inclusive ranges, with no two
// ranges touching. A selection then costs its runs, not its rows, and asking whether
// a row is selected is a binary search, so a find that selects hundreds of thousands
// of scattered rows stays quick to change, count and draw.
class RowSelection {
public:
    using Range = std::pair<int, int>;

    const std::vector<Range>& ranges() const { return m_ranges; }
    bool empty() const { return m_ranges.empty(); }
    // The number of selected rows.
    int count() const { return m_count; }
    bool contains(int row) const;

    void clear();
    // Replaces the selection by the given ranges, which may come in any order, overlap
    // or touch. A range whose first row is after its last is ignored.
    void assign(std::vector<Range> ranges);
    void select(int first, int last);
    void deselect(int first, int last);
    // Every row of first..last changes its state.
    void toggle(int first, int last);

    // Rows first..last were inserted: later rows move down, the new ones are not
    // selected, and a range they land in is split around them.
    void insertRows(int first, int last);
    // Rows first..last were removed: their selection goes and later rows move up.
    void removeRows(int first, int last);

    friend bool operator==(const RowSelection&, const RowSelection&) = default;

private:
    // Replaces whatever is selected within first..last by `pieces` (ascending, disjoint,
    // within first..last) and merges what touches across the edges.
    void replaceSpan(int first, int last, const std::vector<Range>& pieces);

    std::vector<Range> m_ranges;
    int m_count = 0;
};

} // namespace lexicor
