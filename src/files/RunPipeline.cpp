#include "files/RunPipeline.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace lexicor {
namespace {

constexpr unsigned kMaxEncoders = 3;

class Pipeline {
public:
    Pipeline(int count, unsigned encoders, const EncodeRun& encode)
        : m_count(count), m_encode(encode), m_slots(encoders + 2) {
        // Fewer workers, or none, when the system has no more threads to give.
        try {
            for (unsigned i = 0; i < encoders; ++i) {
                m_workers.emplace_back([this] { work(); });
            }
        } catch (...) {
        }
    }
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;
    // The workers read what the caller's encode reads: they are stopped and joined on
    // every way out.
    ~Pipeline() {
        stop();
        for (std::thread& worker : m_workers) {
            worker.join();
        }
    }

    bool hasWorkers() const { return !m_workers.empty(); }

    // The next run's bytes, in order, once encoded; null when the pipeline stopped.
    const std::string* next() {
        std::unique_lock lock(m_mutex);
        Slot& slot = slotOf(m_written);
        m_done.wait(lock, [&] { return m_stopped || slot.state == Slot::Ready; });
        if (m_error) {
            std::rethrow_exception(m_error);
        }
        // Stopped early only when some run could not be encoded: the result is dropped.
        return m_stopped ? nullptr : &slot.bytes;
    }
    // The run next() gave is written: its slot takes a later run.
    void written() {
        {
            std::lock_guard lock(m_mutex);
            slotOf(m_written).state = Slot::Free;
            ++m_written;
        }
        m_room.notify_all();
    }

private:
    struct Slot {
        enum State { Free, Encoding, Ready };
        State state = Free;
        std::string bytes;
    };

    Slot& slotOf(int run) { return m_slots[static_cast<std::size_t>(run) % m_slots.size()]; }

    void stop() {
        {
            std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_room.notify_all();
        m_done.notify_all();
    }

    void work() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            // A run waits for the slot of the run as many places before it to be written.
            m_room.wait(lock, [&] {
                return m_stopped || m_claimed == m_count ||
                       m_claimed < m_written + static_cast<int>(m_slots.size());
            });
            if (m_stopped || m_claimed == m_count) {
                return;
            }
            const int run = m_claimed++;
            Slot& slot = slotOf(run);
            slot.state = Slot::Encoding;
            std::string bytes = std::move(slot.bytes);
            lock.unlock();
            bytes.clear();
            bool ok = false;
            std::exception_ptr error;
            try {
                ok = m_encode(run, bytes);
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            slot.bytes = std::move(bytes);
            slot.state = Slot::Ready;
            if (!ok) {
                m_stopped = true;
                if (!m_error) {
                    m_error = error;
                }
                m_room.notify_all();
                m_done.notify_all();
                return;
            }
            m_done.notify_all();
        }
    }

    const int m_count;
    const EncodeRun& m_encode;
    std::mutex m_mutex;
    std::condition_variable m_room; // a slot became free, or the pipeline stopped
    std::condition_variable m_done; // a run is ready, or the pipeline stopped
    std::vector<Slot> m_slots;
    int m_claimed = 0; // runs handed to a worker
    int m_written = 0; // runs the caller has written
    bool m_stopped = false;
    std::exception_ptr m_error;
    std::vector<std::thread> m_workers; // last: started once the rest is in place
};

} // namespace

unsigned runEncoders() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMaxEncoders);
}

bool writeRunsInOrder(int count, unsigned encoders, const EncodeRun& encode,
                      const WriteRun& write) {
    Pipeline pipeline(count, encoders, encode);
    if (!pipeline.hasWorkers()) {
        std::string bytes;
        for (int run = 0; run < count; ++run) {
            bytes.clear();
            if (!encode(run, bytes)) {
                return false;
            }
            write(bytes);
        }
        return true;
    }
    for (int run = 0; run < count; ++run) {
        const std::string* bytes = pipeline.next();
        if (!bytes) {
            return false;
        }
        write(*bytes);
        pipeline.written();
    }
    return true;
}

} // namespace lexicor
