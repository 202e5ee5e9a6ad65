#include <functional>
#include <memory>

#include <QPushButton>

#include "doubles/ScriptedSpeech.h"
#include "games/AlternativesQuizDialog.h"
#include "games/QuizWindowFixtures.h"
#include "games/SelfTestDialog.h"
#include "games/StandardQuizDialog.h"
#include "games/TableQuizDialog.h"
#include "quiz/QuizRun.h"

namespace lexicor::test {
namespace {

using Said = ScriptedSpeech::Said;

// Four entries in Swedish and English, the first with a synonym and a comment.
class ReadAloudQuizTest : public QuizWindowTest {
protected:
    ReadAloudQuizTest() {
        setRows({{u"hus [n] * bostad", u"house"},
                 {u"bil", u"car"},
                 {u"katt", u"cat"},
                 {u"hund", u"dog"}});
        m_history.current().setLanguageName(0, u"Svenska");
        m_history.current().setLanguageName(1, u"Engelska");
        m_run = std::make_unique<QuizRun>(m_history, quiz(), 0, Random::instance());
    }

    std::unique_ptr<QuizDialog> open(QuizKind kind) {
        std::unique_ptr<QuizDialog> dialog;
        switch (kind) {
        case QuizKind::standard:
            dialog = std::make_unique<StandardQuizDialog>(*m_run, m_settings);
            break;
        case QuizKind::table:
            dialog = std::make_unique<TableQuizDialog>(*m_run, m_settings);
            break;
        case QuizKind::selfTest:
            dialog = std::make_unique<SelfTestDialog>(*m_run, m_settings);
            break;
        default:
            dialog = std::make_unique<AlternativesQuizDialog>(*m_run, m_settings);
            break;
        }
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }

    ScriptedSpeech m_speech;
    ScopedOverride<Speech> m_speechOverride{m_speech};
    std::unique_ptr<QuizRun> m_run;
};

TEST_F(ReadAloudQuizTest, TheButtonAndF5ReadTheQuestionWordInEachQuizKind) {
    for (QuizKind kind :
         {QuizKind::standard, QuizKind::table, QuizKind::selfTest, QuizKind::alternatives}) {
        SCOPED_TRACE(int(kind));
        m_speech.forget();
        const std::unique_ptr<QuizDialog> dialog = open(kind);
        auto* button = child<QPushButton>(dialog.get(), "readAloud");
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled());
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_TRUE(button->toolTip().contains(u"F5"_qs));
        button->click();
        QTest::keyClick(dialog.get(), Qt::Key_F5);
        EXPECT_EQ(m_speech.said(), (std::vector<Said>{{u"hus, bostad"_qs, u"sv"_qs},
                                                      {u"hus, bostad"_qs, u"sv"_qs}}));
        dialog->hide();
    }
}

TEST_F(ReadAloudQuizTest, WithoutAServiceTheButtonIsGreyUntilTheServiceAnswers) {
    ScriptedSpeech starting(Speech::State::starting);
    ScopedOverride<Speech> useStarting{starting};
    const std::unique_ptr<QuizDialog> dialog = open(QuizKind::standard);
    auto* button = child<QPushButton>(dialog.get(), "readAloud");
    EXPECT_FALSE(button->isEnabled());
    QTest::keyClick(dialog.get(), Qt::Key_F5);
    EXPECT_TRUE(starting.said().empty());

    starting.answer(Speech::State::missing);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->toolTip(),
              u"Installera qt6-speech-speechd-plugin, speech-dispatcher och espeak-ng för att få "
              u"orden upplästa."_qs);
    starting.answer(Speech::State::ready);
    EXPECT_TRUE(button->isEnabled());
    dialog->hide();
}

TEST_F(ReadAloudQuizTest, ALanguageWithoutAVoiceIsToldInTheQuizNotInAMessageBox) {
    m_history.current().setLanguageName(0, u"Klingonska");
    const std::unique_ptr<QuizDialog> dialog = open(QuizKind::standard);
    const int height = dialog->height();
    child<QPushButton>(dialog.get(), "readAloud")->click();
    auto* note = child<QLabel>(dialog.get(), "speechNote");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), u"Det finns ingen röst som läser Klingonska."_qs);
    EXPECT_GE(dialog->height(), height + note->height()) << "the fixed-height window grew";
    EXPECT_TRUE(m_speech.said().empty());
    EXPECT_TRUE(m_prompter.messages().empty());
    dialog->hide();
}

TEST_F(ReadAloudQuizTest, TheRightAnswerIsReadAfterAWrongOneWhenTheSettingsAskForIt) {
    quiz().playWrong = false;
    for (bool speak : {false, true}) {
        SCOPED_TRACE(speak);
        quiz().speakRightAnswer = speak;
        m_run = std::make_unique<QuizRun>(m_history, quiz(), 0, Random::instance());
        m_speech.forget();
        m_prompter.answer(MessageAnswer::Ok); // the wrong answer's message
        const std::unique_ptr<QuizDialog> dialog = open(QuizKind::standard);
        auto* field = child<QLineEdit>(dialog.get(), "answer");
        QTest::keyClicks(field, QStringLiteral("fel"));
        QTest::keyClick(field, Qt::Key_Return);
        // A right answer says nothing.
        QTest::keyClicks(field, QStringLiteral("car"));
        QTest::keyClick(field, Qt::Key_Return);
        const std::vector<Said> expected =
            speak ? std::vector<Said>{{u"house"_qs, u"en"_qs}} : std::vector<Said>{};
        EXPECT_EQ(m_speech.said(), expected);
        dialog->hide();
    }
}

} // namespace
} // namespace lexicor::test
