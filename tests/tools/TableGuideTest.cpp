#include "tools/TableGuide.h"

#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QWizard>

#include <gtest/gtest.h>

#include "../model/ListFixtures.h"
#include "doubles/ScriptedPrompter.h"
#include "platform/Clipboard.h"
#include "platform/Shell.h"
#include "qt/BothLanguages.h"
#include "qt/Mnemonics.h"
#include "qt/NamedChild.h"
#include "resources/LanguageModule.h"
#include "support/FormatCount.h"
#include "text/CodePage.h"
#include "text/Utf.h"
#include "tools/TableResultPage.h"

namespace lexicor {
namespace {

using namespace test;

class TableGuideTest : public ::testing::Test {
protected:
    TableGuideTest() {
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        m_list = makeList({{u"hund * vovve", u"dog", u"djur", true},
                           {u"katt <&>", u"cat"},
                           {u"springa [löpa]", u"run"}});
        m_list.setLanguageName(0, u"Svenska");
        m_list.setLanguageName(1, u"Engelska");
        m_settings.setDefaults();
        m_settings.table.makeBold = 6;
        m_settings.table.columns = u"1\n2";
        text::setActiveAnsiCodePage(1252);
    }

    // Goes on to the result page and waits for its output.
    TableResultPage* finish(TableGuide& guide) {
        auto* page = qobject_cast<TableResultPage*>(guide.page(TableGuide::kResultPage));
        QSignalSpy ready(page, &TableResultPage::finished);
        while (guide.currentId() != TableGuide::kResultPage) {
            guide.next();
        }
        EXPECT_TRUE(ready.count() == 1 || ready.wait(10000));
        return page;
    }

    QTemporaryDir m_runtime;
    WordList m_list;
    AppSettings m_settings;
    ScriptedPrompter m_prompter;
    ScopedOverride<Prompter> m_prompterOverride{m_prompter};
    RecordingShell m_shell;
    ScopedOverride<Shell> m_shellOverride{m_shell};
    MemoryClipboard m_clipboard;
    ScopedOverride<Clipboard> m_clipboardOverride{m_clipboard};
};

TEST_F(TableGuideTest, HtmlThroughEveryPageOpensThePrivatePreviewAndStoresTheSettings) {
    TableGuide guide(m_list, m_settings, {}, QString());
    guide.show();
    EXPECT_FALSE(child<QRadioButton>(&guide, "selectedWords")->isEnabled()) << "no selection";
    child<QRadioButton>(&guide, "htmlFormat")->setChecked(true);
    guide.next();

    ASSERT_EQ(guide.currentId(), TableGuide::kColumnsPage);
    auto* available = child<QListWidget>(&guide, "availableColumns");
    EXPECT_EQ(available->item(2)->text(), u"Engelska"_qs);
    available->setCurrentRow(3);
    child<QPushButton>(&guide, "addColumn")->click();
    EXPECT_EQ(child<QListWidget>(&guide, "shownColumns")->count(), 3);
    auto* preview = child<QTableView>(&guide, "preview")->model();
    EXPECT_EQ(preview->headerData(2, Qt::Horizontal).toString(), u"Anteckning"_qs);
    EXPECT_EQ(preview->index(0, 0).data().toString(), u"hund, vovve"_qs);
    guide.next();

    ASSERT_EQ(guide.currentId(), TableGuide::kHtmlPage);
    child<QCheckBox>(&guide, "showTitle")->setChecked(true);
    child<QLineEdit>(&guide, "title")->setText(u"Prov"_qs);
    child<QComboBox>(&guide, "italicComments")->setCurrentIndex(1);
    m_prompter.answerColor(QColor(0x12, 0x34, 0x56));
    child<QPushButton>(&guide, "colorBackground")->click();
    TableResultPage* page = finish(guide);

    const QString html = page->output();
    EXPECT_TRUE(html.contains(u"<body bgcolor=\"123456\""_qs)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"<center>Prov</center>"_qs));
    EXPECT_TRUE(html.contains(u" <td nowrap>katt &lt;&amp;&gt;</td>"_qs));
    EXPECT_TRUE(html.contains(u" <td nowrap>springa <i>löpa</i></td>"_qs));

