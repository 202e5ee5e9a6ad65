#include "tool/ToolCommand.h"

namespace lexicor::tool {

// Each command is defined in its own file; a new command adds one line here.
extern const ToolCommand kInfoCommand;
extern const ToolCommand kDumpCommand;
extern const ToolCommand kConvertCommand;
extern const ToolCommand kSortCommand;
extern const ToolCommand kShuffleCommand;
extern const ToolCommand kDuplicatesCommand;
extern const ToolCommand kMergeDuplicatesCommand;
extern const ToolCommand kQuizCommand;
extern const ToolCommand kSettingsCommand;
extern const ToolCommand kTableCommand;
extern const ToolCommand kImportCommand;
extern const ToolCommand kModuleTemplateCommand;
extern const ToolCommand kModuleCheckCommand;
extern const ToolCommand kSearchCommand;

std::span<const ToolCommand> toolCommands() {
    static const ToolCommand kCommands[] = {
        kInfoCommand,           kDumpCommand,        kConvertCommand,         kSortCommand,
        kShuffleCommand,        kDuplicatesCommand,  kMergeDuplicatesCommand, kQuizCommand,
        kSettingsCommand,       kTableCommand,       kImportCommand,          kSearchCommand,
        kModuleTemplateCommand, kModuleCheckCommand,
    };
    return kCommands;
}

} // namespace lexicor::tool
