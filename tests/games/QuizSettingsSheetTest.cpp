#include "games/QuizSettingsSheet.h"

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "doubles/ScriptedPrompter.h"
#include "games/SpinEdit.h"
#include "platform/Sound.h"
#include "qt/BothLanguages.h"
#include "qt/Mnemonics.h"
#include "qt/ModalDialogs.h"
#include "qt/TabOrder.h"
#include "resources/LanguageModule.h"
#include "settings/QuizSettings.h"
#include "text/Utf.h"

namespace lexicor::test {
namespace {

// Settings unlike the defaults in every field the sheet edits, so that a field
// written from the wrong control shows.
QuizSettings unusualSettings() {
    QuizSettings s = QuizSettings::defaults();
    s.showLanguage = 1;
    s.characterCheck = 1;
    s.ignoreCase = true;
    s.showAnswer = false;
    s.showAnswerIfOneCorrect = true;
    s.requiz = 1;
    s.requizMax = false;
    s.requizNumber = 7;
    s.order = 1;
    s.learning = true;
    s.allowChanges = false;
    s.quizNumber = 5;
    s.includeFlaggedWords = 0;
    s.includeFlaggedProbability = 33;
    s.showResult = false;
    s.wordsToQuiz = 2;
    s.numberOfWords = 12;
    s.partOfWords = 40;
    s.playRight = false;
    s.playWrong = false;
    s.rightSoundFile = u"ja.wav";
    s.speakRightAnswer = true;
    s.wrongSoundFile = u"nej.wav";
    s.selectedTestedWordsAfterQuiz = false;
    return s;
}

class QuizSettingsSheetTest : public ::testing::Test {
public:
    void open(const QuizSettings& start = QuizSettings::defaults()) {
        settings = start;
        QuizSettingsSheetContext context;
        context.language1 = QStringLiteral("Svenska");
        context.language2 = QStringLiteral("Engelska");
        context.applicationFolder = programFolder.path();
        sheet = std::make_unique<QuizSettingsSheet>(settings, context);
        sheet->show();
        // Every page is shown once, as a user looking through them would.
        for (int i = sheet->pageCount() - 1; i >= 0; --i)
            sheet->setCurrentIndex(i);
    }

    template <class W = QWidget>
    W* control(int id) const {
        W* widget = sheet->findChild<W*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }

    void ok() { sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }
    void cancel() {
        sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    }
    void type(int id, const QString& text) {
        auto* edit = control<SpinEdit>(id);
        edit->editor()->selectAll();
        QTest::keyClick(edit->editor(), Qt::Key_Delete);
        QTest::keyClicks(edit->editor(), text);
    }

