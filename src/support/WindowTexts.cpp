#include "games/WindowTexts.h"

#include "resources/Resources.h"

namespace lexicor {

QString stringText(int id) {
    return toQString(loadString(id));
}

QString dialogTitleText(int dialogId) {
    return toQString(currentResources().dialogTitle(dialogId));
}

QString dialogControlText(int dialogId, int controlId) {
    return toQString(currentResources().dialogText(dialogId, controlId));
}

} // namespace lexicor
