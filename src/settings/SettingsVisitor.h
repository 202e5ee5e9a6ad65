#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexicor {

// Bounds of a stored integer; this value means "no bound".
inline constexpr std::int32_t NO_BOUND = 0x3FFFFFFF;

enum class SettingKind { boolean, integer, colour, string, stringList };

// One row of the value table: where a value is stored, its kind, its default and the
// range a loaded value must lie in to be taken.
struct SettingInfo {
    std::u16string_view group; // the subkey below the root, e.g. u"quiz\\quizchallenge"
    std::u16string name;       // the value name
    SettingKind kind = SettingKind::boolean;
    std::int32_t defaultNumber = 0;  // bools, integers and colours
    int defaultStringId = 0;         // > 0: the default text is this string
    std::u16string_view defaultText; // otherwise this literal
    std::int32_t min = NO_BOUND;
    std::int32_t max = NO_BOUND;
    bool resetByDefaults = true; // false for the language choice
};

class SettingsVisitor {
public:
    virtual ~SettingsVisitor() = default;
    virtual void visitBool(const SettingInfo& info, bool& field) = 0;
    virtual void visitInt(const SettingInfo& info, std::int32_t& field) = 0;
    virtual void visitColor(const SettingInfo& info, std::uint32_t& field) = 0;
    virtual void visitString(const SettingInfo& info, std::u16string& field) = 0;
    virtual void visitStringList(const SettingInfo& info, std::vector<std::u16string>& field) = 0;
};

} // namespace lexicor
