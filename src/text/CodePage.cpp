#include "text/CodePage.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

namespace lexicor::text {
namespace {

constexpr unsigned kWestern = 1252;

// windows-1252 bytes 0x80 to 0x9F; the five undefined ones map to themselves as
// Windows maps them.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::atomic<unsigned> pinnedCodePage{0};

unsigned resolve(unsigned codePage) {
    return codePage != 0 ? codePage : activeAnsiCodePage();
}

int cp1252Byte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return c;
    }
    for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] == c) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openConverter(unsigned codePage) {
    UErrorCode status = U_ZERO_ERROR;
    const std::string name = "windows-" + std::to_string(codePage);
    Converter c(ucnv_open(name.c_str(), &status));
    if (U_FAILURE(status) || !c) {
        status = U_ZERO_ERROR;
        c.reset(ucnv_open(("cp" + std::to_string(codePage)).c_str(), &status));
    }
    return U_SUCCESS(status) ? std::move(c) : Converter();
}

struct LossyContext {
    bool used = false;
};

void markLossy(const void* context, UConverterFromUnicodeArgs* args, const UChar* codeUnits,
               int32_t length, UChar32 codePoint, UConverterCallbackReason reason,
               UErrorCode* status) {
    if (reason <= UCNV_IRREGULAR) {
        static_cast<LossyContext*>(const_cast<void*>(context))->used = true;
    }
    UCNV_FROM_U_CALLBACK_SUBSTITUTE(nullptr, args, codeUnits, length, codePoint, reason, status);
}

std::u16string toWideIcu(std::string_view bytes, unsigned codePage) {
    Converter c = openConverter(codePage);
    if (!c) {
        return toWide(bytes, kWestern);
    }
    std::u16string out(bytes.size() * 2 + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(c.get(), reinterpret_cast<UChar*>(out.data()),
                                    static_cast<int32_t>(out.size()), bytes.data(),
                                    static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status)) {
        return {};
    }
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string toAnsiIcu(std::u16string_view text, unsigned codePage, char defaultChar, bool* lossy) {
    Converter c = openConverter(codePage);
    if (!c) {
        return toAnsi(text, kWestern, defaultChar, lossy);
    }
    UErrorCode status = U_ZERO_ERROR;
    const char sub = defaultChar != 0 ? defaultChar : '?';
    ucnv_setSubstChars(c.get(), &sub, 1, &status);
    LossyContext context;
    status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(c.get(), markLossy, &context, nullptr, nullptr, &status);
    std::string out(text.size() * 4 + 4, '\0');
    status = U_ZERO_ERROR;
    const int32_t n = ucnv_fromUChars(c.get(), out.data(), static_cast<int32_t>(out.size()),
                                      reinterpret_cast<const UChar*>(text.data()),
                                      static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status)) {
        return {};
    }
    out.resize(static_cast<std::size_t>(n));
    if (lossy && context.used) {
        *lossy = true;
    }
    return out;
}

} // namespace

unsigned ansiCodePageForLocale(std::string_view localeName) {
    const std::string_view lang = localeName.substr(0, localeName.find_first_of("_.@-"));
    struct Entry {
        std::string_view language;
        unsigned codePage;
    };
    static constexpr Entry kTable[] = {
        {"cs", 1250}, {"hu", 1250}, {"pl", 1250}, {"ro", 1250}, {"sk", 1250}, {"sl", 1250},
        {"hr", 1250}, {"sq", 1250}, {"bs", 1250}, {"ru", 1251}, {"uk", 1251}, {"be", 1251},
        {"bg", 1251}, {"sr", 1251}, {"mk", 1251}, {"kk", 1251}, {"el", 1253}, {"tr", 1254},
        {"az", 1254}, {"he", 1255}, {"ar", 1256}, {"fa", 1256}, {"ur", 1256}, {"et", 1257},
        {"lv", 1257}, {"lt", 1257}, {"vi", 1258}, {"th", 874},  {"ja", 932},  {"ko", 949},
    };
    if (lang == "zh") {
        const bool traditional = localeName.find("TW") != std::string_view::npos ||
                                 localeName.find("HK") != std::string_view::npos;
        return traditional ? 950 : 936;
    }
    for (const Entry& e : kTable) {
        if (e.language == lang) {
            return e.codePage;
        }
    }
    return kWestern;
}

bool isKnownAnsiCodePage(unsigned codePage) {
    return codePage == kWestern || (codePage != 0 && openConverter(codePage) != nullptr);
}

unsigned activeAnsiCodePage() {
    if (const unsigned pinned = pinnedCodePage.load()) {
        return pinned;
    }
    static const unsigned fromLocale = [] {
        for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
            const char* value = std::getenv(var);
            if (value && *value) {
                return ansiCodePageForLocale(value);
            }
        }
        return kWestern;
    }();
    return fromLocale;
}

void setActiveAnsiCodePage(unsigned codePage) {
    pinnedCodePage.store(codePage);
}

std::u16string toWide(std::string_view bytes, unsigned codePage) {
    if (resolve(codePage) != kWestern) {
        return toWideIcu(bytes, resolve(codePage));
    }
    std::u16string out(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : static_cast<char16_t>(b);
    }
    return out;
}

std::string toAnsi(std::u16string_view text, unsigned codePage, char defaultChar, bool* lossy) {
    if (resolve(codePage) != kWestern) {
        return toAnsiIcu(text, resolve(codePage), defaultChar, lossy);
    }
    std::string out(text.size(), '\0');
    bool used = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int b = cp1252Byte(text[i]);
        if (b < 0) {
            used = true;
            out[i] = defaultChar != 0 ? defaultChar : '?';
        } else {
            out[i] = static_cast<char>(b);
        }
    }
    if (lossy && used) {
        *lossy = true;
    }
    return out;
}

bool isAnsiRepresentable(std::u16string_view s) {
    bool lossy = false;
    const std::string ansi = toAnsi(s, 0, 0, &lossy);
    return !lossy && toWide(ansi) == s;
}

} // namespace lexicor::text
