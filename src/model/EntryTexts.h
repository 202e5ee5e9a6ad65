#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lexicor {

class EntryTextPool;

// The three texts of an entry (two words and the note) in one immutable allocation
// that copies share through a reference count. A glossary of a million entries then
// costs one allocation per entry, or one per chunk of entries when read through a
// pool, and copying an entry (for an undo state, a sort or a snapshot) never copies
// its texts. All three empty needs no allocation at all.
class EntryTexts {
public:
    EntryTexts() = default;
    EntryTexts(std::u16string_view word1, std::u16string_view word2, std::u16string_view note,
               EntryTextPool* pool = nullptr);
    EntryTexts(const EntryTexts& other) noexcept : m_rep(other.m_rep) { retain(); }
    EntryTexts(EntryTexts&& other) noexcept : m_rep(other.m_rep) { other.m_rep = nullptr; }
    EntryTexts& operator=(const EntryTexts& other) noexcept;
    EntryTexts& operator=(EntryTexts&& other) noexcept;
    ~EntryTexts() {
        if (m_rep != nullptr) {
            release();
        }
    }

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
    friend class EntryTextPool;

    // Texts are stored behind the count of the allocation that holds them: a pool's
    // chunk, whose one count stands for all the texts in it, or an allocation of their
    // own, a chunk of one.
    struct Rep {
        // Bytes from the chunk's count to here.
        std::uint32_t chunkOffset;
        // Where each field ends among the characters that follow the header.
        std::uint32_t end[3];
    };
    // The head of a chunk: one count for every texts it holds, and while a pool fills
    // the chunk, a reserve of counts that the pool hands out one by one without
    // touching the atomic.
    struct Chunk {
        std::atomic<std::uint32_t> refs;
    };
    static constexpr std::uint32_t kChunkReserve = 1u << 30;

    static std::size_t bytesFor(std::size_t characters) {
        // Whole words, so the next header in a chunk is aligned.
        return (sizeof(Rep) + characters * sizeof(char16_t) + 3) & ~std::size_t{3};
    }
    const char16_t* chars() const { return reinterpret_cast<const char16_t*>(m_rep + 1); }
    Chunk* chunk() const {
        return reinterpret_cast<Chunk*>(reinterpret_cast<char*>(m_rep) - m_rep->chunkOffset);
    }
    std::atomic<std::uint32_t>& owners() const { return chunk()->refs; }
    void retain() const {
        if (m_rep != nullptr) {
            owners().fetch_add(1, std::memory_order_relaxed);
        }
    }
    void release();

    Rep* m_rep = nullptr;
};

// Hands out the storage of entries' texts from shared chunks, so a reader building a
// big list pays one allocation per chunk of entries instead of one per entry. A chunk
// lives on until the last texts it holds are gone. For one thread at a time.
class EntryTextPool {
public:
    EntryTextPool() = default;
    EntryTextPool(const EntryTextPool&) = delete;
    EntryTextPool& operator=(const EntryTextPool&) = delete;
    ~EntryTextPool();

private:
    friend class EntryTexts;
    // Room for bytes (a multiple of 4) with its offset from its chunk, the chunk's
    // count taken for it; nullptr for texts too long to share a chunk.
    void* allocate(std::size_t bytes, std::uint32_t& offset) {
        if (m_chunk == nullptr || m_used + bytes > m_size) {
            return allocateInNewChunk(bytes, offset);
        }
        ++m_handedOut;
        offset = static_cast<std::uint32_t>(m_used);
        void* memory = reinterpret_cast<char*>(m_chunk) + m_used;
        m_used += bytes;
        return memory;
    }
    void* allocateInNewChunk(std::size_t bytes, std::uint32_t& offset);
    void dropChunk();

    EntryTexts::Chunk* m_chunk = nullptr;
    std::uint32_t m_handedOut = 0; // counts of the chunk's reserve given to texts
    std::size_t m_used = 0;
    std::size_t m_size = 0;
};

} // namespace lexicor
