#include "tools/ImportDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include "../model/ListFixtures.h"
#include "../qt/ModalDialogs.h"
#include "doubles/ScriptedPrompter.h"
#include "files/AtomicFile.h"
#include "files/GlossaryFile.h"
#include "model/WordListHistory.h"
#include "platform/QtText.h"
#include "platform/Sound.h"
#include "qt/BothLanguages.h"
#include "qt/Mnemonics.h"
#include "qt/NamedChild.h"
#include "qt/TabOrder.h"
#include "resources/LanguageModule.h"
#include "settings/AppSettings.h"
#include "support/FormatCount.h"
#include "text/Utf.h"
#include "tools/FileSearchDialog.h"

namespace lexicor {
namespace {

using namespace test;

class ImportDialogTest : public ::testing::Test {
protected:
    ImportDialogTest() {
        WordList list = makeList({{u"hund", u"dog"}, {u"sist", u"last"}});
        list.setLanguageName(0, u"Svenska");
        list.setLanguageName(1, u"Engelska");
        m_history.setUndoSize(10);
        m_history.current() = list;
        m_settings.setDefaults();
        write(u"a.gls", u"Engelska", u"Svenska", {{u"dog", u"hund"}, {u"cat", u"katt"}});
        write(u"b.gls", u"Svenska", u"Engelska", {{u"häst", u"horse"}, {u"häst", u"horse"}});
        write(u"c.gls", u"Franska", u"Tyska", {{u"chat", u"Katze"}});
    }

    void write(const char16_t* name, const char16_t* lang1, const char16_t* lang2,
               const std::vector<Row>& rows) {
        WordList file = makeList(rows);
        file.setLanguageName(0, lang1);
        file.setLanguageName(1, lang2);
        ASSERT_TRUE(saveGlossary(file, toFsPath(toU16(path(name))), false, true));
    }
    QString path(const char16_t* name) const {
        return m_dir.filePath(QString::fromStdU16String(name));
    }
    static void runToEnd(ImportDialog& dialog) {
        QSignalSpy ended(&dialog, &ImportDialog::importFinished);
        dialog.startImport();
        ASSERT_TRUE(ended.count() == 1 || ended.wait(10000));
    }

    QTemporaryDir m_dir;
    WordListHistory m_history;
    AppSettings m_settings;
    ScriptedPrompter m_prompter;
    ScopedOverride<Prompter> m_prompterOverride{m_prompter};
    RecordingSoundPlayer m_sound;
    ScopedOverride<SoundPlayer> m_soundOverride{m_sound};
};

TEST_F(ImportDialogTest, FilteredImportOfSeveralFilesIsOneUndoStepAndStoresTheSettings) {
    ImportDialog dialog(m_history, m_settings, 1, m_dir.path());
    dialog.show();
    auto* import = child<QPushButton>(&dialog, "import");
    EXPECT_FALSE(import->isEnabled()) << "nothing to import yet";

    m_prompter.answerFiles({path(u"c.gls"), path(u"a.gls"), path(u"missing.gls")});
    dialog.chooseFiles();
    dialog.addFiles({path(u"b.gls"), path(u"a.gls")});
    EXPECT_EQ(dialog.files(),
              (QStringList{path(u"a.gls"), path(u"b.gls"), path(u"c.gls"), path(u"missing.gls")}))
        << "sorted, each once";
    EXPECT_EQ(child<QLabel>(&dialog, "count")->text(), QStringLiteral("4 filer."));
    EXPECT_TRUE(import->isEnabled());
    const auto* request = std::get_if<FileRequest>(&m_prompter.questions().at(0));
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->mode, FileMode::OpenMany);
    EXPECT_EQ(request->startFolder, m_dir.path());

    child<QCheckBox>(&dialog, "useFilter")->setChecked(true);
    child<QCheckBox>(&dialog, "ignoreDuplicates")->setChecked(true);
    child<QComboBox>(&dialog, "languageMatch")->setCurrentIndex(2);
    child<QLineEdit>(&dialog, "lang1")->setText(QStringLiteral("  ska "));
    runToEnd(dialog);

