#include "resources/ResourceText.h"

#include <array>
#include <charconv>
#include <set>
#include <vector>

#include "resources/ResourceIds.h"
#include "text/QuotedText.h"
#include "text/StrictUtf8.h"
#include "text/TextLines.h"

namespace lexicor {

namespace {

constexpr std::string_view kHeader = "lexicor-resources 1";
constexpr int kMaxId = 65535;
constexpr int kMaxImageSide = 256;

struct Fault {
    int line;
    std::string message;
};

bool parseId(std::string_view s, int& id) {
    if (s.empty() || s.size() > 5) {
        return false;
    }
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value < 0 || value > kMaxId) {
        return false;
    }
    id = value;
    return true;
}

// Splits "key = value" at the first '='.
bool splitAssignment(std::string_view line, std::string_view& key, std::string_view& value) {
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) {
        return false;
    }
    key = text::trimBlanks(line.substr(0, eq));
    value = text::trimBlanks(line.substr(eq + 1));
    return !key.empty();
}

class Reader {
public:
    Reader(ResourceTextKind kind) : m_kind(kind) {}

    std::optional<Fault> read(std::string_view text) {
        if (text.size() > kMaxResourceTextSize) {
            return Fault{0, "the text is too large"};
        }
        if (text.substr(0, 3) == "\xEF\xBB\xBF") {
            text.remove_prefix(3);
        }
        text::Lines lines(text);
        std::string_view line;
        while (lines.next(line)) {
            ++m_line;
            if (auto fault = readLine(line)) {
                return fault;
            }
        }
        if (!m_sawHeader) {
            return Fault{0, "the header line \"lexicor-resources 1\" is missing"};
        }
        if (auto fault = endSection()) {
            return fault;
        }
        if (m_kind == ResourceTextKind::module && !m_table.findImage(bitmaps::kModuleSymbol)) {
            return Fault{0, "a language module must hold its symbol, bitmap 170"};
        }
        return std::nullopt;
    }

    ResourceTable take() { return std::move(m_table); }

private:
    enum class Section { none, strings, dialog, menu, bitmap };

    struct Bitmap {
        int id = 0;
        int line = 0;
        bool sized = false;
        Image image;
        std::array<std::int64_t, 128> palette{};
        int rows = 0;
    };

    Fault fault(std::string message) const { return Fault{m_line, std::move(message)}; }

    std::optional<Fault> readLine(std::string_view raw) {
        for (char c : raw) {
            const auto u = static_cast<unsigned char>(c);
            if ((u < 0x20 && c != '\t') || u == 0x7F) {
                return fault("control characters must be written as escapes");
            }
        }
        for (std::size_t i = 0; i < raw.size();) {
            char32_t code = 0;
            const std::size_t taken = text::decodeUtf8Strict(raw, i, code);
            if (taken == 0) {
                return fault("the text is not valid UTF-8");
            }
            i += taken;
        }
        const std::string_view line = text::trimBlanks(raw);
        if (line.empty() || line.front() == '#') {
            return std::nullopt;
        }
        if (!m_sawHeader) {
            if (line != kHeader) {
                return fault("the text must begin with \"lexicor-resources 1\"");
            }
            m_sawHeader = true;
            return std::nullopt;
        }
        if (line.front() == '[') {
            return readSectionHeader(line);
        }
        std::string_view key, value;
        if (!splitAssignment(line, key, value)) {
            return fault("expected \"key = value\"");
        }
        switch (m_section) {
        case Section::none:
            return fault("an entry before the first section");
        case Section::strings:
            return readText(key, value, [&](int id, std::u16string text) {
                return m_table.addString(id, std::move(text));
            });
        case Section::dialog:
            if (key == "title") {
                return readQuoted(value, [&](std::u16string text) {
                    return m_table.addDialogTitle(m_sectionId, std::move(text));
                });
            }
            return readText(key, value, [&](int id, std::u16string text) {
                return m_table.addDialogText(m_sectionId, id, std::move(text));
            });
        case Section::menu:
            if (key.substr(0, 6) == "popup " || key.substr(0, 6) == "popup\t") {
                return readText(
                    text::trimBlanks(key.substr(6)), value, [&](int index, std::u16string text) {
                        return m_table.addMenuPopupText(m_sectionId, index, std::move(text));
                    });
            }
            return readText(key, value, [&](int id, std::u16string text) {
                return m_table.addMenuText(m_sectionId, id, std::move(text));
            });
        case Section::bitmap:
            return readBitmapLine(key, value);
        }
        return std::nullopt;
    }

    std::optional<Fault> readSectionHeader(std::string_view line) {
        if (line.back() != ']') {
            return fault("a section header must end with ']'");
        }
        if (auto f = endSection()) {
            return f;
        }
        const std::string_view inner = text::trimBlanks(line.substr(1, line.size() - 2));
        const auto space = inner.find_first_of(" \t");
        const std::string_view word = inner.substr(0, space);
        const std::string_view number = space == std::string_view::npos
                                            ? std::string_view()
                                            : text::trimBlanks(inner.substr(space));
        if (word == "strings" && space == std::string_view::npos) {
            m_section = Section::strings;
            m_sectionId = 0;
        } else if (word == "dialog" || word == "menu" || word == "bitmap") {
            if (!parseId(number, m_sectionId)) {
                return fault("a section needs a number from 0 to 65535");
            }
            m_section = word == "dialog" ? Section::dialog
                        : word == "menu" ? Section::menu
                                         : Section::bitmap;
        } else {
            return fault("unknown section");
        }
        const std::string name = std::string(word) + ' ' + std::to_string(m_sectionId);
        if (!m_sections.insert(name).second) {
            return fault("the section appears twice");
        }
        if (m_section == Section::bitmap) {
            if (m_kind == ResourceTextKind::module && m_sectionId != bitmaps::kModuleSymbol) {
                return fault("a language module holds no images besides bitmap 170");
            }
            m_bitmap = Bitmap();
            m_bitmap.id = m_sectionId;
            m_bitmap.line = m_line;
            m_bitmap.palette.fill(-1);
        }
        return std::nullopt;
    }