    QTemporaryDir programFolder;
    ScriptedPrompter prompter;
    ScopedOverride<Prompter> usePrompter{prompter};
    RecordingSoundPlayer sound;
    ScopedOverride<SoundPlayer> useSound{sound};
    QuizSettings settings;
    std::unique_ptr<QuizSettingsSheet> sheet;
};

TEST_F(QuizSettingsSheetTest, PagesTitlesAndDirectionCaptions) {
    open();
    const QTabWidget* tabs = sheet->tabs();
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Förhörsinställningar"));
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Allmänt"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Glosor i förhör"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Felhantering"));
    EXPECT_EQ(control<QRadioButton>(1368)->text(), QStringLiteral("&Från Svenska till Engelska"));
    EXPECT_EQ(control<QRadioButton>(1369)->text(), QStringLiteral("F&rån Engelska till Svenska"));
    EXPECT_EQ(control<QComboBox>(1180)->count(), 4);
    EXPECT_EQ(control<QComboBox>(1403)->itemText(2), QStringLiteral("Ibland"));
    EXPECT_EQ(control<QComboBox>(1072)->itemText(1), QStringLiteral("Endast bokstäver"));
    EXPECT_EQ(control<QComboBox>(1081)->itemText(1), QStringLiteral("Baklänges"));
}

TEST_F(QuizSettingsSheetTest, EveryPageTakesTabInReadingOrderAndHasItsOwnAltKeys) {
    inSwedishAndEnglish([&] {
        open();
        for (int page = 0; page < sheet->pageCount(); ++page) {
            sheet->setCurrentIndex(page);
            EXPECT_EQ(stepsAgainstReadingOrder(*sheet), std::vector<std::string>()) << page;
            EXPECT_EQ(mnemonicClashes(*sheet), std::vector<std::string>()) << page;
        }
        sheet.reset();
    });
}

TEST_F(QuizSettingsSheetTest, CtrlTabTurnsThePagesFromAComboBoxToo) {
    open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    sheet->setCurrentIndex(0);
    auto* order = control<QComboBox>(1180);
    order->setFocus();
    QTest::keyClick(order, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(sheet->tabs()->currentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(sheet->tabs()->currentIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(sheet->tabs()->currentIndex(), 2) << "round from the first page to the last";
}

TEST_F(QuizSettingsSheetTest, OkWithoutChangesWritesBackWhatWasLoaded) {
    for (const QuizSettings& start : {QuizSettings::defaults(), unusualSettings()}) {
        open(start);
        ok();
        EXPECT_EQ(sheet->result(), QDialog::Accepted);
        EXPECT_EQ(settings, start);
    }
    EXPECT_TRUE(prompter.problems().isEmpty());
}

TEST_F(QuizSettingsSheetTest, EachControlWritesItsField) {
    using Change = std::function<void(QuizSettingsSheetTest&)>;
    using Expect = std::function<void(QuizSettings&)>;
    struct Case {
        const char* name;
        Change change;
        Expect expected; // applied to the defaults
    };
    auto tick = [](int id) {
        return [id](QuizSettingsSheetTest& t) { t.control<QCheckBox>(id)->click(); };
    };
    auto pick = [](int id, int line) {
        return [id, line](QuizSettingsSheetTest& t) {
            t.control<QComboBox>(id)->setCurrentIndex(line);
        };
    };
    auto press = [](int id) {
        return [id](QuizSettingsSheetTest& t) { t.control<QRadioButton>(id)->click(); };
    };
    const Case cases[] = {
        {"passes", [](QuizSettingsSheetTest& t) { t.type(1085, QStringLiteral("100")); },
         [](QuizSettings& s) { s.quizNumber = 100; }},
        {"result", tick(1089), [](QuizSettings& s) { s.showResult = false; }},
        {"select tested", tick(1120),
         [](QuizSettings& s) { s.selectedTestedWordsAfterQuiz = false; }},
        {"learning", tick(1083), [](QuizSettings& s) { s.learning = true; }},
        {"changes", tick(1084), [](QuizSettings& s) { s.allowChanges = false; }},
        {"order", pick(1081, 0), [](QuizSettings& s) { s.order = 0; }},
        {"direction", press(1369), [](QuizSettings& s) { s.showLanguage = 1; }},
        {"number of words",
         [](QuizSettingsSheetTest& t) {
             t.control<QComboBox>(1180)->setCurrentIndex(1);
             t.type(1182, QStringLiteral("1000"));
         },
         [](QuizSettings& s) {
             s.wordsToQuiz = 1;
             s.numberOfWords = 1000;
         }},
        {"share of words",
         [](QuizSettingsSheetTest& t) {
             t.control<QComboBox>(1180)->setCurrentIndex(2);
             t.type(1185, QStringLiteral("1"));
         },
         [](QuizSettings& s) {
             s.wordsToQuiz = 2;
             s.partOfWords = 1;
         }},
        {"selected words", pick(1180, 3), [](QuizSettings& s) { s.wordsToQuiz = 3; }},
        {"flagged never", pick(1403, 0), [](QuizSettings& s) { s.includeFlaggedWords = 0; }},
        {"probability", [](QuizSettingsSheetTest& t) { t.type(1405, QStringLiteral("99")); },
         [](QuizSettings& s) { s.includeFlaggedProbability = 99; }},
        {"character check", pick(1072, 2), [](QuizSettings& s) { s.characterCheck = 2; }},
        {"ignore case", tick(1800), [](QuizSettings& s) { s.ignoreCase = true; }},
        {"show answer", tick(1075), [](QuizSettings& s) { s.showAnswer = false; }},
        {"show all answers", tick(1206), [](QuizSettings& s) { s.showAnswerIfOneCorrect = true; }},
        {"right sound",
         [](QuizSettingsSheetTest& t) {
             t.control<QCheckBox>(1109)->click();
             t.control<QLineEdit>(1092)->setText(QStringLiteral("/ljud/bra.wav"));
         },
         [](QuizSettings& s) {
             s.playRight = false;
             s.rightSoundFile = u"/ljud/bra.wav";
         }},
        {"wrong sound",
         [](QuizSettingsSheetTest& t) {
             t.control<QCheckBox>(11110)->click();
             t.control<QLineEdit>(11093)->setText(QStringLiteral("dåligt.wav"));
         },
         [](QuizSettings& s) {
             s.playWrong = false;
             s.wrongSoundFile = u"dåligt.wav";
         }},
        // The radios stand as none, at once, after the quiz; the values are 0, 2, 1.
        {"no requiz", press(1191), [](QuizSettings& s) { s.requiz = 0; }},
        {"requiz after the quiz", press(1193), [](QuizSettings& s) { s.requiz = 1; }},
        {"requiz limit",
         [](QuizSettingsSheetTest& t) {
             t.control<QRadioButton>(1193)->click();
             t.type(1079, QStringLiteral("100"));
         },
         [](QuizSettings& s) {
             s.requiz = 1;
             s.requizNumber = 100;
         }},
        {"unlimited requiz",
         [](QuizSettingsSheetTest& t) {
             t.control<QRadioButton>(1193)->click();
             t.control<QCheckBox>(1078)->click();
         },
         [](QuizSettings& s) {
             s.requiz = 1;
             s.requizMax = false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.change(*this);
        ok();
        EXPECT_EQ(sheet->result(), QDialog::Accepted);
        QuizSettings expected = QuizSettings::defaults();
        c.expected(expected);
        EXPECT_EQ(settings, expected);
    }
    EXPECT_TRUE(prompter.problems().isEmpty());
}

TEST_F(QuizSettingsSheetTest, RequizRadioFollowsTheStoredValue) {
    const std::pair<int, int> radioOf[] = {{0, 1191}, {1, 1193}, {2, 1192}};
    for (auto [requiz, radio] : radioOf) {
        QuizSettings start = QuizSettings::defaults();
        start.requiz = requiz;
        open(start);
        EXPECT_TRUE(control<QRadioButton>(radio)->isChecked()) << requiz;
    }
}

TEST_F(QuizSettingsSheetTest, CancelChangesNothing) {
    open(unusualSettings());
    control<QCheckBox>(1089)->click();
    control<QRadioButton>(1368)->click();
    control<QComboBox>(1180)->setCurrentIndex(0);
    control<QRadioButton>(1192)->click();
    type(1405, QStringLiteral("0"));
    cancel();
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_EQ(settings, unusualSettings());
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(QuizSettingsSheetTest, WordChoicePageEnabling) {
    const int numberGroup[] = {1427, 1181, 1182, 1190};
    const int shareGroup[] = {1528, 1187, 1185, 1189};
    const int flagged[] = {1430, 1404, 1403};
    const int probabilityGroup[] = {1031, 1009, 1405, 1033};
    struct Case {
        int wordsToQuiz;
        int includeFlagged;
        bool number, share, probability;
    };
    const Case cases[] = {
        {0, 0, false, false, false}, {1, 1, true, false, false}, {2, 2, false, true, true},
        {3, 2, false, false, true},  {1, 2, true, false, true},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wordsToQuiz << " " << c.includeFlagged);
        control<QComboBox>(1180)->setCurrentIndex(c.wordsToQuiz);
        control<QComboBox>(1403)->setCurrentIndex(c.includeFlagged);
        for (int id : numberGroup)
            EXPECT_EQ(control(id)->isEnabled(), c.number) << id;
        for (int id : shareGroup)
            EXPECT_EQ(control(id)->isEnabled(), c.share) << id;
        for (int id : flagged)
            EXPECT_TRUE(control(id)->isEnabled()) << id;
        for (int id : probabilityGroup)
            EXPECT_EQ(control(id)->isEnabled(), c.probability) << id;
    }
}

TEST_F(QuizSettingsSheetTest, EnablingHoldsFromTheStartAndFollowsClicks) {
    QuizSettings start = QuizSettings::defaults();
    start.wordsToQuiz = 2;
    start.includeFlaggedWords = 1;
    start.requiz = 1;
    start.requizMax = false;
    open(start);
    EXPECT_TRUE(control(1185)->isEnabled());
    EXPECT_FALSE(control(1182)->isEnabled());
    EXPECT_FALSE(control(1405)->isEnabled());
    EXPECT_TRUE(control(1078)->isEnabled());
    EXPECT_FALSE(control(1079)->isEnabled());

    struct Case {
        int radio;
        bool limit;
        bool limitEnabled, numberEnabled;
    };
    const Case cases[] = {
        {1193, true, true, true},
        {1193, false, true, false},
        {1192, true, false, false},
        {1191, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radio << " " << c.limit);
        control<QRadioButton>(1193)->click();
        if (control<QCheckBox>(1078)->isChecked() != c.limit)
            control<QCheckBox>(1078)->click();
        control<QRadioButton>(c.radio)->click();
        EXPECT_EQ(control(1078)->isEnabled(), c.limitEnabled);
        EXPECT_EQ(control(1090)->isEnabled(), c.limitEnabled);
        EXPECT_EQ(control(1079)->isEnabled(), c.numberEnabled);
    }
}

TEST_F(QuizSettingsSheetTest, OutOfRangeNumbersKeepTheSheetOpen) {
    const QString notANumber = QStringLiteral("Ange ett heltal.");
    auto range = [](int low, int high) {
        return QStringLiteral("Ange ett heltal mellan %1 och %2.").arg(low).arg(high);
    };
    struct Case {
        const char* name;
        int page;
        std::function<void(QuizSettingsSheetTest&)> prepare;
        int edit;
        QString text;
        QString message; // empty: accepted
    };
    auto nothing = [](QuizSettingsSheetTest&) {};
    auto wordsToQuiz = [](int line) {
        return
            [line](QuizSettingsSheetTest& t) { t.control<QComboBox>(1180)->setCurrentIndex(line); };
    };
    auto requiz = [](bool limit) {
        return [limit](QuizSettingsSheetTest& t) {
            t.control<QRadioButton>(1193)->click();
            if (t.control<QCheckBox>(1078)->isChecked() != limit)
                t.control<QCheckBox>(1078)->click();
        };
    };
    const Case cases[] = {
        {"no passes", 0, nothing, 1085, QStringLiteral("0"), range(1, 100)},
        {"too many passes", 0, nothing, 1085, QStringLiteral("101"), range(1, 100)},
        {"empty passes", 0, nothing, 1085, QString(), notANumber},
        {"minus alone", 0, nothing, 1085, QStringLiteral("-"), notANumber},
        {"most passes", 0, nothing, 1085, QStringLiteral("100"), QString()},
        {"too many words", 1, wordsToQuiz(1), 1182, QStringLiteral("1001"), range(1, 1000)},
        {"no words", 1, wordsToQuiz(1), 1182, QStringLiteral("0"), range(1, 1000)},
        {"words switched off", 1, wordsToQuiz(0), 1182, QStringLiteral("0"), QString()},
        {"share too big", 1, wordsToQuiz(2), 1185, QStringLiteral("101"), range(1, 100)},
        {"certain flagged", 1, nothing, 1405, QStringLiteral("100"), range(1, 99)},
        {"requiz never", 2, requiz(true), 1079, QStringLiteral("0"), range(1, 100)},
        {"requiz unlimited", 2, requiz(false), 1079, QStringLiteral("0"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter local;
        ScopedOverride<Prompter> useLocal(local);
        if (!c.message.isEmpty())
            local.answer(MessageAnswer::Ok);
        open();
        sheet->setCurrentIndex(c.page);
        c.prepare(*this);
        type(c.edit, c.text);
        sheet->setCurrentIndex(c.page == 0 ? 1 : 0);
        if (!c.message.isEmpty()) {
            // The page cannot be left, and OK then refuses the same way.
            EXPECT_EQ(sheet->currentIndex(), c.page);
            local.answer(MessageAnswer::Ok);
            ok();
            EXPECT_TRUE(sheet->isVisible());
            EXPECT_EQ(sheet->currentIndex(), c.page);
            EXPECT_EQ(settings, QuizSettings::defaults());
            const auto messages = local.messages();
            ASSERT_EQ(messages.size(), 2u);
            EXPECT_EQ(messages[1].text, c.message);
            EXPECT_EQ(messages[1].icon, MessageIcon::Warning);
            const QWidget* focused = sheet->focusWidget();
            EXPECT_TRUE(focused == control<SpinEdit>(c.edit) ||
                        focused == control<SpinEdit>(c.edit)->editor());
            EXPECT_EQ(control<SpinEdit>(c.edit)->editor()->selectedText(), c.text);
        } else {
            ok();
            EXPECT_EQ(sheet->result(), QDialog::Accepted);
            EXPECT_TRUE(local.messages().empty());
        }
        EXPECT_TRUE(local.problems().isEmpty())
            << local.problems().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(QuizSettingsSheetTest, SpinArrowsKeepToTheRangeButTypingDoesNot) {
    open();
    auto* passes = control<SpinEdit>(1085);
    passes->setNumber(99);
    passes->stepBy(5);
    EXPECT_EQ(passes->number(), 100);
    passes->setNumber(1);
    QTest::keyClick(passes, Qt::Key_Down);
    EXPECT_EQ(passes->number(), 1);
    type(1085, QStringLiteral("5000"));
    EXPECT_EQ(passes->text(), QStringLiteral("5000"));
    type(1085, QStringLiteral("4x"));
    EXPECT_EQ(passes->text(), QStringLiteral("4"));
}

TEST_F(QuizSettingsSheetTest, BrowseStoresFilesBesideTheProgramByName) {
    const QString folder = QDir::cleanPath(programFolder.path());
    QFile(folder + QStringLiteral("/right.wav")).open(QIODevice::WriteOnly);
    QDir().mkpath(folder + QStringLiteral("/ljud"));
    const QString sibling = folder + QStringLiteral("-annan/x.wav");

    struct Case {
        const char* name;
        QString before;
        QString startName; // the name the file dialog starts from
        std::optional<QString> chosen;
        QString after;
    };
    const Case cases[] = {
        {"beside the program", QStringLiteral("right.wav"), folder + QStringLiteral("/right.wav"),
         folder + QStringLiteral("/ljud/ok.wav"), QStringLiteral("ljud/ok.wav")},
        {"elsewhere", QStringLiteral("saknas.wav"), QStringLiteral("saknas.wav"),
         QStringLiteral("/usr/share/sounds/ok.wav"), QStringLiteral("/usr/share/sounds/ok.wav")},
        {"a folder that only begins the same", QString(), QString(), sibling, sibling},
        {"cancelled", QStringLiteral("right.wav"), folder + QStringLiteral("/right.wav"),
         std::nullopt, QStringLiteral("right.wav")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter local;
        ScopedOverride<Prompter> useLocal(local);
        RecordingSoundPlayer played;
        ScopedOverride<SoundPlayer> usePlayed(played);
        if (c.chosen)
            local.answerFiles({*c.chosen});
        else
            local.cancelFiles();
        QuizSettings start = QuizSettings::defaults();
        start.playWrong = false;
        start.wrongSoundFile = c.before.toStdU16String();
        open(start);
        control<QPushButton>(1221)->click();

        ASSERT_EQ(local.questions().size(), 1u);
        const auto& request = std::get<FileRequest>(local.questions()[0]);
        EXPECT_EQ(request.fileName, c.startName);
        EXPECT_EQ(request.filter, QStringLiteral("Ljud|*.wav|Alla filer (*.*)|*.*||"));
        EXPECT_EQ(control<QLineEdit>(11093)->text(), c.after);
        EXPECT_EQ(control<QCheckBox>(11110)->isChecked(), c.chosen.has_value());
        EXPECT_EQ(played.played(), c.chosen ? QStringList{*c.chosen} : QStringList{});
        EXPECT_EQ(control<QLineEdit>(1092)->text(), QStringLiteral("right.wav"))
            << "the other sound stays";
        EXPECT_TRUE(local.problems().isEmpty());
    }
}

TEST_F(QuizSettingsSheetTest, RunsModallyFromTheMenuCommand) {
    QuizSettings target = QuizSettings::defaults();
    const auto onSheetOk = whenModal<QuizSettingsSheet>([](QuizSettingsSheet* shown) {
        shown->findChild<QCheckBox*>(QStringLiteral("1089"))->click();
        shown->accept();
    });
    EXPECT_TRUE(runQuizSettingsSheet(target, {}, nullptr));
    EXPECT_FALSE(target.showResult);

    const auto onSheetCancel = whenModal<QuizSettingsSheet>([](QuizSettingsSheet* shown) {
        shown->findChild<QCheckBox*>(QStringLiteral("1089"))->click();
        shown->reject();
    });
    EXPECT_FALSE(runQuizSettingsSheet(target, {}, nullptr));
    EXPECT_FALSE(target.showResult);
}

TEST(QuizDirectionCommands, SetShowLanguage) {
    QuizSettings settings;
    EXPECT_TRUE(applyDirectionCommand(settings, 32880));
    EXPECT_EQ(settings.showLanguage, 1);
    EXPECT_TRUE(isDirectionCommandChecked(settings, 32880));
    EXPECT_FALSE(isDirectionCommandChecked(settings, 32879));
    EXPECT_TRUE(applyDirectionCommand(settings, 32879));
    EXPECT_EQ(settings.showLanguage, 0);
    EXPECT_FALSE(applyDirectionCommand(settings, 32850));
    EXPECT_EQ(settings.showLanguage, 0);
}

} // namespace
} // namespace lexicor::test
