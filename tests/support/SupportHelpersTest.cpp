#include <climits>

#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "doubles/ScriptedPrompter.h"
#include "platform/Prompter.h"
#include "platform/Shell.h"
#include "qt/QtPrinting.h"
#include "support/CountFormat.h"
#include "support/DialogFont.h"
#include "support/FormatCount.h"
#include "support/HelpPage.h"
#include "support/WaitCursor.h"
#include "support/WorkArea.h"

namespace lexicor::test {
namespace {

TEST(FormatCount, GroupsDigitsTheLocalesWay) {
    struct Case {
        QLocale locale;
        long long value;
        QString expected;
    };
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const Case cases[] = {
        {swedish, 0, QStringLiteral("0")},
        {swedish, 999, QStringLiteral("999")},
        {swedish, 1000000, QStringLiteral("1\u00a0000\u00a0000")},
        {swedish, -1234, QStringLiteral("\u22121\u00a0234")},
        {english, 1234567, QStringLiteral("1,234,567")},
        {german, 1234567, QStringLiteral("1.234.567")},
        {english, 100, QStringLiteral("100")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatCount(c.value, c.locale), c.expected) << c.value;
}

// The fast form must write every number as QLocale does, whatever the locale's
// digits, separator and grouping (Indian groups of two, Spanish that groups only
// from five digits, none in C); it falls back where it cannot learn them.
TEST(CountFormat, WritesWhatFormatCountWrites) {
    QLocale omitting(QLocale::English, QLocale::UnitedStates);
    omitting.setNumberOptions(QLocale::OmitGroupSeparator);
    const QLocale locales[] = {
        QLocale(QLocale::Swedish, QLocale::Sweden),
        QLocale(QLocale::English, QLocale::India),
        QLocale(QLocale::Spanish, QLocale::Spain),
        QLocale(QLocale::German, QLocale::Switzerland),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Chakma, QLocale::Bangladesh),
        QLocale::c(),
        omitting,
    };
    const long long values[] = {0,          7,       42,       999,       1000,
                                9999,       10000,   12345,    100000,    123456,
                                1000000,    1234567, 9999999,  10000000,  123456789,
                                1000000000, -1,      -1234567, LLONG_MAX, LLONG_MIN};
    for (const QLocale& locale : locales) {
        const CountFormat format(locale);
        EXPECT_TRUE(format.learnedLocale()) << locale.name().toStdString();
        for (const long long value : values)
            EXPECT_EQ(QString::fromStdU16String(format.text(value)), formatCount(value, locale))
                << locale.name().toStdString() << " " << value;
    }
}

class HelpPage : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    QString make(const QString& relative) const {
        const QString path = QDir(root.path()).filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return QDir::cleanPath(path);
    }

    QTemporaryDir root;
    const QString helpFile = QStringLiteral("./help/se.html");
};

TEST_F(HelpPage, IsFoundBesideTheProgramOrInItsInstalledDataFolder) {
    const QString bin = QDir(root.path()).filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    const QString beside = QDir::cleanPath(bin + QStringLiteral("/help/se.html"));
    EXPECT_EQ(helpPagePath(helpFile, bin), beside) << "neither exists";

    const QString installed = make(QStringLiteral("share/lexicor/help/se.html"));
    EXPECT_EQ(helpPagePath(helpFile, bin), installed);

    make(QStringLiteral("bin/help/se.html"));
    EXPECT_EQ(helpPagePath(helpFile, bin), beside);
}

TEST_F(HelpPage, FailureShowsTheMessageWithTheExclamationIcon) {
    const QString failure = QStringLiteral("Det gick inte att öppna hjälpfilen.");
    for (const bool opens : {true, false}) {
        RecordingShell shell(opens);
        ScriptedPrompter prompter;
        if (!opens)
            prompter.answer(MessageAnswer::Ok);
        ScopedOverride<Shell> useShell(shell);
        ScopedOverride<Prompter> usePrompter(prompter);

        EXPECT_EQ(openHelpPage(nullptr, helpFile, failure), opens);
        ASSERT_EQ(shell.opened().size(), 1);
        EXPECT_EQ(shell.opened()[0].toLocalFile(),
                  QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                  QStringLiteral("/help/se.html")));
        ASSERT_EQ(prompter.messages().size(), opens ? 0u : 1u);
        if (!opens) {
            EXPECT_EQ(prompter.messages()[0].text, failure);
            EXPECT_EQ(prompter.messages()[0].icon, MessageIcon::Warning);
        }
        EXPECT_TRUE(prompter.problems().isEmpty());
    }
}

TEST_F(HelpPage, AHandlerThatFailsAfterStartingShowsTheMessageThen) {
    const QString failure = QStringLiteral("Det gick inte att öppna hjälpfilen.");
    RecordingShell shell(true);
    ScriptedPrompter prompter;
    prompter.answer(MessageAnswer::Ok);
    ScopedOverride<Shell> useShell(shell);
    ScopedOverride<Prompter> usePrompter(prompter);

    EXPECT_TRUE(openHelpPage(nullptr, helpFile, failure));
    EXPECT_TRUE(prompter.messages().empty());
    shell.failStartedRequests();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text, failure);
    EXPECT_EQ(prompter.messages()[0].icon, MessageIcon::Warning);
}

