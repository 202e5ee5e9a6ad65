#include "model/EntryTexts.h"

#include <algorithm>
#include <new>
#include <utility>

namespace lexicor {

EntryTexts::EntryTexts(std::u16string_view word1, std::u16string_view word2,
                       std::u16string_view note) {
    const std::size_t total = word1.size() + word2.size() + note.size();
    if (total == 0) {
        return;
    }
    void* memory = ::operator new(sizeof(Rep) + total * sizeof(char16_t));
    m_rep = new (memory) Rep{{1}, {}};
    auto* out = const_cast<char16_t*>(chars());
    std::uint32_t end = 0;
    int field = 0;
    for (const std::u16string_view text : {word1, word2, note}) {
        std::copy(text.begin(), text.end(), out + end);
        end += static_cast<std::uint32_t>(text.size());
        m_rep->end[field++] = end;
    }
}

EntryTexts& EntryTexts::operator=(const EntryTexts& other) noexcept {
    other.retain();
    release();
    m_rep = other.m_rep;
    return *this;
}

EntryTexts& EntryTexts::operator=(EntryTexts&& other) noexcept {
    if (this != &other) {
        release();
        m_rep = std::exchange(other.m_rep, nullptr);
    }
    return *this;
}

EntryTexts EntryTexts::with(int field, std::u16string_view text) const {
    std::u16string_view texts[3] = {(*this)[0], (*this)[1], (*this)[2]};
    texts[field] = text;
    return EntryTexts(texts[0], texts[1], texts[2]);
}

void EntryTexts::release() {
    // The last owner sees every other owner's reads finished before it frees.
    if (m_rep != nullptr && m_rep->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        m_rep->~Rep();
        ::operator delete(m_rep);
    }
    m_rep = nullptr;
}

} // namespace lexicor
