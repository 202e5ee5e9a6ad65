#include "app/SettingsSheet.h"

#include <functional>
#include <ostream>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/FileAssociation.h"
#include "doubles/ScriptedSpeech.h"
#include "games/SpinEdit.h"
#include "platform/Installable.h"
#include "qt/BothLanguages.h"
#include "qt/Mnemonics.h"
#include "qt/ModalDialogs.h"
#include "qt/TabOrder.h"
#include "resources/LanguageModule.h"
#include "resources/ResourceIds.h"
#include "settings/AppSettings.h"
#include "support/ReadAloud.h"
#include "support/WindowTexts.h"
#include "text/Utf.h"

namespace lexicor::test {
namespace {

class SettingsSheetTest : public ::testing::Test {
protected:
    SettingsSheetTest() : settings(*env.store) { settings.setDefaults(); }

    // Runs the sheet with both pages shown; `handle` works it and says whether to
    // press OK. Returns whether the sheet was accepted.
    bool run(const std::function<bool(PropertySheet&)>& handle) {
        const auto onSheet = test::whenModal<PropertySheet>([&](PropertySheet* sheet) {
            sheet->setCurrentIndex(1);
            sheet->setCurrentIndex(0);
            if (handle(*sheet))
                sheet->accept();
            else if (sheet->isVisible())
                sheet->reject();
        });
        SettingsSheetContext context;
        context.programPath = QStringLiteral("/opt/lexicor/bin/lexicor");
        context.chooseLanguage = [this](QWidget*) { ++languageChoices; };
        context.languageNames = {QStringLiteral("Svenska"), QStringLiteral("Engelska")};
        return runSettingsSheet(settings, context, nullptr);
    }

    template <class W = QWidget>
    static W* control(PropertySheet& sheet, int id) {
        W* widget = sheet.findChild<W*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }

