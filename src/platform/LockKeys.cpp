#include "platform/LockKeys.h"

#include <QGuiApplication>

#include "platform/StandardInstance.h"

#ifdef LEXICOR_HAVE_X11
// Xlib's macros (None, Bool, Status ...) would clash with names elsewhere, so
// it is included last and only here.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace lexicor {

namespace {

class DisplayLockKeyState final : public LockKeyState {
public:
    std::optional<bool> isOn(LockKey key) const override {
#ifdef LEXICOR_HAVE_X11
        auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        Display* display = x11 ? x11->display() : nullptr;
        if (!display)
            return std::nullopt;
        const char* name = indicatorName(key);
        // Indicator numbers differ between keymaps; their names do not.
        const Atom atom = XInternAtom(display, name, False);
        int on = 0;
        if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
            return std::nullopt;
        return on != 0;
#else
        (void)key;
        return std::nullopt;
#endif
    }

private:
    static const char* indicatorName(LockKey key) {
        switch (key) {
        case LockKey::Caps:
            return "Caps Lock";
        case LockKey::Num:
            return "Num Lock";
        case LockKey::Scroll:
            return "Scroll Lock";
        }
        return "Caps Lock";
    }
};

} // namespace

LockKeyState& LockKeyState::standard() {
    return detail::standardInstance<DisplayLockKeyState>();
}

} // namespace lexicor
