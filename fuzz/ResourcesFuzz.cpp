// Reads arbitrary bytes as a resource text, as the built-in resources and as a
// language module. A text that passes as a module passes as built-in resources too,
// with the same contents, and every lookup on the result is safe. The translator's
// check of the same bytes refuses exactly what the program would refuse.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "resources/ResourceIds.h"
#include "resources/ResourceText.h"
#include "resources/Resources.h"
#include "resources/TranslationCheck.h"

using namespace lexicor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ResourceTextError error;
    auto builtin = parseResourceText(text, ResourceTextKind::builtin, &error);
    auto module = parseResourceText(text, ResourceTextKind::module);
    const TranslationReport report = checkTranslation(text);
    const bool usable = module && module->string(1) == builtinResources().string(1);
    if (report.refused == usable) {
        std::abort();
    }
    if (!builtin) {
        if (module || error.message.empty()) {
            std::abort();
        }
        return 0;
    }
    for (const auto& [id, image] : builtin->images()) {
        if (!image || image->width < 1 || image->height < 1 ||
            image->pixels.size() != std::size_t(image->width) * image->height) {
            std::abort();
        }
        for (std::uint32_t pixel : image->pixels) {
            if (pixel > 0xFFFFFF) {
                std::abort();
            }
        }
        (void)id;
    }
    if (module) {
        if (module->strings() != builtin->strings()) {
            std::abort();
        }
        auto symbol = module->findImage(bitmaps::kModuleSymbol);
        if (!symbol || symbol->width != kModuleSymbolSize || symbol->height != kModuleSymbolSize ||
            module->images().size() != 1) {
            std::abort();
        }
    }
    for (int id : {0, 1, 2, 3, 170, 65535}) {
        (void)builtin->string(id);
        (void)builtin->dialogTitle(id);
        (void)builtin->dialogText(id, id);
        (void)builtin->menuText(id, id);
        (void)builtin->menuPopupText(id, 0);
    }
    return 0;
}
