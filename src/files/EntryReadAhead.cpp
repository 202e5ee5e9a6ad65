#include <array>
#include <atomic>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "files/GlossaryReaders.h"
#include "files/ReadAhead.h"
#include "model/EntryTexts.h"

namespace lexicor {
namespace {

std::atomic<std::uint64_t> g_readAheadSize{kDefaultReadAheadSize};

// What one thread writes often is kept off the cache lines the other one reads while
// it waits.
constexpr std::size_t kCacheLine = 64;

// Entries as read, their texts one after another in one buffer. Small enough for the
// batches going round to stay in the caches: with four times the size, the building
// thread waited on memory and the load was a third slower.
class alignas(kCacheLine) EntryBatch {
public:
    static constexpr std::size_t kEntries = 1024;
    static constexpr std::size_t kTextUnits = 32 * 1024;

    void clear() {
        m_texts.clear();
        m_entries.clear();
    }
    bool full() const { return m_entries.size() >= kEntries || m_texts.size() >= kTextUnits; }
    void add(const LineEntry& entry) {
        Entry& e = m_entries.emplace_back();
        const std::u16string_view texts[3] = {entry.word[0], entry.word[1], entry.note};
        for (int k = 0; k < 3; ++k) {
            e.size[k] = static_cast<std::uint32_t>(texts[k].size());
            m_texts.append(texts[k]);
        }
        e.flag[0] = entry.flag[0];
        e.flag[1] = entry.flag[1];
        e.normal = static_cast<unsigned char>(entry.normal);
    }
    void appendTo(WordList& list, EntryTextPool& pool) const {
        std::u16string_view rest = m_texts;
        for (const Entry& e : m_entries) {
            std::u16string_view texts[3];
            for (int k = 0; k < 3; ++k) {
                texts[k] = rest.substr(0, e.size[k]);
                rest.remove_prefix(e.size[k]);
            }
            appendReadEntry(list, texts[0], texts[1], texts[2], e.flag[0], e.flag[1], &pool,
                            e.normal);
        }
    }

private:
    struct Entry {
        std::uint32_t size[3];
        bool flag[2];
        unsigned char normal;
    };
    std::u16string m_texts;
    std::vector<Entry> m_entries;
};

// A few batches going round between the scanning thread, which fills them in turn,
// and the building thread, which empties them in the same order.
class BatchRing {
public:
    // Scanner: the next batch to fill, once the builder is done with it; null when
    // the builder wants no more.
    EntryBatch* nextToFill() {
        const std::size_t filled = m_filled.load(std::memory_order_relaxed);
        waitFor([&] {
            return m_stopped.load(std::memory_order_acquire) ||
                   filled - m_built.load(std::memory_order_acquire) < kBatches;
        });
        return m_stopped.load(std::memory_order_acquire) ? nullptr : &m_batches[filled % kBatches];
    }
    void filled() { advance(m_filled); }
    // Scanner: nothing more will be filled.
    void scanEnded() { raise(m_scanEnded); }

    // Builder: the next filled batch; null once the scanner ended and all are built.
    EntryBatch* nextToBuild() {
        const std::size_t built = m_built.load(std::memory_order_relaxed);
        const auto ready = [&] { return built < m_filled.load(std::memory_order_acquire); };
        waitFor([&] { return ready() || m_scanEnded.load(std::memory_order_acquire); });
        // The last batches may have been filled just before the end.
        return ready() ? &m_batches[built % kBatches] : nullptr;
    }
    void built() { advance(m_built); }
    // Builder: wants no more batches.
    void stop() { raise(m_stopped); }

private:
    static constexpr std::size_t kBatches = 3;
    // A little longer than a batch takes to fill or build. Sleeping and being woken
    // for every batch cost the load a third of its time on a virtual machine.
    static constexpr int kSpins = 4000;

