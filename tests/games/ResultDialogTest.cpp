#include "games/ResultDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeView>

#include "games/FlagSettingsDialog.h"
#include "games/QuizWindowFixtures.h"
#include "qt/ModalDialogs.h"
#include "quiz/QuizRun.h"
#include "text/CodePage.h"

namespace lexicor::test {
namespace {

// Three words answered: ord0 right twice, ord1 wrong ("fel", then empty), ord2 never.
class ResultDialogTest : public QuizWindowTest {
protected:
    ResultDialogTest() {
        setRows({{u"ord0", u"word0"}, {u"ord1", u"word1", {}, true}, {u"ord2", u"wörd2"}});
        m_history.current().setLanguageName(0, u"Svenska");
        m_history.current().setLanguageName(1, u"Engelska");
        m_history.current().setSaved(true);
        m_run = std::make_unique<QuizRun>(m_history, quiz(), 0, Random::instance());
        m_run->recordAnswer(0, u"word0");
        m_run->recordAnswer(1, u"fel");
        m_run->recordAnswer(0, u"word0");
        m_run->recordAnswer(1, u"");
    }

    static QStringList headings(ResultDialog& dialog) {
        QStringList out;
        auto* list = child<QTreeView>(&dialog, "list");
        for (int c = 0; c < list->model()->columnCount(); ++c) {
            out << list->model()->headerData(c, Qt::Horizontal).toString();
        }
        return out;
    }

