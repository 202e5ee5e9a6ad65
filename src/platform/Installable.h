#pragma once

#include <utility>

namespace lexicor {

// Gives a platform interface one process-wide instance that tests can replace.
// `Interface::standard()` supplies the real implementation; `install` puts a
// replacement in its place (nullptr goes back to the real one). UI thread only.
template <class Interface>
class Installable {
public:
    static Interface& current() { return s_installed ? *s_installed : Interface::standard(); }

    // Returns the replacement that was installed before, so callers can restore it.
    static Interface* install(Interface* replacement) {
        return std::exchange(s_installed, replacement);
    }

private:
    static inline Interface* s_installed = nullptr;
};

// Installs a replacement for the lifetime of a scope, typically one test.
template <class Interface>
class ScopedOverride {
public:
    explicit ScopedOverride(Interface& replacement)
        : m_previous(Interface::install(&replacement)) {}
    ~ScopedOverride() { Interface::install(m_previous); }
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;

private:
    Interface* m_previous;
};

} // namespace lexicor
