#include "editor/FindWindow.h"

#include <utility>
#include <vector>

#include <QApplication>
#include <QLineEdit>

#include "editor/WordListView.h"
#include "editor/WordTable.h"
#include "model/WordListHistory.h"
#include "platform/Prompter.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"
#include "support/WaitCursor.h"
#include "support/WindowTexts.h"
#include "support/WorkArea.h"

namespace lexicor {

FindWindow::FindWindow(WordListView& view, WordListHistory& history, AppSettings& settings,
                       const Resources& resources)
    : QObject(&view), m_view(view), m_history(history), m_settings(settings),
      m_resources(resources) {}

FindWindow::~FindWindow() {
    delete m_dialog.data();
}

void FindWindow::openFind() {
    if (m_dialog) {
        m_dialog->updateLanguageNames();
        m_dialog->show();
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    m_dialog = new FindDialog(m_settings, m_history, m_view, m_resources, &m_view);
    connect(m_dialog, &FindDialog::request, this, &FindWindow::handleRequest);
    place();
    m_dialog->show();
}

QPoint FindWindow::placement(const QRect& mainWindow, const QSize& frameSize,
                             const QRect& workArea) {
    return keptInside(QRect(QPoint(mainWindow.x() + mainWindow.width(), mainWindow.y()), frameSize),
                      workArea);
}

void FindWindow::place() {
    QWidget* main = m_view.window();
    // The window's frame is not known before it is first shown; it is taken to be as
    // thick as the main window's.
    const QSize frameExtra = main->frameGeometry().size() - main->geometry().size();
    m_dialog->move(
        placement(main->frameGeometry(), m_dialog->size() + frameExtra, workAreaOf(*main)));
}

void FindWindow::closeFind() {
    if (!m_dialog)
        return;
    FindDialog* dialog = m_dialog.data();
    m_dialog.clear();
    dialog->hide();
    // The request may come from inside one of the window's own handlers.
    dialog->deleteLater();
}

void FindWindow::handleRequest(FindDialog::Request code) {
    switch (code) {
    case FindDialog::Request::Close:
        closeFind();
        break;
    case FindDialog::Request::FindNext:
        findNextMatch();
        break;
    case FindDialog::Request::FindAll:
        findAllMatches();
        break;
    }
}

void FindWindow::findNextMatch() {
    WaitCursor wait;
    if (m_view.list().isEditing())
        m_view.list().endEdit(true);
    const FindSettings& find = m_settings.find;
    const int start = m_view.firstSelectedEntry();
    int field = 0;
    int first = 0;
    int last = -1;
    const int found = m_history.current().findNext(find.findText, searchField(find), start,
                                                   !find.advancedSearch || find.searchDown,
                                                   searchOptions(find), &field, &first, &last);
    if (found < 0) {
        QWidget* owner = m_dialog ? static_cast<QWidget*>(m_dialog.data()) : &m_view;
        showMessage(owner, stringText(strings::kNoMatch, m_resources), MessageIcon::Information);
        field = 0;
    }
    m_view.selectEntry(found);

    auto* target =
        qobject_cast<QLineEdit*>(m_view.control(field == 1   ? WordListView::kWord2Edit
                                                : field == 2 ? WordListView::kNoteEdit
                                                             : WordListView::kWord1Edit));
    if (!target)
        return;
    if (!m_dialog || !QApplication::focusWidget())
        target->setFocus(Qt::OtherFocusReason);
    if (found >= 0 && !find.findText.empty())
        target->setSelection(first, last + 1 - first);
}

void FindWindow::findAllMatches() {
    WaitCursor wait;
    const FindSettings& find = m_settings.find;
    const std::vector<std::pair<int, int>> found =
        m_history.current().findAllRuns(find.findText, searchField(find), searchOptions(find));
    if (found.empty()) {
        QWidget* owner = m_dialog ? static_cast<QWidget*>(m_dialog.data()) : &m_view;
        showMessage(owner, stringText(strings::kNoMatch, m_resources), MessageIcon::Information);
        return;
    }
    m_view.selectEntryRuns(found);
    m_view.showStatus();
    if (m_view.selectedEntryCount() == 0)
        m_view.setCommitMode(false);
}

} // namespace lexicor
