#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "settings/AppSettings.h"

namespace lexicor::test {
namespace {

// The chooser over the modules the build keeps beside the program: the built-in
// Swedish and the shipped English module.
class LanguageSelectDialogTest : public ::testing::Test {
protected:
    LanguageSelectDialogTest() : settings(*env.store) { settings.setDefaults(); }

    std::unique_ptr<LanguageSelectDialog>
    open(bool firstRun, const QString& locale,
         const QString& folder = QStringLiteral(LEXICOR_APP_DIR "/")) {
        return std::make_unique<LanguageSelectDialog>(settings, firstRun, folder, locale);
    }
    static QString label(const QDialog& dialog, const char* id) {
        return dialog.findChild<QLabel*>(QString::fromLatin1(id))->text();
    }
    static QPushButton* button(const QDialog& dialog, QDialogButtonBox::StandardButton which) {
        return dialog.findChild<QDialogButtonBox*>()->button(which);
    }
    // The title, question, information line, OK and Cancel, as the user reads them.
    static QString texts(const QDialog& dialog) {
        return QStringList{dialog.windowTitle(), label(dialog, "1098"), label(dialog, "1445"),
                           button(dialog, QDialogButtonBox::Ok)->text(),
                           button(dialog, QDialogButtonBox::Cancel)->text()}
            .join(u'|');
    }

    AppTestEnvironment env;
    AppSettings settings;
};

const QString kEnglish = QStringLiteral(
    "Select language|Which language do you want to run Lexicor in?|You have chosen English.|OK|"
    "Cancel");
const QString kSwedish = QStringLiteral(
    "Välj språk|Vilket språk vill du köra Lexicor i?|Du har valt svenska.|OK|Avbryt");

TEST_F(LanguageSelectDialogTest, AFirstRunPicksByTheLocaleAndStoresTheChoiceSilently) {
    const struct {
        const char* locale;
        int row;
    } cases[] = {{"svs", 0}, {"sve", 0}, {"enu", 1}, {"eng", 1}, {"deu", 1}, {"", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        auto dialog = open(true, QString::fromLatin1(c.locale));
        ASSERT_EQ(dialog->list()->count(), 2);
        EXPECT_EQ(dialog->list()->item(1)->text(),
                  QStringLiteral("English (lexmod/english.lexmod)"));
        EXPECT_EQ(dialog->list()->currentRow(), c.row);
        EXPECT_EQ(texts(*dialog), c.row == 1 ? kEnglish : kSwedish);
    }
    auto dialog = open(true, QStringLiteral("enu"));
    dialog->accept();
    EXPECT_EQ(q(settings.misc.languageFile), QStringLiteral("lexmod/english.lexmod"));
    EXPECT_TRUE(settings.misc.plugInUse);
    EXPECT_TRUE(env.prompter.messages().empty()) << "no next-start note on a first run";
}

TEST_F(LanguageSelectDialogTest, LaterItSpeaksTheHighlightedLanguageAndSaysWhenItApplies) {
    auto dialog = open(false, QStringLiteral("enu"));
    EXPECT_EQ(dialog->list()->currentRow(), 0) << "the language in use, not the locale's";
    EXPECT_EQ(texts(*dialog), kSwedish);
    dialog->list()->setCurrentRow(1);
    EXPECT_EQ(texts(*dialog), kEnglish);
    env.prompter.answer(MessageAnswer::Ok);
    dialog->accept();
    EXPECT_EQ(q(settings.misc.languageFile), QStringLiteral("lexmod/english.lexmod"));
    ASSERT_EQ(env.prompter.messages().size(), 1u);
    EXPECT_EQ(env.prompter.messages()[0].text,
              QStringLiteral("Lexicor will use this language module the next time you start it."));

    auto back = open(false, QString());
    back->list()->setCurrentRow(0);
    env.prompter.answer(MessageAnswer::Ok);
    back->accept();
    EXPECT_TRUE(settings.misc.languageFile.empty());
    EXPECT_FALSE(settings.misc.plugInUse);
    EXPECT_EQ(
        env.prompter.messages().back().text,
        QStringLiteral("Nästa gång du startar Lexicor kommer denna språkmodul att användas."));
    EXPECT_TRUE(env.prompter.problems().isEmpty());
}

TEST_F(LanguageSelectDialogTest, AModuleOfAnotherVersionIsListedButCannotBeChosen) {
    QFile shipped(QStringLiteral(LEXICOR_APP_DIR "/lexmod/english.lexmod"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray old = shipped.readAll();
    old.replace("1 = \"lexicor2.31\"", "1 = \"lexicor2.30\"");
    ASSERT_TRUE(QDir(env.path(QString())).mkpath(QStringLiteral("program/lexmod")));
    QFile oldModule(env.path(QStringLiteral("program/lexmod/old.lexmod")));
    ASSERT_TRUE(oldModule.open(QIODevice::WriteOnly));
    oldModule.write(old);
    oldModule.close();

    auto dialog = open(false, QString(), env.path(QStringLiteral("program/")));
    ASSERT_EQ(dialog->list()->count(), 2);
    EXPECT_EQ(dialog->list()->item(1)->text(), QStringLiteral("English (lexmod/old.lexmod)"));
    dialog->list()->setCurrentRow(1);
    EXPECT_FALSE(button(*dialog, QDialogButtonBox::Ok)->isEnabled());
    EXPECT_EQ(label(*dialog, "1445"),
              QStringLiteral("Ogiltig fil. Förmodligen är denna för en äldre version av Lexicor."))
        << "the invalid text of the language last shown";
    settings.misc.languageFile = u"unchanged";
    dialog->accept();
    dialog->reject();
    EXPECT_EQ(q(settings.misc.languageFile), QStringLiteral("unchanged"));
    EXPECT_TRUE(env.prompter.messages().empty());
}

} // namespace
} // namespace lexicor::test
