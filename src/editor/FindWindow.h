#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include "editor/FindDialog.h"

namespace lexicor {

class AppSettings;
class WordListView;
class Resources;
class WordListHistory;

// Find in the word list view: the one find window, which it opens beside the main
// window and destroys on request, and the view's side of find next and find all, which
// turn the find settings into a selection in the main list. It lives as long as the
// view (its parent); the frame binds its commands to the entry points below.
class FindWindow : public QObject {
    Q_OBJECT

public:
    FindWindow(WordListView& view, WordListHistory& history, AppSettings& settings,
               const Resources& resources);
    ~FindWindow() override;

    // "&Sök..." (Ctrl+F3): creates and shows the window, or activates it when it exists.
    void openFind();
    // "Sök &nästa" (F3) and the window's "&Sök".
    void findNextMatch();
    // The window's "Sök &alla".
    void findAllMatches();
    // Destroys the window, when there is one; used before a quiz, an import and a file
    // search, and when the window asks to close.
    void closeFind();
    // The window's requests to the view.
    void handleRequest(FindDialog::Request code);

    bool isOpen() const { return !m_dialog.isNull(); }
    FindDialog* dialog() const { return m_dialog.data(); }

    // Where the window's frame goes: its left edge at the main window's right edge and
    // its top at the main window's top, then moved inside the work area.
    static QPoint placement(const QRect& mainWindow, const QSize& frameSize, const QRect& workArea);

private:
    void place();

    WordListView& m_view;
    WordListHistory& m_history;
    AppSettings& m_settings;
    const Resources& m_resources;
    QPointer<FindDialog> m_dialog;
};

} // namespace lexicor
