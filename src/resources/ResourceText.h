#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "resources/ResourceIds.h"
#include "resources/ResourceTable.h"

namespace lexicor {

// What a resource text is read as. A module may hold only its 16 x 16 symbol
// (bitmap 170) as an image, and must hold it.
enum class ResourceTextKind { builtin, module };

struct ResourceTextError {
    int line = 0; // 1-based; 0 for faults of the whole text
    std::string message;
};

// The largest resource text that is read at all.
inline constexpr std::size_t kMaxResourceTextSize = 8 * 1024 * 1024;
inline constexpr int kModuleSymbolSize = 16;

// Reads a resource text (UTF-8, format in docs/resource-format.md). The reading is
// strict: any fault refuses the whole text, so a damaged module is never half used.
std::optional<ResourceTable> parseResourceText(std::string_view text, ResourceTextKind kind,
                                               ResourceTextError* error = nullptr);

// The text of the built-in resources (resources/svenska.lexres) as compiled in.
std::string_view builtinResourceText();

} // namespace lexicor
