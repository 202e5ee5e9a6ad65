#include "resources/Resources.h"

#include <atomic>
#include <cstdio>

#include "resources/LanguageModule.h"
#include "resources/ResourceTable.h"
#include "resources/ResourceText.h"

namespace lexicor {

extern const char kBuiltinResourceText[];
extern const std::size_t kBuiltinResourceTextSize;

namespace {

std::u16string orEmpty(const std::u16string* text) {
    return text ? *text : std::u16string();
}

} // namespace

std::string_view builtinResourceText() {
    return std::string_view(kBuiltinResourceText, kBuiltinResourceTextSize);
}

const ResourceTable& builtinResourceTable() {
    static const ResourceTable table = [] {
        ResourceTextError error;
        auto parsed = parseResourceText(builtinResourceText(), ResourceTextKind::builtin, &error);
        if (!parsed) {
            // Only a broken build gets here; the tests read the same text.
            std::fprintf(stderr, "lexicor: built-in resources, line %d: %s\n", error.line,
                         error.message.c_str());
            return ResourceTable();
        }
        return std::move(*parsed);
    }();
    return table;
}

namespace {

std::atomic<bool> g_moduleSourceWanted{true};

} // namespace

std::u16string Resources::string(int id) const {
    return orEmpty(findString(id));
}

std::u16string Resources::dialogTitle(int dialogId) const {
    return orEmpty(findDialogTitle(dialogId));
}

std::u16string Resources::dialogText(int dialogId, int controlId) const {
    return orEmpty(findDialogText(dialogId, controlId));
}

std::u16string Resources::menuText(int menuId, int commandId) const {
    return orEmpty(findMenuText(menuId, commandId));
}

std::u16string Resources::menuPopupText(int menuId, int popupIndex) const {
    return orEmpty(findMenuPopupText(menuId, popupIndex));
}

const Resources& builtinResources() {
    return builtinResourceTable();
}

const Resources& currentResources() {
    if (g_moduleSourceWanted.load()) {
        if (const Resources* module = detail::loadedModuleResources()) {
            return *module;
        }
    }
    return builtinResourceTable();
}

std::u16string loadString(int id) {
    return currentResources().string(id);
}

void useBuiltinResources() {
    g_moduleSourceWanted.store(false);
}

void useModuleResources() {
    g_moduleSourceWanted.store(true);
}

bool moduleResourcesActive() {
    return g_moduleSourceWanted.load() && detail::loadedModuleResources() != nullptr;
}

BuiltinResourcesScope::BuiltinResourcesScope() : m_wasModule(g_moduleSourceWanted.load()) {
    useBuiltinResources();
}

BuiltinResourcesScope::~BuiltinResourcesScope() {
    if (m_wasModule) {
        useModuleResources();
    }
}

} // namespace lexicor
