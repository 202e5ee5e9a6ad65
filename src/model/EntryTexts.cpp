#include "model/EntryTexts.h"

#include <algorithm>
#include <new>
#include <utility>

namespace lexicor {
namespace {

// Chunks start small, so a short list costs little, and double up to this size.
constexpr std::size_t kFirstChunk = 4 * 1024;
constexpr std::size_t kLastChunk = 64 * 1024;

} // namespace

EntryTexts::EntryTexts(std::u16string_view word1, std::u16string_view word2,
                       std::u16string_view note, EntryTextPool* pool) {
    const std::size_t total = word1.size() + word2.size() + note.size();
    if (total == 0) {
        return;
    }
    const std::size_t bytes = bytesFor(total);
    std::uint32_t offset = 0;
    void* memory = pool != nullptr ? pool->allocate(bytes, offset) : nullptr;
    if (memory == nullptr) {
        offset = sizeof(Chunk);
        memory = static_cast<char*>(::operator new(offset + bytes)) + offset;
        new (static_cast<char*>(memory) - offset) Chunk{{1}};
    }
    m_rep = new (memory) Rep{offset, {}};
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
    if (m_rep == nullptr) {
        return;
    }
    // The last owner sees every other owner's reads finished before it frees.
    if (owners().fetch_sub(1, std::memory_order_acq_rel) == 1) {
        ::operator delete(chunk());
    }
    m_rep = nullptr;
}

EntryTextPool::~EntryTextPool() {
    dropChunk();
}

void EntryTextPool::dropChunk() {
    // What is left of the count is one for each texts still alive.
    const std::uint32_t unused = EntryTexts::kChunkReserve - m_handedOut;
    if (m_chunk != nullptr &&
        m_chunk->refs.fetch_sub(unused, std::memory_order_acq_rel) == unused) {
        ::operator delete(m_chunk);
    }
    m_chunk = nullptr;
    m_handedOut = 0;
}

void* EntryTextPool::allocateInNewChunk(std::size_t bytes, std::uint32_t& offset) {
    // A long text would leave much of a chunk unused behind it.
    if (bytes > kLastChunk / 8) {
        return nullptr;
    }
    dropChunk();
    m_size = m_size == 0 ? kFirstChunk : std::min(2 * m_size, kLastChunk);
    m_chunk = new (::operator new(m_size)) EntryTexts::Chunk{{EntryTexts::kChunkReserve}};
    m_used = sizeof(EntryTexts::Chunk);
    return allocate(bytes, offset);
}

} // namespace lexicor
