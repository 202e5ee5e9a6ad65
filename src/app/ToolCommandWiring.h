#pragma once

#include <functional>

class QString;

namespace lexicor {

class AppSettings;
class CommandTable;
class FindWindow;
class RecentFileList;
class WordListHistory;
class WordListView;

// What the tool commands need of the main window besides the view and the glossary.
struct ToolCommandHost {
    FindWindow& find;
    const RecentFileList& recentFiles;
    // Opens a found glossary as the document.
    std::function<void(const QString& path)> openDocument;
};

// Registers Import, Search for glossary file and Create table with their enabling
// rules. The handlers belong to the view.
void wireToolCommands(CommandTable& commands, WordListView& view, WordListHistory& history,
                      AppSettings& settings, ToolCommandHost host);

} // namespace lexicor
