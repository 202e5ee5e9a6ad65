#pragma once

#include <QString>

namespace lexicor {

class WordListView;
class Clipboard;
class ClipboardData;
class Resources;
class WordListHistory;

// The MIME types under which a copy offers its formats: the text as text/plain, the
// ANSI text as text/plain with the code page as its charset, RTF as text/rtf and the
// own formats under their own types.
QString ansiTextMimeType();

// Copy and Paste of entries between the view and the system clipboard. The object
// holds no state of its own, so any command may make one when it needs it (Cut
// copies before it deletes).
class ClipboardCommands {
public:
    // Without a clipboard, the current one (Clipboard::current()) at each use.
    ClipboardCommands(WordListView& view, WordListHistory& history, const Resources& resources,
                      Clipboard* clipboard = nullptr);

    // The selected entries, ascending: all columns (-1) with every format, or only
    // field 0, 1 or 2 as text and RTF.
    void copyEntries(int column);
    // Inserts what the clipboard holds at the insertion row as one undo step and
    // selects the new entries; reports the count in the status line.
    void pasteEntries();

    // The menu commands: with an edit control focused they are its own copy and
    // paste, otherwise the two above.
    void copyCommand();
    void pasteCommand();
    // Copy is offered for selected entries, or for selected text in a focused edit.
    bool canCopy() const;
    // Paste needs plain text on the clipboard, as other programs put it.
    bool canPaste() const;

private:
    Clipboard& clipboard() const;

    WordListView& m_view;
    WordListHistory& m_history;
    const Resources& m_resources;
    Clipboard* m_clipboard;
};

} // namespace lexicor
