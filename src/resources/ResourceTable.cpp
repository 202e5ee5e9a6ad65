#include "resources/ResourceTable.h"

namespace lexicor {

namespace {

template <typename Map, typename Key>
const std::u16string* lookUp(const Map& map, const Key& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

template <typename Map, typename Key>
bool insertNew(Map& map, const Key& key, std::u16string text) {
    return map.emplace(key, std::move(text)).second;
}

} // namespace

const std::u16string* ResourceTable::findString(int id) const {
    return lookUp(m_strings, id);
}

const std::u16string* ResourceTable::findDialogTitle(int dialogId) const {
    return lookUp(m_dialogTitles, dialogId);
}

const std::u16string* ResourceTable::findDialogText(int dialogId, int controlId) const {
    return lookUp(m_dialogTexts, Key(dialogId, controlId));
}

const std::u16string* ResourceTable::findMenuText(int menuId, int commandId) const {
    return lookUp(m_menuTexts, Key(menuId, commandId));
}

const std::u16string* ResourceTable::findMenuPopupText(int menuId, int popupIndex) const {
    return lookUp(m_menuPopups, Key(menuId, popupIndex));
}

std::shared_ptr<const Image> ResourceTable::findImage(int id) const {
    auto it = m_images.find(id);
    return it == m_images.end() ? nullptr : it->second;
}

bool ResourceTable::addString(int id, std::u16string text) {
    return insertNew(m_strings, id, std::move(text));
}

bool ResourceTable::addDialogTitle(int dialogId, std::u16string text) {
    return insertNew(m_dialogTitles, dialogId, std::move(text));
}

bool ResourceTable::addDialogText(int dialogId, int controlId, std::u16string text) {
    return insertNew(m_dialogTexts, Key(dialogId, controlId), std::move(text));
}

bool ResourceTable::addMenuText(int menuId, int commandId, std::u16string text) {
    return insertNew(m_menuTexts, Key(menuId, commandId), std::move(text));
}

bool ResourceTable::addMenuPopupText(int menuId, int popupIndex, std::u16string text) {
    return insertNew(m_menuPopups, Key(menuId, popupIndex), std::move(text));
}

bool ResourceTable::addImage(int id, Image image) {
    return m_images.emplace(id, std::make_shared<const Image>(std::move(image))).second;
}

} // namespace lexicor