    test::AppTestEnvironment env;
    AppSettings settings;
    int languageChoices = 0;
};

TEST_F(SettingsSheetTest, EveryControlShowsItsFieldAndOkWritesItBack) {
    const std::vector<std::pair<int, std::function<bool&(AppSettings&)>>> checks{
        {1150, [](AppSettings& s) -> bool& { return s.misc.autoOpen; }},
        {1114, [](AppSettings& s) -> bool& { return s.editor.lang1first; }},
        {1115, [](AppSettings& s) -> bool& { return s.editor.newwordflag; }},
        {1447, [](AppSettings& s) -> bool& { return s.editor.sortNewWords; }},
        {1124, [](AppSettings& s) -> bool& { return s.editor.quickedit; }},
        {1223, [](AppSettings& s) -> bool& { return s.editor.alwaysSaveInUnicode; }},
        {1156, [](AppSettings& s) -> bool& { return s.editor.synonymWarning; }},
        {1370, [](AppSettings& s) -> bool& { return s.editor.duplicateWarning; }},
        {1371, [](AppSettings& s) -> bool& { return s.editor.duplicateCheckBeforeQuiz; }},
        {1443, [](AppSettings& s) -> bool& { return s.misc.useOtherFontQuizOnly; }},
        {1416, [](AppSettings& s) -> bool& { return s.misc.useOtherFont; }},
    };
    settings.misc.useOtherFont = true; // so that "only in quizzes" can be clicked
    const AppSettings before = settings;
    EXPECT_TRUE(run([&](PropertySheet& sheet) {
        for (const auto& [id, field] : checks) {
            EXPECT_EQ(control<QCheckBox>(sheet, id)->isChecked(), field(settings)) << id;
            sheet.setCurrentIndex(id == 1416 || id == 1443 ? 1 : 0);
            control<QCheckBox>(sheet, id)->click();
        }
        sheet.setCurrentIndex(0);
        EXPECT_EQ(control<SpinEdit>(sheet, 1415)->number(), 10);
        control<SpinEdit>(sheet, 1415)->setNumber(25);
        EXPECT_EQ(control<QComboBox>(sheet, 1438)->currentText(), QStringLiteral("Till höger"));
        control<QComboBox>(sheet, 1438)->setCurrentIndex(1);
        control<SpinEdit>(sheet, 1199)->setNumber(500000);
        sheet.setCurrentIndex(1);
        control<QLineEdit>(sheet, 1118)->setText(QStringLiteral("%author %date"));
        control<QLineEdit>(sheet, 1119)->setText(QStringLiteral("Av %author"));
        return true;
    }));
    for (const auto& [id, field] : checks) {
        AppSettings copy = before;
        EXPECT_NE(field(settings), field(copy)) << id;
    }
    EXPECT_EQ(settings.editor.undoSize, 25);
    EXPECT_EQ(settings.easyKey.dock, 1);
    EXPECT_EQ(settings.editor.duplicateCheckBeforeQuizMax, 500000);
    EXPECT_EQ(settings.editor.standardFilename, u"%author %date");
    EXPECT_EQ(settings.editor.standardComments, u"Av %author");
}

TEST_F(SettingsSheetTest, EveryPageGivesEachControlItsOwnAltKeyInBothLanguages) {
    inSwedishAndEnglish([&] {
        run([](PropertySheet& sheet) {
            for (int page = 0; page < sheet.pageCount(); ++page) {
                sheet.setCurrentIndex(page);
                EXPECT_EQ(mnemonicClashes(sheet), std::vector<std::string>()) << "page " << page;
            }
            return false;
        });
    });
}

TEST_F(SettingsSheetTest, TabGoesThroughEachPageInReadingOrderAndThenToOkAndCancel) {
    run([](PropertySheet& sheet) {
        for (int page = 0; page < sheet.pageCount(); ++page) {
            sheet.setCurrentIndex(page);
            EXPECT_EQ(stepsAgainstReadingOrder(sheet), std::vector<std::string>())
                << "page " << page;
            const std::vector<QWidget*> order = tabOrder(sheet);
            const auto* last = order.empty() ? nullptr : qobject_cast<QPushButton*>(order.back());
            EXPECT_TRUE(last && last->text() == stringText(strings::kCancel)) << "page " << page;
        }
        return false;
    });
}

TEST_F(SettingsSheetTest, CancelWritesNothing) {
    const AppSettings before = settings;
    EXPECT_FALSE(run([](PropertySheet& sheet) {
        control<QCheckBox>(sheet, 1150)->click();
        control<SpinEdit>(sheet, 1415)->setNumber(3);
        return false;
    }));
    EXPECT_TRUE(settings.editor == before.editor && settings.misc == before.misc);
}

TEST_F(SettingsSheetTest, TheLimitFollowsItsCheckAndIsWrittenEvenWhenOff) {
    EXPECT_TRUE(run([](PropertySheet& sheet) {
        auto* check = control<QCheckBox>(sheet, 1371);
        check->click();
        for (int id : {1199, 1201, 1202})
            EXPECT_FALSE(control(sheet, id)->isEnabled()) << id;
        control<SpinEdit>(sheet, 1199)->setNumber(77);
        return true;
    }));
    EXPECT_FALSE(settings.editor.duplicateCheckBeforeQuiz);
    EXPECT_EQ(settings.editor.duplicateCheckBeforeQuizMax, 77);
}

TEST_F(SettingsSheetTest, NumbersOutsideWhatTheFieldsAcceptKeepTheSheetOpen) {
    EXPECT_TRUE(run([this](PropertySheet& sheet) {
        control<SpinEdit>(sheet, 1199)->setNumber(1000001);
        env.prompter.answer(MessageAnswer::Ok);
        sheet.accept();
        EXPECT_TRUE(sheet.isVisible());
        control<SpinEdit>(sheet, 1199)->setNumber(1000000);
        control<SpinEdit>(sheet, 1415)->setNumber(1001);
        env.prompter.answer(MessageAnswer::Ok);
        sheet.accept();
        EXPECT_TRUE(sheet.isVisible());
        control<SpinEdit>(sheet, 1415)->setNumber(1000);
        return true;
    }));
    EXPECT_EQ(settings.editor.duplicateCheckBeforeQuizMax, 1000000);
    EXPECT_EQ(settings.editor.undoSize, 1000);
}

TEST_F(SettingsSheetTest, ResetRestoresTheDefaultsButTheLanguageAndClosesAsCancel) {
    settings.editor.undoSize = 50;
    settings.easyKey.dock = 0;
    settings.quiz.quizNumber = 7;
    settings.misc.languageFile = u"english.lexmod";
    settings.misc.plugInUse = true;
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Cancel}) {
        env.prompter.answer(answer);
        EXPECT_FALSE(run([](PropertySheet& sheet) {
            control<QPushButton>(sheet, 1196)->click();
            EXPECT_TRUE(sheet.isVisible());
            return false;
        }));
        EXPECT_EQ(settings.editor.undoSize, 50);
    }
    env.prompter.answer(MessageAnswer::Yes);
    EXPECT_FALSE(run([](PropertySheet& sheet) {
        control<SpinEdit>(sheet, 1415)->setNumber(99);
        control<QPushButton>(sheet, 1196)->click();
        QApplication::processEvents();
        EXPECT_FALSE(sheet.isVisible());
        return false;
    }));
    const auto& question = std::get<MessageRequest>(env.prompter.questions().back());
    EXPECT_EQ(question.defaultButton, MessageAnswer::No);
    EXPECT_EQ(settings.editor.undoSize, 10) << "the page does not write its values back";
    EXPECT_EQ(settings.easyKey.dock, 2);
    EXPECT_EQ(settings.quiz.quizNumber, QuizSettings::defaults().quizNumber);
    EXPECT_EQ(settings.misc.languageFile, u"english.lexmod");
    EXPECT_TRUE(settings.misc.plugInUse);
    EXPECT_TRUE(env.prompter.problems().isEmpty());
}

