#pragma once

#include <map>
#include <utility>

#include "resources/Resources.h"

namespace lexicor {

// Resources held in memory, as read from a resource text (ResourceText.h).
class ResourceTable : public Resources {
public:
    const std::u16string* findString(int id) const override;
    const std::u16string* findDialogTitle(int dialogId) const override;
    const std::u16string* findDialogText(int dialogId, int controlId) const override;
    const std::u16string* findMenuText(int menuId, int commandId) const override;
    const std::u16string* findMenuPopupText(int menuId, int popupIndex) const override;
    std::shared_ptr<const Image> findImage(int id) const override;

    // Each returns false when the item is already there; the first text stays.
    bool addString(int id, std::u16string text);
    bool addDialogTitle(int dialogId, std::u16string text);
    bool addDialogText(int dialogId, int controlId, std::u16string text);
    bool addMenuText(int menuId, int commandId, std::u16string text);
    bool addMenuPopupText(int menuId, int popupIndex, std::u16string text);
    bool addImage(int id, Image image);

    // (dialog, control), (menu, command) or (menu, popup index).
    using Key = std::pair<int, int>;

    std::size_t stringCount() const { return m_strings.size(); }
    const std::map<int, std::u16string>& strings() const { return m_strings; }
    const std::map<int, std::u16string>& dialogTitles() const { return m_dialogTitles; }
    const std::map<Key, std::u16string>& dialogTexts() const { return m_dialogTexts; }
    const std::map<Key, std::u16string>& menuTexts() const { return m_menuTexts; }
    const std::map<Key, std::u16string>& menuPopups() const { return m_menuPopups; }
    const std::map<int, std::shared_ptr<const Image>>& images() const { return m_images; }

private:
    std::map<int, std::u16string> m_strings;
    std::map<int, std::u16string> m_dialogTitles;
    std::map<Key, std::u16string> m_dialogTexts;
    std::map<Key, std::u16string> m_menuTexts;
    std::map<Key, std::u16string> m_menuPopups;
    std::map<int, std::shared_ptr<const Image>> m_images;
};

// The built-in resources as a table, for code that walks every item.
const ResourceTable& builtinResourceTable();

} // namespace lexicor
