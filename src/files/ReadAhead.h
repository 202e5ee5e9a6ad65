#pragma once

#include <cstdint>

namespace lexicor {

// Glossary and text files at least this big are read on two threads: one finds and
// decodes the lines while the loading thread builds the entries. Below it the second
// thread saves a few milliseconds at best, and into memory that an earlier list freed
// it loads more slowly than one thread.
inline constexpr std::uint64_t kDefaultReadAheadSize = 4 << 20;

// Sets the size from which files are read on two threads and returns the one before;
// tests set 0 so that small files take that path too.
std::uint64_t setReadAheadSize(std::uint64_t bytes);

} // namespace lexicor
