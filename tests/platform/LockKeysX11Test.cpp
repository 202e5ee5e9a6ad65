#include <QGuiApplication>

#include <gtest/gtest.h>

#include "platform/LockKeys.h"

// Xlib last: its macros clash with names in other headers.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace lexicor::test {
namespace {

// Runs under Xvfb (see CMakeLists.txt); on other platforms there is no X server to ask.
TEST(LockKeysOnX11, FollowsTheServersIndicators) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        GTEST_SKIP() << "needs an X server";
    Display* display = x11->display();
    const LockKeyState& state = LockKeyState::standard();

    for (const bool on : {true, false}) {
        XkbLockModifiers(display, XkbUseCoreKbd, LockMask, on ? LockMask : 0);
        XSync(display, False);
        EXPECT_EQ(state.isOn(LockKey::Caps), std::optional<bool>(on));
    }
    EXPECT_TRUE(state.isOn(LockKey::Num).has_value());
}

} // namespace
} // namespace lexicor::test
