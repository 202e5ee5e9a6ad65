// Loads arbitrary bytes as a KVTML file; whatever loads must save as KVTML and load
// again to the same list.

#include <cstddef>
#include <cstdint>

#include "ForeignRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lexicor::fuzz::checkForeignRoundTrip("input.kvtml", "output.kvtml", lexicor::LoadResult::Kvtml,
                                         data, size);
    return 0;
}
