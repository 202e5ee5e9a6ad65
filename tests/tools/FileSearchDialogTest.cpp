#include "tools/FileSearchDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "../model/ListFixtures.h"
#include "doubles/ScriptedPrompter.h"
#include "files/AtomicFile.h"
#include "files/GlossaryFile.h"
#include "platform/QtText.h"
#include "qt/NamedChild.h"
#include "settings/AppSettings.h"

namespace lexicor {
namespace {

using namespace test;

// root/a.gls (Anna, 2 entries), root/notes.txt, root/sub/b.gls (Bo, 3),
// root/sub/c.gls (Anna, 1).
class FileSearchDialogTest : public ::testing::Test {
protected:
    FileSearchDialogTest() {
        QDir(m_dir.path()).mkpath(QStringLiteral("sub"));
        write(u"a.gls", u"Anna", 2);
        write(u"sub/b.gls", u"Bo", 3);
        write(u"sub/c.gls", u"Anna", 1);
        QFile notes(path(u"notes.txt"));
        EXPECT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("hund\ndog\n");
        m_settings.setDefaults();
        m_settings.fileSearch.path = toU16(m_dir.path());
    }

    void write(const char16_t* name, const char16_t* author, int entries) {
        std::vector<Row> rows;
        for (int i = 0; i < entries; ++i) {
            rows.push_back({u"ord" + std::u16string(1, char16_t(u'a' + i)), u"word"});
        }
        WordList list = makeList(rows);
        list.setAuthor(author);
        list.setLanguageName(0, u"Svenska");
        list.setLanguageName(1, u"Engelska");
        ASSERT_TRUE(saveGlossary(list, toFsPath(toU16(path(name))), false, false));
    }
    QString path(const char16_t* name) const {
        return m_dir.filePath(QString::fromStdU16String(name));
    }
    static void searchToEnd(FileSearchDialog& dialog) {
        QSignalSpy ended(&dialog, &FileSearchDialog::searchFinished);
        dialog.startSearch();
        ASSERT_TRUE(ended.count() == 1 || ended.wait(10000));
    }
    static QStringList column(QTreeWidget* results, int column) {
        QStringList texts;
        for (int i = 0; i < results->topLevelItemCount(); ++i) {
            texts.append(results->topLevelItem(i)->text(column));
        }
        return texts;
    }

