#include "app/DocumentProperties.h"

#include <functional>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "model/WordListHistory.h"
#include "platform/QtText.h"
#include "qt/ModalDialogs.h"

namespace lexicor::test {
namespace {

constexpr char16_t kDefaultQuestion[] = u"Vad heter \"%word\" på %to?";

class DocumentPropertiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        history.setUndoSize(10);
        history.setHeader(u"Svenska", u"Engelska", u"Anna", u"Resor", false, false, u"", u"");
        history.dropUndoHistory();
    }

    void addEntries(int n) {
        for (int i = 0; i < n; ++i)
            history.edit().addEntry(u"hund" + toU16(QString::number(i)), u"dog", u"djur");
        history.dropUndoHistory();
    }

    // Runs the sheet; `handle` works it and presses OK (true) or Cancel (false).
    bool run(int focusField, const std::function<bool(PropertySheet&)>& handle) {
        const auto onSheet = test::whenModal<PropertySheet>([&](PropertySheet* sheet) {
            if (handle(*sheet))
                sheet->accept();
            else
                sheet->reject();
        });
        return runDocumentProperties(history, focusField, {}, nullptr);
    }

    template <class W>
    static W* control(PropertySheet& sheet, int id) {
        W* widget = sheet.findChild<W*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }

    WordListHistory history;
};

TEST_F(DocumentPropertiesTest, OkChangesTheHeaderInOneUndoStepAndCancelChangesNothing) {
    const GlossaryHeader before = history.current().header();
    auto edit = [](PropertySheet& sheet) {
        control<QLineEdit>(sheet, 1001)->setText(QStringLiteral("Tyska"));
        control<QLineEdit>(sheet, 1003)->setText(QStringLiteral("Bo"));
        control<QLineEdit>(sheet, 1004)->setText(QStringLiteral("Nya ord"));
        sheet.setCurrentIndex(1);
        control<QCheckBox>(sheet, 1076)->click();
        control<QLineEdit>(sheet, 1077)->setText(QStringLiteral("%word?"));
    };

    EXPECT_FALSE(run(0, [&](PropertySheet& sheet) {
        edit(sheet);
        return false;
    }));
    EXPECT_EQ(history.current().header(), before);
    EXPECT_EQ(history.undoCount(), 0);

    EXPECT_TRUE(run(0, [&](PropertySheet& sheet) {
        edit(sheet);
        return true;
    }));
    const GlossaryHeader& after = history.current().header();
    EXPECT_EQ(after.languageName[0], u"Tyska");
    EXPECT_EQ(after.languageName[1], u"Engelska");
    EXPECT_EQ(after.author, u"Bo");
    EXPECT_EQ(after.comments, u"Nya ord");
    EXPECT_FALSE(after.customQuestionEnabled[0]);
    EXPECT_TRUE(after.customQuestionEnabled[1]);
    EXPECT_EQ(after.customQuestion[1], u"%word?");
    EXPECT_EQ(history.undoCount(), 1);
    history.undo();
    EXPECT_EQ(history.current().header(), before);
}

TEST_F(DocumentPropertiesTest, OkWithoutChangesTakesNoUndoStep) {
    EXPECT_TRUE(run(0, [](PropertySheet&) { return true; }));
    EXPECT_EQ(history.undoCount(), 0);
}

TEST_F(DocumentPropertiesTest, TheSwitchFillsTheDefaultQuestionAndTakesBackOnlyAnUnchangedOne) {
    run(0, [](PropertySheet& sheet) {
        sheet.setCurrentIndex(1);
        auto* check = control<QCheckBox>(sheet, 1073);
        auto* question = control<QLineEdit>(sheet, 1074);
        auto* variable = control<QPushButton>(sheet, 1175);
        EXPECT_FALSE(question->isEnabled());
        EXPECT_FALSE(variable->isEnabled());
        check->click();
        EXPECT_EQ(toU16(question->text()), kDefaultQuestion);
        EXPECT_TRUE(question->isEnabled());
        EXPECT_TRUE(variable->isEnabled());
        check->click();
        EXPECT_EQ(question->text(), QString());
        check->click();
        question->setText(question->text() + QStringLiteral("!"));
        check->click();
        EXPECT_EQ(toU16(question->text()), std::u16string(kDefaultQuestion) + u"!");
        return false;
    });
}

