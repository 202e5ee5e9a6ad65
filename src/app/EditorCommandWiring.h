#pragma once

namespace lexicor {

class AppSettings;
class CommandTable;
class WordListView;
class EditorCommands;
class Resources;
class ViewHost;
class WordListHistory;

// Registers the word list view's editing, selection, flag, move, sort and view
// commands on the command table. The commands live as long as the view; the object
// that carries them is returned for tests.
EditorCommands& wireEditorCommands(CommandTable& commands, WordListView& view,
                                   WordListHistory& history, AppSettings& settings,
                                   const Resources& resources, ViewHost& host);

} // namespace lexicor