    EXPECT_EQ(column(m_history.current(), 0),
              (std::vector<std::u16string>{u"hund", u"katt", u"häst", u"sist"}))
        << "a.gls turned into our columns, its dog/hund and b.gls's second häst skipped";
    EXPECT_EQ(dialog.importedWords(), 2);
    EXPECT_EQ(m_history.undoCount(), 1);
    const QString totals[5] = {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1"),
                               QStringLiteral("2"), QStringLiteral("2")};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(child<QLabel>(&dialog, qPrintable(QStringLiteral("total%1").arg(i)))->text(),
                  totals[i])
            << i;
    }
    const auto* files = child<QTreeWidget>(&dialog, "files");
    EXPECT_EQ(files->topLevelItem(0)->text(1), QStringLiteral("1"));
    EXPECT_EQ(files->topLevelItem(0)->text(2), QStringLiteral("1"));
    EXPECT_EQ(files->topLevelItem(2)->text(1), QStringLiteral("-")) << "ignored by the filter";
    EXPECT_EQ(child<QPushButton>(&dialog, "cancel")->text(), QStringLiteral("Stäng"));
    EXPECT_EQ(child<QLabel>(&dialog, "progressText")->text(), QStringLiteral("Klar"));
    EXPECT_FALSE(import->isEnabled()) << "a finished import is not started again";
    EXPECT_EQ(m_sound.beeps(), 1);

    EXPECT_TRUE(m_settings.importing.useFilter);
    EXPECT_EQ(m_settings.importing.languageMatch, 2);
    EXPECT_EQ(m_settings.importing.lang1, u"ska") << "trimmed";
    m_history.undo();
    EXPECT_EQ(m_history.current().count(), 2);
    EXPECT_TRUE(m_prompter.problems().isEmpty()) << m_prompter.problems().join(u'\n').toStdString();
}

TEST_F(ImportDialogTest, WithoutTheFilterEverythingIsTakenAndTheWindowShrinks) {
    m_settings.importing.useFilter = true;
    m_settings.importing.ignoreDuplicates = true;
    ImportDialog dialog(m_history, m_settings, -1, QString());
    dialog.show();
    const int withFilter = dialog.height();
    auto* useFilter = child<QCheckBox>(&dialog, "useFilter");
    useFilter->setChecked(false);
    EXPECT_LT(dialog.height(), withFilter) << "the window ends below the check box";
    useFilter->setChecked(true);
    EXPECT_EQ(dialog.height(), withFilter);
    useFilter->setChecked(false);

    dialog.addFiles({path(u"a.gls"), path(u"b.gls")});
    runToEnd(dialog);
    EXPECT_EQ(dialog.importedWords(), 4) << "duplicates too, whatever the check box says";
    EXPECT_EQ(m_history.current().count(), 6);
    EXPECT_EQ(m_history.current().entry(5).word(0), u"häst") << "appended at the end";
}

TEST_F(ImportDialogTest, CountsAndTotalsKeepClearOfEachOtherInABigFont) {
    const QFont usual = QApplication::font();
    QFont big = usual;
    big.setPointSize(20);
    QApplication::setFont(big);
    ImportDialog dialog(m_history, m_settings, -1, QString());
    dialog.show();
    dialog.addFiles({path(u"a.gls")});
    runToEnd(dialog);
    QApplication::setFont(usual);

    const QTreeWidget* files = child<QTreeWidget>(&dialog, "files");
    for (int column : {1, 2}) {
        const int title =
            files->header()->fontMetrics().horizontalAdvance(files->headerItem()->text(column));
        EXPECT_GT(files->columnWidth(column), title)
            << files->headerItem()->text(column).toStdString();
    }
    // The files' totals and the entries' labels beside them read as two columns.
    const QLabel* importedFiles = child<QLabel>(&dialog, "total0");
    QLabel* entriesLabel = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("Importerade glosor:"))
            entriesLabel = label;
    }
    ASSERT_NE(entriesLabel, nullptr);
    const int gap = entriesLabel->mapTo(&dialog, QPoint(0, 0)).x() -
                    importedFiles->mapTo(&dialog, QPoint(importedFiles->width(), 0)).x();
    EXPECT_GE(gap, 2 * QFontMetrics(big).horizontalAdvance(QLatin1Char('M')));
}

// With the filter shown and its bounds on, in the built-in texts and the English
// module's.
TEST_F(ImportDialogTest, ImportAndFileSearchTakeTabInReadingOrderWithTheirOwnAltKeys) {
    m_settings.importing.useFilter = true;
    m_settings.fileSearch.useFilter = true;
    m_settings.importing.useMiniValue = m_settings.importing.useMaxValue = true;
    m_settings.fileSearch.useMiniValue = m_settings.fileSearch.useMaxValue = true;
    inSwedishAndEnglish([&] {
        ImportDialog dialog(m_history, m_settings, -1, QString());
        dialog.show();
        EXPECT_EQ(mnemonicClashes(dialog), std::vector<std::string>()) << "import";
        EXPECT_EQ(stepsAgainstReadingOrder(dialog), std::vector<std::string>()) << "import";
        FileSearchDialog search(m_settings);
        search.show();
        EXPECT_EQ(mnemonicClashes(search), std::vector<std::string>()) << "file search";
        EXPECT_EQ(stepsAgainstReadingOrder(search), std::vector<std::string>()) << "file search";
    });
}

