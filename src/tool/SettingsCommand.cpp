#include <ostream>

#include "settings/AppSettings.h"
#include "settings/SettingsReport.h"
#include "text/Utf.h"
#include "tool/ToolCommand.h"

namespace lexicor::tool {
namespace {

constexpr KnownOption kOptions[] = {{"--defaults", false}};

int runSettings(const ToolArgs& args, ToolIo& io) {
    // Read-only: looking at a profile never renames, repairs or writes it.
    RegistryStore store(RegistryStore::userFilePath(), RegistryStore::Mode::readOnly);
    AppSettings settings(store);
    int status = kExitOk;
    if (args.has("--defaults")) {
        settings.setDefaults();
    } else {
        settings.load();
        const std::string path = text::toUtf8(store.filePath());
        if (store.fileState() == RegistryStore::FileState::badKept) {
            io.err << "lexicor-tool settings: " << path << " cannot be read (" << store.fileError()
                   << "); these are the defaults that Lexicor uses\n";
            status = kExitFailure;
        } else if (store.fileState() == RegistryStore::FileState::partlyRead) {
            io.err << "lexicor-tool settings: " << store.faultCount() << " lines of " << path
                   << " cannot be read (the first: " << store.fileError()
                   << "); their settings show the defaults\n";
        } else if (store.fileState() == RegistryStore::FileState::absent) {
            io.err << "lexicor-tool settings: no settings saved yet at " << path
                   << "; these are the defaults\n";
        }
    }
    for (const std::string& line : settingsReport(settings)) {
        io.out << line << '\n';
    }
    return status;
}

} // namespace

extern const ToolCommand kSettingsCommand{
    "settings",
    "print every stored setting, or the defaults",
    "settings [--defaults]",
    "Prints every setting that Lexicor stores, one line each, as group/name = value:\n"
    "true or false, a decimal number, a colour as 0xBBGGRR, a text in double quotes\n"
    "(with \\\\, \\\", \\n, \\r, \\t and \\uXXXX escapes) or a list of texts in brackets.\n"
    "The settings are read from $XDG_CONFIG_HOME/Alder Fen Studios/Lexicor/settings.conf\n"
    "(~/.config when XDG_CONFIG_HOME is not set); the file is never changed. A value\n"
    "missing from the file or outside its range shows its default, as Lexicor loads it.\n"
    "  --defaults   print the defaults instead, with the built-in Swedish texts\n",
    kOptions,
    0,
    runSettings,
};

} // namespace lexicor::tool
