#include "support/AboutBox.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "doubles/ScriptedPrompter.h"
#include "platform/Shell.h"
#include "resources/ResourceTable.h"

namespace lexicor::test {
namespace {

TEST(AboutBoxTest, TheVersionLineLosesItsMarkersOnlyWhenItHasTwo) {
    const QString version = QStringLiteral("1.2.3");
    EXPECT_EQ(aboutVersionText(QStringLiteral("Lexicor ¤%1¤ (Unicode)"), version),
              QStringLiteral("Lexicor 1.2.3 (Unicode)"));
    EXPECT_EQ(aboutVersionText(QStringLiteral("Lexicor 2.31"), version),
              QStringLiteral("Lexicor 2.31"));
    EXPECT_EQ(aboutVersionText(QStringLiteral("Lexicor ¤%1"), version),
              QStringLiteral("Lexicor ¤%1"));
}

class AboutBoxLinks : public ::testing::Test {
protected:
    RecordingShell shell;
    ScopedOverride<Shell> useShell{shell};
};

TEST_F(AboutBoxLinks, TheBuiltInBoxShowsTheVersionLinksAndNoTranslator) {
    AboutBox box(builtinResources(), QStringLiteral("1.2.3"));
    EXPECT_EQ(qobject_cast<QLabel*>(box.control(1204))->text(),
              QStringLiteral("Lexicor 1.2.3 (Unicode)"));
    EXPECT_TRUE(box.control(11115)->isHidden());
    EXPECT_TRUE(box.control(1210)->isHidden());
    QTest::mouseClick(box.control(1113), Qt::LeftButton);
    QTest::mouseClick(box.control(11114), Qt::LeftButton);
    ASSERT_EQ(shell.opened().size(), 2);
    EXPECT_EQ(shell.opened()[0].toString(), QStringLiteral("https://lexicor.alderfen.example/"));
    EXPECT_EQ(shell.opened()[1].scheme(), QStringLiteral("mailto"));
}

TEST_F(AboutBoxLinks, ALinkWithoutAProgramToOpenItIsReported) {
    ScriptedPrompter prompter;
    ScopedOverride<Prompter> usePrompter{prompter};
    prompter.answer(MessageAnswer::Ok);
    AboutBox box(builtinResources(), QStringLiteral("1.2.3"));
    QTest::mouseClick(box.control(1113), Qt::LeftButton);
    ASSERT_EQ(shell.opened().size(), 1);
    EXPECT_TRUE(prompter.messages().empty());
    shell.failStartedRequests();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text,
              QStringLiteral("Det gick inte att öppna https://lexicor.alderfen.example/."));
    EXPECT_TRUE(prompter.problems().isEmpty());
}

TEST_F(AboutBoxLinks, AModuleNamingItsTranslatorShowsTheLineAndItsLink) {
    ResourceTable module;
    module.addDialogText(100, 11115, u"Jean Dupont");
    module.addString(60002, u"https://translator.example/");
    AboutBox box(module, QStringLiteral("1.2.3"));
    EXPECT_FALSE(box.control(11115)->isHidden());
    EXPECT_FALSE(box.control(1210)->isHidden());
    QTest::mouseClick(box.control(11115), Qt::LeftButton);
    ASSERT_EQ(shell.opened().size(), 1);
    EXPECT_EQ(shell.opened()[0].host(), QStringLiteral("translator.example"));
}

TEST_F(AboutBoxLinks, AClickOnTheIconStartsTheCreditsWithEveryControlHidden) {
    AboutBox box(builtinResources(), QStringLiteral("1.2.3"));
    box.show();
    QTest::mouseClick(box.control(1224), Qt::LeftButton);
    EXPECT_TRUE(box.creditsRunning());
    for (int id : {1224, 1204, 1205, 1113, 11114, 11112})
        EXPECT_TRUE(box.control(id)->isHidden()) << id;
    EXPECT_EQ(box.creditLines()[1], QStringLiteral("Hello world!"));
    EXPECT_TRUE(box.creditLines().contains(QStringLiteral("P O F F !")));
    // A few frames are drawn without trouble.
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.creditFramesDrawn() >= 3; }));
    EXPECT_TRUE(box.creditsRunning());
}

} // namespace
} // namespace lexicor::test