TEST_F(SettingsSheetTest, AChosenFontSwitchesTheDialogFontOnAndIsShown) {
    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPointSizeF(13.5);
    env.prompter.answerFont(chosen);
    EXPECT_TRUE(run([](PropertySheet& sheet) {
        sheet.setCurrentIndex(1);
        EXPECT_FALSE(control(sheet, 1443)->isEnabled());
        EXPECT_EQ(control<QLabel>(sheet, 1434)->text(), QStringLiteral("Tahoma, 11 punkter."));
        control<QPushButton>(sheet, 1417)->click();
        EXPECT_TRUE(control<QCheckBox>(sheet, 1416)->isChecked());
        EXPECT_TRUE(control(sheet, 1443)->isEnabled());
        EXPECT_EQ(control<QLabel>(sheet, 1434)->text(),
                  QStringLiteral("DejaVu Serif, 13 punkter."));
        return true;
    }));
    const auto& request = std::get<FontRequest>(env.prompter.questions().back());
    EXPECT_EQ(request.initial.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(request.initial.pointSize(), 11);
    EXPECT_TRUE(settings.misc.useOtherFont);
    EXPECT_EQ(settings.misc.fontName, u"DejaVu Serif");
    EXPECT_EQ(settings.misc.fontSize, 13);
}

TEST_F(SettingsSheetTest, TheCommentsVariablesLeaveOutCommentsAndTheWordCount) {
    run([](PropertySheet& sheet) {
        sheet.setCurrentIndex(1);
        auto texts = [&](int button) {
            QStringList items;
            for (QAction* action : control<QPushButton>(sheet, button)->menu()->actions())
                items << action->text();
            return items;
        };
        EXPECT_EQ(texts(1087).size(), 6);
        EXPECT_EQ(texts(1088),
                  (QStringList{QStringLiteral("Språk &1"), QStringLiteral("Språk &2"),
                               QStringLiteral("&Författare"), QStringLiteral("&Datum")}));
        return false;
    });
}

TEST_F(SettingsSheetTest, ChangeLanguageOpensTheChooser) {
    run([](PropertySheet& sheet) {
        sheet.setCurrentIndex(1);
        control<QPushButton>(sheet, 1446)->click();
        return false;
    });
    EXPECT_EQ(languageChoices, 1);
}

// The voices page is the third; each language name has a language combo and a voice
// combo named after it.
constexpr int kVoicesPage = 2;

QComboBox* voiceBox(PropertySheet& sheet, const QString& name,
                    const QString& kind = QStringLiteral("voice:")) {
    auto* box = sheet.findChild<QComboBox*>(kind + name);
    EXPECT_NE(box, nullptr) << name.toStdString();
    return box;
}

QComboBox* voiceNameBox(PropertySheet& sheet, const QString& name) {
    return voiceBox(sheet, name, QStringLiteral("voiceName:"));
}

// The line above the voices that says why they are greyed; empty while it is hidden.
QString shownReason(PropertySheet& sheet) {
    auto* label = sheet.findChild<QLabel*>(QStringLiteral("voicesUnavailable"));
    EXPECT_NE(label, nullptr);
    return label && label->isVisibleTo(&sheet) ? label->text() : QString();
}

TEST_F(SettingsSheetTest, VoicesListTheGlossarysAndTheChosenNamesAndOkStoresTheChoice) {
    ScriptedSpeech speech;
    ScopedOverride<Speech> speechOverride{speech};
    settings.quiz.speechLanguages = {u"Klingonska=de"};
    EXPECT_TRUE(run([](PropertySheet& sheet) {
        sheet.setCurrentIndex(kVoicesPage);
        EXPECT_EQ(
            sheet.findChildren<QComboBox*>(QRegularExpression(QStringLiteral("^voice:"))).size(),
            3);
        QComboBox* swedish = voiceBox(sheet, QStringLiteral("Svenska"));
        EXPECT_TRUE(swedish->isEnabled());
        EXPECT_EQ(swedish->currentText(), stringText(strings::kVoiceAutomatic));
        // Automatic, then the scripted service's three voices.
        EXPECT_EQ(swedish->count(), 4);
        EXPECT_EQ(voiceBox(sheet, QStringLiteral("Klingonska"))->currentData(), u"de"_qs);
        QComboBox* english = voiceBox(sheet, QStringLiteral("Engelska"));
        english->setCurrentIndex(english->findData(u"de"_qs));
        voiceBox(sheet, QStringLiteral("Klingonska"))->setCurrentIndex(0);
        return true;
    }));
    EXPECT_EQ(settings.quiz.speechLanguages, (std::vector<std::u16string>{u"Engelska=de"}));

    ReadAloud reader(settings.quiz.speechLanguages, {});
    EXPECT_TRUE(reader.read(u"house", u"Engelska"));
    EXPECT_TRUE(reader.read(u"hus", u"Svenska"));
    EXPECT_EQ(speech.said(),
              (std::vector<ScriptedSpeech::Said>{{u"house"_qs, u"de"_qs}, {u"hus"_qs, u"sv"_qs}}));
}

TEST_F(SettingsSheetTest, VoicesOfferTheServicesNamedVoicesAndOkStoresOne) {
    ScriptedSpeech speech;
    ScopedOverride<Speech> speechOverride{speech};
    speech.setVoiceNames(u"en"_qs, {u"Alan"_qs, u"Kate / UK"_qs});
    EXPECT_TRUE(run([](PropertySheet& sheet) {
        sheet.setCurrentIndex(kVoicesPage);
        EXPECT_EQ(voiceNameBox(sheet, QStringLiteral("Svenska"))->count(), 1)
            << "automatic only: no named Swedish voices";
        QComboBox* language = voiceBox(sheet, QStringLiteral("Engelska"));
        QComboBox* voice = voiceNameBox(sheet, QStringLiteral("Engelska"));
        EXPECT_EQ(voice->count(), 3) << "automatic and the two English voices";
        EXPECT_EQ(voice->itemText(2), u"Kate / UK"_qs);
        language->setCurrentIndex(language->findData(u"de"_qs));
        EXPECT_EQ(voice->count(), 1) << "the voices follow the language";
        language->setCurrentIndex(0);
        voice->setCurrentIndex(2);
        return true;
    }));
    EXPECT_EQ(settings.quiz.speechLanguages,
              (std::vector<std::u16string>{u"Engelska=en/Kate / UK"}));

    EXPECT_FALSE(run([](PropertySheet& sheet) {
        sheet.setCurrentIndex(kVoicesPage);
        EXPECT_EQ(voiceBox(sheet, QStringLiteral("Engelska"))->currentData(), QString())
            << "the table's own language";
        EXPECT_EQ(voiceNameBox(sheet, QStringLiteral("Engelska"))->currentData(), u"Kate / UK"_qs);
        return false;
    }));
    ReadAloud reader(settings.quiz.speechLanguages, {});
    EXPECT_TRUE(reader.read(u"house", u"Engelska"));
    EXPECT_EQ(speech.said(),
              (std::vector<ScriptedSpeech::Said>{{u"house"_qs, u"en"_qs, u"Kate / UK"_qs}}));
}

TEST_F(SettingsSheetTest, VoicesFillInWhenTheServiceAnswersWhileThePageIsOpen) {
    ScriptedSpeech speech(Speech::State::starting);
    ScopedOverride<Speech> speechOverride{speech};
    settings.quiz.speechLanguages = {u"Engelska=de"};
    EXPECT_TRUE(run([&speech](PropertySheet& sheet) {
        sheet.setCurrentIndex(kVoicesPage);
        QComboBox* english = voiceBox(sheet, QStringLiteral("Engelska"));
        EXPECT_FALSE(english->isEnabled());
        EXPECT_EQ(english->toolTip(), stringText(strings::kSpeechStarting));
        EXPECT_EQ(shownReason(sheet), stringText(strings::kSpeechStarting));
        EXPECT_EQ(english->count(), 2) << "automatic and the kept choice";

        speech.answer(Speech::State::ready);
        EXPECT_TRUE(english->isEnabled());
        EXPECT_EQ(english->toolTip(), QString());
        EXPECT_EQ(shownReason(sheet), QString());
        EXPECT_EQ(english->count(), 4) << "automatic and the service's three languages";
        EXPECT_EQ(english->currentData(), u"de"_qs);
        return true;
    }));
    EXPECT_EQ(settings.quiz.speechLanguages, (std::vector<std::u16string>{u"Engelska=de"}));
}

TEST_F(SettingsSheetTest, VoicesCancelStoresNothing) {
    ScriptedSpeech speech;
    ScopedOverride<Speech> speechOverride{speech};
    settings.quiz.speechLanguages = {u"Engelska=en-GB"};
    EXPECT_FALSE(run([](PropertySheet& sheet) {
        sheet.setCurrentIndex(kVoicesPage);
        // A choice the service has no voice for is shown as it is.
        EXPECT_EQ(voiceBox(sheet, QStringLiteral("Engelska"))->currentData(), u"en-GB"_qs);
        voiceBox(sheet, QStringLiteral("Engelska"))->setCurrentIndex(0);
        voiceBox(sheet, QStringLiteral("Svenska"))->setCurrentIndex(2);
        return false;
    }));
    EXPECT_EQ(settings.quiz.speechLanguages, (std::vector<std::u16string>{u"Engelska=en-GB"}));
}

TEST_F(SettingsSheetTest, VoicesAreGreyWithTheReasonWithoutASpeechService) {
    struct Case {
        const char* name;
        Speech::State state;
        int reason;
    };
    const Case cases[] = {{"no speech module", Speech::State::missing, strings::kSpeechMissing},
                          {"service silent", Speech::State::silent, strings::kSpeechSilent}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedSpeech speech(c.state);
        ScopedOverride<Speech> speechOverride{speech};
        settings.quiz.speechLanguages = {u"Engelska=de"};
        EXPECT_TRUE(run([&c](PropertySheet& sheet) {
            sheet.setCurrentIndex(kVoicesPage);
            QComboBox* english = voiceBox(sheet, QStringLiteral("Engelska"));
            EXPECT_FALSE(english->isEnabled());
            EXPECT_EQ(english->toolTip(), stringText(c.reason));
            EXPECT_EQ(shownReason(sheet), stringText(c.reason));
            EXPECT_EQ(english->currentData(), u"de"_qs);
            return true;
        }));
        EXPECT_EQ(settings.quiz.speechLanguages, (std::vector<std::u16string>{u"Engelska=de"}));
    }
}

// The association goes into a data folder of the test's own.
class FileAssociationTest : public SettingsSheetTest {
protected:
    void SetUp() override {
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    }
    void TearDown() override {
        qunsetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", configHome);
    }
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir home;
};

TEST_F(FileAssociationTest, AnsweredYesMakesLexicorTheDefaultForGlossaries) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
        GTEST_SKIP() << "xdg-mime is not installed";
    env.prompter.answer(MessageAnswer::No);
    run([](PropertySheet& sheet) {
        control<QPushButton>(sheet, 1348)->click();
        return false;
    });
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("data/applications/lexicor.desktop"))));

    env.prompter.answer(MessageAnswer::Yes).answer(MessageAnswer::Ok);
    run([](PropertySheet& sheet) {
        control<QPushButton>(sheet, 1348)->click();
        return false;
    });
    EXPECT_EQ(std::get<MessageRequest>(env.prompter.questions().back()).text,
              QStringLiteral("Glosfiler har associerats med Lexicor."));
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                             QLatin1String(kGlossaryMimeType)});
    ASSERT_TRUE(query.waitForFinished(60000));
    EXPECT_EQ(query.readAllStandardOutput().trimmed(), QByteArray(kDesktopEntryName));

    QFile entry(home.filePath(QStringLiteral("data/applications/lexicor.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    EXPECT_TRUE(text.contains("\nExec=/opt/lexicor/bin/lexicor %F\n"));
    EXPECT_TRUE(text.contains("MimeType=application/x-lexicor-glossary;"));
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("data/mime/packages/lexicor.xml"))));
    EXPECT_TRUE(QFile::exists(
        home.filePath(QStringLiteral("data/icons/hicolor/scalable/apps/lexicor.svg"))));
    EXPECT_TRUE(env.prompter.problems().isEmpty());
}

