#pragma once

namespace lexicor {

class CWin32View;
class CommandTable;
class Resources;
class WordListHistory;
struct EditorSettings;

// Registers Copy, Copy special, Paste and the three duplicate commands of the view,
// with their enabling rules. The handlers belong to the view.
void wireClipboardCommands(CommandTable& commands, CWin32View& view, WordListHistory& history,
                           const EditorSettings& settings, const Resources& resources);

} // namespace lexicor
