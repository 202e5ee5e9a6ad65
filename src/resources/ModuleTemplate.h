#pragma once

#include <string>

namespace lexicor {

// The built-in texts as a language module, the starting point of a translation: the
// built-in resource text with its comments and order, a header that says what to
// change, and of the images only the module's symbol (bitmap 170), the one image a
// module may hold. It reads as a usable module as it stands.
std::string moduleTemplateText();

} // namespace lexicor