DialogFontSettings bigFont() {
    return {true, false, QStringLiteral("DejaVu Serif"), 20};
}

TEST(DialogFont, AppliesOnlyWhereTheSettingsSay) {
    struct Case {
        bool useOtherFont;
        bool quizOnly;
        bool isQuiz;
        bool applies;
    };
    const Case cases[] = {
        {false, false, false, false}, {false, true, true, false}, {true, false, false, true},
        {true, false, true, true},    {true, true, false, false}, {true, true, true, true},
    };
    for (const Case& c : cases) {
        QDialog dialog;
        DialogFontSettings settings = bigFont();
        settings.useOtherFont = c.useOtherFont;
        settings.quizOnly = c.quizOnly;
        EXPECT_EQ(adjustDialogFont(dialog, settings, c.isQuiz), c.applies);
        EXPECT_EQ(dialog.font().pointSize() == 20, c.applies);
    }
}

TEST(DialogFont, ScalesHandPlacedControlsAndTheWindowOnce) {
    QWidget owner;
    owner.setGeometry(100, 100, 800, 600);
    QDialog dialog(&owner);
    QFont small = dialog.font();
    small.setPointSize(8);
    dialog.setFont(small);
    dialog.resize(200, 100);
    auto* label = new QLabel(QStringLiteral("&Glosor:"), &dialog);
    label->setGeometry(10, 20, 60, 14);
    const QSizeF scale = fontScale(small, QFont(QStringLiteral("DejaVu Serif"), 20));
    ASSERT_GT(scale.width(), 1.5);
    ASSERT_GT(scale.height(), 1.5);

    ASSERT_TRUE(adjustDialogFont(dialog, bigFont(), false));
    EXPECT_EQ(label->font().family(), QStringLiteral("DejaVu Serif"));
    const QRect r = label->geometry();
    EXPECT_NEAR(r.x(), 10 * scale.width(), 1);
    EXPECT_NEAR(r.y(), 20 * scale.height(), 1);
    EXPECT_NEAR(r.width(), 60 * scale.width(), 1);
    EXPECT_NEAR(r.height(), 14 * scale.height(), 1);
    EXPECT_NEAR(dialog.width(), 200 * scale.width(), 1);
    EXPECT_NEAR(dialog.height(), 100 * scale.height(), 1);
    EXPECT_EQ(dialog.geometry().center(), owner.frameGeometry().center());

    // A second adjustment would scale twice.
    EXPECT_FALSE(adjustDialogFont(dialog, bigFont(), false));
    EXPECT_NEAR(label->geometry().width(), 60 * scale.width(), 1);
}

TEST(DialogFont, LaidOutDialogGrowsToFitItsText) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new QLineEdit(&dialog);
    layout->addWidget(
        new QLabel(QStringLiteral("Ett ganska långt förklarande stycke text"), &dialog));
    layout->addWidget(edit);
    dialog.resize(dialog.minimumSizeHint());
    layout->activate();
    const QSize before = dialog.size();
    const QRect editBefore = edit->geometry();

    ASSERT_TRUE(adjustDialogFont(dialog, bigFont(), false));
    EXPECT_GE(dialog.width(), dialog.minimumSizeHint().width());
    EXPECT_GE(dialog.height(), dialog.minimumSizeHint().height());
    EXPECT_GT(dialog.width(), before.width());
    // The layout places its controls; they are not scaled on top of that, so
    // the edit keeps the layout's margin.
    layout->activate();
    EXPECT_GT(editBefore.left(), 0);
    EXPECT_EQ(edit->geometry().left(), editBefore.left());
}

TEST(DialogFont, ATallDialogStaysOnTheScreen) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QTreeWidget(&dialog));
    const QRect area = dialog.screen()->availableGeometry();
    dialog.resize(area.width() * 3 / 4, area.height() * 3 / 4);

    ASSERT_TRUE(adjustDialogFont(dialog, bigFont(), false));
    EXPECT_LE(dialog.width(), area.width());
    EXPECT_LE(dialog.height(), area.height());
    EXPECT_TRUE(area.contains(dialog.geometry())) << "the buttons at its foot stay reachable";
}

// Opening sizes were fixed pixels, so a 15-pt font opened windows whose columns
// and status text no longer fitted; they now grow with the font.
TEST(WorkArea, OpeningSizeGrowsWithTheFontAndStaysInsideTheWorkArea) {
    QWidget small;
    QWidget large;
    QFont font = small.font();
    font.setPointSize(9);
    small.setFont(font);
    font.setPointSize(18);
    large.setFont(font);
    const QSize smallSize = textSized(small, 30, 8);
    const QSize largeSize = textSized(large, 30, 8);
    EXPECT_GE(largeSize.width(), smallSize.width() * 17 / 10);
    EXPECT_GE(largeSize.height(), smallSize.height() * 17 / 10);

    const QSize area = workAreaOf(large).size();
    const QSize huge = textSized(large, 1000, 1000, 0.8);
    EXPECT_LE(huge.width(), area.width() * 8 / 10);
    EXPECT_LE(huge.height(), area.height() * 8 / 10);
    EXPECT_GE(huge.width(), area.width() * 8 / 10 - 1);
}

TEST(WaitCursor, ShowsWhileAliveAndNests) {
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        WaitCursor outer;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        { WaitCursor inner; }
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace lexicor::test
