#include "files/RunPipeline.h"

#include <atomic>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace lexicor::test {
namespace {

constexpr int kRuns = 200;

// Runs of different lengths, so that workers finish out of order.
std::string bytesOf(int run) {
    return std::to_string(run) + std::string(static_cast<std::size_t>(run % 7) * 5000, '.') + ",";
}

std::string allBytes(int runs) {
    std::string all;
    for (int run = 0; run < runs; ++run) {
        all += bytesOf(run);
    }
    return all;
}

// What the callbacks saw, shared with the worker threads.
struct Observed {
    std::atomic<int> written{0};
    std::atomic<int> mostAhead{0};
    std::atomic<int> encoding{0};
    std::atomic<bool> givenBytes{false};
    std::string file;

    EncodeRun encoder(int stopAt, bool throwAtStop) {
        return [this, stopAt, throwAtStop](int run, std::string& bytes) {
            ++encoding;
            givenBytes = givenBytes || !bytes.empty();
            const int ahead = run - written;
            for (int most = mostAhead;
                 ahead > most && !mostAhead.compare_exchange_weak(most, ahead);) {
            }
            if (run == stopAt && throwAtStop) {
                --encoding;
                throw std::runtime_error("encode");
            }
            bytes = bytesOf(run);
            --encoding;
            return run != stopAt;
        };
    }
    WriteRun writer(int throwAt = -1) {
        return [this, throwAt](std::string_view bytes) {
            if (written == throwAt) {
                throw std::runtime_error("write");
            }
            file += bytes;
            ++written;
        };
    }
};

class RunPipelineTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(RunPipelineTest, RunsReachTheWriterInOrderAndOnlyAFewAhead) {
    Observed seen;
    EXPECT_TRUE(writeRunsInOrder(kRuns, GetParam(), seen.encoder(-1, false), seen.writer()));
    EXPECT_EQ(seen.file, allBytes(kRuns));
    EXPECT_FALSE(seen.givenBytes) << "a run started with an earlier run's bytes";
    // A slot for each worker's run and two for the writer's.
    EXPECT_LE(seen.mostAhead, static_cast<int>(GetParam()) + 2);
}

// After a run that cannot be encoded, or an exception, nothing more is written and no
// worker is still running when the call returns.
TEST_P(RunPipelineTest, AFailingRunStopsEveryWorker) {
    constexpr int kFailing = 50;
    {
        Observed seen;
        EXPECT_FALSE(
            writeRunsInOrder(kRuns, GetParam(), seen.encoder(kFailing, false), seen.writer()));
        EXPECT_EQ(seen.encoding, 0);
        EXPECT_LE(seen.written, kFailing);
        EXPECT_EQ(seen.file, allBytes(seen.written));
    }
    {
        Observed seen;
        EXPECT_THROW(
            writeRunsInOrder(kRuns, GetParam(), seen.encoder(kFailing, true), seen.writer()),
            std::runtime_error);
        EXPECT_EQ(seen.encoding, 0);
        EXPECT_LE(seen.written, kFailing);
    }
    {
        Observed seen;
        EXPECT_THROW(
            writeRunsInOrder(kRuns, GetParam(), seen.encoder(-1, false), seen.writer(kFailing)),
            std::runtime_error);
        EXPECT_EQ(seen.encoding, 0);
        EXPECT_EQ(seen.written, kFailing);
    }
}

// None: every run is encoded on the calling thread.
INSTANTIATE_TEST_SUITE_P(Encoders, RunPipelineTest, ::testing::Values(0u, 1u, 3u, 8u));

} // namespace
} // namespace lexicor::test