TEST_F(FileAssociationTest, AnUnwritableDataFolderIsReported) {
    QFile blocker(home.filePath(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    env.prompter.answer(MessageAnswer::Yes).answer(MessageAnswer::Ok);
    run([](PropertySheet& sheet) {
        control<QPushButton>(sheet, 1348)->click();
        return false;
    });
    const auto& report = std::get<MessageRequest>(env.prompter.questions().back());
    EXPECT_TRUE(report.text.startsWith(QStringLiteral("Det gick inte att associera filtyper")));
    EXPECT_EQ(report.icon, MessageIcon::Warning);
}

struct ExecCase {
    const char* name;
    const char* path;
    const char* exec;
};

// Test names and failures show the case by its name, not its bytes.
void PrintTo(const ExecCase& c, std::ostream* os) {
    *os << c.name;
}

class DesktopExec : public ::testing::TestWithParam<ExecCase> {};

TEST_P(DesktopExec, QuotesWhatTheDesktopWouldSplitOrExpand) {
    EXPECT_EQ(desktopExecLine(QString::fromUtf8(GetParam().path)),
              QString::fromUtf8(GetParam().exec));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DesktopExec,
    ::testing::Values(ExecCase{"Plain", "/usr/bin/lexicor", "/usr/bin/lexicor %F"},
                      ExecCase{"Space", "/home/a b/lexicor", "\"/home/a b/lexicor\" %F"},
                      ExecCase{"Dollar", "/x/$HOME/lexicor", "\"/x/\\\\$HOME/lexicor\" %F"},
                      ExecCase{"Percent", "/x/100%/lexicor", "/x/100%%/lexicor %F"},
                      ExecCase{"LineBreak", "/x/a\nb", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lexicor::test
