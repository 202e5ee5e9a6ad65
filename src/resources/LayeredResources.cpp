#include "resources/LayeredResources.h"

namespace lexicor {

const std::u16string* LayeredResources::findString(int id) const {
    auto text = m_top.findString(id);
    return text ? text : m_base.findString(id);
}

const std::u16string* LayeredResources::findDialogTitle(int dialogId) const {
    auto text = m_top.findDialogTitle(dialogId);
    return text ? text : m_base.findDialogTitle(dialogId);
}

const std::u16string* LayeredResources::findDialogText(int dialogId, int controlId) const {
    auto text = m_top.findDialogText(dialogId, controlId);
    return text ? text : m_base.findDialogText(dialogId, controlId);
}

const std::u16string* LayeredResources::findMenuText(int menuId, int commandId) const {
    auto text = m_top.findMenuText(menuId, commandId);
    return text ? text : m_base.findMenuText(menuId, commandId);
}

const std::u16string* LayeredResources::findMenuPopupText(int menuId, int popupIndex) const {
    auto text = m_top.findMenuPopupText(menuId, popupIndex);
    return text ? text : m_base.findMenuPopupText(menuId, popupIndex);
}

std::shared_ptr<const Image> LayeredResources::findImage(int id) const {
    return m_base.findImage(id);
}

} // namespace lexicor
