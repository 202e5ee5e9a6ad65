#include <memory>

#include <QApplication>

#include <gtest/gtest.h>

#include "platform/Prompter.h"

using lexicor::Prompter;

namespace {

// One QApplication for every test of the executable, created when the tests
// run (not when ctest only lists them).
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "lexicor-test";
        static char* argv[] = {name, nullptr};
        m_application = std::make_unique<QApplication>(argc, argv);
        Prompter::setDefaultCaption(QStringLiteral("Lexicor"));
    }

    void TearDown() override { m_application.reset(); }

private:
    std::unique_ptr<QApplication> m_application;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
