#pragma once

#include <QString>

class QWidget;

namespace lexicor {

class RecentFileList;

// The file-name prompt of Open, Save and Save As: the program's filters and default
// extension, starting in the folder of the current file or the most recent one.
class FileNamePrompt {
public:
    explicit FileNamePrompt(const RecentFileList& recentFiles) : m_recentFiles(recentFiles) {}

    // Asks for a file to open or a name to save under, with the dialog title of
    // string `titleId`. `fileName` is the initial name and receives the chosen path;
    // false when the user cancelled. `currentFile` is the open glossary's path, empty
    // for an untitled one.
    bool promptFileName(QString& fileName, int titleId, bool open, const QString& currentFile,
                        QWidget* owner) const;

private:
    const RecentFileList& m_recentFiles;
};

} // namespace lexicor
