#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexicor::tool {

// Exit statuses of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct KnownOption {
    std::string_view name; // with the leading "--"
    bool takesValue;
};

// The parsed command line of one command: its positional arguments in order and the
// options it was given.
class ToolArgs {
public:
    // False with a message for an unknown option or a missing option value.
    bool parse(std::span<char* const> args, std::span<const KnownOption> options,
               std::string& error);

    const std::vector<std::string>& positional() const { return m_positional; }
    bool has(std::string_view option) const;
    // The value of an option that takes one; empty when it was not given.
    std::string value(std::string_view option) const;
    bool wantsHelp() const { return m_help; }

private:
    std::vector<std::string> m_positional;
    std::vector<std::pair<std::string, std::string>> m_options;
    bool m_help = false;
};

struct ToolIo {
    std::ostream& out;
    std::ostream& err;
};

// One command of lexicor-tool. A command lives in its own file and is listed once in
// the table of ToolCommands.cpp.
struct ToolCommand {
    std::string_view name;
    std::string_view summary;  // one line for the overview
    std::string_view synopsis; // the usage line without "lexicor-tool"
    std::string_view help;     // what it does, printed below the synopsis
    std::span<const KnownOption> options;
    int positionalCount; // -n: at least n
    int (*run)(const ToolArgs& args, ToolIo& io);
    int optionalPositionals = 0; // up to this many more after positionalCount
};

std::span<const ToolCommand> toolCommands();

} // namespace lexicor::tool
