#include "settings/SettingsReport.h"

#include <cstdio>

#include "text/QuotedText.h"
#include "text/Utf.h"

namespace lexicor {

namespace {

class Reporter : public SettingsVisitor {
public:
    std::vector<std::string> lines;

    void visitBool(const SettingInfo& info, bool& field) override {
        add(info, field ? "true" : "false");
    }
    void visitInt(const SettingInfo& info, std::int32_t& field) override {
        add(info, std::to_string(field));
    }
    void visitColor(const SettingInfo& info, std::uint32_t& field) override {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "0x%06X", unsigned(field));
        add(info, buffer);
    }
    void visitString(const SettingInfo& info, std::u16string& field) override {
        add(info, text::quoteText(field));
    }
    void visitStringList(const SettingInfo& info, std::vector<std::u16string>& field) override {
        std::string value = "[";
        for (std::size_t i = 0; i < field.size(); ++i) {
            value += (i ? ", " : "") + text::quoteText(field[i]);
        }
        add(info, value + "]");
    }

private:
    void add(const SettingInfo& info, const std::string& value) {
        lines.push_back(text::toUtf8(info.group) + '/' + text::toUtf8(info.name) + " = " + value);
    }
};

} // namespace

std::vector<std::string> settingsReport(AppSettings& settings) {
    Reporter reporter;
    settings.visitStored(reporter);
    return std::move(reporter.lines);
}

} // namespace lexicor