    ASSERT_EQ(m_shell.opened().size(), 1);
    const QString path = m_shell.opened()[0].toLocalFile();
    EXPECT_TRUE(path.startsWith(m_runtime.path() + u"/lexicor-preview-"_qs)) << path.toStdString();
    EXPECT_TRUE(path.endsWith(u"/lexicorTableTemp.html"_qs));
    struct stat folder;
    ASSERT_EQ(::stat(QFileInfo(path).absolutePath().toLocal8Bit().constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                 (bytes.size() - 2) / 2),
              html);

    guide.accept();
    EXPECT_TRUE(m_settings.table.htmlFormat);
    EXPECT_EQ(m_settings.table.columns, u"1\n2\n3");
    EXPECT_EQ(m_settings.table.title, u"Prov");
    EXPECT_EQ(m_settings.table.colorBackground, 0x563412u);
    EXPECT_TRUE(m_prompter.problems().isEmpty());
}

TEST_F(TableGuideTest, EveryPageGetsTheRoomOfTheLargestAndNoMore) {
    inSwedishAndEnglish([&] {
        TableGuide guide(m_list, m_settings, {}, QString());
        QSize largest;
        for (int id : guide.pageIds())
            largest = largest.expandedTo(guide.page(id)->sizeHint());
        guide.show();
        const QSize opened = guide.size();
        child<QRadioButton>(&guide, "htmlFormat")->setChecked(true);
        for (const int id :
             {TableGuide::kFormatPage, TableGuide::kColumnsPage, TableGuide::kHtmlPage}) {
            ASSERT_EQ(guide.currentId(), id);
            QCoreApplication::processEvents();
            EXPECT_EQ(guide.currentPage()->size(), largest) << "page " << id;
            EXPECT_EQ(guide.size(), opened) << "page " << id;
            if (id != TableGuide::kHtmlPage)
                guide.next();
        }
        guide.reject();
    });
}

// Sized to its largest page alone, the guide opened taller than a scaled laptop
// screen (1366x768 at 150 %), with its buttons below the edge.
TEST_F(TableGuideTest, ALargeFontStillOpensTheGuideWhollyOnTheScreen) {
    const QFont desktop = QApplication::font();
    QFont font(u"DejaVu Sans"_qs);
    font.setPointSize(24);
    QApplication::setFont(font);
    {
        TableGuide guide(m_list, m_settings, {}, QString());
        guide.show();
        QCoreApplication::processEvents();
        const QRect area = guide.screen()->availableGeometry();
        const QRect frame = guide.frameGeometry();
        EXPECT_TRUE(area.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        guide.reject();
    }
    QApplication::setFont(desktop);
}

TEST_F(TableGuideTest, EveryPageGivesEachControlItsOwnAltKeyInBothLanguages) {
    inSwedishAndEnglish([&] {
        TableGuide guide(m_list, m_settings, {}, QString());
        guide.show();
        // Text output ends on the page with the table, HTML output on its settings.
        for (const int last : {TableGuide::kResultPage, TableGuide::kHtmlPage}) {
            guide.restart();
            child<QRadioButton>(&guide, last == TableGuide::kHtmlPage ? "htmlFormat" : "textFormat")
                ->setChecked(true);
            for (;;) {
                QCoreApplication::processEvents();
                EXPECT_EQ(mnemonicClashes(guide), std::vector<std::string>())
                    << "page " << guide.currentId();
                if (guide.currentId() == last)
                    break;
                guide.next();
            }
        }
        guide.reject();
    });
}

TEST_F(TableGuideTest, ABrowserThatCannotOpenThePageIsReported) {
    TableGuide guide(m_list, m_settings, {}, QString());
    guide.show();
    child<QRadioButton>(&guide, "htmlFormat")->setChecked(true);
    finish(guide);
    ASSERT_EQ(m_shell.opened().size(), 1);
    EXPECT_TRUE(m_prompter.messages().empty()) << "started; no failure yet";
    auto* result = guide.findChild<QPlainTextEdit*>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->toPlainText().startsWith(u"Sidan har öppnats"_qs));

    m_prompter.answer(MessageAnswer::Ok);
    m_shell.failStartedRequests();
    EXPECT_EQ(result->toPlainText(), QString()) << "the page no longer says it opened";
    ASSERT_EQ(m_prompter.messages().size(), 1u);
    EXPECT_EQ(m_prompter.messages()[0].text,
              u"Det gick inte att öppna filen "_qs + m_shell.opened()[0].toLocalFile() + u"."_qs);
    EXPECT_EQ(m_prompter.messages()[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(m_prompter.problems().isEmpty());
}

TEST_F(TableGuideTest, TextOfTheSelectionShownCopiedAndSavedAsAnsi) {
    m_settings.table.htmlFormat = true;
    TableGuide guide(m_list, m_settings, {0, 2}, QString());
    guide.show();
    child<QRadioButton>(&guide, "textFormat")->setChecked(true);
    child<QRadioButton>(&guide, "selectedWords")->setChecked(true);
    guide.next();
    child<QCheckBox>(&guide, "deleteComments")->setChecked(true);
    guide.next();
    ASSERT_EQ(guide.currentId(), TableGuide::kResultPage) << "text skips the HTML page";
    TableResultPage* page = finish(guide);

    const QString expected = u"Svenska\tEngelska\r\nhund, vovve\tdog\r\nspringa\trun\r\n"_qs;
    EXPECT_TRUE(page->output().startsWith(expected)) << page->output().toStdString();
    EXPECT_TRUE(page->output().contains(u"Antal glosor: 2"_qs));
    EXPECT_EQ(child<QPlainTextEdit>(&guide, "result")->toPlainText(),
              QString(page->output()).replace(u"\r\n"_qs, u"\n"_qs));
    EXPECT_FALSE(child<QPushButton>(&guide, "show")->isVisibleTo(&guide));

    child<QPushButton>(&guide, "copy")->click();
    EXPECT_EQ(m_clipboard.content().text(), page->output());

    QTemporaryDir dir;
    const QString saved = dir.filePath(u"tabell.txt"_qs);
    m_prompter.answerFiles({saved}, 1);
    child<QPushButton>(&guide, "save")->click();
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("Svenska\tEngelska\r\nhund, vovve"));
    EXPECT_EQ(std::get<FileRequest>(m_prompter.questions().back()).filterIndex, 2)
        << "text preselects the Unicode filter";

    guide.reject();
    EXPECT_TRUE(m_settings.table.htmlFormat) << "Cancel keeps the stored settings";
    EXPECT_TRUE(m_prompter.problems().isEmpty());
}

// Laying out a million rows would hold the window for seconds, so the page shows the
// first whole rows of a long table; copying takes all of it.
TEST_F(TableGuideTest, ALongTextTableShowsItsFirstRowsAndCopiesThemAll) {
    for (int i = 0; i < 20000; ++i) {
        m_list.addEntry(QStringLiteral("ord %1").arg(i).toStdU16String(), u"word", u"");
    }
    m_settings.table.htmlFormat = false;
    TableGuide guide(m_list, m_settings, {}, QString());
    guide.show();
    TableResultPage* page = finish(guide);

    const QString all = QString(page->output()).replace(u"\r\n"_qs, u"\n"_qs);
    const QString shown = child<QPlainTextEdit>(&guide, "result")->toPlainText();
    EXPECT_GT(shown.count(QLatin1Char('\n')), 1000);
    EXPECT_LT(shown.size(), all.size());
    EXPECT_TRUE(all.startsWith(shown));
    EXPECT_TRUE(shown.endsWith(u"\tword\n"_qs)) << "ends with a whole row";

    child<QPushButton>(&guide, "copy")->click();
    EXPECT_EQ(m_clipboard.content().text(), page->output());
    guide.reject();
}

TEST_F(TableGuideTest, BackAndForthRebuildsAndClosingDuringABuildJoinsTheWorker) {
    for (int i = 0; i < 20000; ++i) {
        m_list.addEntry(u"ord", u"word", u"");
    }
    m_settings.table.htmlFormat = false;
    auto guide = std::make_unique<TableGuide>(m_list, m_settings, std::vector<int>{}, QString());
    guide->show();
    TableResultPage* page = finish(*guide);
    EXPECT_TRUE(page->output().contains(u"Antal glosor: "_qs + formatCount(20003)));
    guide->back();
    child<QCheckBox>(guide.get(), "replaceAsterisk")->setChecked(false);
    page = finish(*guide);
    EXPECT_TRUE(page->output().contains(u"hund * vovve"_qs));
    guide->back();
    guide->next(); // starts a build that the window's end must stop and wait for
    guide.reset();
}

} // namespace
} // namespace lexicor