    QTemporaryDir m_dir;
    AppSettings m_settings;
    ScriptedPrompter m_prompter;
    ScopedOverride<Prompter> m_prompterOverride{m_prompter};
};

TEST_F(FileSearchDialogTest, FindsWithAFilterSortsAndOpensTheCurrentRow) {
    FileSearchDialog dialog(m_settings);
    dialog.show();
    auto* action = child<QPushButton>(&dialog, "action");
    EXPECT_EQ(action->text(), QStringLiteral("Ö&ppna"));
    child<QCheckBox>(&dialog, "useFilter")->setChecked(true);
    EXPECT_TRUE(child<QWidget>(&dialog, "filter")->isVisible());
    child<QLineEdit>(&dialog, "author")->setText(QStringLiteral("ann"));
    child<QComboBox>(&dialog, "pattern")->setCurrentText(QString());
    searchToEnd(dialog);

    auto* results = child<QTreeWidget>(&dialog, "results");
    EXPECT_EQ(column(results, 0), (QStringList{QStringLiteral("a.gls"), QStringLiteral("c.gls")}))
        << "the folder's own file first, Bo's file left out";
    EXPECT_EQ(column(results, 7), (QStringList{m_dir.path() + QLatin1Char('/'), path(u"sub/")}));
    EXPECT_EQ(results->topLevelItem(0)->text(3), QStringLiteral("Anna"));
    EXPECT_EQ(child<QLabel>(&dialog, "status")->text(), QStringLiteral("2 filer."));
    EXPECT_EQ(child<QPushButton>(&dialog, "cancel")->text(), QStringLiteral("Stäng"));
    EXPECT_EQ(child<QComboBox>(&dialog, "pattern")->currentText(), QStringLiteral("*.gls"))
        << "an empty name box searches *.gls";
    EXPECT_FALSE(action->isEnabled()) << "nothing selected yet";

    EXPECT_TRUE(m_settings.fileSearch.useFilter);
    EXPECT_EQ(m_settings.fileSearch.author, u"ann");
    EXPECT_EQ(m_settings.fileSearch.filetype, u"*.gls");

    Q_EMIT results->header()->sectionClicked(5);
    EXPECT_EQ(column(results, 5), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    Q_EMIT results->header()->sectionClicked(5);
    EXPECT_EQ(column(results, 5), (QStringList{QStringLiteral("2"), QStringLiteral("1")}))
        << "a second click turns the order";

    results->setCurrentItem(results->topLevelItem(1));
    EXPECT_TRUE(action->isEnabled());
    action->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.resultPath(), path(u"sub/c.gls"));
}

TEST_F(FileSearchDialogTest, AFolderThatIsNotThereIsReportedAndNotSearched) {
    m_settings.fileSearch.path = toU16(path(u"gone"));
    FileSearchDialog dialog(m_settings);
    QSignalSpy ended(&dialog, &FileSearchDialog::searchFinished);
    m_prompter.answer(MessageAnswer::Ok);
    dialog.startSearch();
    ASSERT_EQ(m_prompter.messages().size(), 1u);
    EXPECT_EQ(m_prompter.messages()[0].text,
              QStringLiteral("Mappen ") + path(u"gone") + QStringLiteral(" finns inte."));
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(m_prompter.problems().isEmpty());
}

TEST_F(FileSearchDialogTest, EveryColumnTitleFitsItsColumnAndTheCountKeepsClearOfTheDate) {
    FileSearchDialog dialog(m_settings);
    dialog.show();
    auto* results = child<QTreeWidget>(&dialog, "results");
    const QHeaderView* header = results->header();
    const int gap = results->fontMetrics().averageCharWidth();
    for (int c = 0; c < header->count(); ++c) {
        EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << "column " << c;
    }
    // The count's title stands right, against the date's title on its left.
    EXPECT_GE(header->sectionSize(5), header->sectionSizeHint(5) + gap);
    searchToEnd(dialog);
    EXPECT_GE(header->sectionSize(5), header->sectionSizeHint(5) + gap) << "after a search";
}

TEST_F(FileSearchDialogTest,
       WithoutTheFilterOnlyGlossaryNamesCountAndAStoredStarDotStarIsShownAsGls) {
    m_settings.fileSearch.filetype = u"*.*";
    m_settings.fileSearch.author = u"Bo";
    FileSearchDialog dialog(m_settings);
    EXPECT_EQ(child<QComboBox>(&dialog, "pattern")->currentText(), QStringLiteral("*.gls"));
    child<QComboBox>(&dialog, "pattern")->setCurrentText(QStringLiteral("*.txt"));
    searchToEnd(dialog);
    EXPECT_EQ(child<QTreeWidget>(&dialog, "results")->topLevelItemCount(), 3)
        << "no author condition and no text files";

    child<QCheckBox>(&dialog, "subfolders")->setChecked(false);
    searchToEnd(dialog);
    EXPECT_EQ(child<QTreeWidget>(&dialog, "results")->topLevelItemCount(), 1);
    EXPECT_FALSE(m_settings.fileSearch.searchSubDirectories);
}

TEST_F(FileSearchDialogTest, ImportModeHandsOverTheMarkedFilesAndTellsOnlyOnce) {
    QStringList added;
    FileSearchDialog dialog(m_settings, [&](const QStringList& paths) { added += paths; });
    dialog.show();
    EXPECT_EQ(child<QPushButton>(&dialog, "action")->text(), QStringLiteral("Im&portera"));
    searchToEnd(dialog);
    auto* results = child<QTreeWidget>(&dialog, "results");
    ASSERT_EQ(results->topLevelItemCount(), 3);
    results->topLevelItem(0)->setSelected(true);
    results->topLevelItem(2)->setSelected(true);
    m_prompter.answer(MessageAnswer::Ok);
    dialog.takeSelected();
    dialog.takeSelected();
    EXPECT_EQ(added, (QStringList{path(u"a.gls"), path(u"sub/c.gls"), path(u"a.gls"),
                                  path(u"sub/c.gls")}));
    ASSERT_EQ(m_prompter.messages().size(), 1u);
    EXPECT_EQ(m_prompter.messages()[0].text,
              QStringLiteral("De markerade filerna har lagts till i importeringsfönstret."));
    EXPECT_TRUE(dialog.isVisible()) << "the window stays open";
    EXPECT_TRUE(m_prompter.problems().isEmpty());
}

TEST_F(FileSearchDialogTest, CancelDuringASearchOnlyStopsIt) {
    FileSearchDialog dialog(m_settings);
    dialog.show();
    QSignalSpy ended(&dialog, &FileSearchDialog::searchFinished);
    dialog.startSearch();
    EXPECT_FALSE(child<QPushButton>(&dialog, "search")->isEnabled());
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_TRUE(ended.count() == 1 || ended.wait(10000));
    EXPECT_TRUE(child<QPushButton>(&dialog, "search")->isEnabled()) << "the controls are back";
    dialog.reject();
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace lexicor