    std::unique_ptr<QuizRun> m_run;
};

TEST_F(ResultDialogTest, AfterTheQuizOkFlagsAndUnflagsAsOneUndoStep) {
    quiz().changeUnasked = true;
    quiz().changeUnaskedTo = 1;
    ResultDialog dialog(*m_run, m_settings, false);
    EXPECT_EQ(headings(dialog),
              (QStringList{u"Svenska"_qs, u"Engelska"_qs, u"Resultat"_qs, u"Felaktiga svar"_qs}));
    auto* list = child<QTreeView>(&dialog, "list");
    const auto cell = [&](int row, int column) {
        return list->model()->index(row, column).data().toString();
    };
    EXPECT_EQ(cell(0, 2), u"2 av 2 (100%)"_qs);
    EXPECT_EQ(cell(1, 3), u"\"fel\""_qs); // the empty wrong answer is not listed
    EXPECT_EQ(cell(2, 2), u"-"_qs);
    EXPECT_EQ(labelText(&dialog, "summary"), u"Totalt 3 glosor. Av 4 svar är 2 rätt (50%)."_qs);
    EXPECT_EQ(labelText(&dialog, "flagSummary"),
              u"2 glosor kommer att flaggas, 1 glosor kommer att avflaggas."_qs);

    const int undoBefore = m_history.undoCount();
    child<QPushButton>(&dialog, "ok")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_history.current().isFlagged(0, 0));
    EXPECT_FALSE(m_history.current().isFlagged(0, 1));
    EXPECT_TRUE(m_history.current().isFlagged(0, 2)); // unasked, changed to flagged
    EXPECT_FALSE(m_history.current().isSaved());
    EXPECT_EQ(m_history.undoCount(), undoBefore + 1);
}

TEST_F(ResultDialogTest, DuringTheQuizHidesTheAnswersAndChangesNothing) {
    ResultDialog dialog(*m_run, m_settings, true);
    EXPECT_EQ(headings(dialog), (QStringList{u"Svenska"_qs, u"Resultat"_qs, u"Felaktiga svar"_qs}));
    for (const char* name : {"ok", "flagSettings", "flagSummary", "explanation"}) {
        EXPECT_FALSE(child<QWidget>(&dialog, name)->isEnabled()) << name;
    }
    dialog.accept(); // as Enter on a default button would
    EXPECT_TRUE(m_history.current().isSaved());
    EXPECT_FALSE(m_history.current().isFlagged(0, 0));
}

TEST_F(ResultDialogTest, NoChangesLeaveTheGlossaryAsItWas) {
    quiz().flagWord = false;
    quiz().unFlagWord = false;
    ResultDialog dialog(*m_run, m_settings, false);
    EXPECT_EQ(labelText(&dialog, "flagSummary"), u"Inga glosor kommer att ändras."_qs);
    const int undoBefore = m_history.undoCount();
    child<QPushButton>(&dialog, "ok")->click();
    EXPECT_TRUE(m_history.current().isSaved());
    EXPECT_EQ(m_history.undoCount(), undoBefore);
}

TEST_F(ResultDialogTest, CopyPutsTheTableOnTheClipboardAsPlainText) {
    ResultDialog dialog(*m_run, m_settings, false);
    child<QPushButton>(&dialog, "copy")->click();
    ASSERT_TRUE(m_clipboard.text().has_value());
    const QString text = *m_clipboard.text();
    EXPECT_EQ(text, dialog.resultText());
    EXPECT_TRUE(text.startsWith(u"Svenska\tEngelska\tResultat\tFelaktiga svar\r\n"_qs));
    EXPECT_TRUE(text.contains(u"ord1\tword1\t0 av 2 (0%)\t\"fel\"\r\n"_qs));
    EXPECT_TRUE(text.endsWith(u"rätt (50%)."_qs));
}

TEST_F(ResultDialogTest, SaveWritesAnsiOrUtf16ByTheChosenFilter) {
    QTemporaryDir dir;
    const QString ansiPath = dir.filePath(u"ansi.txt"_qs);
    const QString unicodePath = dir.filePath(u"unicode.txt"_qs);
    m_prompter.answerFiles({ansiPath}, 0).answerFiles({unicodePath}, 1);
    ResultDialog dialog(*m_run, m_settings, false, nullptr, u"/home/someone/ord.gls"_qs);
    EXPECT_TRUE(dialog.saveResult());
    EXPECT_TRUE(dialog.saveResult());

    const auto requests = m_prompter.questions();
    ASSERT_EQ(requests.size(), 2u);
    const auto& request = std::get<FileRequest>(requests[0]);
    EXPECT_EQ(request.mode, FileMode::Save);
    EXPECT_EQ(request.fileName, u"/home/someone/ord.txt"_qs) << "never the glossary itself";
    EXPECT_EQ(request.defaultSuffix, u"txt"_qs);
    EXPECT_TRUE(request.confirmOverwrite);

    const std::u16string text = toU16(dialog.resultText());
    QFile ansi(ansiPath);
    ASSERT_TRUE(ansi.open(QIODevice::ReadOnly));
    const std::string expectedAnsi = text::toAnsi(text);
    EXPECT_EQ(ansi.readAll(), QByteArray::fromStdString(expectedAnsi));
    QFile unicode(unicodePath);
    ASSERT_TRUE(unicode.open(QIODevice::ReadOnly));
    const QByteArray bytes = unicode.readAll();
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                 (bytes.size() - 2) / 2),
              dialog.resultText());
}

TEST_F(ResultDialogTest, SaveNeverSuggestsTheGlossaryItself) {
    QTemporaryDir dir;
    const QString glossary = dir.filePath(u"ord.txt"_qs);
    m_prompter.answerFiles({}, 0);
    ResultDialog dialog(*m_run, m_settings, false, nullptr, glossary);
    EXPECT_FALSE(dialog.saveResult());
    const auto& request = std::get<FileRequest>(m_prompter.questions().at(0));
    EXPECT_EQ(request.fileName, QString());
    EXPECT_EQ(request.startFolder, dir.path());
}

