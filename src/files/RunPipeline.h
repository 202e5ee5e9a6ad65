#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lexicor {

// Fills a run's bytes (given empty, with room kept from an earlier run); false stops
// the whole pipeline.
using EncodeRun = std::function<bool(int run, std::string& bytes)>;
using WriteRun = std::function<void(std::string_view bytes)>;

// How many threads encode ahead of the writer on this machine: at least one, and no
// more than a few, as the writer soon becomes the bottleneck.
unsigned runEncoders();

// Encodes runs 0 to count - 1 on up to `encoders` worker threads, never more than a few
// runs ahead of the calling thread, which writes each finished run in order. So writing
// to the disk overlaps with encoding, and memory stays bounded. False as soon as an
// encode returns false: no later run is written. Without a thread to be had, the runs
// are encoded here. Every worker has been joined when this returns, also when encode
// or write throws; the exception then reaches the caller.
bool writeRunsInOrder(int count, unsigned encoders, const EncodeRun& encode, const WriteRun& write);

} // namespace lexicor
