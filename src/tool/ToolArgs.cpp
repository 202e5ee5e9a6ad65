#include <algorithm>

#include "tool/ToolCommand.h"

namespace lexicor::tool {

bool ToolArgs::parse(std::span<char* const> args, std::span<const KnownOption> options,
                     std::string& error) {
    bool onlyPositional = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string arg = args[i];
        if (onlyPositional || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            m_positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            onlyPositional = true;
            continue;
        }
        if (arg == "--help") {
            m_help = true;
            continue;
        }
        std::string name = arg;
        std::string value;
        bool inlineValue = false;
        if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        const auto known = std::find_if(options.begin(), options.end(),
                                        [&](const KnownOption& o) { return o.name == name; });
        if (known == options.end()) {
            error = "unknown option " + name;
            return false;
        }
        if (known->takesValue && !inlineValue) {
            if (i + 1 >= args.size()) {
                error = "option " + name + " needs a value";
                return false;
            }
            value = args[++i];
        } else if (!known->takesValue && inlineValue) {
            error = "option " + name + " takes no value";
            return false;
        }
        m_options.emplace_back(name, value);
    }
    return true;
}

bool ToolArgs::has(std::string_view option) const {
    return std::any_of(m_options.begin(), m_options.end(),
                       [&](const auto& o) { return o.first == option; });
}

std::string ToolArgs::value(std::string_view option) const {
    // The last occurrence wins, as usual on command lines.
    for (auto it = m_options.rbegin(); it != m_options.rend(); ++it) {
        if (it->first == option) {
            return it->second;
        }
    }
    return {};
}

} // namespace lexicor::tool
