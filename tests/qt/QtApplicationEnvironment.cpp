#include <memory>

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "doubles/ScriptedSpeech.h"
#include "platform/Prompter.h"

using lexicor::Prompter;
using lexicor::Speech;
using lexicor::test::ScriptedSpeech;

namespace {

// One QApplication for every test of the executable, created when the tests
// run (not when ctest only lists them). Qt's own settings (the file dialog's
// columns and history) go into a folder of the run's own: Qt fixes their place
// on first use, so a developer's profile is never written and no test sees what
// an earlier run left.
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_configHome = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_configHome->path().toUtf8());
        static int argc = 1;
        static char name[] = "lexicor-test";
        static char* argv[] = {name, nullptr};
        m_application = std::make_unique<QApplication>(argc, argv);
        Prompter::setDefaultCaption(QStringLiteral("Lexicor"));
        // No test reaches the desktop's speech service; one that reads aloud installs
        // a speech of its own.
        m_speech = std::make_unique<ScriptedSpeech>(Speech::State::missing);
        Speech::install(m_speech.get());
    }

    void TearDown() override {
        Speech::install(nullptr);
        m_speech.reset();
        m_application.reset();
        m_configHome.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_configHome;
    std::unique_ptr<QApplication> m_application;
    std::unique_ptr<ScriptedSpeech> m_speech;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
