#pragma once

#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "doubles/ScriptedPrompter.h"
#include "platform/Clipboard.h"
#include "platform/Sound.h"
#include "qt/NamedChild.h"
#include "quiz/QuizFixtures.h"
#include "settings/AppSettings.h"
#include "support/WindowTexts.h"

namespace lexicor::test {

// A glossary, settings for a deterministic quiz, and the scripted platform: the
// prompter, a sound player that records, a clipboard in memory.
class QuizWindowTest : public ::testing::Test {
protected:
    QuizWindowTest() {
        m_settings.quiz = QuizSettings::defaults();
        m_settings.quiz.order = 0;
        m_settings.quiz.includeFlaggedWords = 1;
        m_settings.quiz.requiz = 0;
        m_settings.quiz.quizNumber = 1;
        Random::instance().seed(7);
        // A window that nobody answers would wait for ever: fail and close it.
        QObject::connect(&m_watchdog, &QTimer::timeout, [] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(widget);
                if (dialog && dialog->isVisible()) {
                    ADD_FAILURE() << "unanswered window " << dialog->metaObject()->className();
                    dialog->done(QDialog::Rejected);
                }
            }
        });
        m_watchdog.start(15000);
    }
    ~QuizWindowTest() override {
        EXPECT_TRUE(m_prompter.problems().isEmpty())
            << m_prompter.problems().join(u'\n').toStdString();
    }

    void setRows(const std::vector<Row>& rows) {
        m_history.current() = makeList(rows);
        m_history.setUndoSize(20);
    }
    QuizSettings& quiz() { return m_settings.quiz; }

    WordListHistory m_history;
    AppSettings m_settings;
    ScriptedPrompter m_prompter;
    ScopedOverride<Prompter> m_prompterOverride{m_prompter};
    RecordingSoundPlayer m_sounds;
    ScopedOverride<SoundPlayer> m_soundOverride{m_sounds};
    MemoryClipboard m_clipboard;
    ScopedOverride<Clipboard> m_clipboardOverride{m_clipboard};
    QTimer m_watchdog;
};

inline QString labelText(QWidget* parent, const char* name) {
    auto* label = child<QLabel>(parent, name);
    return label ? label->text() : QString();
}

inline std::u16string u16(const char* utf8) {
    return QString::fromUtf8(utf8).toStdU16String();
}

} // namespace lexicor::test