    std::optional<Fault> endSection() {
        if (m_section != Section::bitmap) {
            return std::nullopt;
        }
        m_section = Section::none;
        const Fault incomplete{m_bitmap.line, "the bitmap is incomplete"};
        if (!m_bitmap.sized || m_bitmap.rows != m_bitmap.image.height) {
            return incomplete;
        }
        m_table.addImage(m_bitmap.id, std::move(m_bitmap.image));
        return std::nullopt;
    }

    template <typename Add>
    std::optional<Fault> readText(std::string_view key, std::string_view value, Add add) {
        int id = 0;
        if (!parseId(key, id)) {
            return fault("expected a number from 0 to 65535 before '='");
        }
        return readQuoted(value, [&](std::u16string text) { return add(id, std::move(text)); });
    }

    template <typename Add>
    std::optional<Fault> readQuoted(std::string_view value, Add add) {
        text::QuotedText quoted = text::readQuotedText(value);
        if (!quoted.fault.empty()) {
            return fault(std::string(quoted.fault));
        }
        if (!quoted.rest.empty()) {
            return fault("a text ends at its closing quote; a quote inside is written \\\"");
        }
        if (!add(std::move(quoted.text))) {
            return fault("the number appears twice");
        }
        return std::nullopt;
    }

    std::optional<Fault> readBitmapLine(std::string_view key, std::string_view value) {
        Bitmap& b = m_bitmap;
        if (key == "size") {
            if (b.sized) {
                return fault("the size is given twice");
            }
            const auto space = value.find_first_of(" \t");
            int width = 0, height = 0;
            if (space == std::string_view::npos || !parseId(value.substr(0, space), width) ||
                !parseId(text::trimBlanks(value.substr(space)), height) || width < 1 ||
                height < 1 || width > kMaxImageSide || height > kMaxImageSide) {
                return fault("a size is a width and a height from 1 to 256");
            }
            if (m_kind == ResourceTextKind::module &&
                (width != kModuleSymbolSize || height != kModuleSymbolSize)) {
                return fault("a module's symbol is 16 x 16 pixels");
            }
            b.sized = true;
            b.image.width = width;
            b.image.height = height;
            b.image.pixels.reserve(std::size_t(width) * height);
            return std::nullopt;
        }
        if (!b.sized) {
            return fault("a bitmap begins with its size");
        }
        if (key.substr(0, 7) == "colour " || key.substr(0, 7) == "colour\t") {
            const std::string_view symbol = text::trimBlanks(key.substr(7));
            if (b.rows > 0) {
                return fault("colours come before the rows");
            }
            if (symbol.size() != 1 || symbol[0] <= ' ' || symbol[0] == '"' || symbol[0] == '\\' ||
                static_cast<unsigned char>(symbol[0]) >= 0x7F) {
                return fault("a colour is named by one printable ASCII character");
            }
            if (value.size() != 6 ||
                value.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
                return fault("a colour is six hexadecimal digits RRGGBB");
            }
            auto& slot = b.palette[static_cast<unsigned char>(symbol[0])];
            if (slot >= 0) {
                return fault("the colour is given twice");
            }
            std::uint32_t rgb = 0;
            std::from_chars(value.data(), value.data() + value.size(), rgb, 16);
            slot = rgb;
            return std::nullopt;
        }
        if (key == "row") {
            if (b.rows >= b.image.height) {
                return fault("more rows than the height");
            }
            if (value.size() != std::size_t(b.image.width) + 2 || value.front() != '"' ||
                value.back() != '"') {
                return fault("a row is one quoted character per pixel, as wide as the bitmap");
            }
            for (char c : value.substr(1, value.size() - 2)) {
                const auto u = static_cast<unsigned char>(c);
                if (u >= 0x80 || b.palette[u] < 0) {
                    return fault("a row uses a colour that is not given");
                }
                b.image.pixels.push_back(static_cast<std::uint32_t>(b.palette[u]));
            }
            ++b.rows;
            return std::nullopt;
        }
        return fault("a bitmap holds size, colour and row lines");
    }

    ResourceTextKind m_kind;
    ResourceTable m_table;
    int m_line = 0;
    bool m_sawHeader = false;
    Section m_section = Section::none;
    int m_sectionId = 0;
    std::set<std::string> m_sections;
    Bitmap m_bitmap;
};

} // namespace

std::optional<ResourceTable> parseResourceText(std::string_view text, ResourceTextKind kind,
                                               ResourceTextError* error) {
    Reader reader(kind);
    if (auto fault = reader.read(text)) {
        if (error) {
            error->line = fault->line;
            error->message = std::move(fault->message);
        }
        return std::nullopt;
    }
    return reader.take();
}

} // namespace lexicor