TEST_F(ImportDialogTest, RemovingTheLastFileDisablesImport) {
    ImportDialog dialog(m_history, m_settings, 0, QString());
    dialog.addFiles({path(u"a.gls"), path(u"b.gls")});
    auto* files = child<QTreeWidget>(&dialog, "files");
    files->topLevelItem(0)->setSelected(true);
    dialog.removeSelected();
    EXPECT_EQ(dialog.files(), QStringList{path(u"b.gls")});
    EXPECT_TRUE(child<QPushButton>(&dialog, "import")->isEnabled());
    files->topLevelItem(0)->setSelected(true);
    dialog.removeSelected();
    EXPECT_FALSE(child<QPushButton>(&dialog, "import")->isEnabled());
    EXPECT_EQ(child<QLabel>(&dialog, "count")->text(), QStringLiteral("0 filer."));
}

TEST_F(ImportDialogTest, CancelWhileRunningOnlyStopsAndTheWindowStaysUntilTheEnd) {
    ImportDialog dialog(m_history, m_settings, -1, QString());
    dialog.show();
    dialog.addFiles({path(u"a.gls"), path(u"b.gls"), path(u"c.gls")});
    QSignalSpy ended(&dialog, &ImportDialog::importFinished);
    dialog.startImport();
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_TRUE(ended.count() == 1 || ended.wait(10000));
    EXPECT_EQ(m_history.current().count(), 2 + dialog.importedWords()) << "what was inserted stays";
    EXPECT_LE(m_history.undoCount(), 1);
    dialog.reject();
    EXPECT_FALSE(dialog.isVisible()) << "closes once the worker has ended";
}

TEST_F(ImportDialogTest, ADroppedFolderAddsItsGlossariesBesideTheDroppedFiles) {
    QDir(m_dir.path()).mkpath(QStringLiteral("sub"));
    write(u"sub/d.gls", u"Svenska", u"Engelska", {{u"a", u"b"}});
    ImportDialog dialog(m_history, m_settings, -1, QString());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path(u"c.gls")), QUrl::fromLocalFile(m_dir.path())});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &drop);
    EXPECT_EQ(dialog.files(),
              (QStringList{path(u"a.gls"), path(u"b.gls"), path(u"c.gls"), path(u"sub/d.gls")}))
        << "sorted, c.gls once";
}

TEST_F(ImportDialogTest, TheSearchAddsTheFilesMarkedThere) {
    m_settings.fileSearch.path = toU16(m_dir.path());
    ImportDialog dialog(m_history, m_settings, -1, QString());
    dialog.show();
    // The notice of added files is shown once per run, so this test does not count on it.
    const auto search = test::whenModal<FileSearchDialog>([](FileSearchDialog* d) {
        QSignalSpy ended(d, &FileSearchDialog::searchFinished);
        d->startSearch();
        ASSERT_TRUE(ended.count() == 1 || ended.wait(10000));
        auto* results = child<QTreeWidget>(d, "results");
        for (int i = 0; i < results->topLevelItemCount(); ++i) {
            results->topLevelItem(i)->setSelected(results->topLevelItem(i)->text(0) != u"b.gls");
        }
        d->takeSelected();
        d->reject();
    });
    dialog.openSearch();
    EXPECT_EQ(dialog.files(), (QStringList{path(u"a.gls"), path(u"c.gls")}));
    EXPECT_TRUE(child<QPushButton>(&dialog, "import")->isEnabled());
}

TEST(GlossaryFilesInTest, AFolderGivesItsOwnFilesFirstAndSurvivesALinkLoop) {
    QTemporaryDir dir;
    QDir root(dir.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("b/c")));
    for (const char* name : {"z.gls", "b/y.gls", "b/c/x.gls", "b/note.txt", "a.GLS"}) {
        QFile file(root.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(root.path(), root.filePath(QStringLiteral("b/c/loop"))));
    const QStringList found = glossaryFilesIn(root.path());
    EXPECT_EQ(found, (QStringList{root.filePath(QStringLiteral("a.GLS")),
                                  root.filePath(QStringLiteral("z.gls")),
                                  root.filePath(QStringLiteral("b/y.gls")),
                                  root.filePath(QStringLiteral("b/c/x.gls"))}));
}

} // namespace
} // namespace lexicor
