#pragma once

#include <string_view>

#include <QString>

#include "platform/QtText.h"

namespace lexicor {

// Texts of the current resources as the windows use them.
QString stringText(int id);
QString dialogTitleText(int dialogId);
QString dialogControlText(int dialogId, int controlId);

} // namespace lexicor
