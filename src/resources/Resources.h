#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lexicor {

// A numbered bitmap: row-major 0xRRGGBB pixels. Black marks transparency where a
// caller says so (module symbols, image strips); the image itself has no alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t pixel(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// Every user-visible text comes from a Resources source by number: strings by id,
// dialog texts by (dialog, control), menu texts by (menu, command), images by id.
// The find functions return null for anything the source does not hold.
class Resources {
public:
    virtual ~Resources() = default;

    virtual const std::u16string* findString(int id) const = 0;
    virtual const std::u16string* findDialogTitle(int dialogId) const = 0;
    virtual const std::u16string* findDialogText(int dialogId, int controlId) const = 0;
    virtual const std::u16string* findMenuText(int menuId, int commandId) const = 0;
    // Popup items have no command id; they are numbered in reading order, from 0.
    virtual const std::u16string* findMenuPopupText(int menuId, int popupIndex) const = 0;
    virtual std::shared_ptr<const Image> findImage(int id) const = 0;

    // As the find functions, with the empty text for a missing item, as a failed
    // string load gives.
    std::u16string string(int id) const;
    std::u16string dialogTitle(int dialogId) const;
    std::u16string dialogText(int dialogId, int controlId) const;
    std::u16string menuText(int menuId, int commandId) const;
    std::u16string menuPopupText(int menuId, int popupIndex) const;
};

// The Swedish resources compiled into the program.
const Resources& builtinResources();

// The source that every text load uses: the built-in resources, or the loaded
// language module (see LanguageModule.h) with the built-in resources behind it for
// anything the module lacks. Images always come from the built-in resources.
const Resources& currentResources();
std::u16string loadString(int id);

// The two switches: make the built-in resources the source, or make the loaded
// module the source again (nothing happens when no module is loaded).
void useBuiltinResources();
void useModuleResources();
bool moduleResourcesActive();

// Switches to the built-in resources for the life of the scope and back to the
// previous source afterwards, for loading graphics and the module chooser's template.
class BuiltinResourcesScope {
public:
    BuiltinResourcesScope();
    ~BuiltinResourcesScope();
    BuiltinResourcesScope(const BuiltinResourcesScope&) = delete;
    BuiltinResourcesScope& operator=(const BuiltinResourcesScope&) = delete;

private:
    bool m_wasModule;
};

} // namespace lexicor
