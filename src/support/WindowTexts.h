#pragma once

#include <QString>

#include "platform/QtText.h"
#include "resources/Resources.h"

namespace lexicor {

// The one way a window gets its texts from the resources. Without a source named,
// the current resources: the loaded language module, or the built-in texts.
QString stringText(int id, const Resources& resources = currentResources());
QString dialogTitleText(int dialogId, const Resources& resources = currentResources());
QString dialogControlText(int dialogId, int controlId,
                          const Resources& resources = currentResources());

} // namespace lexicor
