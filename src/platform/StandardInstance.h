#pragma once

#include <QCoreApplication>

namespace lexicor::detail {

// The real implementation of a platform interface, created on first use and
// deleted when the QApplication goes away, so that it never outlives Qt (a
// sound effect or clipboard object destroyed after the application crashes).
template <class Implementation>
Implementation& standardInstance() {
    static Implementation* instance = nullptr;
    if (!instance) {
        instance = new Implementation;
        qAddPostRoutine([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace lexicor::detail
