#pragma once

#include <functional>

class QPoint;
class QString;
class QWidget;

namespace lexicor {

// The few things the word list view asks of the document and the main window that
// embed it, so that the view does not depend on them.
class ViewHost {
public:
    virtual ~ViewHost() = default;

    // The document's title mark ("* ") follows the saved state of the glossary.
    virtual void updateTitleMark() = 0;
    // The frame's message pane.
    virtual void setStatusText(const QString& text) = 0;
    // The document properties, with the focus on field 0 (language 1), 1 (language
    // 2), 2 (author) or 3 (comments).
    virtual void openDocumentProperties(int focusField) = 0;
    // The row context menu (the frame builds it from its main menu) at a screen position.
    virtual void showRowContextMenu(const QPoint& globalPos) = 0;
    // Whether the widget belongs to the special characters window, which may take the
    // focus from an in-place edit without ending it.
    virtual bool isSpecialCharactersWindow(const QWidget* widget) const = 0;
    // Runs a long task that touches no widget (a sort of a snapshot, a copy, a paste) under the
    // document's busy state, which keeps the window painting and holds the commands
    // meanwhile; without a document simply in place.
    virtual void runWhileBusy(const std::function<void()>& work) { work(); }
};

} // namespace lexicor
