#pragma once

#include <optional>

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include "platform/Installable.h"

class QWidget;

namespace lexicor {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// The answers a button set offers, in the order the buttons stand.
QList<MessageAnswer> answersOf(MessageButtons buttons);

struct MessageRequest {
    QString text;
    // Empty: the application's display name.
    QString caption;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    // Must be one of the answers of `buttons`; none: the first button.
    std::optional<MessageAnswer> defaultButton;
    // Shows the icon as a plain image, so the box makes no alert sound of its
    // own (used while the quiz plays its own right and wrong sounds).
    bool silent = false;
    QWidget* owner = nullptr;
};

enum class FileMode {
    Open,     // one existing file
    OpenMany, // one or more existing files
    Save,     // a name in an existing folder
};

struct FileRequest {
    FileMode mode = FileMode::Open;
    // Empty: Qt's own title for the mode.
    QString title;
    // "Name|pattern|Name|pattern||" as the string table holds it; patterns may
    // list several globs separated by ";".
    QString filter;
    // 0-based index of the filter selected at first.
    int filterIndex = 0;
    // Appended when the user types a name without an extension ("gls").
    QString defaultSuffix;
    // Folder shown first; empty: the folder of `fileName`, else the current one.
    QString startFolder;
    // Initial name in the name field.
    QString fileName;
    // Save only: ask before replacing an existing file.
    bool confirmOverwrite = true;
    QWidget* owner = nullptr;
};

struct FileAnswer {
    bool accepted = false;
    // Absolute paths; several only for OpenMany.
    QStringList files;
    // 0-based index of the filter the user left selected.
    int filterIndex = 0;

    QString file() const { return files.isEmpty() ? QString() : files.first(); }
};

struct FolderRequest {
    QString title;
    QString startFolder;
    QWidget* owner = nullptr;
};

struct FontRequest {
    QString title;
    QFont initial;
    QWidget* owner = nullptr;
};

struct ColorRequest {
    QString title;
    QColor initial;
    QWidget* owner = nullptr;
};

// Every modal question and chooser of the program. Windows ask through
// Prompter::current() and never open Qt's message boxes or file dialogs
// themselves, so tests can install a ScriptedPrompter in their place.
class Prompter : public Installable<Prompter> {
public:
    virtual ~Prompter() = default;

    virtual MessageAnswer message(const MessageRequest& request) = 0;
    virtual FileAnswer chooseFiles(const FileRequest& request) = 0;
    // The chosen folder, or nothing when cancelled.
    virtual std::optional<QString> chooseFolder(const FolderRequest& request) = 0;
    // Font without effects (underline, strike-out); nothing when cancelled.
    virtual std::optional<QFont> chooseFont(const FontRequest& request) = 0;
    virtual std::optional<QColor> chooseColor(const ColorRequest& request) = 0;

    // The Qt implementation.
    static Prompter& standard();

    // The caption of a message without its own: the program's name. Kept here rather
    // than as Qt's application display name, which Qt would append to every window
    // title and so change the titles the windows give themselves.
    static void setDefaultCaption(const QString& caption);
    static QString defaultCaption();
};

// Shorthands for the common shapes of message.
MessageAnswer showMessage(QWidget* owner, const QString& text,
                          MessageIcon icon = MessageIcon::Information);
MessageAnswer ask(QWidget* owner, const QString& text, MessageButtons buttons,
                  MessageIcon icon = MessageIcon::Question,
                  std::optional<MessageAnswer> defaultButton = std::nullopt);

} // namespace lexicor
