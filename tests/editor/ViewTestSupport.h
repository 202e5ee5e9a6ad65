#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "doubles/ScriptedPrompter.h"
#include "editor/ViewHost.h"
#include "editor/WordListView.h"
#include "editor/WordTable.h"
#include "model/WordListHistory.h"
#include "qt/QtPrinting.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"
#include "support/BusyWork.h"

namespace lexicor::test {

// Records what the view asks of its document and frame.
class RecordingHost : public ViewHost {
public:
    void updateTitleMark() override { ++titleUpdates; }
    void setStatusText(const QString& text) override { status = text; }
    void openDocumentProperties(int focusField) override { properties.push_back(focusField); }
    void showRowContextMenu(const QPoint& globalPos) override { menus.push_back(globalPos); }
    bool isSpecialCharactersWindow(const QWidget* widget) const override {
        return widget && widget == specialCharacters;
    }
    // On a worker, as the main window runs it.
    void runWhileBusy(const std::function<void()>& work) override {
        ++busyTasks;
        busy.run(work);
    }

    BusyWork busy;
    int busyTasks = 0;
    int titleUpdates = 0;
    QString status;
    std::vector<int> properties;
    std::vector<QPoint> menus;
    const QWidget* specialCharacters = nullptr;
};

// Types text as key presses; unlike QTest::keyClicks it takes any Latin-1 letter.
inline void typeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

struct Word {
    Word(std::u16string w1, std::u16string w2, std::u16string n = {}, bool f1 = false,
         bool f2 = false)
        : word1(std::move(w1)), word2(std::move(w2)), note(std::move(n)), flag1(f1), flag2(f2) {}
    std::u16string word1, word2, note;
    bool flag1 = false, flag2 = false;
};

// A shown view over a history, with settings of the common defaults; prompts go to
// a script that the test fills.
class ViewFixture : public ::testing::Test {
protected:
    ViewFixture() : m_prompterOverride(prompter) {
        settings.editor.showWordNumber = true;
        settings.editor.showNotes = true;
        settings.editor.showEditFields = false;
        settings.editor.quickedit = true;
        settings.editor.lang1first = true;
        history.current().setLanguageName(0, u"Svenska");
        history.current().setLanguageName(1, u"Engelska");
        history.current().setSaved(true);
    }

    ~ViewFixture() override {
        EXPECT_TRUE(prompter.problems().isEmpty()) << prompter.problems().join(u'\n').toStdString();
    }

    // Fills the glossary (without undo steps) and lets the view show it, as opening
    // a document does.
    void open(const std::vector<Word>& words) {
        WordList& list = history.current();
        list.deleteAll();
        for (const Word& w : words)
            list.addEntry(w.word1, w.word2, w.note, {.flag1 = w.flag1, .flag2 = w.flag2});
        list.setSaved(true);
        history.dropUndoHistory();
        if (!view)
            createView();
        view->documentLoaded();
        QApplication::processEvents();
    }

    void createView() {
        view = std::make_unique<WordListView>(history, settings, builtinResources(), host);
        view->resize(640, 420);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    WordTable& list() const { return view->list(); }
    QString cell(int row, int column) const {
        return list().model()->index(row, column).data().toString();
    }
    QPoint cellCentre(int row, int column) const {
        return list().visualRect(list().model()->index(row, column)).center();
    }
    void click(int row, int column, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(list().viewport(), Qt::LeftButton, modifiers, cellCentre(row, column));
    }
    // The press and release before the double click, as a real mouse sends them.
    void doubleClick(int row, int column, Qt::KeyboardModifiers modifiers = {}) {
        click(row, column, modifiers);
        QTest::mouseDClick(list().viewport(), Qt::LeftButton, modifiers, cellCentre(row, column));
    }

    ScriptedPrompter prompter;
    WordListHistory history;
    AppSettings settings;
    RecordingHost host;
    std::unique_ptr<WordListView> view;

private:
    ScopedOverride<Prompter> m_prompterOverride;
};

} // namespace lexicor::test
