#pragma once

#include <optional>

#include <QMap>

#include "platform/Installable.h"

namespace lexicor {

enum class LockKey { Caps, Num, Scroll };

// Whether Caps, Num and Scroll Lock are on, for the status bar's indicator panes.
class LockKeyState : public Installable<LockKeyState> {
public:
    virtual ~LockKeyState() = default;

    // Nothing when the display server cannot tell (Wayland, offscreen); the
    // pane then stays empty rather than showing a guess.
    virtual std::optional<bool> isOn(LockKey key) const = 0;

    // Asks the X server on X11, knows nothing elsewhere.
    static LockKeyState& standard();
};

// Answers what a test set, and nothing for keys it did not set.
class FixedLockKeyState final : public LockKeyState {
public:
    void set(LockKey key, bool on) { m_state[key] = on; }
    std::optional<bool> isOn(LockKey key) const override {
        if (!m_state.contains(key))
            return std::nullopt;
        return m_state.value(key);
    }

private:
    QMap<LockKey, bool> m_state;
};

} // namespace lexicor
