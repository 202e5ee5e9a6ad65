#include "support/RowSelection.h"

#include <algorithm>
#include <climits>

namespace lexicor {
namespace {

using Range = RowSelection::Range;

int rowsIn(const Range& range) {
    return range.second - range.first + 1;
}

// Appends a range to ascending ranges, merging it with the last one when they touch.
void appendMerged(std::vector<Range>& ranges, const Range& range) {
    if (!ranges.empty() && range.first <= ranges.back().second + 1)
        ranges.back().second = std::max(ranges.back().second, range.second);
    else
        ranges.push_back(range);
}

} // namespace

bool RowSelection::contains(int row) const {
    const auto after = std::upper_bound(m_ranges.begin(), m_ranges.end(), Range(row, INT_MAX));
    return after != m_ranges.begin() && std::prev(after)->second >= row;
}

void RowSelection::clear() {
    m_ranges.clear();
    m_count = 0;
}

void RowSelection::assign(std::vector<Range> ranges) {
    std::erase_if(ranges, [](const Range& range) { return range.first > range.second; });
    // A find hands its ranges over in order already; sorting them again would cost
    // more than everything else together.
    if (!std::is_sorted(ranges.begin(), ranges.end()))
        std::sort(ranges.begin(), ranges.end());
    m_ranges.clear();
    m_ranges.reserve(ranges.size());
    for (const Range& range : ranges)
        appendMerged(m_ranges, range);
    m_count = 0;
    for (const Range& range : m_ranges)
        m_count += rowsIn(range);
}

void RowSelection::select(int first, int last) {
    if (first <= last)
        replaceSpan(first, last, {{first, last}});
}

void RowSelection::deselect(int first, int last) {
    if (first <= last)
        replaceSpan(first, last, {});
}

void RowSelection::toggle(int first, int last) {
    if (first > last)
        return;
    std::vector<Range> gaps;
    int next = first;
    auto it = std::lower_bound(m_ranges.begin(), m_ranges.end(), first,
                               [](const Range& range, int row) { return range.second < row; });
    for (; it != m_ranges.end() && it->first <= last; ++it) {
        if (it->first > next)
            gaps.emplace_back(next, it->first - 1);
        next = it->second + 1;
    }
    if (next <= last)
        gaps.emplace_back(next, last);
    replaceSpan(first, last, gaps);
}

void RowSelection::replaceSpan(int first, int last, const std::vector<Range>& pieces) {
    // The ranges that overlap first..last or touch it from either side; 64-bit
    // arithmetic keeps the edges of the int range from overflowing.
    const auto begin = std::partition_point(m_ranges.begin(), m_ranges.end(), [&](const Range& r) {
        return static_cast<long long>(r.second) + 1 < first;
    });
    const auto end = std::partition_point(begin, m_ranges.end(), [&](const Range& r) {
        return static_cast<long long>(r.first) - 1 <= last;
    });
    std::vector<Range> result;
    result.reserve(pieces.size() + 2);
    if (begin != end && begin->first < first)
        appendMerged(result, {begin->first, first - 1});
    for (const Range& piece : pieces)
        appendMerged(result, piece);
    if (begin != end && std::prev(end)->second > last)
        appendMerged(result, {last + 1, std::prev(end)->second});
    for (auto it = begin; it != end; ++it)
        m_count -= rowsIn(*it);
    for (const Range& range : result)
        m_count += rowsIn(range);
    const auto at = m_ranges.erase(begin, end);
    m_ranges.insert(at, result.begin(), result.end());
}

void RowSelection::insertRows(int first, int last) {
    if (first > last)
        return;
    const int shift = last - first + 1;
    std::vector<Range> moved;
    moved.reserve(m_ranges.size() + 1);
    for (const Range& range : m_ranges) {
        if (range.second < first) {
            moved.push_back(range);
        } else if (range.first >= first) {
            moved.emplace_back(range.first + shift, range.second + shift);
        } else {
            moved.emplace_back(range.first, first - 1);
            moved.emplace_back(last + 1, range.second + shift);
        }
    }
    m_ranges = std::move(moved);
}

void RowSelection::removeRows(int first, int last) {
    if (first > last)
        return;
    deselect(first, last);
    const int shift = last - first + 1;
    std::vector<Range> moved;
    moved.reserve(m_ranges.size());
    for (const Range& range : m_ranges) {
        if (range.second < first)
            appendMerged(moved, range);
        else
            appendMerged(moved, {range.first - shift, range.second - shift});
    }
    m_ranges = std::move(moved);
}

} // namespace lexicor
