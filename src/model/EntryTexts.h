#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

namespace lexicor {

// The three texts of an entry (two words and the note) in one immutable allocation
// that copies share through a reference count. A glossary of a million entries then
// costs one allocation per entry, and copying an entry (for an undo state, a sort or
// a snapshot) never copies its texts. All three empty needs no allocation at all.
class EntryTexts {
public:
    EntryTexts() = default;
    EntryTexts(std::u16string_view word1, std::u16string_view word2, std::u16string_view note);
    EntryTexts(const EntryTexts& other) noexcept : m_rep(other.m_rep) { retain(); }
    EntryTexts(EntryTexts&& other) noexcept : m_rep(other.m_rep) { other.m_rep = nullptr; }
    EntryTexts& operator=(const EntryTexts& other) noexcept;
    EntryTexts& operator=(EntryTexts&& other) noexcept;
    ~EntryTexts() { release(); }

    // Field 0, 1 (words) or 2 (note).
    std::u16string_view operator[](int field) const {
        if (m_rep == nullptr) {
            return {};
        }
        const std::uint32_t begin = field == 0 ? 0 : m_rep->end[field - 1];
        return {chars() + begin, m_rep->end[field] - begin};
    }
    // The same texts with one field replaced.
    EntryTexts with(int field, std::u16string_view text) const;
    bool sharesStorageWith(const EntryTexts& other) const {
        return m_rep != nullptr && m_rep == other.m_rep;
    }

private:
    struct Rep {
        std::atomic<std::uint32_t> refs;
        // Where each field ends among the characters that follow the header.
        std::uint32_t end[3];
    };

    const char16_t* chars() const { return reinterpret_cast<const char16_t*>(m_rep + 1); }
    void retain() const {
        if (m_rep != nullptr) {
            m_rep->refs.fetch_add(1, std::memory_order_relaxed);
        }
    }
    void release();

    Rep* m_rep = nullptr;
};

} // namespace lexicor
