#pragma once

#include "resources/ResourceTable.h"

namespace lexicor {

// A table of texts over another source: each text from the table when it holds it,
// from the base otherwise, so an incomplete translation shows the base's texts
// rather than empty ones. Images always come from the base.
class LayeredResources : public Resources {
public:
    LayeredResources(ResourceTable top, const Resources& base)
        : m_top(std::move(top)), m_base(base) {}

    const std::u16string* findString(int id) const override;
    const std::u16string* findDialogTitle(int dialogId) const override;
    const std::u16string* findDialogText(int dialogId, int controlId) const override;
    const std::u16string* findMenuText(int menuId, int commandId) const override;
    const std::u16string* findMenuPopupText(int menuId, int popupIndex) const override;
    std::shared_ptr<const Image> findImage(int id) const override;

    const ResourceTable& top() const { return m_top; }

private:
    ResourceTable m_top;
    const Resources& m_base;
};

} // namespace lexicor
