#pragma once

namespace lexicor {

class WordListView;
class CommandTable;
class Resources;
class WordListHistory;
struct EditorSettings;

// Registers Copy, Copy special, Paste and the three duplicate commands of the view,
// with their enabling rules. The handlers belong to the view.
void wireClipboardCommands(CommandTable& commands, WordListView& view, WordListHistory& history,
                           const EditorSettings& settings, const Resources& resources);

} // namespace lexicor