TEST_F(ResultDialogTest, SaveThatCannotWriteSaysSoAndLeavesNoFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"missing/result.txt"_qs);
    m_prompter.answerFiles({path}, 0).answer(MessageAnswer::Ok);
    ResultDialog dialog(*m_run, m_settings, false);
    EXPECT_FALSE(dialog.saveResult());
    ASSERT_EQ(m_prompter.messages().size(), 1u);
    EXPECT_EQ(m_prompter.messages()[0].text, u"Det gick inte att spara filen "_qs + path + u'.');
    EXPECT_EQ(m_prompter.messages()[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ResultDialogTest, TypingInTheListSelectsTheNextRowBeginningWithIt) {
    ResultDialog dialog(*m_run, m_settings, false);
    dialog.show();
    auto* list = child<QTreeView>(&dialog, "list");
    list->setCurrentIndex(list->model()->index(0, 1)); // a click in another column
    QTest::keyClicks(list, u"ORD2"_qs);
    EXPECT_EQ(list->currentIndex().row(), 2);
}

TEST_F(ResultDialogTest, FlagSettingsChangeTheSummaryAndRefuseCrossingLimits) {
    ResultDialog dialog(*m_run, m_settings, false);
    // Defaults: ord0 (100 %) is flagged, ord1 (0 %) unflagged.
    EXPECT_EQ(labelText(&dialog, "flagSummary"),
              u"1 glosor kommer att flaggas, 1 glosor kommer att avflaggas."_qs);
    m_prompter.answer(MessageAnswer::Ok);
    const auto onFlagSettings = whenModal<FlagSettingsDialog>([&](FlagSettingsDialog* settings) {
        auto* flagLimit = child<QSpinBox>(settings, "flagWordLimit");
        auto* unflagLimit = child<QSpinBox>(settings, "unFlagWordLimit");
        flagLimit->setValue(50);
        unflagLimit->setValue(50);
        child<QPushButton>(settings, "ok")->click();
        EXPECT_TRUE(settings->isVisible()); // refused with 62126
        child<QCheckBox>(settings, "unFlagWord")->setChecked(false);
        EXPECT_FALSE(unflagLimit->isEnabled());
        child<QPushButton>(settings, "ok")->click();
    });
    child<QPushButton>(&dialog, "flagSettings")->click();

    ASSERT_EQ(m_prompter.messages().size(), 1u);
    EXPECT_EQ(m_prompter.messages()[0].text,
              u"Värdet för att avflagga glosor får inte vara större än värdet för att flagga "
              u"glosor."_qs);
    EXPECT_EQ(quiz().flagWordLimit, 50);
    EXPECT_FALSE(quiz().unFlagWord);
    EXPECT_EQ(quiz().unFlagWordLimit, 50);
    EXPECT_EQ(labelText(&dialog, "flagSummary"), u"1 glosor kommer att flaggas."_qs);
}

TEST_F(ResultDialogTest, TheDialogFontReachesTheFlagSettingsAndTheHeadingsFit) {
    m_settings.misc.useOtherFont = true;
    m_settings.misc.fontName = u"DejaVu Sans";
    m_settings.misc.fontSize = 18;
    ResultDialog dialog(*m_run, m_settings, false);
    auto* list = child<QTreeView>(&dialog, "list");
    for (int c = 0; c < list->model()->columnCount(); ++c) {
        EXPECT_GE(list->columnWidth(c), list->header()->sectionSizeHint(c)) << "column " << c;
    }
    int fontSize = 0;
    const auto onFlagSettings = whenModal<FlagSettingsDialog>([&](FlagSettingsDialog* settings) {
        fontSize = settings->font().pointSize();
        child<QPushButton>(settings, "cancel")->click();
    });
    child<QPushButton>(&dialog, "flagSettings")->click();
    EXPECT_EQ(fontSize, 18);
}

TEST_F(ResultDialogTest, FlagSettingsCancelStoresNothing) {
    const QuizSettings before = quiz();
    FlagSettingsDialog dialog(quiz());
    child<QCheckBox>(&dialog, "changeUnasked")->setChecked(true);
    child<QComboBox>(&dialog, "changeUnaskedTo")->setCurrentIndex(1);
    child<QSpinBox>(&dialog, "flagWordLimit")->setValue(80);
    child<QPushButton>(&dialog, "cancel")->click();
    EXPECT_EQ(quiz(), before);
}

} // namespace
} // namespace lexicor::test