    template <class Ready>
    void waitFor(Ready ready) {
        for (int i = 0; i < kSpins; ++i) {
            if (ready()) {
                return;
            }
            pause();
        }
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, ready);
    }
    static void pause() {
#if defined(__x86_64__) || defined(__i386__)
        _mm_pause();
#endif
    }
    // Taking the mutex between the change and the notice keeps a waiter from missing
    // it between its last look and its sleep.
    void notify() {
        { const std::lock_guard lock(m_mutex); }
        m_changed.notify_all();
    }
    void advance(std::atomic<std::size_t>& count) {
        count.fetch_add(1, std::memory_order_release);
        notify();
    }
    void raise(std::atomic<bool>& flag) {
        flag.store(true, std::memory_order_release);
        notify();
    }

    std::array<EntryBatch, kBatches> m_batches;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Each count is changed by one thread only.
    alignas(kCacheLine) std::atomic<std::size_t> m_filled{0};
    std::atomic<bool> m_scanEnded{false};
    alignas(kCacheLine) std::atomic<std::size_t> m_built{0};
    std::atomic<bool> m_stopped{false};
};

void scanEntries(TextStream& in, EntryLayout layout, const std::atomic<bool>* keepRunning,
                 BatchRing& ring) {
    LineEntry entry;
    while (EntryBatch* batch = ring.nextToFill()) {
        batch->clear();
        while (!batch->full() && !in.atEnd() && keepGoing(keepRunning)) {
            if (readGlossaryEntry(in, layout, entry)) {
                batch->add(entry);
            }
        }
        const bool more = batch->full();
        ring.filled();
        if (!more) {
            return;
        }
    }
}

// The scanning thread, stopped and joined however the building ends (an exception
// included), so that it never outlives the stream it reads.
class ScanThread {
public:
    ScanThread(TextStream& in, EntryLayout layout, const std::atomic<bool>* keepRunning,
               BatchRing& ring)
        : m_ring(ring), m_thread([&in, layout, keepRunning, this] {
              try {
                  scanEntries(in, layout, keepRunning, m_ring);
              } catch (...) {
                  m_failure = std::current_exception();
              }
              m_ring.scanEnded();
          }) {}
    ScanThread(const ScanThread&) = delete;
    ScanThread& operator=(const ScanThread&) = delete;
    ~ScanThread() { join(); }

    // Rethrows what ended the scan early, such as bad_alloc.
    void finish() {
        join();
        if (m_failure) {
            std::rethrow_exception(m_failure);
        }
    }

private:
    void join() {
        if (m_thread.joinable()) {
            m_ring.stop();
            m_thread.join();
        }
    }

    BatchRing& m_ring;
    std::exception_ptr m_failure;
    std::thread m_thread;
};

// A batch keeps the sizes of its texts in 32 bits, and a file under 4 GB cannot hold
// a longer text in any encoding.
constexpr std::uint64_t kLargestReadAhead = (std::uint64_t{1} << 32) - 1;

bool worthReadingAhead(const TextStream& in) {
    return in.fileSize() >= g_readAheadSize.load(std::memory_order_relaxed) &&
           in.fileSize() <= kLargestReadAhead && std::thread::hardware_concurrency() != 1;
}

} // namespace

std::uint64_t setReadAheadSize(std::uint64_t bytes) {
    return g_readAheadSize.exchange(bytes);
}

bool readEntriesAhead(TextStream& in, EntryLayout layout, WordList& list,
                      const std::atomic<bool>* keepRunning, EntryTextPool& pool) {
    if (!worthReadingAhead(in)) {
        return false;
    }
    BatchRing ring;
    std::optional<ScanThread> scanner;
    try {
        scanner.emplace(in, layout, keepRunning, ring);
    } catch (const std::system_error&) {
        return false;
    }
    while (const EntryBatch* batch = ring.nextToBuild()) {
        batch->appendTo(list, pool);
        ring.built();
    }
    scanner->finish();
    return true;
}

} // namespace lexicor