TEST_F(DocumentPropertiesTest, TheVariableMenuReplacesTheSelection) {
    run(0, [](PropertySheet& sheet) {
        sheet.setCurrentIndex(1);
        control<QCheckBox>(sheet, 1076)->click();
        auto* question = control<QLineEdit>(sheet, 1077);
        question->setText(QStringLiteral("Vad är X?"));
        question->setSelection(7, 1);
        QMenu* menu = control<QPushButton>(sheet, 1177)->menu();
        EXPECT_NE(menu, nullptr);
        if (!menu)
            return false;
        QStringList items;
        for (QAction* action : menu->actions())
            items << action->text();
        EXPECT_EQ(items, (QStringList{QStringLiteral("&Frågeord"), QStringLiteral("&Svar"),
                                      QStringLiteral("&Anteckning"), QStringLiteral("F&rånspråk"),
                                      QStringLiteral("T&illspråk")}));
        menu->actions().at(2)->trigger();
        EXPECT_EQ(question->text(), QStringLiteral("Vad är %note?"));
        return false;
    });
}

TEST_F(DocumentPropertiesTest, ANewLanguageNameShowsOnTheSecondPageButCancelKeepsTheOld) {
    run(0, [](PropertySheet& sheet) {
        auto* name2 = control<QLineEdit>(sheet, 1002);
        name2->selectAll();
        QTest::keyClicks(name2, QStringLiteral("Franska"));
        sheet.setCurrentIndex(1);
        EXPECT_EQ(control<QCheckBox>(sheet, 1073)->text(),
                  QStringLiteral("A&npassa fråga vid förhör Svenska till Franska"));
        EXPECT_EQ(control<QCheckBox>(sheet, 1076)->text(),
                  QStringLiteral("An&passa fråga vid förhör Franska till Svenska"));
        return false;
    });
    EXPECT_EQ(history.current().languageName(1), u"Engelska");
}

TEST_F(DocumentPropertiesTest, TheGivenFieldStartsFocusedWithItsTextSelected) {
    struct Case {
        int field, id;
        const char* text;
    };
    // The first field too, so that a new glossary's languages can be typed at once.
    for (const Case& c : {Case{0, 1001, "Svenska"}, Case{2, 1003, "Anna"}}) {
        SCOPED_TRACE(c.field);
        run(c.field, [&](PropertySheet& sheet) {
            QApplication::processEvents();
            auto* edit = control<QLineEdit>(sheet, c.id);
            EXPECT_TRUE(edit->hasFocus());
            EXPECT_EQ(edit->selectedText(), QString::fromUtf8(c.text));
            return false;
        });
    }
}

TEST_F(DocumentPropertiesTest, TheExampleAsksWithTheChosenEntryAndStopsAtTheHundredth) {
    addEntries(250);
    run(0, [](PropertySheet& sheet) {
        sheet.setCurrentIndex(1);
        auto* slider = control<QSlider>(sheet, 11181);
        EXPECT_EQ(slider->maximum(), 99);
        control<QCheckBox>(sheet, 1073)->click();
        auto* question = control<QLineEdit>(sheet, 1074);
        question->setFocus();
        slider->setValue(12);
        EXPECT_EQ(control<QLabel>(sheet, 1174)->text(),
                  QStringLiteral("Exempel:\r\nVad heter \"hund12\" på Engelska?"));
        return false;
    });
}

TEST_F(DocumentPropertiesTest, AnEmptyGlossaryExplainsWhyThereIsNoExample) {
    run(0, [](PropertySheet& sheet) {
        sheet.setCurrentIndex(1);
        control<QCheckBox>(sheet, 1073)->click();
        control<QLineEdit>(sheet, 1074)->setFocus();
        control<QLineEdit>(sheet, 1074)->setText(QStringLiteral("%word"));
        EXPECT_EQ(control<QLabel>(sheet, 1174)->text(),
                  QStringLiteral("Det finns inga ord inskrivna. Skriv in minst ett ord för att se "
                                 "ett exempel."));
        return false;
    });
}

} // namespace
} // namespace lexicor::test
