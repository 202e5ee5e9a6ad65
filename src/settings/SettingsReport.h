#pragma once

#include <string>
#include <vector>

#include "settings/AppSettings.h"

namespace lexicor {

// Every stored setting as one line "group/name = value", in the order they are
// stored: bools as true or false, integers in decimal, colours as 0xBBGGRR, texts
// in double quotes with \\, \", \n, \r, \t and \uXXXX escapes, lists in brackets.
std::vector<std::string> settingsReport(AppSettings& settings);

} // namespace lexicor
