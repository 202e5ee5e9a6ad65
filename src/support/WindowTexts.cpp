#include "support/WindowTexts.h"

namespace lexicor {

QString stringText(int id, const Resources& resources) {
    return toQString(resources.string(id));
}

QString dialogTitleText(int dialogId, const Resources& resources) {
    return toQString(resources.dialogTitle(dialogId));
}

QString dialogControlText(int dialogId, int controlId, const Resources& resources) {
    return toQString(resources.dialogText(dialogId, controlId));
}

} // namespace lexicor
